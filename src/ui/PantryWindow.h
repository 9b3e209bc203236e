// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pantry window: the catalog tree and the detail form side by side in a splitter.
// It runs the catalog commands of the Supermarket and Sort menus for its document
// and keeps its own sort order. Closing it closes the whole document.

#include <QPointer>

#include "ui/DocumentWindow.h"

class QAction;
class QActionGroup;
class QSplitter;

namespace provisio {

class CatalogFilterBox;
class CatalogTree;
class MainWindow;
class OutsideChangeBar;
class Prompts;
class FoodstuffForm;

class PantryWindow : public DocumentWindow {
    Q_OBJECT
public:
    // The views attach to doc and are filled at once.
    PantryWindow(MainWindow& mainWindow, PlanDocument& doc, Prompts& prompts);
    ~PantryWindow() override;

    bool IsPantryWindow() const override { return true; }
    QMenu* GetSortMenu() override;
    QString GetSortIndicator() const override;

    CatalogTree* GetCatalogTree() const { return m_catalogTree; }
    // The box above the tree that narrows it to matching names.
    CatalogFilterBox* GetCatalogFilter() const { return m_catalogFilter; }
    FoodstuffForm* GetFoodstuffForm() const { return m_foodstuffForm; }
    QSplitter* GetSplitter() const { return m_splitter; }
    // Hidden until another program changes the plan's file under unsaved changes.
    OutsideChangeBar* GetOutsideChangeBar() const { return m_outsideChangeBar; }
    int GetSortMode() const { return m_sortMode; }
    // The entries of this window's Sort menu.
    QAction* GetSortByItemAction() const { return m_sortByItem; }
    QAction* GetSortByPriorityAction() const { return m_sortByPriority; }

    // Lets go of the document: the views detach; the window is about to be destroyed.
    void DetachDocument();

    // ---- Catalog commands and when they are available.
    void OnNewAisle();
    void OnDeleteAisle();
    void OnExpandAll();
    void OnCollapseAll();
    void OnNewItem();
    void OnDeleteItem();
    void OnSortByItem();
    void OnSortByPriority();
    bool CanDeleteAisle() const;
    bool CanNewItem() const;
    bool CanDeleteItem() const;

    // View > Split: the divider follows the arrow keys until Enter (keep) or Escape
    // (put back).
    void OnSplit();
    bool IsSplitting() const { return m_splitting; }
    // F6 / Shift+F6: the focus goes to the other pane.
    void OnNextPane();
    // Edit > Find Foodstuff: the focus goes to the box above the tree.
    void OnFindFoodstuff();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void UpdateSortChecks();
    // Keeps the tree pane's width for the pantry windows opened later.
    void RememberTreeWidth();
    void EndSplit(bool bKeep);

    MainWindow& m_mainWindow;
    Prompts& m_prompts;
    QSplitter* m_splitter = nullptr;
    OutsideChangeBar* m_outsideChangeBar = nullptr;
    CatalogTree* m_catalogTree = nullptr;
    CatalogFilterBox* m_catalogFilter = nullptr;
    FoodstuffForm* m_foodstuffForm = nullptr;
    bool m_shownOnce = false;
    int m_sortMode = 0;
    QMenu* m_sortMenu = nullptr;
    QAction* m_sortByItem = nullptr;
    QAction* m_sortByPriority = nullptr;
    bool m_splitting = false;
    QList<int> m_splitSizes;
    QPointer<QWidget> m_focusBeforeSplit;
};

}  // namespace provisio
