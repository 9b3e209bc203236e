// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ProgressChart.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>

#include "app/AppTranslations.h"
#include "app/CurrencyDisplay.h"
#include "reports/ProgressChartLayout.h"
#include "reports/ReportCells.h"
#include "ui/PiePercent.h"

namespace provisio {

namespace {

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
}

void ProgressChart::SetBars(std::vector<ProgressBar> bars)
{
    m_bars = std::move(bars);
    updateGeometry();
    setMinimumHeight(HeightFor(m_bars.size(), LineHeight()));
    update();
}

int ProgressChart::LineHeight() const
{
    return fontMetrics().height() + 2;
}

ProgressChartLayout ProgressChart::LayoutFor(int width, int nLineHeight)
{
    return ProgressChartLayout({kMargin, kMargin, std::max(width - kMargin, kMargin + 1), kMargin + 1}, nLineHeight);
}

int ProgressChart::HeightFor(std::size_t nBars, int nLineHeight)
{
    return 2 * kMargin + LayoutFor(kPictureWidth, nLineHeight).GetHeightFor(nBars);
}

QRect ProgressChart::BarRect(std::size_t index) const
{
    if (index >= m_bars.size())
        return {};
    return ToQRect(LayoutFor(width(), LineHeight()).Slot(index, 100).m_bar);
}

QString ProgressChart::LabelOf(const ProgressBar& bar, Labels labels)
{
    if (labels == Labels::InEnglish)
        return QString::fromStdString(bar.GetLabel());
    const QString strName =
        bar.IsWholePlan() ? AppTranslations::CoreText(bar.m_name) : QString::fromStdString(bar.m_name);
    return tr("%1  %2 %  %3 lacking")
        .arg(strName, QString::fromStdString(ReportCountText(bar.m_figures.m_percent)),
             CurrencyDisplay::Format(Money::FromCents(bar.m_figures.m_lackingValue), Money::Style::Dollar));
}

void ProgressChart::Paint(QPainter& painter, const ProgressChartLayout& layout, const std::vector<ProgressBar>& bars,
                          std::size_t first, std::size_t count, Labels labels)
{
    painter.save();
    for (std::size_t k = 0; k < count && first + k < bars.size(); ++k) {
        const ProgressBar& bar = bars[first + k];
        const ProgressSlot slot = layout.Slot(k, bar.GetLengthPercent());
        const QRect whole = ToQRect(slot.m_bar);
        painter.setPen(Qt::NoPen);
        painter.setBrush(PiePercent::CircleColor());
        painter.drawRect(whole);
        if (slot.m_fillRight > slot.m_bar.m_left) {
            painter.setBrush(PiePercent::SectorColor());
            painter.drawRect(QRect(QPoint(slot.m_bar.m_left, slot.m_bar.m_top),
                                   QPoint(slot.m_fillRight - 1, slot.m_bar.m_bottom - 1)));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(whole);
        QFont font = painter.font();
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
    Paint(painter, LayoutFor(width(), LineHeight()), m_bars, 0, m_bars.size(), Labels::InUserLanguage);
}

void ProgressChart::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    const QPoint at = pEvent->position().toPoint();
    const int index = LayoutFor(width(), LineHeight()).SlotAt(at.x(), at.y(), m_bars.size());
    if (index >= 0 && !m_bars[static_cast<std::size_t>(index)].IsWholePlan())
        emit AisleClicked(m_bars[static_cast<std::size_t>(index)].m_aisleId);
}

QSize ProgressChart::sizeHint() const
{
    return QSize(kPictureWidth, HeightFor(m_bars.size(), LineHeight()));
}

QSize ProgressChart::minimumSizeHint() const
{
    return QSize(200, HeightFor(m_bars.size(), LineHeight()));
}

QByteArray ProgressChart::ToPng() const
{
    const int height = HeightFor(m_bars.size(), LineHeight());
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
