// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Summary: one row per foodstuff of a shown priority, in catalog order, with
// what is stored, what the goal requires, what is lacking and its cost, shelf
// life, group factor, vendor and priority. Twelve columns, key code = column.

#include "reports/ReportRows.h"

namespace provisio {

class SummaryRows final : public ReportRows {
public:
    // Key codes (= column indexes).
    enum Key { Aisle, Item, Unit, Quantity, Percent, Goal, Lack, Cost, Life, Factor, Vendor, Priority };

    // Built from doc, ordered by Aisle, Item.
    explicit SummaryRows(const PlanDocument& doc);

    static const ReportDefinition& Definition();

protected:
    void BuildFoodstuff(const provisio::Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows) override;
};

}  // namespace provisio
