// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CatalogTree.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <array>

#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "ui/FileIconEngine.h"
#include "ui/Resources.h"

namespace provisio {

namespace {

constexpr int kIdRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

}  // namespace

// A node orders itself among its siblings through the tree's CompareNodes, so the
// tree widget's own stable sort keeps equal nodes where they were. It leaves the
// tree's index of nodes as it goes. Its identifier, its image and the image's icon
// are members rather than values in the item's list of roles: a Show command makes
// and drops thousands of nodes in a large plan, and each value set cost a search of
// that list and an allocation.
class CatalogNode : public QTreeWidgetItem {
public:
    CatalogNode(CatalogTree* pOwner, std::int32_t id, int nImage)
        : m_owner(pOwner)
        , m_id(id)
        , m_image(nImage)
    {
    }
    ~CatalogNode() override { m_owner->ForgetNode(this); }

    QVariant data(int column, int role) const override
    {
        if (column == 0) {
            switch (role) {
            case kIdRole: return m_id;
            case kImageRole: return m_image;
            case Qt::DecorationRole: return m_owner->IconOfImage(m_image);
            default: break;
            }
        }
        return QTreeWidgetItem::data(column, role);
    }
    void SetImage(int nImage)
    {
        if (nImage == m_image)
            return;
        m_image = nImage;
        emitDataChanged();
    }

    CatalogNode(const CatalogNode&) = delete;
    CatalogNode& operator=(const CatalogNode&) = delete;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto* pView = qobject_cast<const CatalogTree*>(treeWidget());
        if (!pView)
            return QTreeWidgetItem::operator<(other);
        return pView->CompareNodes(CatalogTree::NodeId(this), CatalogTree::NodeId(&other)) < 0;
    }

private:
    CatalogTree* m_owner;
    std::int32_t m_id;
    int m_image;
};

namespace {

// Hands the edited label to the tree instead of writing it into the node, so the
// tree can rename the catalog object first. Escape never reaches setModelData.
class LabelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget* pEditor, QAbstractItemModel* /*pModel*/, const QModelIndex& index) const override
    {
        auto* pView = qobject_cast<CatalogTree*>(parent());
        auto* pEdit = qobject_cast<QLineEdit*>(pEditor);
        if (!pView || !pEdit)
            return;
        QTreeWidgetItem* pNode = nullptr;
        // The index belongs to the tree's own model; find its node by walking up.
        QList<int> rows;
        for (QModelIndex i = index; i.isValid(); i = i.parent())
            rows.prepend(i.row());
        QTreeWidgetItem* pAt = pView->invisibleRootItem();
        for (int row : rows)
            pAt = pAt ? pAt->child(row) : nullptr;
        pNode = pAt;
        if (pNode)
            pView->OnEndLabelEdit(pNode, pEdit->text());
    }
};

int CompareBytes(const std::string& a, const std::string& b)
{
    const int n = a.compare(b);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

}  // namespace

CatalogTree::CatalogTree(PlanDocument& doc, QWidget* pParent)
    : QTreeWidget(pParent)
    , m_doc(&doc)
{
    EnsureProvisioResources();
    for (std::size_t i = 0; i < m_nodeIcons.size(); ++i)
        m_nodeIcons[i] = NodeIcon(static_cast<int>(i));
    setObjectName(QStringLiteral("catalogTree"));
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setIconSize(QSize(16, 16));
    setItemDelegate(new LabelDelegate(this));
    // The selection stays visible while the focus is in the detail form.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight).lighter(130));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
    // The selection, not Qt's current item, is what the tree has chosen: the current
    // item also moves when the tree merely receives the focus.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelChanged(GetSelectedNode()); });
}

CatalogTree::~CatalogTree()
{
    DetachDocument();
    // The nodes leave the index as they go, while it still exists.
    clear();
}

void CatalogTree::DetachDocument()
{
    if (m_doc)
        m_doc->RemoveView(this);
    m_doc = nullptr;
}

QIcon CatalogTree::NodeIcon(int nImage)
{
    static const std::array<const char*, 4> files = {":/images/store.png", ":/images/cart_red.png",
                                                     ":/images/cart_yellow.png", ":/images/cart_green.png"};
    if (nImage < 0 || nImage >= static_cast<int>(files.size()))
        return QIcon();
    return FileIconEngine::Small(files[static_cast<std::size_t>(nImage)]);
}

