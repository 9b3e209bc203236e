#include "ui/DocFrame.h"

CDocFrame::CDocFrame(CPvoDoc& doc, QWidget* pParent)
    : QMdiSubWindow(pParent)
    , m_pDoc(&doc)
{
}
