// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ProgressChart.h"

#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgGenerator>

#include "desktop/AppTranslations.h"
#include "desktop/CurrencyDisplay.h"
#include "reports/ProgressChartLayout.h"
#include "reports/ReportCells.h"
#include "ui/ColorContrast.h"
#include "ui/PiePercent.h"

namespace provisio {

namespace {

// The PrintRect's right and bottom are taken as exclusive, while QRect's two-point form is
// inclusive. Hence the 1 is subtracted. Example: left 10, right 110 gives a QRect 100 wide.
QRect ToQRect(const PrintRect& r)
{
    return QRect(QPoint(r.m_left, r.m_top), QPoint(r.m_right - 1, r.m_bottom - 1));
}

}  // namespace

ProgressChart::ProgressChart(QWidget* pParent)
    : QWidget(pParent)
{
    setObjectName(QStringLiteral("progressChart"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Strong focus lets the chart take focus by Tab and by click, so the keys can choose bars.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Progress chart"));
}

// The index is clamped into the bars, and -1 means no current bar. Example: with 5 bars, 7 becomes
// 4 and -3 becomes 0; with none, anything becomes -1. The accessible description follows the
// current bar's label in the user's language.
void ProgressChart::SetCurrentBar(int index)
{
    if (m_bars.empty())
        index = -1;
    else
        index = std::clamp(index, 0, static_cast<int>(m_bars.size()) - 1);
    if (index == m_current)
        return;
    m_current = index;
    setAccessibleDescription(index < 0 ? QString()
                                       : LabelOf(m_bars[static_cast<std::size_t>(index)], Labels::InUserLanguage));
    update();
}

void ProgressChart::focusInEvent(QFocusEvent* pEvent)
{
    QWidget::focusInEvent(pEvent);
    // The first focus chooses the top bar, so the arrow keys have somewhere to start.
    if (m_current < 0)
        SetCurrentBar(0);
    update();
}

void ProgressChart::keyPressEvent(QKeyEvent* pEvent)
{
    // A page of bars: as many as the visible part of the chart holds.
    const int nPage = std::max(1, visibleRegion().boundingRect().height() / std::max(1, LineHeight() * 2));
    switch (pEvent->key()) {
    case Qt::Key_Up: SetCurrentBar(m_current - 1); break;
    case Qt::Key_Down: SetCurrentBar(m_current + 1); break;
    case Qt::Key_PageUp: SetCurrentBar(m_current - nPage); break;
    case Qt::Key_PageDown: SetCurrentBar(m_current + nPage); break;
    case Qt::Key_Home: SetCurrentBar(0); break;
    case Qt::Key_End: SetCurrentBar(static_cast<int>(m_bars.size()) - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The whole-plan bar has no aisle, so Enter or Space on it emits nothing.
        if (m_current >= 0 && !m_bars[static_cast<std::size_t>(m_current)].IsWholePlan())
            emit AisleClicked(m_bars[static_cast<std::size_t>(m_current)].m_aisleId);
        break;
    // Other keys go to QWidget, and the function returns before the scrolling below.
    default: QWidget::keyPressEvent(pEvent); return;
    }
    // The chosen bar comes into view with its label when the chart scrolls.
    if (m_current >= 0) {
        const QRect bar = BarRect(static_cast<std::size_t>(m_current));
        // The loop climbs the ancestors to the nearest QScrollArea. Without one, nothing scrolls.
        for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
            if (auto* pScroll = qobject_cast<QScrollArea*>(p)) {
                // The point asked for is half a line above the bar's centre, with two lines of
                // vertical margin, so the bar and the text next to it come into view together.
                pScroll->ensureVisible(bar.center().x(), bar.center().y() - LineHeight() / 2, 0, LineHeight() * 2);
                break;
            }
        }
    }
}

void ProgressChart::SetBars(std::vector<ProgressBar> bars)
{
    m_bars = std::move(bars);
    // The current bar is kept within the new list; an empty list leaves -1.
    if (m_current >= static_cast<int>(m_bars.size()))
        m_current = static_cast<int>(m_bars.size()) - 1;
    updateGeometry();
    // The minimum height comes from the picture-width layout, so it does not depend on how wide
    // the widget is now.
    setMinimumHeight(HeightFor(m_bars.size(), LineHeight()));
    update();
}

int ProgressChart::LineHeight() const
{
    // Each line is two pixels taller than the font's height.
    return fontMetrics().height() + 2;
}

ProgressChartLayout ProgressChart::LayoutFor(int width, int nLineHeight)
{
    // The rectangle given is only one pixel high; the height the bars take comes from
    // GetHeightFor. The right edge is kept at least one pixel past the left when the width is
    // under twice the margin.
    return ProgressChartLayout({kMargin, kMargin, std::max(width - kMargin, kMargin + 1), kMargin + 1}, nLineHeight);
}

int ProgressChart::HeightFor(std::size_t nBars, int nLineHeight)
{
    // The margin is added above and below the bars.
    return 2 * kMargin + LayoutFor(kPictureWidth, nLineHeight).GetHeightFor(nBars);
}

QRect ProgressChart::BarRect(std::size_t index) const
{
    if (index >= m_bars.size())
        return {};
    // Asking for 100 percent gives the full bar's rectangle whatever the bar's completion. The
    // focus frame and the scrolling use it.
    return ToQRect(LayoutFor(width(), LineHeight()).Slot(index, 100).m_bar);
}

QString ProgressChart::LabelOf(const ProgressBar& bar, Labels labels)
{
    // The English form is the bar's own GetLabel, and the exported pictures use it. In the user's
    // language only the whole-plan name is translated, through CoreText; aisle names are shown as
    // stored.
    if (labels == Labels::InEnglish)
        return QString::fromStdString(bar.GetLabel());
    const QString strName =
        bar.IsWholePlan() ? AppTranslations::CoreText(bar.m_name) : QString::fromStdString(bar.m_name);
    return tr("%1  %2 %  %3 lacking")
        .arg(strName, QString::fromStdString(ReportCountText(bar.m_figures.m_percent)),
             CurrencyDisplay::Format(Money::FromCents(bar.m_figures.m_lackingValue), Money::Style::Dollar));
}

void ProgressChart::Paint(QPainter& painter, const ProgressChartLayout& layout, const std::vector<ProgressBar>& bars,
                          std::size_t first, std::size_t count, Labels labels, const QColor& background,
                          const QColor& ink)
{
    // Text and outline come from ink passed through ReadableColor against the background. The text
    // uses the text contrast and the outline the weaker graphics contrast.
    const QColor text = ReadableColor(ink, {background}, kTextContrast);
    const QColor outline = ReadableColor(ink, {background}, kGraphicsContrast);
    // The line between the complete part and the rest tells them apart where their
    // own colours are too close.
    const QColor divider =
        ReadableColor(ink, {PiePercent::CircleColor(), PiePercent::SectorColor()}, kGraphicsContrast);
    // The painter's state is saved and restored, so the pen, brush and bold font set per bar do
    // not leak to the caller.
    painter.save();
    // Bars are drawn from first, but into slots from 0, so the bar at first takes the top slot. A
    // count past the end stops at the last bar.
    for (std::size_t k = 0; k < count && first + k < bars.size(); ++k) {
        const ProgressBar& bar = bars[first + k];
        // The bar's length percent sets how far the complete part reaches in this slot.
        const ProgressSlot slot = layout.Slot(k, bar.GetLengthPercent());
        const QRect whole = ToQRect(slot.m_bar);
        painter.setPen(Qt::NoPen);
        painter.setBrush(PiePercent::CircleColor());
        painter.drawRect(whole);
        // The complete part is drawn only when some of the bar is complete. The divider is drawn
        // only when it is partial, so neither an empty nor a full bar gets one.
        if (slot.m_fillRight > slot.m_bar.m_left) {
            painter.setBrush(PiePercent::SectorColor());
            painter.drawRect(QRect(QPoint(slot.m_bar.m_left, slot.m_bar.m_top),
                                   QPoint(slot.m_fillRight - 1, slot.m_bar.m_bottom - 1)));
            if (slot.m_fillRight < slot.m_bar.m_right) {
                painter.setPen(QPen(divider, 0));
                painter.drawLine(QPoint(slot.m_fillRight - 1, slot.m_bar.m_top),
                                 QPoint(slot.m_fillRight - 1, slot.m_bar.m_bottom - 1));
            }
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(outline, 0));
        painter.drawRect(whole);
        painter.setPen(QPen(text, 0));
        QFont font = painter.font();
        // Only the whole-plan bar's label is bold.
        font.setBold(bar.IsWholePlan());
        painter.setFont(font);
        painter.drawText(ToQRect(slot.m_label), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         LabelOf(bar, labels));
    }
    painter.restore();
}

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const ProgressChartLayout layout = LayoutFor(width(), LineHeight());
    // On screen, the palette's Base and Text colours are passed. The exports call Paint with the
    // colours left out.
    Paint(painter, layout, m_bars, 0, m_bars.size(), Labels::InUserLanguage, palette().color(QPalette::Base),
          palette().color(QPalette::Text));
    if (hasFocus() && m_current >= 0) {
        // The chosen bar and its label, framed the way the style shows the focus.
        const ProgressSlot slot = layout.Slot(static_cast<std::size_t>(m_current), 100);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Base);
        // The frame surrounds the label and bar together, padded 3 pixels at the sides, 1 above
        // and 2 below.
        option.rect = ToQRect(slot.m_label).united(ToQRect(slot.m_bar)).adjusted(-3, -1, 3, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ProgressChart::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    const QPoint at = pEvent->position().toPoint();
    // SlotAt gives a negative index for a point on no bar. A click on the whole-plan bar emits
    // nothing. A click does not move the current bar.
    const int index = LayoutFor(width(), LineHeight()).SlotAt(at.x(), at.y(), m_bars.size());
    if (index >= 0 && !m_bars[static_cast<std::size_t>(index)].IsWholePlan())
        emit AisleClicked(m_bars[static_cast<std::size_t>(index)].m_aisleId);
}

QSize ProgressChart::sizeHint() const
{
    // The preferred width is the picture width. The height is the same one the minimum uses, so
    // every bar fits.
    return QSize(kPictureWidth, HeightFor(m_bars.size(), LineHeight()));
}

QSize ProgressChart::minimumSizeHint() const
{
    return QSize(200, HeightFor(m_bars.size(), LineHeight()));
}

QByteArray ProgressChart::ToPng() const
{
    const int height = HeightFor(m_bars.size(), LineHeight());
    // Exported pictures use the picture width whatever the widget's width, and English labels on
    // white.
    QImage image(kPictureWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font());
        Paint(painter, LayoutFor(kPictureWidth, LineHeight()), m_bars, 0, m_bars.size(), Labels::InEnglish);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray ProgressChart::ToSvg(const QString& strTitle) const
{
    const int height = HeightFor(m_bars.size(), LineHeight());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kPictureWidth, height));
    svg.setViewBox(QRect(0, 0, kPictureWidth, height));
    svg.setTitle(strTitle);
    {
        QPainter painter(&svg);
        painter.fillRect(QRect(0, 0, kPictureWidth, height), Qt::white);
        painter.setFont(font());
        Paint(painter, LayoutFor(kPictureWidth, LineHeight()), m_bars, 0, m_bars.size(), Labels::InEnglish);
    }
    return bytes;
}

}  // namespace provisio
