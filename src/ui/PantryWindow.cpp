// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PantryWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "ui/CatalogFilterBox.h"
#include "ui/CatalogTree.h"
#include "ui/FileIconEngine.h"
#include "ui/FoodstuffForm.h"
#include "ui/MainWindow.h"
#include "ui/OutsideChangeBar.h"
#include "ui/Prompts.h"
#include "ui/WindowSettings.h"

namespace provisio {

namespace {
// kTreeWidth is the tree pane's starting width when no width was saved. kFormWidth only gives the
// form pane a starting size; the form takes the rest through its stretch factor.
constexpr int kTreeWidth = 175;
constexpr int kFormWidth = 100;
// The number of pixels the divider moves for each Left or Right key press during View > Split.
constexpr int kSplitStep = 8;
}  // namespace

PantryWindow::PantryWindow(MainWindow& mainWindow, PlanDocument& doc, Prompts& prompts)
    : DocumentWindow(doc)
    , m_mainWindow(mainWindow)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("pantryWindow"));
    // Closing never deletes the window. closeEvent turns a close into MainWindow::CloseDocument
    // for the whole document instead.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(FileIconEngine::Make({{":/images/provisio.png", 16}, {":/images/provisio@2x.png", 32}}));

    // The bar that tells of a change made outside stands above both panes.
    auto* pPage = new QWidget(this);
    auto* pPageLayout = new QVBoxLayout(pPage);
    pPageLayout->setContentsMargins(0, 0, 0, 0);
    pPageLayout->setSpacing(0);
    m_outsideChangeBar = new OutsideChangeBar(pPage);
    m_splitter = new QSplitter(Qt::Horizontal, pPage);
    // Neither pane can be dragged shut.
    m_splitter->setChildrenCollapsible(false);
    // The catalog pane: the filter box above the tree.
    auto* pCatalogPane = new QWidget(m_splitter);
    auto* pCatalogLayout = new QVBoxLayout(pCatalogPane);
    pCatalogLayout->setContentsMargins(0, 0, 0, 0);
    pCatalogLayout->setSpacing(2);
    m_catalogTree = new CatalogTree(doc, pCatalogPane);
    // The filter box is built on the tree, so it has to be created after m_catalogTree.
    m_catalogFilter = new CatalogFilterBox(*m_catalogTree, pCatalogPane);
    pCatalogLayout->addWidget(m_catalogFilter);
    pCatalogLayout->addWidget(m_catalogTree, 1);
    m_foodstuffForm = new FoodstuffForm(doc, m_prompts, m_splitter);
    m_splitter->addWidget(pCatalogPane);
    m_splitter->addWidget(m_foodstuffForm);
    // The catalog pane has stretch 0 and the form has stretch 1. When the window is resized the
    // form takes the difference, and the tree keeps the width it was given.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // The tree pane opens as wide as the person last made it.
    const int nTreeWidth = WindowSettings::CatalogTreeWidth() > 0 ? WindowSettings::CatalogTreeWidth() : kTreeWidth;
    m_splitter->setSizes({nTreeWidth, kFormWidth});
    pCatalogPane->resize(nTreeWidth, 100);
    // Every drag of the divider stores the new width at once, so the next pantry window opens with
    // it.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { RememberTreeWidth(); });
    pPageLayout->addWidget(m_outsideChangeBar);
    pPageLayout->addWidget(m_splitter, 1);
    setWidget(pPage);
    resize(640, 420);

    // Views are attached in pane order, tree first, and filled at once.
    m_catalogTree->OnInitialUpdate();
    m_foodstuffForm->OnInitialUpdate();

    m_sortMenu = new QMenu(tr("&Sort"), this);
    // The group makes the two sort entries exclusive: checking one unchecks the other.
    auto* pGroup = new QActionGroup(this);
    // Owned by the window rather than the popup, so that their status texts travel
    // up to the main window's status bar however the entries are reached.
    m_sortByItem = new QAction(tr("by Item"), this);
    connect(m_sortByItem, &QAction::triggered, this, &PantryWindow::OnSortByItem);
    m_sortByItem->setStatusTip(tr("Sort by Item."));
    m_sortByItem->setObjectName(QStringLiteral("actionSortByItem"));
    m_sortByPriority = new QAction(tr("by Priority, Item"), this);
    connect(m_sortByPriority, &QAction::triggered, this, &PantryWindow::OnSortByPriority);
    m_sortByPriority->setStatusTip(tr("Sort by Priority, then Item."));
    m_sortByPriority->setObjectName(QStringLiteral("actionSortByPriority"));
    m_sortMenu->addActions({m_sortByItem, m_sortByPriority});
    for (QAction* pAction : {m_sortByItem, m_sortByPriority}) {
        pAction->setCheckable(true);
        pGroup->addAction(pAction);
    }
    // m_sortMode starts at 0, so by Item starts checked.
    UpdateSortChecks();

    // Each change of the tree's selection makes the main window re-evaluate its commands, because
    // Delete Aisle and Delete Item depend on what the form shows.
    connect(m_catalogTree->selectionModel(), &QItemSelectionModel::selectionChanged, &m_mainWindow,
            &MainWindow::UpdateCommandStates);
}

