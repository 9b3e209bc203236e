// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/HistoryChart.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "desktop/CurrencyDisplay.h"

namespace provisio {

HistoryChart::HistoryChart(QWidget* pParent)
    : QWidget(pParent)
{
    setObjectName(QStringLiteral("historyChart"));
    // The minimum height leaves room for the legend line, the plot and the line of month names.
    setMinimumHeight(160);
}

void HistoryChart::SetMonths(std::vector<HistoryRows::Month> months)
{
    m_months = std::move(months);
    // This only schedules a repaint. ToPng and ToSvg read m_months themselves, so they do not wait
    // for it.
    update();
}

QSize HistoryChart::sizeHint() const
{
    // The preferred width is the same as an exported picture's width.
    return {kPictureWidth, 200};
}

void HistoryChart::Paint(QPainter& painter, const QRect& area, const std::vector<HistoryRows::Month>& months,
                         const QColor& spent, const QColor& spoiled, const QColor& ink)
{
    // With no months, nothing at all is drawn, not even the legend.
    if (months.empty())
        return;
    const QFontMetrics fm = painter.fontMetrics();
    const int line = fm.height();
    // The scale starts at 1, so the division in height never divides by zero. When every month is
    // 0, all bars are 0 high. Example: months of 5000/1200, 8000/300 and 2000/0 cents give a top
    // of 8000.
    std::uint64_t top = 1;
    for (const HistoryRows::Month& m : months)
        top = std::max({top, m.m_spentCents, m.m_spoiledCents});
    // Legend, then the bars over the months' names.
    const QString legendSpent = HistoryChart::tr("Spent");
    const QString legendSpoiled = HistoryChart::tr("Spoiled");
    const QString legendTop = HistoryChart::tr("Most in a month: %1")
                                  .arg(CurrencyDisplay::Format(Money::FromCents(top), Money::Style::Dollar));
    int x = area.left();
    // The colour square is two thirds of a line high and centred in the legend line.
    const int swatch = line * 2 / 3;
    for (const auto& [text, colour] : {std::pair{legendSpent, spent}, std::pair{legendSpoiled, spoiled}}) {
        painter.fillRect(QRect(x, area.top() + (line - swatch) / 2, swatch, swatch), colour);
        x += swatch + 4;
        painter.setPen(ink);
        painter.drawText(QRect(x, area.top(), fm.horizontalAdvance(text) + 2, line), Qt::AlignLeft, text);
        // The next legend entry starts 16 pixels after this one's text.
        x += fm.horizontalAdvance(text) + 16;
    }
    // The largest value is right-aligned on the legend line. It says what the full plot height
    // stands for.
    painter.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignRight, legendTop);

    // The plot starts one line plus 6 pixels below the legend and leaves one line plus 4 pixels
    // underneath for the month names. Example: an export area 276 high with a 16-pixel line gives
    // a plot 276 - 32 - 10 = 234 high.
    const QRect plot(area.left(), area.top() + line + 6, area.width(), area.height() - 2 * line - 10);
    if (plot.height() <= 0)
        return;
    // Each month gets an equal slot by integer division, and leftover pixels stay at the right.
    // Example: a 696-wide plot with 12 months gives 58-pixel slots and 19-pixel bars, with the
    // pair starting (58 - 38) / 2 = 10 pixels into the slot.
    const int slot = plot.width() / static_cast<int>(months.size());
    const int bar = std::max(1, slot / 3);
    painter.setPen(ink);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const QLocale locale;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const HistoryRows::Month& m = months[i];
        const int left = plot.left() + static_cast<int>(i) * slot + (slot - 2 * bar) / 2;
        auto height = [&](std::uint64_t cents) {
            // Height is linear against top and truncated. The month equal to top fills the whole
            // plot height; one at half of top fills half of it.
            return static_cast<int>(static_cast<double>(cents) / static_cast<double>(top) * plot.height());
        };
        const int hSpent = height(m.m_spentCents);
        const int hSpoiled = height(m.m_spoiledCents);
        // QRect's bottom is inclusive, so the +1 makes each bar exactly h rows high and makes it
        // end on the axis row. The spoiled bar sits directly right of the spent one.
        painter.fillRect(QRect(left, plot.bottom() - hSpent + 1, bar, hSpent), spent);
        painter.fillRect(QRect(left + bar, plot.bottom() - hSpoiled + 1, bar, hSpoiled), spoiled);
        // Short month names come from the default locale and are centred under the month's slot.
        const QString name = locale.monthName(m.m_month, QLocale::ShortFormat);
        painter.drawText(QRect(plot.left() + static_cast<int>(i) * slot, plot.bottom() + 2, slot, line),
                         Qt::AlignHCenter | Qt::AlignTop, name);
    }
}

void HistoryChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    // On screen, the bars take the palette's Highlight and Link colours and the text its
    // WindowText, inside an inset of 8 by 6 pixels.
    Paint(painter, rect().adjusted(8, 6, -8, -6), m_months, pal.color(QPalette::Highlight), pal.color(QPalette::Link),
          pal.color(QPalette::WindowText));
}

QByteArray HistoryChart::ToPng() const
{
    // The picture is always drawn on white with black text, so it stays legible whatever the
    // screen theme. The bar colours still come from the widget's palette.
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font());
        const QPalette& pal = palette();
        Paint(painter, image.rect().adjusted(12, 12, -12, -12), m_months, pal.color(QPalette::Highlight),
              pal.color(QPalette::Link), Qt::black);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray HistoryChart::ToSvg(const QString& strTitle) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kPictureWidth, kPictureHeight));
    svg.setViewBox(QRect(0, 0, kPictureWidth, kPictureHeight));
    svg.setTitle(strTitle);
    {
        QPainter painter(&svg);
        painter.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), Qt::white);
        painter.setFont(font());
        const QPalette& pal = palette();
        Paint(painter, QRect(12, 12, kPictureWidth - 24, kPictureHeight - 24), m_months, pal.color(QPalette::Highlight),
              pal.color(QPalette::Link), Qt::black);
    }
    return bytes;
}

}  // namespace provisio
