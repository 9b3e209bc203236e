// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DocumentWindow.h"

namespace provisio {

// Keeps the address of doc until ForgetDocument clears it.
DocumentWindow::DocumentWindow(PlanDocument& doc, QWidget* pParent)
    : QMdiSubWindow(pParent)
    , m_doc(&doc)
{
}

}  // namespace provisio
