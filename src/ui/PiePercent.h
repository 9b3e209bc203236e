// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Percent Complete" box of the detail form: a grey circle with a yellow sector
// for the part of the requirement that is stored, growing clockwise from 12 o'clock.
// The percent text sits in the box's top-left corner.

#include <QGroupBox>
#include <QPoint>
#include <QRect>

class QLabel;

namespace provisio {

class PiePercent : public QGroupBox {
    Q_OBJECT
public:
    explicit PiePercent(QWidget* pParent = nullptr);

    // Negative: nothing is drawn. 100 and more: the whole circle is yellow.
    void SetPercent(int nPercent);
    int GetPercent() const { return m_percent; }
    // The label showing the percent text; the form fills it.
    QLabel* GetPercentText() const { return m_percentText; }

    // The circle drawn inside a box occupying rcBox: centred horizontally, 5 pixels
    // below the middle, 15 pixels clear of the nearer of the right and bottom edges.
    static QRect CircleRect(const QRect& rcBox);
    // The point the sector's trailing edge points towards, for a percent between 1
    // and 99: 50 pixels from the centre at the percent's share of a full turn.
    static QPoint SectorEdge(const QPoint& ptCentre, int nPercent);
    // The clockwise angle from 12 o'clock to that edge, in degrees.
    static double SectorDegrees(int nPercent);

    static const QColor& CircleColor();
    static const QColor& SectorColor();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_percent = -1;
    QLabel* m_percentText;
};

}  // namespace provisio
