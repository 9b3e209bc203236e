// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenFit.h"

#include <algorithm>

namespace provisio {

namespace {

qint64 Area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : static_cast<qint64>(rect.width()) * rect.height();
}

// A left or top edge that keeps a span of nSize inside [nLow, nLow + nRoom).
int Within(int nStart, int nSize, int nLow, int nRoom)
{
    return std::clamp(nStart, nLow, nLow + nRoom - nSize);
}

}  // namespace

QRect FitToScreens(const QRect& frame, const QList<QRect>& availableScreens)
{
    if (availableScreens.isEmpty() || !frame.isValid())
        return frame;
    QRect screen = availableScreens.first();
    qint64 nBest = 0;
    for (const QRect& candidate : availableScreens) {
        const qint64 nOverlap = Area(candidate.intersected(frame));
        if (nOverlap > nBest) {
            nBest = nOverlap;
            screen = candidate;
        }
    }
    const QSize size = frame.size().boundedTo(screen.size());
    return {Within(frame.x(), size.width(), screen.x(), screen.width()),
            Within(frame.y(), size.height(), screen.y(), screen.height()), size.width(), size.height()};
}

QRect FirstStartGeometry(const QRect& available)
{
    // Nine tenths each way: large enough for the catalog and the form side by side
    // without a scroll bar, small enough to read as a window rather than the screen.
    const QSize size(available.width() * 9 / 10, available.height() * 9 / 10);
    return {available.x() + (available.width() - size.width()) / 2,
            available.y() + (available.height() - size.height()) / 2, size.width(), size.height()};
}

}  // namespace provisio
