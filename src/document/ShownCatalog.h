// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalog as a pantry window's tree shows it: aisles at the top level with
// their foodstuffs below them, the top level's foodstuffs beside the aisles, only
// foodstuffs of the shown priorities, in display order. It follows the document's
// update hints node by node, tells each change of its rows to a ShownCatalogEdits
// (the tree's item model), and can narrow itself to the names containing a text.
//
//     ShownCatalog shown(doc);
//     shown.SetEdits(&model);           // told of every change from now on
//     shown.Fill();                     // listed, sorted by Item
//     view's OnUpdate(sender, hint):    shown.Follow(*pHint);
//     Sort command:                     shown.SortSubtree(ShownCatalog::kSortByPriority, nullptr);
//     the filter box:                   shown.SetFilter("bean");
//
// The order: aisles first by name, then foodstuffs by name (or by priority, then
// name); names compare as bytes. Sorting is stable, so equal nodes keep the order in
// which the catalog lists them. Between sorts a list can drift from that order the
// way a tree control's does: a foodstuff shown again by a change of its priority
// goes to its alphabetical place, and one whose priority changed keeps its place.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/ShownCatalogNode.h"

namespace provisio {

class Aisle;
class Foodstuff;
class PlanDocument;
class ShownCatalogEdits;
class UpdateHint;

class ShownCatalog {
public:
    static constexpr int kSortByItem = 0;
    static constexpr int kSortByPriority = 1;

    // Empty until Fill; sorting by Item. doc must outlive every call.
    explicit ShownCatalog(const PlanDocument& doc);
    ShownCatalog(const ShownCatalog&) = delete;
    ShownCatalog& operator=(const ShownCatalog&) = delete;
    ~ShownCatalog();

    // Who is told of the changes of the rows from now on (may be null).
    void SetEdits(ShownCatalogEdits* pEdits) { m_edits = pEdits; }

    // ---- Rows.
    // The nodes under parent (null: the top level), in display order.
    const std::vector<std::unique_ptr<ShownCatalogNode>>& ChildrenOf(const ShownCatalogNode* parent) const;
    // The first node standing for id in display order (a top-level node, then its
    // foodstuffs, then the next), or null: an aisle and a foodstuff may share one.
    const ShownCatalogNode* FindNode(std::int32_t id) const;
    // The node of that aisle, or null (the top level has none).
    const ShownCatalogNode* FindAisleNode(std::int32_t aisleId) const;
    // The first node of a foodstuff with that identifier in display order, or null.
    const ShownCatalogNode* FindFoodstuffNode(std::int32_t id) const;

    // ---- Following the plan.
    // Lists the catalog again, in catalog order (ascending identifiers) and, unless
    // bSorted is false, sorted in the current mode.
    void Fill(bool bSorted = true);
    // Follows an announced change of the plan; a selection changes no row. A null
    // hint (a plain refresh) changes nothing either.
    void Follow(const UpdateHint& hint);
    // A label edited in place: the node takes the name and its list is sorted again.
    void RenameNode(const ShownCatalogNode& node, const std::string& name);

    // ---- Order.
    // Sorts the nodes under parent (null: the whole tree) and, recursively, theirs.
    // Any mode but the two sorts foodstuffs as equal.
    void SortSubtree(int mode, const ShownCatalogNode* parent);
    int GetSortMode() const { return m_sortMode; }
    // -1, 0 or 1, the order of the nodes standing for two identifiers as the catalog
    // resolves them now: aisles by name first, then foodstuffs by the sort mode; an
    // identifier the catalog does not hold ties with every foodstuff and follows
    // every aisle.
    int CompareNodes(std::int32_t id1, std::int32_t id2) const;

    // ---- Filter.
    // Shows only the aisles and foodstuffs whose names contain text, ignoring case,
    // accents and the blanks around it (FoldName), as well as the foodstuffs of an
    // aisle whose name contains it and the aisles holding a foodstuff that does.
    // Blank text shows everything again. The catalog is listed again when the
    // filter changed; returns whether it did.
    bool SetFilter(std::string_view text);
    bool IsFiltered() const { return !m_filter.empty(); }
    // Whether the node's own name contains the filter (every node without one).
    bool Matches(const ShownCatalogNode& node) const;
    // The first node in display order whose own name contains the filter, or null.
    const ShownCatalogNode* FirstMatch() const;

private:
    using NodeList = std::vector<std::unique_ptr<ShownCatalogNode>>;
    struct SortKey;

    NodeList& ListOf(const ShownCatalogNode* parent);
    template <typename Kind>
    const ShownCatalogNode* FindFirst(std::int32_t id, Kind isWanted) const;
    bool ContainsFilter(const std::string& name) const;
    bool Wants(const Aisle& aisle) const;
    bool Wants(const Aisle& aisle, const Foodstuff& food) const;
    // Puts a new node at the end of parent's list without telling anyone.
    ShownCatalogNode* Append(ShownCatalogNode* parent, std::int32_t id, bool isAisle, std::int32_t priority,
                             const std::string& name);
    // Adds a node at that place of parent's list, telling the edits.
    ShownCatalogNode* InsertAt(ShownCatalogNode* parent, std::size_t row, std::int32_t id, std::int32_t priority,
                               const std::string& name);
    void RemoveNode(const ShownCatalogNode& node);
    void Forget(const ShownCatalogNode& node);
    static void Renumber(NodeList& list, std::size_t from);
    // Sorts one list; tells the edits when the order changed.
    void SortList(ShownCatalogNode* parent, bool bTell);
    SortKey KeyOf(const ShownCatalogNode& node) const;
    void OnItemAdded(std::int32_t id);
    void OnNameChanged(std::int32_t id);
    void OnItemChanged(std::int32_t id);
    void OnItemMoved(std::int32_t id);
    void OnAisleAdded(std::int32_t id);

    const PlanDocument& m_doc;
    ShownCatalogEdits* m_edits = nullptr;
    NodeList m_top;
    // Every node by its identifier, for FindNode.
    std::unordered_multimap<std::int32_t, ShownCatalogNode*> m_nodesById;
    int m_sortMode = kSortByItem;
    std::string m_filter;  // folded; empty for none
};

}  // namespace provisio
