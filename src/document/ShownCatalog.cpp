// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ShownCatalog.h"

#include <algorithm>
#include <utility>

#include "document/PlanDocument.h"
#include "document/ShownCatalogEdits.h"
#include "document/UpdateHint.h"
#include "model/NameFolding.h"

namespace provisio {

namespace {

int CompareBytes(const std::string& a, const std::string& b)
{
    // Turns std::string::compare's arbitrary sign into -1, 0 or 1. The comparison is by byte
    // value, so "Zebra" sorts before "apple".
    const int n = a.compare(b);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

}  // namespace

// What a node sorts by: the aisle (food null) or the foodstuff its identifier
// resolves to in the catalog, or neither.
struct ShownCatalog::SortKey {
    const Aisle* aisle = nullptr;
    const Foodstuff* food = nullptr;

    // Aisles first by name, then foodstuffs by the sort mode; a node standing for
    // nothing ties with every foodstuff.
    int Compare(const SortKey& other, int mode) const
    {
        // Two aisles order by name, and an aisle always comes before a foodstuff.
        if (aisle && other.aisle)
            return CompareBytes(aisle->m_name, other.aisle->m_name);
        if (aisle)
            return -1;
        if (other.aisle)
            return 1;
        if (!food || !other.food)
            return 0;
        switch (mode) {
        case kSortByItem: return CompareBytes(food->m_name, other.food->m_name);
        case kSortByPriority:
            // A smaller priority number comes first, so 1 sorts before 3. Foodstuffs with equal
            // priorities fall back to their names.
            if (food->m_priority != other.food->m_priority)
                return food->m_priority < other.food->m_priority ? -1 : 1;
            return CompareBytes(food->m_name, other.food->m_name);
        default: return 0;
        }
    }
};

ShownCatalog::ShownCatalog(const PlanDocument& doc)
    : m_doc(doc)
{
}

ShownCatalog::~ShownCatalog() = default;

const std::vector<std::unique_ptr<ShownCatalogNode>>& ShownCatalog::ChildrenOf(const ShownCatalogNode* parent) const
{
    return parent ? parent->children : m_top;
}

ShownCatalog::NodeList& ShownCatalog::ListOf(const ShownCatalogNode* parent)
{
    // Every parent handed in is one of this object's own nodes.
    return parent ? const_cast<ShownCatalogNode*>(parent)->children : m_top;
}

const ShownCatalogNode* ShownCatalog::FindNode(std::int32_t id) const
{
    return FindFirst(id, [](const ShownCatalogNode&) { return true; });
}

const ShownCatalogNode* ShownCatalog::FindAisleNode(std::int32_t aisleId) const
{
    // Identifier 0 is the catalog's top-level aisle, which has no node. A null result here is the
    // parent that means the top level, which OnItemAdded, OnItemChanged and OnItemMoved rely on.
    if (aisleId == 0)
        return nullptr;
    return FindFirst(aisleId, [](const ShownCatalogNode& node) { return node.isAisle; });
}

const ShownCatalogNode* ShownCatalog::FindFoodstuffNode(std::int32_t id) const
{
    return FindFirst(id, [](const ShownCatalogNode& node) { return !node.isAisle; });
}

template <typename Kind>
const ShownCatalogNode* ShownCatalog::FindFirst(std::int32_t id, Kind isWanted) const
{
    // Where a node stands in display order: its top-level row, then itself.
    auto place = [](const ShownCatalogNode* node) {
        // A top-level node at row 2 is placed at (2,0) and its children at (2,1), (2,2) and so on.
        // Pairs compare lexicographically, so all of row 1's children come before the top-level
        // node at row 2.
        return node->parent ? std::pair(node->parent->row, node->row + 1) : std::pair(node->row, std::size_t{0});
    };
    const ShownCatalogNode* first = nullptr;
    // A multimap, because an aisle and a foodstuff may carry the same identifier. The lookup scans
    // every node with that identifier and keeps the earliest one the predicate accepts.
    auto [begin, end] = m_nodesById.equal_range(id);
    for (auto it = begin; it != end; ++it)
        if (isWanted(*it->second) && (!first || place(it->second) < place(first)))
            first = it->second;
    return first;
}

bool ShownCatalog::ContainsFilter(const std::string& name) const
{
    // m_filter is stored already folded; only the name is folded here, on each call.
    return m_filter.empty() || FoldName(name).find(m_filter) != std::string::npos;
}

bool ShownCatalog::Matches(const ShownCatalogNode& node) const
{
    return ContainsFilter(node.name);
}

bool ShownCatalog::Wants(const Aisle& aisle) const
{
    if (ContainsFilter(aisle.m_name))
        return true;
    // An aisle stays when its own name matches or when any of its foodstuffs with a shown priority
    // matches.
    return std::any_of(aisle.Foodstuffs().begin(), aisle.Foodstuffs().end(), [this](const auto& food) {
        return m_doc.IsShown(food->m_priority) && ContainsFilter(food->m_name);
    });
}

bool ShownCatalog::Wants(const Aisle& aisle, const Foodstuff& food) const
{
    if (!m_doc.IsShown(food.m_priority))
        return false;
    // The top-level aisle's name never brings its foodstuffs into view; only a real aisle's name
    // does.
    return ContainsFilter(food.m_name) || (aisle.m_id != 0 && ContainsFilter(aisle.m_name));
}

ShownCatalogNode* ShownCatalog::Append(ShownCatalogNode* parent, std::int32_t id, bool isAisle, std::int32_t priority,
                                       const std::string& name)
{
    NodeList& list = ListOf(parent);
    auto node = std::make_unique<ShownCatalogNode>();
    node->id = id;
    node->isAisle = isAisle;
    node->priority = priority;
    node->name = name;
    node->parent = parent;
    // The row is the list's size before the push, that is, the index the node is about to take.
    node->row = list.size();
    m_nodesById.emplace(id, node.get());
    list.push_back(std::move(node));
    return list.back().get();
}

ShownCatalogNode* ShownCatalog::InsertAt(ShownCatalogNode* parent, std::size_t row, std::int32_t id,
                                         std::int32_t priority, const std::string& name)
{
    NodeList& list = ListOf(parent);
    // Announced before the list changes and closed after it, so the edits see the old rows at the
    // begin and the new rows at the end.
    if (m_edits)
        m_edits->BeginInsert(parent, row, row);
    Append(parent, id, false, priority, name);
    // The node appended last is rotated back to row. In a list of 3 with row 1, the new node moves
    // from index 3 to index 1 and the old rows 1 and 2 shift to 2 and 3. Renumber then rewrites
    // their row fields.
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(row), list.end() - 1, list.end());
    Renumber(list, row);
    if (m_edits)
        m_edits->EndInsert();
    return list[row].get();
}

void ShownCatalog::Forget(const ShownCatalogNode& node)
{
    // Children are dropped from the index first. Only the entry pointing at this very node is
    // erased, so another node sharing the identifier stays findable.
    for (const auto& child : node.children)
        Forget(*child);
    auto [begin, end] = m_nodesById.equal_range(node.id);
    for (auto it = begin; it != end; ++it)
        if (it->second == &node) {
            m_nodesById.erase(it);
            break;
        }
}

void ShownCatalog::RemoveNode(const ShownCatalogNode& node)
{
    NodeList& list = ListOf(node.parent);
    // Copied because the erase below destroys node, together with its children.
    const std::size_t row = node.row;
    if (m_edits)
        m_edits->BeginRemove(node.parent, row, row);
    Forget(node);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(row));
    Renumber(list, row);
    if (m_edits)
        m_edits->EndRemove();
}

