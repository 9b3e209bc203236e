// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a plan's foodstuffs, read and folded once, for finding the
// foodstuff a text names (PlanItem.h says how) many times over: a receipt of
// thousands of lines against a catalog of thousands of foodstuffs stays quick.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/PlanItem.h"

namespace provisio {

class PlanDocument;

class FoodstuffNames {
public:
    // The plan's catalog as it is now; a later change to it is not seen.
    explicit FoodstuffNames(const PlanDocument& doc);

    PlanItemMatch Find(const std::string& text) const;

private:
    struct Entry {
        std::int32_t id;
        std::string name;
        std::string path;  // "Aisle/Item"
        std::string foldedName;
        std::string foldedAisle;
    };
    std::vector<Entry> m_entries;
};

}  // namespace provisio
