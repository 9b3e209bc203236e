// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CatalogFilterBox.h"

#include <QKeyEvent>

#include "ui/CatalogTree.h"

namespace provisio {

CatalogFilterBox::CatalogFilterBox(CatalogTree& tree, QWidget* pParent)
    : QLineEdit(pParent)
    , m_tree(tree)
{
    setObjectName(QStringLiteral("catalogFilter"));
    setClearButtonEnabled(true);
    // Reached with Ctrl+K (Edit > Find Foodstuff) or a click: Tab and the window's
    // first focus stay with the tree, as they always were.
    setFocusPolicy(Qt::ClickFocus);
    setPlaceholderText(tr("Find a foodstuff"));
    setAccessibleName(tr("Find Foodstuff"));
    setToolTip(
        tr("Shows only the aisles and foodstuffs whose names contain what you type, whatever the case "
           "and accents (Ctrl+K). Enter selects the first match; Escape clears the box."));
    // The tree follows every keystroke.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_tree.SetFilterText(text); });
}

void CatalogFilterBox::Activate()
{
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

void CatalogFilterBox::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_tree.SelectFirstMatch())
            m_tree.setFocus(Qt::OtherFocusReason);
        pEvent->accept();
        return;
    case Qt::Key_Escape:
        if (!text().isEmpty()) {
            clear();
            pEvent->accept();
            return;
        }
        break;
    case Qt::Key_Down:
        // Down from the box goes on into the tree, as in a list of search results.
        m_tree.setFocus(Qt::OtherFocusReason);
        pEvent->accept();
        return;
    default: break;
    }
    QLineEdit::keyPressEvent(pEvent);
}

bool CatalogFilterBox::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ShortcutOverride && !text().isEmpty() &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape) {
        pEvent->accept();
        return true;
    }
    return QLineEdit::event(pEvent);
}

}  // namespace provisio