void ShownCatalog::Renumber(NodeList& list, std::size_t from)
{
    for (std::size_t i = from; i < list.size(); ++i)
        list[i]->row = i;
}

void ShownCatalog::Fill(bool bSorted)
{
    if (m_edits)
        m_edits->BeginReset();
    // The index is cleared with the nodes, since its raw pointers would dangle once the nodes are
    // gone.
    m_top.clear();
    m_nodesById.clear();
    const Market& market = m_doc.GetMarket();
    // One slot per aisle and foodstuff, an upper bound on the number of nodes.
    m_nodesById.reserve(static_cast<std::size_t>(market.GetFoodstuffCount() + market.GetAisleCount()));
    for (const auto& aisle : market.Aisles()) {
        ShownCatalogNode* parent = nullptr;
        // The aisle with identifier 0 gets no node; its foodstuffs land at the top level with a
        // null parent.
        if (aisle->m_id != 0) {
            if (!Wants(*aisle))
                continue;
            parent = Append(nullptr, aisle->m_id, true, 0, aisle->m_name);
        }
        for (const auto& food : aisle->Foodstuffs())
            if (Wants(*aisle, *food))
                Append(parent, food->m_id, false, food->m_priority, food->m_name);
    }
    if (bSorted) {
        // The reset already covers every row, so the sorts pass false and announce no reorder of
        // their own. The tree is two levels deep, so the top list plus each top node's list is
        // everything.
        SortList(nullptr, false);
        for (const auto& node : m_top)
            SortList(node.get(), false);
    }
    if (m_edits)
        m_edits->EndReset();
}

