// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The update hint every change of a plan travels with: what happened and to which
// aisle or foodstuff. Senders build one on the stack and pass it to
// PlanDocument::UpdateAllViews.

#include <cstdint>

namespace provisio {

// What a change did. The values are fixed: recovery and test logs print them.
enum class HintType : std::int32_t {
    Select = 0,             // show this aisle or foodstuff (0: nothing); does not modify the plan
    ItemAdded = 1,          // foodstuff created
    NameChanged = 2,        // aisle or foodstuff renamed
    ItemChanged = 3,        // fields, purchases or usage
    ItemDeleted = 4,        // foodstuff about to go (still in the catalog)
    ItemMoved = 5,          // foodstuff moved to another aisle
    DocumentChanged = 6,    // anything may have changed; no id
    PrioritiesChanged = 7,  // shown priorities changed; no id
    AisleAdded = 8,         // aisle created
    AisleDeleted = 9,       // aisle about to go (still in the catalog)
    // The plan was read again from its file, changed by another program: every
    // object is new (views find theirs again by identifier); no id, and no side
    // effect in the document.
    PlanReloaded = 10,
};

class UpdateHint {
public:
    UpdateHint() = default;
    UpdateHint(HintType type, std::int32_t nID)
        : m_type(type)
        , m_id(nID)
    {
    }

    HintType m_type = HintType::Select;
    // The aisle or foodstuff concerned; 0 when the code concerns no single object.
    std::int32_t m_id = 0;
};

}  // namespace provisio
