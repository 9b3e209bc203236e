// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CatalogTree.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
#include <utility>

#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "ui/FileIconEngine.h"
#include "ui/Resources.h"

namespace provisio {

namespace {

constexpr int kIdRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
// The item type of a CatalogNode, so NodeId can read its member straight.
constexpr int kCatalogNodeType = QTreeWidgetItem::UserType + 1;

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
        : QTreeWidgetItem(kCatalogNodeType)
        , m_owner(pOwner)
        , m_id(id)
        , m_image(nImage)
    {
    }
    ~CatalogNode() override { m_owner->ForgetNode(m_id, this); }

    std::int32_t GetId() const { return m_id; }
    int GetImage() const { return m_image; }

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
        // While the tree refills a list, the places it worked out decide.
        if (m_owner->m_sortingByRank && other.type() == kCatalogNodeType)
            return m_rank < static_cast<const CatalogNode&>(other).m_rank;
        const auto* pView = qobject_cast<const CatalogTree*>(treeWidget());
        if (!pView)
            return QTreeWidgetItem::operator<(other);
        return pView->CompareNodes(CatalogTree::NodeId(this), CatalogTree::NodeId(&other)) < 0;
    }

    // The place the tree's refill gives the node among its siblings.
    int m_rank = 0;
    // The refill that took the node out of the tree to keep for reuse; 0 while it
    // is in use.
    int m_spareOf = 0;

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

// What the tree's ways of changing a list cost, in instructions measured on
// Qt 6.4: removing one row from a list in the tree, taking a list out of the
// tree and putting it back, per node, and taking an aisle out of the tree and
// putting it back, per node of its list.
constexpr std::size_t kRowRemovalCost = 8800;
constexpr std::size_t kRelistNodeCost = 1800;
constexpr std::size_t kDetachNodeCost = 600;
// Each row removed in the middle of a list moves the rows after it: past a few
// hundred, one sort that puts the rows to remove last costs less.
constexpr std::size_t kRemovalsInPlace = 500;

int CompareBytes(const std::string& a, const std::string& b)
{
    const int n = a.compare(b);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

// The tree's order of two nodes, each resolved to the aisle (pAisle set, pFood
// null) or the foodstuff (pFood set) its identifier stands for, or to neither:
// aisles first by name, then foodstuffs by the sort mode; a node standing for
// nothing ties with every foodstuff.
int CompareResolved(const Aisle* pAisle1, const Foodstuff* pFood1, const Aisle* pAisle2, const Foodstuff* pFood2,
                    int nMode)
{
    if (pAisle1 && pAisle2)
        return CompareBytes(pAisle1->m_name, pAisle2->m_name);
    if (pAisle1)
        return -1;
    if (pAisle2)
        return 1;
    if (!pFood1 || !pFood2)
        return 0;
    switch (nMode) {
    case CatalogTree::SORT_BY_ITEM: return CompareBytes(pFood1->m_name, pFood2->m_name);
    case CatalogTree::SORT_BY_PRIORITY:
        if (pFood1->m_priority != pFood2->m_priority)
            return pFood1->m_priority < pFood2->m_priority ? -1 : 1;
        return CompareBytes(pFood1->m_name, pFood2->m_name);
    default: return 0;
    }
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
    setAccessibleName(tr("Catalog"));
    setAccessibleDescription(tr("Aisles and the foodstuffs in them"));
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
    DeleteSpareNodes();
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
    if (pNode && pNode->type() == kCatalogNodeType)
        return static_cast<const CatalogNode*>(pNode)->GetId();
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

void CatalogTree::ForgetNode(std::int32_t id, QTreeWidgetItem* pNode)
{
    m_nodesById.remove(id, pNode);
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
    DeleteSpareNodes();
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

// A node that one list of the tree wants after a Show command, with the sort keys
// CompareNodes would look up for its identifier: looked up once per node instead
// of twice per comparison.
struct CatalogTree::ShownEntry {
    std::int32_t id = 0;
    const Aisle* pAisle = nullptr;        // the aisle node's aisle, or the foodstuff's
    const Foodstuff* pFood = nullptr;     // null for an aisle node
    const Aisle* pKeyAisle = nullptr;     // set when the identifier resolves to an aisle
    const Foodstuff* pKeyFood = nullptr;  // set when it resolves to a foodstuff
    QTreeWidgetItem* pNode = nullptr;
    bool bNew = false;  // pNode was made for this Show command

    // CompareNodes(id, other.id) < 0 in sort mode nMode.
    bool Before(const ShownEntry& other, int nMode) const
    {
        return CompareResolved(pKeyAisle, pKeyFood, other.pKeyAisle, other.pKeyFood, nMode) < 0;
    }
};

CatalogTree::ShownEntry CatalogTree::MakeShownEntry(std::int32_t id, const Aisle* pHolder, const Foodstuff* pFood) const
{
    const Market& market = m_doc->GetMarket();
    ShownEntry entry;
    entry.id = id;
    entry.pAisle = pHolder;
    entry.pFood = pFood;
    // CompareNodes resolves an identifier that no aisle has and no earlier aisle
    // holds to the foodstuff itself; only a file's clashing identifiers need the
    // whole lookup.
    const bool bAisleId = id >= m_aisleIds.first && id <= m_aisleIds.second && market.FindAisle(id);
    if (pFood && !bAisleId && market.FindFoodstuff(*pFood) == pFood) {
        entry.pKeyFood = pFood;
        return entry;
    }
    Aisle* pKeyAisle = nullptr;
    Foodstuff* pKeyFood = nullptr;
    market.FindById(id, pKeyAisle, pKeyFood);
    entry.pKeyAisle = pKeyFood ? nullptr : pKeyAisle;
    entry.pKeyFood = pKeyFood;
    return entry;
}

std::vector<int> CatalogTree::MatchChildren(QTreeWidgetItem* pParent, std::vector<ShownEntry>& wanted) const
{
    // Both sides ordered by (kind, identifier), then merged: the catalog keeps each
    // aisle's foodstuffs in identifier order already, so a list of foodstuffs costs
    // one sort of its children and no hash.
    using Key = std::pair<bool, std::int32_t>;
    struct Child {
        Key key;
        int nRow;
        QTreeWidgetItem* pNode;
        bool operator<(const Child& other) const { return std::tie(key, nRow) < std::tie(other.key, other.nRow); }
    };
    const bool bTop = pParent == invisibleRootItem();
    const int nChildren = pParent->childCount();
    std::vector<Child> children;
    children.reserve(static_cast<std::size_t>(nChildren));
    for (int i = 0; i < nChildren; ++i) {
        QTreeWidgetItem* pChild = pParent->child(i);
        const bool bAisle = bTop && pChild->data(0, kImageRole).toInt() == IMAGE_AISLE;
        children.push_back({Key(!bAisle, NodeId(pChild)), i, pChild});
    }
    std::sort(children.begin(), children.end());
    auto keyOf = [&wanted](std::size_t w) { return Key(wanted[w].pFood != nullptr, wanted[w].id); };
    std::vector<std::size_t> order(wanted.size());
    for (std::size_t w = 0; w < order.size(); ++w)
        order[w] = w;
    auto byKey = [&keyOf](std::size_t a, std::size_t b) { return keyOf(a) < keyOf(b); };
    if (!std::is_sorted(order.begin(), order.end(), byKey))
        std::sort(order.begin(), order.end(), byKey);

    std::vector<int> childEntry(static_cast<std::size_t>(nChildren), -1);
    auto c = children.begin();
    for (auto w = order.begin(); c != children.end() && w != order.end();) {
        if (c->key < keyOf(*w)) {
            ++c;  // a node no entry wants (or a second node for one)
        } else if (keyOf(*w) < c->key) {
            ++w;
        } else {
            wanted[*w].pNode = c->pNode;
            childEntry[static_cast<std::size_t>(c->nRow)] = static_cast<int>(*w);
            ++c;
            ++w;
        }
    }
    return childEntry;
}

void CatalogTree::Relist(QTreeWidgetItem* pParent, std::vector<ShownEntry>& wanted, const std::vector<int>& childEntry)
{
    // A rebuild's order: by the sort keys, equal keys in catalog order (the order
    // of wanted). It is a total order, so a list whose kept nodes follow it only
    // needs the new nodes merged in.
    const int nMode = m_sortMode;
    auto inOrder = [&wanted, nMode](int a, int b) {
        const ShownEntry& ea = wanted[static_cast<std::size_t>(a)];
        const ShownEntry& eb = wanted[static_cast<std::size_t>(b)];
        return ea.Before(eb, nMode) || (!eb.Before(ea, nMode) && a < b);
    };
    std::vector<int> kept;  // the entries of the nodes kept, in display order
    std::vector<int> made;
    for (int w : childEntry)
        if (w >= 0)
            kept.push_back(w);
    for (std::size_t w = 0; w < wanted.size(); ++w)
        if (wanted[w].bNew)
            made.push_back(static_cast<int>(w));
    const bool bKeptInOrder = std::is_sorted(kept.begin(), kept.end(), inOrder);
    std::vector<int> target;
    target.reserve(wanted.size());
    if (bKeptInOrder) {
        std::sort(made.begin(), made.end(), inOrder);
        std::merge(kept.begin(), kept.end(), made.begin(), made.end(), std::back_inserter(target), inOrder);
    } else {
        for (std::size_t w = 0; w < wanted.size(); ++w)
            target.push_back(static_cast<int>(w));
        std::sort(target.begin(), target.end(), inOrder);
    }

    const std::size_t nGone = childEntry.size() - kept.size();
    if (bKeptInOrder && made.empty() && nGone == 0)
        return;
    // Each row Qt adds to or removes from a list in the tree costs a round of
    // signals to the view, and each node it takes out or puts in a walk with
    // allocations. So new nodes join at the end in one insertion and one sort by
    // rank puts every node at its place, the hidden ones last.
    QTreeWidgetItem* pRoot = invisibleRootItem();
    std::size_t nNodes = childEntry.size();  // what taking the list out walks
    if (pParent == pRoot)
        for (std::size_t i = 0; i < childEntry.size(); ++i)
            nNodes += static_cast<std::size_t>(pParent->child(static_cast<int>(i))->childCount());
    if (pParent->treeWidget() != this || (pParent == pRoot && nGone * kRowRemovalCost > nNodes * kRelistNodeCost)) {
        const QList<QTreeWidgetItem*> had = pParent->takeChildren();
        for (std::size_t i = 0; i < childEntry.size(); ++i)
            if (childEntry[i] < 0)
                Retire(had[static_cast<qsizetype>(i)]);
        QList<QTreeWidgetItem*> ordered;
        ordered.reserve(static_cast<qsizetype>(target.size()));
        for (int w : target)
            ordered.append(wanted[static_cast<std::size_t>(w)].pNode);
        pParent->addChildren(ordered);
        return;
    }
    std::vector<int> gone;  // the rows of the hidden nodes, ascending
    if (bKeptInOrder && made.empty() && nGone <= kRemovalsInPlace) {
        for (std::size_t i = 0; i < childEntry.size(); ++i)
            if (childEntry[i] < 0)
                gone.push_back(static_cast<int>(i));
    } else {
        QList<QTreeWidgetItem*> added;
        added.reserve(static_cast<qsizetype>(made.size()));
        for (int w : made)
            added.append(wanted[static_cast<std::size_t>(w)].pNode);
        pParent->addChildren(added);
        for (std::size_t i = 0; i < target.size(); ++i)
            static_cast<CatalogNode*>(wanted[static_cast<std::size_t>(target[i])].pNode)->m_rank = static_cast<int>(i);
        int nRank = static_cast<int>(target.size());
        for (std::size_t i = 0; i < childEntry.size(); ++i)
            if (childEntry[i] < 0) {
                static_cast<CatalogNode*>(pParent->child(static_cast<int>(i)))->m_rank = nRank;
                gone.push_back(nRank++);
            }
        m_sortingByRank = true;
        pParent->sortChildren(0, Qt::AscendingOrder);
        m_sortingByRank = false;
    }
    // Out of the tree a row goes at next to no cost: an aisle losing many nodes
    // leaves the tree meanwhile.
    const bool bDetach = pParent != pRoot && nGone * kRowRemovalCost > childEntry.size() * kDetachNodeCost;
    const int nAt = bDetach ? pRoot->indexOfChild(pParent) : -1;
    if (bDetach)
        pRoot->takeChild(nAt);
    for (auto row = gone.rbegin(); row != gone.rend(); ++row)
        Retire(pParent->takeChild(*row));
    if (bDetach)
        pRoot->insertChild(nAt, pParent);
}

void CatalogTree::RefillShownFoodstuffs(std::int32_t selectId)
{
    // A rebuild adds the shown foodstuffs in catalog order and sorts each list
    // stably. Here every list keeps the nodes still shown where they are, so the
    // aisles never leave the tree, and ends in the order a rebuild gives.
    if (!m_doc)
        return;
    clearSelection();
    setCurrentItem(nullptr);
    // A rebuilt tree starts closed; closed first, the view has no open list to
    // follow through the changes below. Selecting opens the aisle of the selection.
    collapseAll();
    const Market& market = m_doc->GetMarket();
    // Foodstuff identifiers mostly lie outside the aisles' range, which spares
    // looking each up among the aisles.
    const std::int32_t nAisles = market.GetAisleCount();
    m_aisleIds = {market.GetAisleAt(0)->m_id, market.GetAisleAt(nAisles - 1)->m_id};
    // Nodes hidden by the previous Show command wait for this one; those it
    // does not take back go at its end.
    const std::vector<CatalogNode*> oldSpares = std::move(m_spareNodes);
    m_spareNodes.clear();
    const int previous = m_refill++;
    auto makeMissing = [this](ShownEntry& entry) {
        if (entry.pNode)
            return;
        const int nImage = entry.pFood ? PriorityImage(entry.pFood->m_priority) : IMAGE_AISLE;
        const std::string& name = entry.pFood ? entry.pFood->m_name : entry.pAisle->m_name;
        entry.bNew = true;
        if (entry.pFood) {
            for (auto it = m_nodesById.constFind(entry.id); it != m_nodesById.cend() && it.key() == entry.id; ++it) {
                auto* pSpare = static_cast<CatalogNode*>(it.value());  // MakeNode made every node
                if (pSpare->m_spareOf == 0)
                    continue;
                // The foodstuff may have been renamed or changed while hidden.
                pSpare->m_spareOf = 0;
                pSpare->setText(0, QString::fromStdString(name));
                pSpare->SetImage(nImage);
                entry.pNode = pSpare;
                return;
            }
        }
        entry.pNode = MakeNode(name, entry.id, nImage);
    };
    // The top level: the aisles and the top level's shown foodstuffs, as the
    // catalog walk meets them.
    std::vector<ShownEntry> top;
    for (std::int32_t i = 0; const Aisle* pAisle = market.GetAisleAt(i); ++i) {
        if (pAisle->m_id != 0) {
            top.push_back(MakeShownEntry(pAisle->m_id, pAisle, nullptr));
            continue;
        }
        for (std::int32_t j = 0; const Foodstuff* pFood = pAisle->GetFoodstuffAt(j); ++j)
            if (m_doc->IsShown(pFood->m_priority))
                top.push_back(MakeShownEntry(pFood->m_id, pAisle, pFood));
    }
    QTreeWidgetItem* pRoot = invisibleRootItem();
    const std::vector<int> topChildEntry = MatchChildren(pRoot, top);
    QTreeWidgetItem* pSelect = nullptr;
    std::vector<ShownEntry> foods;
    for (ShownEntry& entry : top) {
        makeMissing(entry);
        if (entry.pFood) {
            if (entry.id == selectId && !pSelect)
                pSelect = entry.pNode;
            continue;
        }
        if (entry.id == selectId)
            pSelect = entry.pNode;
        foods.clear();
        for (std::int32_t j = 0; const Foodstuff* pFood = entry.pAisle->GetFoodstuffAt(j); ++j)
            if (m_doc->IsShown(pFood->m_priority))
                foods.push_back(MakeShownEntry(pFood->m_id, entry.pAisle, pFood));
        const std::vector<int> childEntry = MatchChildren(entry.pNode, foods);
        for (ShownEntry& food : foods) {
            makeMissing(food);
            if (food.id == selectId && !pSelect)
                pSelect = food.pNode;
        }
        Relist(entry.pNode, foods, childEntry);
    }
    Relist(pRoot, top, topChildEntry);
    for (CatalogNode* pSpare : oldSpares)
        if (pSpare->m_spareOf == previous)
            delete pSpare;
    // A node hidden in one aisle may have come back at once for a namesake
    // identifier in another (a file can hold one in several aisles).
    std::erase_if(m_spareNodes, [](const CatalogNode* pSpare) { return pSpare->m_spareOf == 0; });
    if (pSelect)
        SelectNode(pSelect);
}

void CatalogTree::Retire(QTreeWidgetItem* pNode)
{
    // Only a foodstuff's node is kept: an aisle's node goes with its list.
    auto* pCatalogNode = pNode->type() == kCatalogNodeType ? static_cast<CatalogNode*>(pNode) : nullptr;
    if (!pCatalogNode || pNode->childCount() > 0 || pCatalogNode->GetImage() == IMAGE_AISLE) {
        delete pNode;
        return;
    }
    pCatalogNode->m_spareOf = m_refill;
    m_spareNodes.push_back(pCatalogNode);
}

void CatalogTree::DeleteSpareNodes()
{
    for (CatalogNode* pSpare : m_spareNodes)
        delete pSpare;
    m_spareNodes.clear();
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
    const Market& market = m_doc->GetMarket();
    Aisle* pAisle1 = nullptr;
    Foodstuff* pFood1 = nullptr;
    Aisle* pAisle2 = nullptr;
    Foodstuff* pFood2 = nullptr;
    market.FindById(id1, pAisle1, pFood1);
    market.FindById(id2, pAisle2, pFood2);
    // FindById gives a foodstuff's aisle too; only an aisle's own node sorts as one.
    return CompareResolved(pFood1 ? nullptr : pAisle1, pFood1, pFood2 ? nullptr : pAisle2, pFood2, m_sortMode);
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

bool CatalogTree::RevertPendingEdit()
{
    QWidget* pFocus = QApplication::focusWidget();
    if (state() != QAbstractItemView::EditingState || !pFocus || !viewport()->isAncestorOf(pFocus))
        return false;
    QWidget* pEditor = pFocus;
    while (pEditor->parentWidget() != viewport())
        pEditor = pEditor->parentWidget();
    auto* pEdit = qobject_cast<QLineEdit*>(pEditor);
    const QModelIndex index = currentIndex();
    if (!pEdit || !index.isValid())
        return false;
    // The box opened with the name the node shows; that is the plan's name.
    const QString strTyped = pEdit->text();
    itemDelegateForIndex(index)->setEditorData(pEdit, index);
    if (pEdit->text() == strTyped)
        return false;
    pEdit->selectAll();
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
    case HintType::PlanReloaded: return OnPlanReloaded();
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

void CatalogTree::OnPlanReloaded()
{
    const std::int32_t selectId = GetSelectedId();
    QList<std::int32_t> open;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isExpanded())
            open.append(NodeId(topLevelItem(i)));
    m_filling = true;
    FillCatalogTree(selectId);
    SortSubtree(m_sortMode, nullptr);
    for (std::int32_t id : open)
        if (QTreeWidgetItem* pNode = FindNode(id))
            pNode->setExpanded(true);
    m_filling = false;
    // The form beside the tree held on to objects of the plan that went; it shows
    // what the tree selects now.
    m_doc->UpdateAllViews(this, HintType::Select, GetSelectedId());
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