ShownCatalog::SortKey ShownCatalog::KeyOf(const ShownCatalogNode& node) const
{
    const Market& market = m_doc.GetMarket();
    SortKey key;
    // A foodstuff identifier no aisle has is held by the foodstuff the catalog's index
    // names, which spares the walk FindById describes.
    if (!node.isAisle && !market.FindAisle(node.id)) {
        key.food = market.FindFoodstuff(node.id);
        return key;
    }
    Aisle* aisle = nullptr;
    Foodstuff* food = nullptr;
    market.FindById(node.id, aisle, food);
    // As in CompareNodes, the aisle counts only when no foodstuff was found.
    key.aisle = food ? nullptr : aisle;
    key.food = food;
    return key;
}

int ShownCatalog::CompareNodes(std::int32_t id1, std::int32_t id2) const
{
    const Market& market = m_doc.GetMarket();
    auto resolve = [&market](std::int32_t id) {
        SortKey key;
        Aisle* aisle = nullptr;
        Foodstuff* food = nullptr;
        market.FindById(id, aisle, food);
        // FindById gives a foodstuff's aisle too; only an aisle's own node sorts as one.
        key.aisle = food ? nullptr : aisle;
        key.food = food;
        return key;
    };
    return resolve(id1).Compare(resolve(id2), m_sortMode);
}

void ShownCatalog::SortList(ShownCatalogNode* parent, bool bTell)
{
    NodeList& list = ListOf(parent);
    // Fewer than two nodes: nothing to sort and nothing to announce.
    if (list.size() < 2)
        return;
    // Each key is resolved once per node rather than once per comparison. The old index travels
    // with it, so the sorted order reveals where each node came from.
    std::vector<std::pair<SortKey, std::size_t>> keyed;
    keyed.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keyed.emplace_back(KeyOf(*list[i]), i);
    const int mode = m_sortMode;
    std::stable_sort(keyed.begin(), keyed.end(),
                     [mode](const auto& a, const auto& b) { return a.first.Compare(b.first, mode) < 0; });
    bool bSame = true;
    // If the sort left every node at its old index, nothing is moved and no reorder is announced.
    for (std::size_t i = 0; i < keyed.size() && bSame; ++i)
        bSame = keyed[i].second == i;
    if (bSame)
        return;
    if (bTell && m_edits)
        m_edits->BeginReorder(parent);
    NodeList sorted;
    sorted.reserve(list.size());
    std::vector<std::size_t> oldRows;
    oldRows.reserve(list.size());
    // oldRows[i] is the old row of the node now at row i; a sorted order of indexes 2, 0, 1 gives
    // oldRows {2, 0, 1}.
    for (const auto& [key, row] : keyed) {
        sorted.push_back(std::move(list[row]));
        oldRows.push_back(row);
    }
    list = std::move(sorted);
    Renumber(list, 0);
    if (bTell && m_edits)
        m_edits->EndReorder(parent, oldRows);
}

void ShownCatalog::SortSubtree(int mode, const ShownCatalogNode* parent)
{
    // The mode is stored, so later inserts, renames and moves sort in it too.
    m_sortMode = mode;
    auto* node = const_cast<ShownCatalogNode*>(parent);
    // Foodstuff nodes never have children, so sorting parent's list and each child list that is
    // not empty reaches every node below parent.
    SortList(node, true);
    for (const auto& child : ListOf(node))
        if (!child->children.empty())
            SortList(child.get(), true);
}

void ShownCatalog::RenameNode(const ShownCatalogNode& node, const std::string& name)
{
    const_cast<ShownCatalogNode&>(node).name = name;
    if (m_edits)
        m_edits->NodeChanged(node);
    // Renaming a foodstuff in an aisle re-sorts that aisle's list. Renaming an aisle re-sorts the
    // whole tree.
    SortSubtree(m_sortMode, node.parent);
}