int CatalogTree::PriorityImage(std::int32_t nPriority)
{
    switch (nPriority) {
    case Foodstuff::PRIORITY_SURVIVAL:
    case Foodstuff::PRIORITY_STANDARD:
    case Foodstuff::PRIORITY_LUXURY: return nPriority / 2 + 1;
    default: return -1;
    }
}

std::int32_t CatalogTree::NodeId(const QTreeWidgetItem* pNode)
{
    return pNode ? pNode->data(0, kIdRole).toInt() : 0;
}

QTreeWidgetItem* CatalogTree::GetSelectedNode() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

std::int32_t CatalogTree::GetSelectedId() const
{
    return NodeId(GetSelectedNode());
}

void CatalogTree::SetNodeImage(QTreeWidgetItem* pNode, int nImage)
{
    // Every node of an image shares one icon: loading the picture per node cost
    // more than the rest of filling a large tree, and a copy of it per node.
    if (auto* pCatalogNode = dynamic_cast<CatalogNode*>(pNode)) {
        pCatalogNode->SetImage(nImage);
        return;
    }
    pNode->setIcon(0, IconOfImage(nImage));
    pNode->setData(0, kImageRole, nImage);
}

QIcon CatalogTree::IconOfImage(int nImage) const
{
    const bool known = nImage >= 0 && nImage < static_cast<int>(m_nodeIcons.size());
    return known ? m_nodeIcons[static_cast<std::size_t>(nImage)] : QIcon();
}

QTreeWidgetItem* CatalogTree::MakeNode(const std::string& strName, std::int32_t id, int nImage)
{
    auto* pNode = new CatalogNode(this, id, nImage);
    pNode->setText(0, QString::fromStdString(strName));
    m_nodesById.insert(id, pNode);
    pNode->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    return pNode;
}

void CatalogTree::ForgetNode(QTreeWidgetItem* pNode)
{
    m_nodesById.remove(NodeId(pNode), pNode);
}

QTreeWidgetItem* CatalogTree::InsertNode(QTreeWidgetItem* pParent, const std::string& strName, std::int32_t id,
                                         int nImage)
{
    QTreeWidgetItem* pNode = MakeNode(strName, id, nImage);
    (pParent ? pParent : invisibleRootItem())->addChild(pNode);
    return pNode;
}

QTreeWidgetItem* CatalogTree::ParentOrRoot(QTreeWidgetItem* pNode) const
{
    return pNode && pNode->parent() ? pNode->parent() : invisibleRootItem();
}

void CatalogTree::OnInitialUpdate()
{
    if (!m_doc)
        return;
    m_doc->AddView(this);
    m_filling = true;
    FillCatalogTree(0);
    SortSubtree(SORT_BY_ITEM, nullptr);
    m_filling = false;
}

void CatalogTree::FillCatalogTree(std::int32_t selectId)
{
    clear();
    if (!m_doc)
        return;
    const Market& market = m_doc->GetMarket();
    QTreeWidgetItem* pSelect = nullptr;
    for (std::int32_t i = 0; Aisle* pAisle = market.GetAisleAt(i); ++i) {
        QTreeWidgetItem* pParent = nullptr;
        if (pAisle->m_id != 0) {
            pParent = InsertNode(nullptr, pAisle->m_name, pAisle->m_id, IMAGE_AISLE);
            if (pAisle->m_id == selectId)
                pSelect = pParent;
        }
        for (std::int32_t j = 0; Foodstuff* pFood = pAisle->GetFoodstuffAt(j); ++j) {
            if (!m_doc->IsShown(pFood->m_priority))
                continue;
            QTreeWidgetItem* pNode = InsertNode(pParent, pFood->m_name, pFood->m_id, PriorityImage(pFood->m_priority));
            if (pFood->m_id == selectId && !pSelect)
                pSelect = pNode;
        }
    }
    if (pSelect)
        SelectNode(pSelect);
}

bool CatalogTree::IsStrictlyOrdered(const QTreeWidgetItem* pParent) const
{
    for (int i = 1; i < pParent->childCount(); ++i)
        if (CompareNodes(NodeId(pParent->child(i - 1)), NodeId(pParent->child(i))) >= 0)
            return false;
    return true;
}

