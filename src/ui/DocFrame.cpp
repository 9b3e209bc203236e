// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DocFrame.h"

// Keeps the address of doc, so doc must outlive the frame.
CDocFrame::CDocFrame(CPvoDoc& doc, QWidget* pParent)
    : QMdiSubWindow(pParent)
    , m_pDoc(&doc)
{
}
