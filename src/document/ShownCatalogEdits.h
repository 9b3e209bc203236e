// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a tree showing a ShownCatalog is told while the rows change, so it moves and
// repaints only what changed. A parent is the aisle node whose foodstuffs change,
// or null for the top level. Row numbers are places at the moment of the call:
// Begin calls come before the rows change, End calls after.

#include <cstddef>
#include <vector>

namespace provisio {

struct ShownCatalogNode;

class ShownCatalogEdits {
public:
    virtual ~ShownCatalogEdits() = default;

    // Every row may change (the catalog was listed again).
    virtual void BeginReset() = 0;
    virtual void EndReset() = 0;
    // Rows first..last (inclusive) of parent go, an aisle's foodstuffs with it.
    virtual void BeginRemove(const ShownCatalogNode* parent, std::size_t first, std::size_t last) = 0;
    virtual void EndRemove() = 0;
    // Rows arrive at first..last (inclusive) of parent.
    virtual void BeginInsert(const ShownCatalogNode* parent, std::size_t first, std::size_t last) = 0;
    virtual void EndInsert() = 0;
    // Row `row` of from goes to row `to` of another parent (`to` counted before the move).
    virtual void BeginMove(const ShownCatalogNode* from, std::size_t row, const ShownCatalogNode* toParent,
                           std::size_t to) = 0;
    virtual void EndMove() = 0;
    // The rows of parent are put in another order; the same nodes stay. oldRows[i]
    // is the place before of the node now at place i.
    virtual void BeginReorder(const ShownCatalogNode* parent) = 0;
    virtual void EndReorder(const ShownCatalogNode* parent, const std::vector<std::size_t>& oldRows) = 0;
    // The node keeps its place but shows another name or picture.
    virtual void NodeChanged(const ShownCatalogNode& node) = 0;
};

}  // namespace provisio
