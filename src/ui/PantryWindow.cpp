// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PantryWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>

#include "document/PlanDocument.h"
#include "ui/CatalogTree.h"
#include "ui/MainWindow.h"
#include "ui/Prompts.h"
#include "ui/FoodstuffForm.h"
#include "ui/WindowSettings.h"

namespace {
constexpr int kTreeWidth = 175;
constexpr int kFormWidth = 100;
constexpr int kSplitStep = 8;
}

PantryWindow::PantryWindow(MainWindow& mainWindow, PlanDocument& doc, Prompts& prompts)
    : DocumentWindow(doc)
    , m_mainWindow(mainWindow)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("pantryWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/images/provisio.png")));

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setChildrenCollapsible(false);
    m_pCatalogTree = new CatalogTree(doc, m_pSplitter);
    m_pFoodstuffForm = new FoodstuffForm(doc, m_prompts, m_pSplitter);
    m_pSplitter->addWidget(m_pCatalogTree);
    m_pSplitter->addWidget(m_pFoodstuffForm);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    // The tree pane opens as wide as the person last made it.
    const int nTreeWidth = WindowSettings::CatalogTreeWidth() > 0 ? WindowSettings::CatalogTreeWidth() : kTreeWidth;
    m_pSplitter->setSizes({nTreeWidth, kFormWidth});
    m_pCatalogTree->resize(nTreeWidth, 100);
    connect(m_pSplitter, &QSplitter::splitterMoved, this, [this] { RememberTreeWidth(); });
    setWidget(m_pSplitter);
    resize(640, 420);

    // Views are attached in pane order, tree first, and filled at once.
    m_pCatalogTree->OnInitialUpdate();
    m_pFoodstuffForm->OnInitialUpdate();

    m_pSortMenu = new QMenu(QStringLiteral("&Sort"), this);
    auto* pGroup = new QActionGroup(this);
    m_pSortByItem = m_pSortMenu->addAction(QStringLiteral("by Item"), this, &PantryWindow::OnSortByItem);
    m_pSortByItem->setStatusTip(QStringLiteral("Sort by Item."));
    m_pSortByItem->setObjectName(QStringLiteral("actionSortByItem"));
    m_pSortByPriority = m_pSortMenu->addAction(QStringLiteral("by Priority, Item"), this, &PantryWindow::OnSortByPriority);
    m_pSortByPriority->setStatusTip(QStringLiteral("Sort by Priority, then Item."));
    m_pSortByPriority->setObjectName(QStringLiteral("actionSortByPriority"));
    for (QAction* pAction : {m_pSortByItem, m_pSortByPriority}) {
        pAction->setCheckable(true);
        pGroup->addAction(pAction);
    }
    UpdateSortChecks();

    connect(m_pCatalogTree, &QTreeWidget::itemSelectionChanged, &m_mainWindow, &MainWindow::UpdateCommandStates);
}

PantryWindow::~PantryWindow()
{
    DetachDocument();
}

void PantryWindow::DetachDocument()
{
    m_pCatalogTree->DetachDocument();
    m_pFoodstuffForm->DetachDocument();
    ForgetDocument();
}

QMenu* PantryWindow::GetSortMenu()
{
    UpdateSortChecks();
    return m_pSortMenu;
}

QString PantryWindow::GetSortIndicator() const
{
    return QStringLiteral("Sorted: %1").arg(m_nSortMode == 0 ? QStringLiteral("Item") : QStringLiteral("Priority"));
}

void PantryWindow::UpdateSortChecks()
{
    m_pSortByItem->setChecked(m_nSortMode == 0);
    m_pSortByPriority->setChecked(m_nSortMode == 1);
}

void PantryWindow::showEvent(QShowEvent* pEvent)
{
    DocumentWindow::showEvent(pEvent);
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        showMaximized();
    }
}

void PantryWindow::closeEvent(QCloseEvent* pEvent)
{
    // The window never closes on its own: the whole document closes, after asking
    // to save, or nothing closes at all.
    pEvent->ignore();
    if (PlanDocument* pDoc = GetDocument())
        m_mainWindow.CloseDocument(*pDoc);
}

// ---- Catalog commands.

void PantryWindow::OnNewAisle()
{
    PlanDocument* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::optional<std::int32_t> id = pDoc->GetEditor().NewAisle(m_pCatalogTree);
    if (!id)
        return; // every aisle identifier is taken
    QTreeWidgetItem* pNode = m_pCatalogTree->InsertNode(nullptr, "Untitled Aisle", *id, CatalogTree::IMAGE_AISLE);
    m_pCatalogTree->SortSubtree(m_nSortMode, nullptr);
    m_pCatalogTree->EditNode(pNode);
}

bool PantryWindow::CanDeleteAisle() const
{
    return GetDocument() && m_pFoodstuffForm->m_pAisle && m_pFoodstuffForm->m_pAisle->m_nID != 0 &&
           !m_pFoodstuffForm->m_pFoodstuff;
}

void PantryWindow::OnDeleteAisle()
{
    PlanDocument* pDoc = GetDocument();
    if (!CanDeleteAisle())
        return;
    const std::int32_t id = m_pFoodstuffForm->m_pAisle->m_nID;
    if (!m_prompts.AskYesNo(this,
                            QStringLiteral("You are about to permanently delete an Aisle.\n"
                                           "Any Items in the Aisle will move to the top level.\n"
                                           "Delete the Aisle?"),
                            false))
        return;
    pDoc->GetEditor().DeleteAisle(id);
    m_mainWindow.UpdateCommandStates();
}

