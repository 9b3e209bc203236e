// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The History window's chart: for each of twelve months, a bar of the money spent
// and one of the money thrown away, in the palette's highlight and link colours,
// under a legend, with the months' names below. The window and the picture files
// draw with Paint.

#include <QWidget>
#include <vector>

#include "reports/HistoryRows.h"

class QPainter;

namespace provisio {

class HistoryChart : public QWidget {
    Q_OBJECT
public:
    // The size of an exported picture.
    static constexpr int kPictureWidth = 720;
    static constexpr int kPictureHeight = 300;

    explicit HistoryChart(QWidget* pParent = nullptr);

    void SetMonths(std::vector<HistoryRows::Month> months);
    const std::vector<HistoryRows::Month>& GetMonths() const { return m_months; }

    // Draws the chart into area with these colours for the two bars and the text.
    static void Paint(QPainter& painter, const QRect& area, const std::vector<HistoryRows::Month>& months,
                      const QColor& spent, const QColor& spoiled, const QColor& ink);

    QByteArray ToPng() const;
    QByteArray ToSvg(const QString& strTitle) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    std::vector<HistoryRows::Month> m_months;
};

}  // namespace provisio
