// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChildFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>

#include "document/PvoDoc.h"
#include "ui/LeftView.h"
#include "ui/MainFrame.h"
#include "ui/Prompts.h"
#include "ui/PvoView.h"
#include "ui/WindowSettings.h"

namespace {
// The default tree pane width, used when no width was saved.
constexpr int kTreeWidth = 175;
constexpr int kFormWidth = 100;
// The pixels one arrow key moves the divider while splitting.
constexpr int kSplitStep = 8;
}

CChildFrame::CChildFrame(CMainFrame& mainFrame, CPvoDoc& doc, CPrompts& prompts)
    : CDocFrame(doc)
    , m_mainFrame(mainFrame)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("pantryWindow"));
    // A close does not delete the frame; closeEvent hands closing over to the main frame.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/images/provisio.png")));

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    // Neither pane can be dragged down to nothing. With the stretch factors, only the form pane
    // grows when the window grows.
    m_pSplitter->setChildrenCollapsible(false);
    m_pLeftView = new CLeftView(doc, m_pSplitter);
    m_pPvoView = new CPvoView(doc, m_prompts, m_pSplitter);
    m_pSplitter->addWidget(m_pLeftView);
    m_pSplitter->addWidget(m_pPvoView);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    // The tree pane opens as wide as the person last made it.
    const int nTreeWidth = WindowSettings::CatalogTreeWidth() > 0 ? WindowSettings::CatalogTreeWidth() : kTreeWidth;
    m_pSplitter->setSizes({nTreeWidth, kFormWidth});
    m_pLeftView->resize(nTreeWidth, 100);
    // Each move of the divider is saved, so the next window opens at that width.
    connect(m_pSplitter, &QSplitter::splitterMoved, this, [this] { RememberTreeWidth(); });
    setWidget(m_pSplitter);
    resize(640, 420);

    // Views are attached in pane order, tree first, and filled at once.
    m_pLeftView->OnInitialUpdate();
    m_pPvoView->OnInitialUpdate();

    m_pSortMenu = new QMenu(QStringLiteral("&Sort"), this);
    auto* pGroup = new QActionGroup(this);
    m_pSortByItem = m_pSortMenu->addAction(QStringLiteral("by Item"), this, &CChildFrame::OnSortByItem);
    m_pSortByItem->setStatusTip(QStringLiteral("Sort by Item."));
    m_pSortByItem->setObjectName(QStringLiteral("actionSortByItem"));
    m_pSortByPriority = m_pSortMenu->addAction(QStringLiteral("by Priority, Item"), this, &CChildFrame::OnSortByPriority);
    m_pSortByPriority->setStatusTip(QStringLiteral("Sort by Priority, then Item."));
    m_pSortByPriority->setObjectName(QStringLiteral("actionSortByPriority"));
    // The group is exclusive, so checking one sort action unchecks the other.
    for (QAction* pAction : {m_pSortByItem, m_pSortByPriority}) {
        pAction->setCheckable(true);
        pGroup->addAction(pAction);
    }
    UpdateSortChecks();

    connect(m_pLeftView, &QTreeWidget::itemSelectionChanged, &m_mainFrame, &CMainFrame::UpdateCommandStates);
}

CChildFrame::~CChildFrame()
{
    DetachDocument();
}

void CChildFrame::DetachDocument()
{
    m_pLeftView->DetachDocument();
    m_pPvoView->DetachDocument();
    ForgetDocument();
}

// The checks are synced again on each request, so the menu shows m_nSortMode even if it changed
// elsewhere.
QMenu* CChildFrame::GetSortMenu()
{
    UpdateSortChecks();
    return m_pSortMenu;
}

QString CChildFrame::GetSortIndicator() const
{
    // Mode 0 reads as Item, and any other mode as Priority.
    return QStringLiteral("Sorted: %1").arg(m_nSortMode == 0 ? QStringLiteral("Item") : QStringLiteral("Priority"));
}

