// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PiePercent.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/ColorContrast.h"

namespace provisio {

namespace {
// The share of a full turn per percent point.
constexpr double kRadiansPerPercent = 0.062831854;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

PiePercent::PiePercent(QWidget* pParent)
    : QGroupBox(tr("Percent Complete"), pParent)
    , m_percentText(new QLabel(this))
{
    setObjectName(QStringLiteral("percentComplete"));
    m_percentText->setObjectName(QStringLiteral("percentText"));
    m_percentText->setTextFormat(Qt::PlainText);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(8, 4, 8, 4);
    pLayout->addWidget(m_percentText, 0, Qt::AlignLeft | Qt::AlignTop);
    pLayout->addStretch(1);
    setMinimumSize(120, 120);
}

void PiePercent::SetPercent(int nPercent)
{
    m_percent = nPercent;
    //: What a screen reader says of the pie, as in "75 % of the requirement is stored".
    setAccessibleDescription(nPercent < 0 ? QString() : tr("%1 % of the requirement is stored").arg(nPercent));
    update();
}

const QColor& PiePercent::CircleColor()
{
    static const QColor color(150, 150, 150);
    return color;
}

const QColor& PiePercent::SectorColor()
{
    static const QColor color(240, 240, 100);
    return color;
}

QRect PiePercent::CircleRect(const QRect& rcBox)
{
    // Edges as the exclusive rectangle arithmetic of the drawing has them.
    const int nLeft = rcBox.left();
    const int nTop = rcBox.top();
    const int nRight = rcBox.left() + rcBox.width();
    const int nBottom = rcBox.top() + rcBox.height();
    const int cx = (nLeft + nRight) / 2;
    const int cy = (nTop + nBottom) / 2 + 5;
    const int r = std::min(nRight - cx, nBottom - cy) - 15;
    if (r <= 0)
        return {};
    return QRect(QPoint(cx - r, cy - r), QPoint(cx + r, cy + r));
}

QPoint PiePercent::SectorEdge(const QPoint& ptCentre, int nPercent)
{
    const double a = nPercent * kRadiansPerPercent;
    return QPoint(static_cast<int>(std::trunc(ptCentre.x() + 50 * std::sin(a))),
                  static_cast<int>(std::trunc(ptCentre.y() - 50 * std::cos(a))));
}

double PiePercent::SectorDegrees(int nPercent)
{
    // Measured at a fixed, large centre so the truncation of the edge point is the
    // same whichever box the pie is drawn in.
    const QPoint ptCentre(10000, 10000);
    const QPoint ptEdge = SectorEdge(ptCentre, nPercent);
    const double dx = ptEdge.x() - ptCentre.x();
    const double dy = ptEdge.y() - ptCentre.y();
    double deg = std::atan2(dx, -dy) * 180.0 / kPi;
    if (deg < 0)
        deg += 360.0;
    return deg;
}

void PiePercent::paintEvent(QPaintEvent* pEvent)
{
    QGroupBox::paintEvent(pEvent);
    if (m_percent < 0)
        return;
    const QRect rcCircle = CircleRect(rect());
    if (rcCircle.isEmpty())
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A line one pixel wide on the pixels' centres stays one solid pixel wide
    // rather than two half-tones, which would not stand out from the fills.
    painter.translate(0.5, 0.5);
    // The circle stands out from the box's ground, the sector's edges from both fills.
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ReadableColor(ink, {palette().color(QPalette::Window)}, kGraphicsContrast), 1));
    // The circle spans (cx - r, cy - r) to (cx + r, cy + r) inclusive of its centre line.
    const QRectF rcDraw(rcCircle.left(), rcCircle.top(), rcCircle.width() - 1, rcCircle.height() - 1);
    painter.setBrush(CircleColor());
    painter.drawEllipse(rcDraw);
    if (m_percent == 0)
        return;
    painter.setBrush(SectorColor());
    if (m_percent >= 100) {
        painter.drawEllipse(rcDraw);
        return;
    }
    painter.setPen(QPen(ReadableColor(ink, {CircleColor(), SectorColor()}, kGraphicsContrast), 1));
    const QPoint ptCentre = rcCircle.center();
    const QPoint ptEdge = SectorEdge(ptCentre, m_percent);
    double deg = std::atan2(double(ptEdge.x() - ptCentre.x()), double(ptCentre.y() - ptEdge.y())) * 180.0 / kPi;
    if (deg < 0)
        deg += 360.0;
    // Qt counts angles counter-clockwise from 3 o'clock in sixteenths of a degree.
    painter.drawPie(rcDraw, 90 * 16, -qRound(deg * 16));
}

}  // namespace provisio