PantryWindow::~PantryWindow()
{
    // The views let go of the document before the window's child widgets are destroyed.
    DetachDocument();
}

void PantryWindow::DetachDocument()
{
    m_catalogTree->DetachDocument();
    m_foodstuffForm->DetachDocument();
    // The views detach first, then the window forgets the document.
    ForgetDocument();
}

QMenu* PantryWindow::GetSortMenu()
{
    // The checks are refreshed each time the menu is handed out, so the menu always shows this
    // window's current mode.
    UpdateSortChecks();
    return m_sortMenu;
}

QString PantryWindow::GetSortIndicator() const
{
    //: The status bar's sort indicator; %1 is "Item" or "Priority".
    return tr("Sorted: %1").arg(m_sortMode == 0 ? tr("Item") : tr("Priority"));
}

void PantryWindow::UpdateSortChecks()
{
    m_sortByItem->setChecked(m_sortMode == 0);
    m_sortByPriority->setChecked(m_sortMode == 1);
}

void PantryWindow::showEvent(QShowEvent* pEvent)
{
    DocumentWindow::showEvent(pEvent);
    // Only the first show maximizes the window. Later shows leave it in whatever state the person
    // left it.
    if (!m_shownOnce) {
        m_shownOnce = true;
        showMaximized();
    }
}

void PantryWindow::closeEvent(QCloseEvent* pEvent)
{
    // The window never closes on its own: the whole document closes, after asking
    // to save, or nothing closes at all.
    pEvent->ignore();
    // When the document is already gone, the close is simply refused.
    if (PlanDocument* pDoc = GetDocument())
        m_mainWindow.CloseDocument(*pDoc);
}

// ---- Catalog commands.

void PantryWindow::OnNewAisle()
{
    PlanDocument* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::optional<std::int32_t> id = pDoc->GetEditor().NewAisle(m_catalogTree);
    if (!id)
        return;  // every aisle identifier is taken
    // A new aisle is never hidden by a filter: its name is typed next.
    m_catalogFilter->clear();
    m_catalogTree->ShowNewNode(HintType::AisleAdded, *id);
}

bool PantryWindow::CanDeleteAisle() const
{
    // Delete Aisle needs the form to show an aisle whose id is not 0, with no foodstuff shown at
    // the same time.
    return GetDocument() && m_foodstuffForm->m_aisle && m_foodstuffForm->m_aisle->m_id != 0 &&
           !m_foodstuffForm->m_foodstuff;
}

void PantryWindow::OnDeleteAisle()
{
    PlanDocument* pDoc = GetDocument();
    // The check runs again here, so pDoc is non-null and the form shows an aisle before either is
    // used.
    if (!CanDeleteAisle())
        return;
    const std::int32_t id = m_foodstuffForm->m_aisle->m_id;
    if (!m_prompts.AskYesNo(this,
                            tr("You are about to permanently delete an Aisle.\n"
                               "Any Items in the Aisle will move to the top level.\n"
                               "Delete the Aisle?"),
                            false))
        return;
    pDoc->GetEditor().DeleteAisle(id);
    // The selection can change after the delete, so the commands are refreshed.
    m_mainWindow.UpdateCommandStates();
}

void PantryWindow::OnExpandAll()
{
    m_catalogTree->expandAll();
}

void PantryWindow::OnCollapseAll()
{
    m_catalogTree->collapseAll();
}

bool PantryWindow::CanNewItem() const
{
    // New Item is unavailable whenever GetShownPriorities() returns 0.
    return GetDocument() && GetDocument()->GetShownPriorities() != 0;
}

void PantryWindow::OnNewItem()
{
    PlanDocument* pDoc = GetDocument();
    if (!CanNewItem())
        return;
    const std::optional<std::int32_t> id = pDoc->GetEditor().NewItem(m_catalogTree);
    if (!id)
        return;  // every foodstuff identifier is taken
    m_catalogFilter->clear();
    m_catalogTree->ShowNewNode(HintType::ItemAdded, *id);
}

bool PantryWindow::CanDeleteItem() const
{
    return GetDocument() && m_foodstuffForm->m_foodstuff;
}

