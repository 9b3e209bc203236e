// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ShoppingTrip.h"

#include <algorithm>
#include <tuple>

#include "document/GoalBudget.h"
#include "document/PlanDocument.h"
#include "model/GroupCounts.h"

namespace provisio {

namespace {

// A candidate with what its place in the order needs.
struct Candidate {
    ShoppingTripLine m_line;
    std::uint64_t m_have = 0;
    std::uint64_t m_required = 0;
};

// Lower priority numbers come first. Next comes the smaller share have / required, compared by
// cross products instead of dividing. For example, 1/2 against 1/4 gives 1*4 = 4 and 1*2 = 2, so
// 1/4 comes first. Aisle and foodstuff identifiers settle any remaining tie.
bool ComesFirst(const Candidate& a, const Candidate& b)
{
    if (a.m_line.m_priority != b.m_line.m_priority)
        return a.m_line.m_priority < b.m_line.m_priority;
    // A candidate's have is below its required, which fits in 32 bits, so the
    // cross products fit in 64.
    const std::uint64_t aShare = a.m_have * b.m_required, bShare = b.m_have * a.m_required;
    if (aShare != bShare)
        return aShare < bShare;
    return std::tie(a.m_line.m_aisleId, a.m_line.m_id) < std::tie(b.m_line.m_aisleId, b.m_line.m_id);
}

}  // namespace

std::uint64_t ShoppingTrip::PlanBudget(const PlanDocument& doc)
{
    const Goal& goal = doc.GetGoal();
    // The amount available for one interval of the goal.
    return GoalBudget::Of(doc, -1, goal.m_haveBy, goal.m_interval).m_perInterval;
}

ShoppingTrip ShoppingTrip::Select(const PlanDocument& doc, std::int32_t shown, std::uint64_t budget)
{
    const Market& market = doc.GetMarket();
    // Built once and reused for every foodstuff's figures.
    GroupCounts groupCounts(doc.GetFamily());
    std::vector<Candidate> candidates;
    for (const auto& pAisle : market.Aisles()) {
        for (const auto& pFood : pAisle->Foodstuffs()) {
            const Foodstuff& food = *pFood;
            // shown is a mask: a foodstuff counts when its priority shares a bit with it.
            if ((food.m_priority & shown) == 0)
                continue;
            // A damaged file may give two aisles the same identifier: the trip buys
            // the foodstuff the plan finds by it, once.
            if (market.FindFoodstuff(food) != &food)
                continue;
            const FoodstuffFigures fig = doc.FiguresOf(food, groupCounts.Of(food.m_group));
            if (fig.m_lacking == 0)
                continue;
            Candidate c;
            c.m_line.m_id = food.m_id;
            c.m_line.m_aisleId = pAisle->m_id;
            c.m_line.m_priority = food.m_priority;
            c.m_line.m_unitCost = food.m_cost;
            c.m_line.m_lacking = fig.m_lacking;
            c.m_have = fig.m_have;
            c.m_required = fig.m_required;
            candidates.push_back(c);
        }
    }
    std::sort(candidates.begin(), candidates.end(), ComesFirst);

    ShoppingTrip trip;
    trip.m_budget = budget;
    const Goal& goal = doc.GetGoal();
    // Held to at least 1, so the division below never divides by zero.
    trip.m_intervals = static_cast<std::uint64_t>(std::max(1, doc.GetIntervalCount(goal.m_haveBy, goal.m_interval)));
    std::uint64_t remaining = budget;
    for (Candidate& c : candidates) {
        ShoppingTripLine& line = c.m_line;
        // The first pass gives each candidate, in order, its share of the lack per interval,
        // rounded up. For example, a lack of 10 over 3 intervals gives 4. The share is limited to
        // what the remaining budget buys, so earlier candidates are served first, and a free
        // foodstuff always gets its full share.
        const std::uint64_t share = (line.m_lacking + trip.m_intervals - 1) / trip.m_intervals;
        line.m_quantity = line.m_unitCost == 0 ? share : std::min(share, remaining / line.m_unitCost);
        // The quantity is at most remaining / unitCost, so this never drops below zero.
        remaining -= line.m_quantity * line.m_unitCost;
    }
    for (Candidate& c : candidates) {
        ShoppingTripLine& line = c.m_line;
        if (line.m_unitCost == 0)
            continue;
        // The second pass spends what is left, in the same order, topping quantities up toward the
        // whole lack. Free foodstuffs are skipped, so they keep only their share.
        const std::uint64_t extra = std::min(line.m_lacking - line.m_quantity, remaining / line.m_unitCost);
        line.m_quantity += extra;
        remaining -= extra * line.m_unitCost;
    }
    for (Candidate& c : candidates) {
        if (c.m_line.m_quantity == 0)
            continue;
        // The cost is set only on lines that are kept; lines with a quantity of zero are left out
        // of the trip.
        c.m_line.m_cost = c.m_line.m_quantity * c.m_line.m_unitCost;
        trip.m_lines.push_back(c.m_line);
    }
    // The part of the budget the trip leaves unspent.
    trip.m_left = remaining;
    return trip;
}

}  // namespace provisio