bool ShownCatalog::SetFilter(std::string_view text)
{
    // The comparison is made on folded text, so typing that changes only case, accents or the
    // blanks around it does not list the catalog again.
    std::string folded = FoldName(text);
    if (folded == m_filter)
        return false;
    m_filter = std::move(folded);
    Fill();
    return true;
}

const ShownCatalogNode* ShownCatalog::FirstMatch() const
{
    // Display order: each top-level node is checked, then its children, before the next top-level
    // node.
    for (const auto& top : m_top) {
        if (Matches(*top))
            return top.get();
        for (const auto& child : top->children)
            if (Matches(*child))
                return child.get();
    }
    return nullptr;
}

void ShownCatalog::Follow(const UpdateHint& hint)
{
    switch (hint.m_type) {
    case HintType::ItemAdded: return OnItemAdded(hint.m_id);
    case HintType::NameChanged: return OnNameChanged(hint.m_id);
    case HintType::ItemChanged: return OnItemChanged(hint.m_id);
    case HintType::ItemDeleted:
        // The foodstuff's own node: an aisle sharing the identifier stays.
        if (const ShownCatalogNode* node = FindFoodstuffNode(hint.m_id))
            RemoveNode(*node);
        return;
    case HintType::AisleDeleted:
        if (const ShownCatalogNode* node = FindAisleNode(hint.m_id))
            RemoveNode(*node);
        return;
    case HintType::ItemMoved: return OnItemMoved(hint.m_id);
    case HintType::PrioritiesChanged:
    // These can show or hide any number of foodstuffs, so the catalog is listed again and sorted.
    case HintType::PlanReloaded: return Fill(true);
    case HintType::AisleAdded: return OnAisleAdded(hint.m_id);
    default: return;  // a selection or a plan-wide change leaves the rows as they are
    }
}

void ShownCatalog::OnItemAdded(std::int32_t id)
{
    // New items come in at the top level; one brought back by Undo, into its aisle.
    const Market& market = m_doc.GetMarket();
    const Foodstuff* food = market.FindFoodstuff(id);
    // Nothing happens for an unknown foodstuff, a hidden priority, or a foodstuff that already has
    // a node (a repeated hint).
    if (!food || !m_doc.IsShown(food->m_priority) || FindNode(id))
        return;
    // Under a filter, a new foodstuff can also bring its aisle into view, so the whole catalog is
    // listed again.
    if (IsFiltered())
        return Fill();
    const Aisle* aisle = market.FindAisleOfFoodstuff(id);
    auto* parent = const_cast<ShownCatalogNode*>(FindAisleNode(aisle ? aisle->m_id : 0));
    // The node is appended at the end of its list, then the list is sorted into place.
    InsertAt(parent, ListOf(parent).size(), id, food->m_priority, food->m_name);
    SortSubtree(m_sortMode, parent);
}

void ShownCatalog::OnNameChanged(std::int32_t id)
{
    if (IsFiltered())
        return Fill();
    Aisle* aisle = nullptr;
    Foodstuff* food = nullptr;
    m_doc.GetMarket().FindById(id, aisle, food);
    // A foodstuff takes precedence when the identifier resolves to both; an identifier that
    // resolves to nothing gives an empty name.
    const std::string name = food ? food->m_name : (aisle ? aisle->m_name : std::string());
    if (const ShownCatalogNode* node = FindNode(id))
        RenameNode(*node, name);
}