void CChildFrame::UpdateSortChecks()
{
    m_pSortByItem->setChecked(m_nSortMode == 0);
    m_pSortByPriority->setChecked(m_nSortMode == 1);
}

void CChildFrame::showEvent(QShowEvent* pEvent)
{
    CDocFrame::showEvent(pEvent);
    // The frame maximizes on its first show only; later shows keep whatever size the person chose.
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        showMaximized();
    }
}

void CChildFrame::closeEvent(QCloseEvent* pEvent)
{
    // The window never closes on its own: the whole document closes, after asking
    // to save, or nothing closes at all.
    pEvent->ignore();
    // With no document, the close is ignored and nothing happens.
    if (CPvoDoc* pDoc = GetDocument())
        m_mainFrame.CloseDocument(*pDoc);
}

// ---- Catalog commands.

void CChildFrame::OnNewAisle()
{
    CPvoDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::optional<std::int32_t> id = pDoc->GetEditor().NewAisle(m_pLeftView);
    if (!id)
        return; // every aisle identifier is taken
    // The node is inserted at the top level, sorted into place and only then opened for typing, so
    // EditNode scrolls to its final position.
    QTreeWidgetItem* pNode = m_pLeftView->InsertNode(nullptr, "Untitled Aisle", *id, CLeftView::IMAGE_AISLE);
    m_pLeftView->SortSubtree(m_nSortMode, nullptr);
    m_pLeftView->EditNode(pNode);
}

bool CChildFrame::CanDeleteAisle() const
{
    // Aisle 0 cannot be deleted. While a foodstuff is shown, the delete goes to the foodstuff
    // instead of its aisle.
    return GetDocument() && m_pPvoView->m_pAisle && m_pPvoView->m_pAisle->m_nID != 0 &&
           !m_pPvoView->m_pFoodstuff;
}

void CChildFrame::OnDeleteAisle()
{
    CPvoDoc* pDoc = GetDocument();
    if (!CanDeleteAisle())
        return;
    const std::int32_t id = m_pPvoView->m_pAisle->m_nID;
    if (!m_prompts.AskYesNo(this,
                            QStringLiteral("You are about to permanently delete an Aisle.\n"
                                           "Any Items in the Aisle will move to the top level.\n"
                                           "Delete the Aisle?"),
                            false))
        return;
    pDoc->GetEditor().DeleteAisle(id);
    m_mainFrame.UpdateCommandStates();
}

void CChildFrame::OnExpandAll()
{
    // Only top-level nodes are expanded or collapsed, since only aisles hold children.
    for (int i = 0; i < m_pLeftView->topLevelItemCount(); ++i)
        m_pLeftView->topLevelItem(i)->setExpanded(true);
}

void CChildFrame::OnCollapseAll()
{
    for (int i = 0; i < m_pLeftView->topLevelItemCount(); ++i)
        m_pLeftView->topLevelItem(i)->setExpanded(false);
}

bool CChildFrame::CanNewItem() const
{
    // A priority mask of 0 means no priority is shown, so New Item is refused.
    return GetDocument() && GetDocument()->GetShownPriorities() != 0;
}

void CChildFrame::OnNewItem()
{
    CPvoDoc* pDoc = GetDocument();
    if (!CanNewItem())
        return;
    const std::optional<std::int32_t> id = pDoc->GetEditor().NewItem(m_pLeftView);
    if (!id)
        return; // every foodstuff identifier is taken
    // The label and image come from the stored foodstuff, not from a fixed placeholder as in New
    // Aisle.
    const CFoodstuff* pFood = pDoc->GetMarket().FindFoodstuff(*id);
    QTreeWidgetItem* pNode =
        m_pLeftView->InsertNode(nullptr, pFood->m_strName, *id, CLeftView::PriorityImage(pFood->m_nPriority));
    m_pLeftView->SortSubtree(m_nSortMode, nullptr);
    m_pLeftView->EditNode(pNode);
}

bool CChildFrame::CanDeleteItem() const
{
    return GetDocument() && m_pPvoView->m_pFoodstuff;
}

