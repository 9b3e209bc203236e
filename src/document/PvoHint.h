// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The update hint every change of a plan travels with: what happened and to which
// aisle or foodstuff. Senders build one on the stack and pass it to
// CPvoDoc::UpdateAllViews.

#include <cstdint>

class CPvoHint {
public:
    // Show this aisle or foodstuff (0: nothing in particular). Does not modify the plan.
    static constexpr std::int32_t HINT_SELECT = 0;
    static constexpr std::int32_t HINT_ITEM_ADDED = 1;           // foodstuff created
    static constexpr std::int32_t HINT_NAME_CHANGED = 2;         // aisle or foodstuff renamed
    static constexpr std::int32_t HINT_ITEM_CHANGED = 3;         // fields, purchases or usage
    static constexpr std::int32_t HINT_ITEM_DELETED = 4;         // foodstuff about to go (still in the catalog)
    static constexpr std::int32_t HINT_ITEM_MOVED = 5;           // foodstuff moved to another aisle
    static constexpr std::int32_t HINT_DOCUMENT_CHANGED = 6;     // anything may have changed; no id
    static constexpr std::int32_t HINT_PRIORITIES_CHANGED = 7;   // shown priorities changed; no id
    static constexpr std::int32_t HINT_AISLE_ADDED = 8;          // aisle created
    static constexpr std::int32_t HINT_AISLE_DELETED = 9;        // aisle about to go (still in the catalog)

    CPvoHint() = default;
    CPvoHint(std::int32_t nType, std::int32_t nID) : m_nType(nType), m_nID(nID) {}

    std::int32_t m_nType = HINT_SELECT;
    // The aisle or foodstuff concerned; 0 when the code concerns no single object.
    std::int32_t m_nID = 0;
};
