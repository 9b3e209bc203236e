// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Progress chart: one horizontal bar per ProgressBar, top down, each under its
// label ("Grains and Cereals  14 %  $752.45 lacking"), the complete part in the
// pie's yellow and the rest in its grey. The window, the printout and the picture
// files all draw with Paint, over the slots ProgressChartLayout computes.
// A click on a bar reports the bar's aisle; so does Enter on the bar chosen with
// the arrow keys, whose label a screen reader reads as the chart's description.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "reports/ProgressBar.h"

class QPainter;

namespace provisio {

class ProgressChartLayout;

class ProgressChart : public QWidget {
    Q_OBJECT
public:
    // The margin around the bars in the window and in the pictures.
    static constexpr int kMargin = 12;
    // The width of an exported picture.
    static constexpr int kPictureWidth = 720;

    explicit ProgressChart(QWidget* pParent = nullptr);

    void SetBars(std::vector<ProgressBar> bars);
    const std::vector<ProgressBar>& GetBars() const { return m_bars; }

    // The whole bar of the index-th bar (100 %), in the widget's coordinates; empty
    // for an index the chart does not have.
    QRect BarRect(std::size_t index) const;
    // The slots of a chart width units wide in lines of nLineHeight.
    static ProgressChartLayout LayoutFor(int width, int nLineHeight);
    // The height a chart of nBars needs with lines of nLineHeight.
    static int HeightFor(std::size_t nBars, int nLineHeight);

    // Which words a bar's label is in: the window's and the printout's follow the
    // desktop's language, the exported pictures read as in English everywhere.
    enum class Labels { InUserLanguage, InEnglish };
    // A bar's label ("Grains and Cereals  14 %  $752.45 lacking").
    static QString LabelOf(const ProgressBar& bar, Labels labels);
    // Draws bars first .. first + count - 1 of bars into the first count slots of
    // layout, labels in the painter's font, on a ground of background: the labels and
    // the bars' outlines in ink, or in black or white where ink would not stand out.
    static void Paint(QPainter& painter, const ProgressChartLayout& layout, const std::vector<ProgressBar>& bars,
                      std::size_t first, std::size_t count, Labels labels, const QColor& background = Qt::white,
                      const QColor& ink = Qt::black);

    // The bar chosen with the keyboard; -1 for none.
    int GetCurrentBar() const { return m_current; }
    void SetCurrentBar(int index);

    // The chart as a picture kPictureWidth wide: PNG or SVG bytes.
    QByteArray ToPng() const;
    QByteArray ToSvg(const QString& strTitle) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The bar of that aisle was clicked (never for the whole plan's bar).
    void AisleClicked(std::int32_t nAisleID);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;

private:
    int LineHeight() const;

    std::vector<ProgressBar> m_bars;
    int m_current = -1;
};

}  // namespace provisio