void CatalogTree::RefillShownFoodstuffs(std::int32_t selectId)
{
    // A rebuild adds the shown foodstuffs in catalog order and sorts each list
    // stably. Here each list is made of the nodes it had plus new ones for the
    // foodstuffs just shown. A list that gained none keeps the order it had when
    // that order is strict, which is the one order a sort can give; every other
    // list is put in catalog order and sorted, as a rebuild does, before it goes
    // into the tree.
    clearSelection();
    setCurrentItem(nullptr);
    const Market& market = m_doc->GetMarket();
    QTreeWidgetItem* pRoot = invisibleRootItem();
    std::vector<QTreeWidgetItem*> sorted;
    // Gives pParent the nodes of wanted (catalog order), reusing those of had
    // (display order) and deleting the rest of them.
    auto relist = [this, &sorted](QTreeWidgetItem* pParent, const QList<QTreeWidgetItem*>& had,
                                  const QList<QTreeWidgetItem*>& wanted, bool bGained) {
        QSet<QTreeWidgetItem*> kept(wanted.begin(), wanted.end());
        QList<QTreeWidgetItem*> survivors;
        for (QTreeWidgetItem* pNode : had) {
            if (kept.contains(pNode))
                survivors.append(pNode);
            else
                delete pNode;
        }
        if (!bGained) {
            pParent->addChildren(survivors);
            if (IsStrictlyOrdered(pParent))
                return;
            pParent->takeChildren();
        }
        QList<QTreeWidgetItem*> ordered = wanted;
        if (SortNodes(ordered)) {
            pParent->addChildren(ordered);
        } else {
            pParent->addChildren(wanted);
            sorted.push_back(pParent);
        }
    };
    // The foodstuff nodes the aisle's list wants, in catalog order, taken from
    // old where there is one; true when any is new.
    auto wantedFoods = [this](const Aisle& aisle, QHash<std::int32_t, QTreeWidgetItem*>& old,
                              QList<QTreeWidgetItem*>& out, QTreeWidgetItem*& pSelect, std::int32_t selectId) {
        bool bGained = false;
        for (std::int32_t j = 0; Foodstuff* pFood = aisle.GetFoodstuffAt(j); ++j) {
            if (!m_doc->IsShown(pFood->m_priority))
                continue;
            QTreeWidgetItem* pNode = old.take(pFood->m_id);
            if (!pNode) {
                pNode = MakeNode(pFood->m_name, pFood->m_id, PriorityImage(pFood->m_priority));
                bGained = true;
            }
            if (pFood->m_id == selectId && !pSelect)
                pSelect = pNode;
            out.append(pNode);
        }
        return bGained;
    };

    const QList<QTreeWidgetItem*> hadTop = pRoot->takeChildren();
    QHash<std::int32_t, QTreeWidgetItem*> oldAisles;
    QHash<std::int32_t, QTreeWidgetItem*> oldRootFoods;
    for (QTreeWidgetItem* pNode : hadTop)
        (pNode->data(0, kImageRole).toInt() == IMAGE_AISLE ? oldAisles : oldRootFoods).insert(NodeId(pNode), pNode);
    QList<QTreeWidgetItem*> wantedTop;
    bool bTopGained = false;
    QTreeWidgetItem* pSelect = nullptr;
    for (std::int32_t i = 0; Aisle* pAisle = market.GetAisleAt(i); ++i) {
        if (pAisle->m_id == 0) {
            bTopGained = wantedFoods(*pAisle, oldRootFoods, wantedTop, pSelect, selectId) || bTopGained;
            continue;
        }
        QTreeWidgetItem* pAisleNode = oldAisles.take(pAisle->m_id);
        if (!pAisleNode) {
            pAisleNode = MakeNode(pAisle->m_name, pAisle->m_id, IMAGE_AISLE);
            bTopGained = true;
        }
        wantedTop.append(pAisleNode);
        if (pAisle->m_id == selectId)
            pSelect = pAisleNode;
        const QList<QTreeWidgetItem*> had = pAisleNode->takeChildren();
        QHash<std::int32_t, QTreeWidgetItem*> oldFoods;
        for (QTreeWidgetItem* pNode : had)
            oldFoods.insert(NodeId(pNode), pNode);
        QList<QTreeWidgetItem*> wanted;
        const bool bGained = wantedFoods(*pAisle, oldFoods, wanted, pSelect, selectId);
        relist(pAisleNode, had, wanted, bGained);
    }
    relist(pRoot, hadTop, wantedTop, bTopGained);
    // A rebuilt tree starts collapsed; selecting opens the aisle of the selection.
    collapseAll();
    if (pSelect)
        SelectNode(pSelect);
    for (QTreeWidgetItem* pParent : sorted)
        pParent->sortChildren(0, Qt::AscendingOrder);
}

