// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hint type by its name, so that an expected log of hints reads as what
// happened ("ItemChanged:101") rather than as codes.

#include <string>

#include "document/UpdateHint.h"

inline std::string HintName(provisio::HintType type)
{
    using provisio::HintType;
    switch (type) {
    case HintType::Select: return "Select";
    case HintType::ItemAdded: return "ItemAdded";
    case HintType::NameChanged: return "NameChanged";
    case HintType::ItemChanged: return "ItemChanged";
    case HintType::ItemDeleted: return "ItemDeleted";
    case HintType::ItemMoved: return "ItemMoved";
    case HintType::DocumentChanged: return "DocumentChanged";
    case HintType::PrioritiesChanged: return "PrioritiesChanged";
    case HintType::AisleAdded: return "AisleAdded";
    case HintType::AisleDeleted: return "AisleDeleted";
    case HintType::PlanReloaded: return "PlanReloaded";
    }
    // A code no hint type has: visible in the log as itself.
    return std::to_string(static_cast<int>(type));
}