void ShownCatalog::OnItemChanged(std::int32_t id)
{
    // The priority may have changed: the node takes its picture, goes when its
    // priority is hidden, or comes when it is shown.
    const Market& market = m_doc.GetMarket();
    const Foodstuff* food = market.FindFoodstuff(id);
    if (!food)
        return;
    const bool bShown = m_doc.IsShown(food->m_priority);
    if (const ShownCatalogNode* node = FindFoodstuffNode(id)) {
        // An existing node is either removed or takes the new priority where it stands; it is not
        // re-sorted.
        if (!bShown) {
            RemoveNode(*node);
        } else if (node->priority != food->m_priority) {
            const_cast<ShownCatalogNode*>(node)->priority = food->m_priority;
            if (m_edits)
                m_edits->NodeChanged(*node);
        }
        return;
    }
    if (!bShown)
        return;
    if (IsFiltered())
        return Fill();
    const Aisle* aisle = market.FindAisleOfFoodstuff(id);
    auto* parent = const_cast<ShownCatalogNode*>(FindAisleNode(aisle ? aisle->m_id : 0));
    // A tree control's own alphabetical place, regardless of the sort mode and of
    // case: the list is not sorted again.
    const NodeList& list = ListOf(parent);
    const std::string folded = FoldName(food->m_name);
    std::size_t row = 0;
    // The node goes after every node whose folded name is less than or equal to its own. With
    // "Apples" and "Carrots" in the list, "beans" lands at row 1. At the top level, aisle nodes
    // take part in the scan.
    while (row < list.size() && FoldName(list[row]->name) <= folded)
        ++row;
    InsertAt(parent, row, id, food->m_priority, food->m_name);
}

void ShownCatalog::OnItemMoved(std::int32_t id)
{
    const Market& market = m_doc.GetMarket();
    const Foodstuff* food = market.FindFoodstuff(id);
    // Under a filter the foodstuff may come into view in its new aisle.
    if (food && IsFiltered())
        return Fill();
    // A foodstuff with no node, or one gone from the catalog, leaves the rows alone.
    const ShownCatalogNode* found = FindFoodstuffNode(id);
    if (!found || !food)
        return;
    auto* node = const_cast<ShownCatalogNode*>(found);
    const Aisle* aisle = market.FindAisleOfFoodstuff(id);
    auto* to = const_cast<ShownCatalogNode*>(FindAisleNode(aisle ? aisle->m_id : 0));
    ShownCatalogNode* from = node->parent;
    NodeList& fromList = ListOf(from);
    NodeList& toList = ListOf(to);
    const std::size_t row = node->row;
    // The node goes after the last one of its new list, and the list is sorted.
    if (from == to) {
        // Within the same list, the node moves to the end only when it is not already last. Row 1
        // of 4 gives oldRows {0, 2, 3, 1}.
        if (row + 1 < fromList.size()) {
            if (m_edits)
                m_edits->BeginReorder(from);
            std::vector<std::size_t> oldRows;
            for (std::size_t i = 0; i < fromList.size(); ++i)
                if (i != row)
                    oldRows.push_back(i);
            oldRows.push_back(row);
            std::rotate(fromList.begin() + static_cast<std::ptrdiff_t>(row),
                        fromList.begin() + static_cast<std::ptrdiff_t>(row) + 1, fromList.end());
            Renumber(fromList, row);
            if (m_edits)
                m_edits->EndReorder(from, oldRows);
        }
    } else {
        if (m_edits)
            m_edits->BeginMove(from, row, to, toList.size());
        // Moving the unique_ptr leaves the node object where it was, so node stays valid for the
        // checks below.
        std::unique_ptr<ShownCatalogNode> moving = std::move(fromList[row]);
        fromList.erase(fromList.begin() + static_cast<std::ptrdiff_t>(row));
        Renumber(fromList, row);
        moving->parent = to;
        moving->row = toList.size();
        toList.push_back(std::move(moving));
        if (m_edits)
            m_edits->EndMove();
    }
    // The catalog's current name and priority are taken here, and the change is announced only
    // when something differs.
    if (node->name != food->m_name || node->priority != food->m_priority) {
        node->name = food->m_name;
        node->priority = food->m_priority;
        if (m_edits)
            m_edits->NodeChanged(*node);
    }
    // Sorts the destination list, which puts the moved node, last until now, into its place.
    SortSubtree(m_sortMode, to);
}

void ShownCatalog::OnAisleAdded(std::int32_t id)
{
    const Aisle* aisle = m_doc.GetMarket().FindAisle(id);
    // Identifier 0 is the top level, which never gets a node; an aisle that already has one is not
    // added twice.
    if (!aisle || id == 0 || FindAisleNode(id))
        return;
    if (IsFiltered())
        return Fill();
    if (m_edits)
        m_edits->BeginInsert(nullptr, m_top.size(), m_top.size());
    Append(nullptr, id, true, 0, aisle->m_name);
    if (m_edits)
        m_edits->EndInsert();
    // Appended at the end of the top level, then the top-level list is sorted into place.
    SortSubtree(m_sortMode, nullptr);
}

}  // namespace provisio