QTreeWidgetItem* CatalogTree::FindNode(std::int32_t id) const
{
    // Where a node stands in display order: its top-level node, then itself.
    auto place = [this](QTreeWidgetItem* pNode) {
        QTreeWidgetItem* pParent = pNode->parent();
        return pParent ? std::pair(indexOfTopLevelItem(pParent), pParent->indexOfChild(pNode) + 1)
                       : std::pair(indexOfTopLevelItem(pNode), 0);
    };
    QTreeWidgetItem* pFirst = nullptr;
    for (auto it = m_nodesById.constFind(id); it != m_nodesById.cend() && it.key() == id; ++it) {
        QTreeWidgetItem* pNode = it.value();
        // A node taken out of the tree (while the tree is being refilled) is not in it.
        if (pNode->treeWidget() != this)
            continue;
        if (!pFirst || place(pNode) < place(pFirst))
            pFirst = pNode;
    }
    return pFirst;
}

bool CatalogTree::SortNodes(QList<QTreeWidgetItem*>& nodes) const
{
    if (!m_doc)
        return false;
    struct Keyed {
        QTreeWidgetItem* pNode;
        const Aisle* pAisle;  // set for an aisle only
        const Foodstuff* pFood;
    };
    const Market& market = m_doc->GetMarket();
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(nodes.size()));
    for (QTreeWidgetItem* pNode : nodes) {
        Aisle* pAisle = nullptr;
        Foodstuff* pFood = nullptr;
        market.FindById(NodeId(pNode), pAisle, pFood);
        if (!pAisle && !pFood)
            return false;
        keyed.push_back({pNode, pFood ? nullptr : pAisle, pFood});
    }
    // CompareNodes with the lookups done.
    const int nMode = m_sortMode;
    auto before = [nMode](const Keyed& a, const Keyed& b) {
        if (a.pAisle && b.pAisle)
            return a.pAisle->m_name < b.pAisle->m_name;
        if (a.pAisle || b.pAisle)
            return a.pAisle != nullptr;
        if (nMode == SORT_BY_PRIORITY && a.pFood->m_priority != b.pFood->m_priority)
            return a.pFood->m_priority < b.pFood->m_priority;
        if (nMode != SORT_BY_ITEM && nMode != SORT_BY_PRIORITY)
            return false;
        return a.pFood->m_name < b.pFood->m_name;
    };
    std::stable_sort(keyed.begin(), keyed.end(), before);
    for (qsizetype i = 0; i < nodes.size(); ++i)
        nodes[i] = keyed[static_cast<std::size_t>(i)].pNode;
    return true;
}

void CatalogTree::SortSubtree(int nMode, QTreeWidgetItem* pParent)
{
    m_sortMode = nMode;
    QTreeWidgetItem* pNode = pParent ? pParent : invisibleRootItem();
    pNode->sortChildren(0, Qt::AscendingOrder);
    for (int i = 0; i < pNode->childCount(); ++i)
        SortSubtree(nMode, pNode->child(i));
}

int CatalogTree::CompareNodes(std::int32_t id1, std::int32_t id2) const
{
    if (!m_doc)
        return 0;
    enum Kind { FOODSTUFF, AISLE, STRAY };
    const Market& market = m_doc->GetMarket();
    Aisle* pAisle1 = nullptr;
    Foodstuff* pFood1 = nullptr;
    Aisle* pAisle2 = nullptr;
    Foodstuff* pFood2 = nullptr;
    market.FindById(id1, pAisle1, pFood1);
    market.FindById(id2, pAisle2, pFood2);
    const Kind k1 = pFood1 ? FOODSTUFF : (pAisle1 ? AISLE : STRAY);
    const Kind k2 = pFood2 ? FOODSTUFF : (pAisle2 ? AISLE : STRAY);

    if (k1 == AISLE && k2 == AISLE)
        return CompareBytes(pAisle1->m_name, pAisle2->m_name);
    if (k1 == AISLE)
        return -1;
    if (k2 == AISLE)
        return 1;
    if (k1 == STRAY || k2 == STRAY)
        return 0;
    switch (m_sortMode) {
    case SORT_BY_ITEM: return CompareBytes(pFood1->m_name, pFood2->m_name);
    case SORT_BY_PRIORITY:
        if (pFood1->m_priority != pFood2->m_priority)
            return pFood1->m_priority < pFood2->m_priority ? -1 : 1;
        return CompareBytes(pFood1->m_name, pFood2->m_name);
    default: return 0;
    }
}

