// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box above the catalog tree that narrows it to the aisles and foodstuffs whose
// names contain what is typed (Edit > Find Foodstuff, Ctrl+K). Enter selects the
// first match and goes to the tree; Escape clears the box.

#include <QLineEdit>

namespace provisio {

class CatalogTree;

class CatalogFilterBox : public QLineEdit {
    Q_OBJECT
public:
    CatalogFilterBox(CatalogTree& tree, QWidget* pParent = nullptr);

    // Takes the focus with its text selected, ready for a new search.
    void Activate();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    // Escape belongs to the box while it holds a text.
    bool event(QEvent* pEvent) override;

private:
    CatalogTree& m_tree;
};

}  // namespace provisio