void PantryWindow::OnDeleteItem()
{
    PlanDocument* pDoc = GetDocument();
    if (!CanDeleteItem())
        return;
    Foodstuff* pFood = m_foodstuffForm->m_foodstuff;
    const std::int32_t id = pFood->m_id;
    const PantryItem* pItem = pDoc->GetPantry().Find(id);
    // The question is asked only when the pantry holds some of the item. An item with no pantry
    // entry, or with a total of 0, is deleted without asking.
    if (pItem && pItem->GetTotalQuantity() != 0) {
        const QString strText = tr("You currently have %1 in your pantry.\n"
                                   "Deleting it will destroy your purchase history.\n"
                                   "Are you sure you want to delete it?")
                                    .arg(QString::fromStdString(pFood->m_name));
        if (!m_prompts.AskYesNo(this, strText, true))
            return;
    }
    pDoc->GetEditor().DeleteItem(id);
    m_mainWindow.UpdateCommandStates();
}

void PantryWindow::OnSortByItem()
{
    m_sortMode = 0;
    // The empty QModelIndex sorts the whole tree from its root. The checks are then updated and
    // the main window refreshes its commands.
    m_catalogTree->SortSubtree(m_sortMode, QModelIndex());
    UpdateSortChecks();
    m_mainWindow.UpdateCommandStates();
}

void PantryWindow::OnSortByPriority()
{
    m_sortMode = 1;
    // This is the same sequence as OnSortByItem, with mode 1.
    m_catalogTree->SortSubtree(m_sortMode, QModelIndex());
    UpdateSortChecks();
    m_mainWindow.UpdateCommandStates();
}

// ---- Panes.

void PantryWindow::OnNextPane()
{
    // The focus counts as being in the tree when it is on the tree or on any widget inside it; the
    // form then takes the focus. From anywhere else, including the form, the focus goes to the
    // tree.
    if (m_catalogTree->hasFocus() || m_catalogTree->isAncestorOf(QApplication::focusWidget()))
        m_foodstuffForm->TakeFocus();
    else
        m_catalogTree->setFocus(Qt::ShortcutFocusReason);
}

void PantryWindow::OnFindFoodstuff()
{
    m_catalogFilter->Activate();
}

void PantryWindow::OnSplit()
{
    // A second Split while one is running is ignored, so the saved sizes and focus are not
    // overwritten.
    if (m_splitting)
        return;
    m_splitting = true;
    m_splitSizes = m_splitter->sizes();
    m_focusBeforeSplit = QApplication::focusWidget();
    // The filter is installed on the whole application, so arrow, Enter and Escape keys are caught
    // wherever the focus is until EndSplit removes it.
    qApp->installEventFilter(this);
    // Handle 1 is the divider between pane 0 and pane 1. It shows the split cursor and takes the
    // focus.
    m_splitter->handle(1)->setCursor(Qt::SplitHCursor);
    m_splitter->handle(1)->setFocus();
    m_mainWindow.UpdateCommandStates();
}

void PantryWindow::RememberTreeWidth()
{
    // If the splitter has no sizes, value(0) gives 0, and that is what gets stored.
    WindowSettings::SetCatalogTreeWidth(m_splitter->sizes().value(0));
}

void PantryWindow::EndSplit(bool bKeep)
{
    m_splitting = false;
    // The filter is removed first, so no later key reaches a split that has ended.
    qApp->removeEventFilter(this);
    if (bKeep)
        RememberTreeWidth();
    else
        m_splitter->setSizes(m_splitSizes);
    // The QPointer is null if that widget was destroyed during the split, so the focus is given
    // back only while the widget still exists.
    if (m_focusBeforeSplit)
        m_focusBeforeSplit->setFocus();
    m_mainWindow.UpdateCommandStates();
}

bool PantryWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // ShortcutOverride is accepted for these keys too, so shortcuts bound to them do not fire
    // during a split. Only a KeyPress actually moves the divider or ends the split.
    if (m_splitting && (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride)) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const bool bPress = pEvent->type() == QEvent::KeyPress;
        switch (pKey->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            if (bPress) {
                QList<int> sizes = m_splitter->sizes();
                const int nDelta = pKey->key() == Qt::Key_Left ? -kSplitStep : kSplitStep;
                // The sum of the two panes stays fixed. For example, sizes 175 and 465 with Left
                // give a total of 640, a tree of 167 and a form of 473. The clamp keeps the tree
                // between 0 and the total.
                const int nTotal = sizes.value(0) + sizes.value(1);
                sizes[0] = std::clamp(sizes.value(0) + nDelta, 0, nTotal);
                sizes[1] = nTotal - sizes[0];
                m_splitter->setSizes(sizes);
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
        default: break;
        }
    }
    // A mouse press anywhere ends the split and keeps the current width. The press is not consumed
    // and still reaches its target.
    if (m_splitting && pEvent->type() == QEvent::MouseButtonPress)
        EndSplit(true);
    return DocumentWindow::eventFilter(pWatched, pEvent);
}

}  // namespace provisio
