// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the shown catalog: an aisle or a foodstuff as the catalog tree lists
// it. A node keeps its own copy of the name, as a tree's label does: a name changes
// in the tree when a rename is announced, not when the catalog is touched.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace provisio {

struct ShownCatalogNode {
    std::int32_t id = 0;
    bool isAisle = false;
    // The foodstuff's priority bit; 0 for an aisle.
    std::int32_t priority = 0;
    std::string name;
    // The aisle node this foodstuff stands under; null at the top level.
    ShownCatalogNode* parent = nullptr;
    // The place among its siblings, kept up to date after every change of the list.
    std::size_t row = 0;
    // An aisle's foodstuffs in display order (empty for a foodstuff). Nodes live
    // behind pointers so that a view may hold on to one while rows move.
    std::vector<std::unique_ptr<ShownCatalogNode>> children;
};

}  // namespace provisio