void PantryWindow::OnExpandAll()
{
    for (int i = 0; i < m_pCatalogTree->topLevelItemCount(); ++i)
        m_pCatalogTree->topLevelItem(i)->setExpanded(true);
}

void PantryWindow::OnCollapseAll()
{
    for (int i = 0; i < m_pCatalogTree->topLevelItemCount(); ++i)
        m_pCatalogTree->topLevelItem(i)->setExpanded(false);
}

bool PantryWindow::CanNewItem() const
{
    return GetDocument() && GetDocument()->GetShownPriorities() != 0;
}

void PantryWindow::OnNewItem()
{
    PlanDocument* pDoc = GetDocument();
    if (!CanNewItem())
        return;
    const std::optional<std::int32_t> id = pDoc->GetEditor().NewItem(m_pCatalogTree);
    if (!id)
        return; // every foodstuff identifier is taken
    const Foodstuff* pFood = pDoc->GetMarket().FindFoodstuff(*id);
    QTreeWidgetItem* pNode =
        m_pCatalogTree->InsertNode(nullptr, pFood->m_strName, *id, CatalogTree::PriorityImage(pFood->m_nPriority));
    m_pCatalogTree->SortSubtree(m_nSortMode, nullptr);
    m_pCatalogTree->EditNode(pNode);
}

bool PantryWindow::CanDeleteItem() const
{
    return GetDocument() && m_pFoodstuffForm->m_pFoodstuff;
}

void PantryWindow::OnDeleteItem()
{
    PlanDocument* pDoc = GetDocument();
    if (!CanDeleteItem())
        return;
    Foodstuff* pFood = m_pFoodstuffForm->m_pFoodstuff;
    const std::int32_t id = pFood->m_nID;
    const PantryItem* pItem = pDoc->GetPantry().Find(id);
    if (pItem && pItem->GetTotalQuantity() != 0) {
        const QString strText = QStringLiteral("You currently have %1 in your pantry.\n"
                                               "Deleting it will destroy your purchase history.\n"
                                               "Are you sure you want to delete it?")
                                    .arg(QString::fromStdString(pFood->m_strName));
        if (!m_prompts.AskYesNo(this, strText, true))
            return;
    }
    pDoc->GetEditor().DeleteItem(id);
    m_mainWindow.UpdateCommandStates();
}

void PantryWindow::OnSortByItem()
{
    m_nSortMode = 0;
    m_pCatalogTree->SortSubtree(m_nSortMode, nullptr);
    UpdateSortChecks();
    m_mainWindow.UpdateCommandStates();
}

void PantryWindow::OnSortByPriority()
{
    m_nSortMode = 1;
    m_pCatalogTree->SortSubtree(m_nSortMode, nullptr);
    UpdateSortChecks();
    m_mainWindow.UpdateCommandStates();
}

// ---- Panes.

void PantryWindow::OnNextPane()
{
    if (m_pCatalogTree->hasFocus() || m_pCatalogTree->isAncestorOf(QApplication::focusWidget()))
        m_pFoodstuffForm->TakeFocus();
    else
        m_pCatalogTree->setFocus(Qt::ShortcutFocusReason);
}

void PantryWindow::OnSplit()
{
    if (m_bSplitting)
        return;
    m_bSplitting = true;
    m_splitSizes = m_pSplitter->sizes();
    m_pFocusBeforeSplit = QApplication::focusWidget();
    qApp->installEventFilter(this);
    m_pSplitter->handle(1)->setCursor(Qt::SplitHCursor);
    m_pSplitter->handle(1)->setFocus();
}

void PantryWindow::RememberTreeWidth()
{
    WindowSettings::SetCatalogTreeWidth(m_pSplitter->sizes().value(0));
}

void PantryWindow::EndSplit(bool bKeep)
{
    m_bSplitting = false;
    qApp->removeEventFilter(this);
    if (bKeep)
        RememberTreeWidth();
    else
        m_pSplitter->setSizes(m_splitSizes);
    if (m_pFocusBeforeSplit)
        m_pFocusBeforeSplit->setFocus();
}

bool PantryWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_bSplitting && (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride)) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const bool bPress = pEvent->type() == QEvent::KeyPress;
        switch (pKey->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            if (bPress) {
                QList<int> sizes = m_pSplitter->sizes();
                const int nDelta = pKey->key() == Qt::Key_Left ? -kSplitStep : kSplitStep;
                const int nTotal = sizes.value(0) + sizes.value(1);
                sizes[0] = std::clamp(sizes.value(0) + nDelta, 0, nTotal);
                sizes[1] = nTotal - sizes[0];
                m_pSplitter->setSizes(sizes);
            }
            pEvent->accept();
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            if (bPress)
                EndSplit(pKey->key() != Qt::Key_Escape);
            pEvent->accept();
            return true;
        default:
            break;
        }
    }
    if (m_bSplitting && pEvent->type() == QEvent::MouseButtonPress)
        EndSplit(true);
    return DocumentWindow::eventFilter(pWatched, pEvent);
}