void CChildFrame::OnDeleteItem()
{
    CPvoDoc* pDoc = GetDocument();
    if (!CanDeleteItem())
        return;
    CFoodstuff* pFood = m_pPvoView->m_pFoodstuff;
    const std::int32_t id = pFood->m_nID;
    const CPantryItem* pItem = pDoc->GetPantry().Find(id);
    // The person is asked only when the pantry holds a nonzero quantity; otherwise the item is
    // deleted without asking.
    if (pItem && pItem->GetTotalQuantity() != 0) {
        const QString strText = QStringLiteral("You currently have %1 in your pantry.\n"
                                               "Deleting it will destroy your purchase history.\n"
                                               "Are you sure you want to delete it?")
                                    .arg(QString::fromStdString(pFood->m_strName));
        if (!m_prompts.AskYesNo(this, strText, true))
            return;
    }
    pDoc->GetEditor().DeleteItem(id);
    m_mainFrame.UpdateCommandStates();
}

void CChildFrame::OnSortByItem()
{
    m_nSortMode = 0;
    m_pLeftView->SortSubtree(m_nSortMode, nullptr);
    UpdateSortChecks();
    m_mainFrame.UpdateCommandStates();
}

void CChildFrame::OnSortByPriority()
{
    m_nSortMode = 1;
    m_pLeftView->SortSubtree(m_nSortMode, nullptr);
    UpdateSortChecks();
    m_mainFrame.UpdateCommandStates();
}

// ---- Panes.

void CChildFrame::OnNextPane()
{
    // Focus inside the tree, such as the rename box, counts as being in the tree. The command
    // toggles between the two panes.
    if (m_pLeftView->hasFocus() || m_pLeftView->isAncestorOf(QApplication::focusWidget()))
        m_pPvoView->TakeFocus();
    else
        m_pLeftView->setFocus(Qt::ShortcutFocusReason);
}

void CChildFrame::OnSplit()
{
    // A second Split while one is running is ignored.
    if (m_bSplitting)
        return;
    m_bSplitting = true;
    // The sizes and focus are kept so that Escape can restore both.
    m_splitSizes = m_pSplitter->sizes();
    m_pFocusBeforeSplit = QApplication::focusWidget();
    // An application-wide filter sees the keys wherever focus lands. Handle 1 is the divider
    // between the two panes.
    qApp->installEventFilter(this);
    m_pSplitter->handle(1)->setCursor(Qt::SplitHCursor);
    m_pSplitter->handle(1)->setFocus();
}

void CChildFrame::RememberTreeWidth()
{
    WindowSettings::SetCatalogTreeWidth(m_pSplitter->sizes().value(0));
}

void CChildFrame::EndSplit(bool bKeep)
{
    m_bSplitting = false;
    qApp->removeEventFilter(this);
    // Keeping the split saves the new width; cancelling puts back the sizes from the start.
    if (bKeep)
        RememberTreeWidth();
    else
        m_pSplitter->setSizes(m_splitSizes);
    if (m_pFocusBeforeSplit)
        m_pFocusBeforeSplit->setFocus();
}

bool CChildFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A ShortcutOverride is accepted too, so the arrow, Enter and Escape keys are not taken by
    // shortcuts; only the KeyPress acts.
    if (m_bSplitting && (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride)) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const bool bPress = pEvent->type() == QEvent::KeyPress;
        switch (pKey->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            if (bPress) {
                QList<int> sizes = m_pSplitter->sizes();
                const int nDelta = pKey->key() == Qt::Key_Left ? -kSplitStep : kSplitStep;
                // The total width stays fixed, and the tree width is clamped to [0, total]. For
                // example, {175, 465} with Left becomes {167, 473}.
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
    // Any mouse press ends the split and keeps the current width; the press itself is passed on,
    // not consumed.
    if (m_bSplitting && pEvent->type() == QEvent::MouseButtonPress)
        EndSplit(true);
    return CDocFrame::eventFilter(pWatched, pEvent);
}