void CatalogTree::SelectNode(QTreeWidgetItem* pNode)
{
    if (pNode) {
        // A node inside an aisle is seen only with its aisle open.
        if (pNode->parent())
            pNode->parent()->setExpanded(true);
        setCurrentItem(pNode);
        pNode->setSelected(true);
        scrollToItem(pNode);
    } else {
        clearSelection();
    }
}

void CatalogTree::EditNode(QTreeWidgetItem* pNode)
{
    if (!pNode)
        return;
    SelectNode(pNode);
    setFocus();
    editItem(pNode, 0);
}

void CatalogTree::OnSelChanged(QTreeWidgetItem* pCurrent)
{
    if (m_filling || !m_doc)
        return;
    if (pCurrent && pCurrent->parent())
        pCurrent->parent()->setExpanded(true);
    m_doc->UpdateAllViews(this, HintType::Select, NodeId(pCurrent));
}

void CatalogTree::DeleteNode(QTreeWidgetItem* pNode)
{
    if (!pNode)
        return;
    QTreeWidgetItem* pCurrent = GetSelectedNode();
    bool bHoldsSelection = false;
    for (QTreeWidgetItem* p = pCurrent; p; p = p->parent())
        bHoldsSelection = bHoldsSelection || p == pNode;
    if (bHoldsSelection) {
        QTreeWidgetItem* pParent = ParentOrRoot(pNode);
        const int nIndex = pParent->indexOfChild(pNode);
        QTreeWidgetItem* pNext = pParent->child(nIndex + 1);
        if (!pNext && nIndex > 0)
            pNext = pParent->child(nIndex - 1);
        if (!pNext)
            pNext = pNode->parent();
        SelectNode(pNext);
    }
    delete pNode;
}

void CatalogTree::OnEndLabelEdit(QTreeWidgetItem* pNode, const QString& strText)
{
    if (!pNode || !m_doc)
        return;
    // The plan first: the tree sorts by the names the plan holds.
    m_doc->GetEditor().Rename(this, NodeId(pNode), strText.toStdString());
    pNode->setText(0, strText);
    SortSubtree(m_sortMode, pNode->parent());
    scrollToItem(pNode);
}

QItemSelectionModel::SelectionFlags CatalogTree::selectionCommand(const QModelIndex& index, const QEvent* pEvent) const
{
    // Without this, a single-selection tree clears its selection, and the form beside
    // it shows the top level instead of what the person was working on.
    const bool bMouse =
        pEvent && (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonRelease ||
                   pEvent->type() == QEvent::MouseButtonDblClick || pEvent->type() == QEvent::MouseMove);
    if (!index.isValid() && bMouse)
        return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, pEvent);
}

QString CatalogTree::CutNameAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return QString();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const int nNeeded = itemDelegateForIndex(index)->sizeHint(option, index).width();
    const int nShown = std::min(option.rect.right() + 1, viewport()->width()) - option.rect.left();
    if (nNeeded <= nShown)
        return QString();
    return index.data(Qt::DisplayRole).toString();
}

bool CatalogTree::viewportEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ToolTip) {
        auto* pHelp = static_cast<QHelpEvent*>(pEvent);
        const QString strName = CutNameAt(pHelp->pos());
        if (strName.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(pHelp->globalPos(), strName, viewport(), visualRect(indexAt(pHelp->pos())));
        return true;
    }
    return QTreeWidget::viewportEvent(pEvent);
}

bool CatalogTree::CommitPendingEdits()
{
    // The edit box has the focus while it is open; a menu or a shortcut leaves it
    // there, so nothing has finished the edit yet.
    QWidget* pFocus = QApplication::focusWidget();
    if (state() != QAbstractItemView::EditingState || !pFocus || !viewport()->isAncestorOf(pFocus))
        return true;
    QWidget* pEditor = pFocus;
    while (pEditor->parentWidget() != viewport())
        pEditor = pEditor->parentWidget();
    commitData(pEditor);
    closeEditor(pEditor, QAbstractItemDelegate::NoHint);
    return true;
}

void CatalogTree::OnUpdate(DocumentView* /*pSender*/, const UpdateHint* pHint)
{
    if (!m_doc)
        return;
    if (!pHint) {
        viewport()->update();
        return;
    }
    const std::int32_t id = pHint->m_id;
    switch (pHint->m_type) {
    case HintType::Select: return OnSelectHint(id);
    case HintType::ItemAdded: return OnItemAdded(id);
    case HintType::NameChanged: return OnNameChanged(id);
    case HintType::ItemChanged: return OnItemChanged(id);
    case HintType::ItemDeleted:
    case HintType::AisleDeleted: return DeleteNode(FindNode(id));
    case HintType::ItemMoved: return OnItemMoved(id);
    case HintType::PrioritiesChanged: return OnPrioritiesChanged();
    case HintType::AisleAdded: return OnAisleAdded(id);
    default: return;  // a document-wide change leaves the catalog's nodes as they are
    }
}

