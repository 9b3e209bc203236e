// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Pantry List (printed as "Inventory Report"): one row per foodstuff the pantry
// holds a nonzero quantity of, whatever its priority, in catalog order, with that
// quantity, how far it goes toward the goal, what is still lacking and its cost,
// shelf life and priority. Ten columns, key code = column.

#include "reports/ReportRows.h"

namespace provisio {

class PantryListRows final : public ReportRows {
public:
    // Key codes (= column indexes).
    enum Key { Aisle, Item, Unit, Quantity, Percent, Goal, Lack, Cost, Life, Priority };

    // Built from doc, ordered by Aisle, Item.
    explicit PantryListRows(const PlanDocument& doc);

    static const ReportDefinition& Definition();

protected:
    void BuildFoodstuff(const provisio::Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows) override;
    bool FollowsShownPriorities() const override { return false; }
};

}  // namespace provisio
