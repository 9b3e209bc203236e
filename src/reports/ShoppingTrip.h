// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What to buy on one shopping trip with one budget. A trip buys this purchase
// interval's share of everything lacking, most important and least complete
// first, and spends what is left on more of the same:
//   - candidates: every foodstuff of a shown priority with something lacking;
//   - order: priority value, then the smaller have / required (compared as
//     have_a x required_b < have_b x required_a), then aisle id, then foodstuff id;
//   - first pass: each takes its share, lacking / intervals left rounded up, as far
//     as the budget still pays for whole units (a unit cost of 0 takes its share);
//   - second pass: each priced candidate takes more, up to its lacking quantity, as
//     far as the money left pays for it. An unknown (0) cost gets nothing extra: it
//     is not free, only unpriced.
// The window, its printout, the export and provisio-cli all take the trip from here.

#include <cstdint>
#include <vector>

#include "reports/ShoppingTripLine.h"

namespace provisio {

class PlanDocument;

class ShoppingTrip {
public:
    // The budget per purchase interval for the goal's own interval, in cents: what
    // the Goals page and provisio-cli plan show for it.
    static std::uint64_t PlanBudget(const PlanDocument& doc);

    // The trip through doc's catalog for the foodstuffs whose priority shares a bit
    // with shown, within budget cents.
    static ShoppingTrip Select(const PlanDocument& doc, std::int32_t shown, std::uint64_t budget);

    // The foodstuffs the trip buys (quantity above 0), in trip order.
    const std::vector<ShoppingTripLine>& GetLines() const { return m_lines; }
    std::uint64_t GetBudget() const { return m_budget; }
    // The budget less what the lines cost.
    std::uint64_t GetLeft() const { return m_left; }
    // The purchase intervals left until the goal date, at least 1.
    std::uint64_t GetIntervalCount() const { return m_intervals; }

private:
    std::vector<ShoppingTripLine> m_lines;
    std::uint64_t m_budget = 0;
    std::uint64_t m_left = 0;
    std::uint64_t m_intervals = 1;
};

}  // namespace provisio