QTreeWidgetItem* CatalogTree::AisleNodeOf(const Aisle* pAisle) const
{
    return pAisle && pAisle->m_id != 0 ? FindNode(pAisle->m_id) : nullptr;
}

void CatalogTree::OnSelectHint(std::int32_t id)
{
    SelectNode(FindNode(id));
}

void CatalogTree::OnItemAdded(std::int32_t id)
{
    // New items come in at the top level; one brought back by Undo, into its aisle.
    Market& market = m_doc->GetMarket();
    Foodstuff* pFood = market.FindFoodstuff(id);
    if (!pFood || !m_doc->IsShown(pFood->m_priority) || FindNode(id))
        return;
    QTreeWidgetItem* pParent = AisleNodeOf(market.FindAisleOfFoodstuff(id));
    InsertNode(pParent, pFood->m_name, id, PriorityImage(pFood->m_priority));
    SortSubtree(m_sortMode, pParent);
}

void CatalogTree::OnNameChanged(std::int32_t id)
{
    Aisle* pAisle = nullptr;
    Foodstuff* pFood = nullptr;
    m_doc->GetMarket().FindById(id, pAisle, pFood);
    const std::string strName = pFood ? pFood->m_name : (pAisle ? pAisle->m_name : std::string());
    if (QTreeWidgetItem* pNode = FindNode(id)) {
        pNode->setText(0, QString::fromStdString(strName));
        SortSubtree(m_sortMode, pNode->parent());
    }
}

void CatalogTree::OnItemChanged(std::int32_t id)
{
    // The priority may have changed: the node takes its image, goes when its
    // priority is hidden, or comes when it is shown.
    Market& market = m_doc->GetMarket();
    Foodstuff* pFood = market.FindFoodstuff(id);
    if (!pFood)
        return;
    const bool bShown = m_doc->IsShown(pFood->m_priority);
    if (QTreeWidgetItem* pNode = FindNode(id)) {
        if (bShown)
            SetNodeImage(pNode, PriorityImage(pFood->m_priority));
        else
            DeleteNode(pNode);
        return;
    }
    if (!bShown)
        return;
    QTreeWidgetItem* pParent = AisleNodeOf(market.FindAisleOfFoodstuff(id));
    QTreeWidgetItem* pAt = pParent ? pParent : invisibleRootItem();
    // The tree's own alphabetical place, regardless of the sort mode.
    const QString strName = QString::fromStdString(pFood->m_name);
    int nIndex = 0;
    while (nIndex < pAt->childCount() &&
           QString::compare(pAt->child(nIndex)->text(0), strName, Qt::CaseInsensitive) <= 0)
        ++nIndex;
    pAt->insertChild(nIndex, MakeNode(pFood->m_name, id, PriorityImage(pFood->m_priority)));
}

void CatalogTree::OnItemMoved(std::int32_t id)
{
    Market& market = m_doc->GetMarket();
    Foodstuff* pFood = market.FindFoodstuff(id);
    QTreeWidgetItem* pOld = FindNode(id);
    if (!pOld || !pFood)
        return;
    const bool bSelected = GetSelectedNode() == pOld;
    DeleteNode(pOld);
    QTreeWidgetItem* pParent = AisleNodeOf(market.FindAisleOfFoodstuff(id));
    QTreeWidgetItem* pNode = InsertNode(pParent, pFood->m_name, id, PriorityImage(pFood->m_priority));
    if (bSelected)
        SelectNode(pNode);
    SortSubtree(m_sortMode, pParent);
}

void CatalogTree::OnPrioritiesChanged()
{
    const std::int32_t selectId = GetSelectedId();
    m_filling = true;
    RefillShownFoodstuffs(selectId);
    m_filling = false;
    if (!GetSelectedNode())
        m_doc->UpdateAllViews(this, HintType::Select, 0);
}

void CatalogTree::OnAisleAdded(std::int32_t id)
{
    Aisle* pAisle = m_doc->GetMarket().FindAisle(id);
    if (!pAisle || id == 0)
        return;
    InsertNode(nullptr, pAisle->m_name, id, IMAGE_AISLE);
    SortSubtree(m_sortMode, nullptr);
}

}  // namespace provisio
