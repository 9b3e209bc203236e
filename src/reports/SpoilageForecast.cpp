// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/SpoilageForecast.h"

#include <algorithm>
#include <cmath>

#include "document/PlanDocument.h"
#include "model/Clock.h"

namespace provisio {

// floor, not truncation: a date 0.5 days before the origin gives -1, where a cast would give 0.
std::int64_t SpoilageForecast::DayNumber(const Date& date)
{
    return static_cast<std::int64_t>(std::floor(date.Days()));
}

std::int64_t SpoilageForecast::Today()
{
    return DayNumber(Clock::Now());
}

// The weekly case spreads the quantity over 7 days. For example, 3 members at 2 a week give 6/7,
// about 0.857 a day.
double SpoilageForecast::DailyUse(const PlanDocument& doc, const Foodstuff& food)
{
    const double count = doc.GetFamily().CountGroup(food.m_group);
    const double q = static_cast<double>(food.m_quantity);
    switch (food.m_time) {
    case Foodstuff::TIME_WEEK: return count * q / 7;
    case Foodstuff::TIME_MONTH: return count * q * 0.25 / 7;
    case Foodstuff::TIME_YEAR: return count * q * 0.019230769230769232 / 7;
    case Foodstuff::TIME_GOAL_PERIOD: {
        const std::int32_t weeks = doc.GetGoal().m_weeks;
        // Spread over the goal's 7 x weeks days. For example, 2 members at 26 per goal period over
        // 13 weeks give 52/91, about 0.571 a day.
        return weeks > 0 ? count * q / (7.0 * weeks) : 0.0;
    }
    default: return 0.0;
    }
}

std::unordered_map<std::int32_t, double> SpoilageForecast::DailyUseAsEaten(const PlanDocument& doc, std::int64_t today)
{
    // The days looked at run from today - 91 to today - 1. Uses dated today are left out.
    std::unordered_map<std::int32_t, std::uint64_t> eaten;
    for (const StockEvent& e : doc.GetStockHistory().Events()) {
        if (e.m_kind != StockEventKind::Used)
            continue;
        const std::int64_t day = DayNumber(e.m_date);
        if (day >= today - kEatenDays && day < today)
            eaten[e.m_foodstuffId] += e.m_quantity;
    }
    std::unordered_map<std::int32_t, double> daily;
    for (const auto& [id, quantity] : eaten)
        daily[id] = static_cast<double>(quantity) / kEatenDays;
    return daily;
}

std::vector<SpoiledPurchase> SpoilageForecast::OfFoodstuff(const PlanDocument& doc, const Foodstuff& food,
                                                           std::int64_t today)
{
    return OfFoodstuff(doc, food, today, DailyUse(doc, food));
}

std::vector<SpoiledPurchase> SpoilageForecast::OfFoodstuff(const PlanDocument& doc, const Foodstuff& food,
                                                           std::int64_t today, double dailyUse)
{
    std::vector<SpoiledPurchase> spoiled;
    const PantryItem* pItem = doc.GetPantry().Find(food.m_id);
    if (pItem == nullptr)
        return spoiled;

    struct Dated {
        std::int64_t day;
        const Purchase* pPurchase;
    };
    // Only purchases with a valid expiration take part. The others are never eaten from here and
    // take no share of the daily use.
    std::vector<Dated> dated;
    for (std::size_t i = 0; i < pItem->GetPurchaseCount(); ++i) {
        const Purchase* pPurchase = pItem->GetPurchaseAt(i);
        if (pPurchase != nullptr && pPurchase->m_expires.IsValid())
            dated.push_back({DayNumber(pPurchase->m_expires), pPurchase});
    }
    // stable_sort keeps the pantry's purchase order among equal expiration days, and that order
    // decides which of them is eaten first.
    std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) { return a.day < b.day; });

    const double u = dailyUse;
    double t = 0.0;  // the day, counted from today, on which the next purchase starts to be eaten
    for (const Dated& d : dated) {
        const std::uint32_t n = d.pPurchase->m_quantity;
        const double e = static_cast<double>(d.day - today);
        std::uint32_t lost = 0;
        // With no use, or an expiry on or before the day eating reaches this purchase, all of it
        // spoils and t stays where it is.
        if (u == 0.0 || e <= t) {
            lost = n;
        } else {
            // c is how much can be eaten from day t up to the expiry.
            const double c = u * (e - t);
            if (static_cast<double>(n) <= c) {
                // Eaten up before it expires, so the next purchase starts when this one runs out.
                // For example, u 2, t 0, e 10 and n 8 give c 20, and t becomes 4.
                t += static_cast<double>(n) / u;
            } else {
                // c < n here, so its whole part fits the quantity's type.
                lost = n - static_cast<std::uint32_t>(std::floor(c));
                // Eating this purchase lasts until it expires, so the next one starts there. For
                // example, u 2, t 4, e 7 and n 10 give c 6, so 4 spoil and t becomes 7.
                t = e;
            }
        }
        if (lost == 0)
            continue;
        spoiled.push_back(
            {d.day, d.pPurchase->m_purchased, d.pPurchase->m_expires, n, lost, std::uint64_t{lost} * food.m_cost});
    }
    return spoiled;
}

std::uint64_t SpoilageForecast::SpoiledQuantity(const PlanDocument& doc, const Foodstuff& food)
{
    std::uint64_t sum = 0;
    for (const SpoiledPurchase& s : OfFoodstuff(doc, food, Today()))
        sum += s.m_spoiled;
    return sum;
}

std::uint64_t SpoilageForecast::TotalValue(const PlanDocument& doc, bool bAsEaten)
{
    const std::int64_t today = Today();
    const std::unordered_map<std::int32_t, double> eaten =
        bAsEaten ? DailyUseAsEaten(doc, today) : std::unordered_map<std::int32_t, double>();
    std::uint64_t sum = 0;
    for (const auto& pAisle : doc.GetMarket().Aisles())
        for (const auto& pFood : pAisle->Foodstuffs()) {
            if (!doc.IsShown(pFood->m_priority))
                continue;
            double use = 0.0;
            if (!bAsEaten)
                use = DailyUse(doc, *pFood);
            else if (const auto it = eaten.find(pFood->m_id); it != eaten.end())
                use = it->second;
            for (const SpoiledPurchase& s : OfFoodstuff(doc, *pFood, today, use))
                sum += s.m_value;
        }
    return sum;
}

}  // namespace provisio
