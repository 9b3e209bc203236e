// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a top-level window may go on the screens present: a place kept from an
// earlier session may lie on a monitor that is gone or be larger than the one left.

#include <QList>
#include <QRect>

namespace provisio {

// The window's place moved (and shrunk where needed) to lie whole within the
// available area of the screen it overlaps most, or of the first screen when it
// overlaps none. Unchanged when there are no screens to go by.
QRect FitToScreens(const QRect& frame, const QList<QRect>& availableScreens);

// The first start's place: most of the screen's available area, centred, leaving a
// margin so the desktop stays in sight around it.
QRect FirstStartGeometry(const QRect& available);

}  // namespace provisio
