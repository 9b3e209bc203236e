// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The focus a menu takes for a moment: a box it leaves has not been left.

#include <QEvent>
#include <QFocusEvent>

namespace provisio {

// Whether a focus event only comes from a menu opening or the menu bar taking the
// keyboard. The box gets the focus back when the menu closes, so it keeps its text
// and selection as they are: Edit > Cut, Copy and Paste act on them.
inline bool IsMenuFocusChange(const QEvent* pEvent)
{
    if (pEvent->type() != QEvent::FocusIn && pEvent->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(pEvent)->reason();
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

}  // namespace provisio
