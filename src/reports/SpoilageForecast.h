// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What would expire before it is eaten if the household lived on its storage from
// today, eating each foodstuff at the daily rate its plan gives and always the
// earliest-expiring purchase first. Goods that do not expire never spoil.
//
// Computed per foodstuff, so that a report can rebuild the rows of one foodstuff
// alone:
//     for (const SpoiledPurchase& s : SpoilageForecast::OfFoodstuff(doc, food, today)) ...

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/Date.h"

namespace provisio {

class Foodstuff;
class PlanDocument;

// One purchase that would partly or wholly spoil.
struct SpoiledPurchase {
    std::int64_t m_day = 0;  // whole-day number of the expiration date
    Date m_purchased;
    Date m_expires;                // always a valid date
    std::uint32_t m_quantity = 0;  // the purchase's quantity
    std::uint32_t m_spoiled = 0;   // above 0
    std::uint64_t m_value = 0;     // spoiled x unit cost, in cents
};

class SpoilageForecast {
public:
    // The whole-day number of a date (the fraction of the day dropped, rounding
    // toward earlier days, so dates before the day count's origin keep their order).
    static std::int64_t DayNumber(const Date& date);
    // The day number of the clock's now.
    static std::int64_t Today();

    // How much of the foodstuff the household eats per day under its plan: its
    // quantity per time unit times the count of its group, spread over the days of
    // that unit; 0 for a Goal Period unit while the goal has no weeks, and for an
    // unknown unit.
    static double DailyUse(const PlanDocument& doc, const Foodstuff& food);

    // The days of eating the history looks back on for the daily use as eaten.
    static constexpr int kEatenDays = 91;
    // How much of each foodstuff the household ate per day, as its history says: the
    // Used quantities dated in the kEatenDays days before today, over kEatenDays.
    // A foodstuff eaten nothing of in that time is not listed (it uses nothing).
    static std::unordered_map<std::int32_t, double> DailyUseAsEaten(const PlanDocument& doc, std::int64_t today);

    // The purchases of the foodstuff that would spoil, in the order they would be
    // eaten (expiration day ascending, purchase list order among equal days). Empty
    // when the foodstuff has no pantry record. The shown priorities are not looked at.
    static std::vector<SpoiledPurchase> OfFoodstuff(const PlanDocument& doc, const Foodstuff& food, std::int64_t today);
    // The same at a daily use of the caller's.
    static std::vector<SpoiledPurchase> OfFoodstuff(const PlanDocument& doc, const Foodstuff& food, std::int64_t today,
                                                    double dailyUse);

    // The sum of the foodstuff's spoiled quantities as of today.
    static std::uint64_t SpoiledQuantity(const PlanDocument& doc, const Foodstuff& food);

    // The value in cents of everything that would spoil among the shown foodstuffs
    // of the whole catalog; bAsEaten: at the daily use as eaten.
    static std::uint64_t TotalValue(const PlanDocument& doc, bool bAsEaten = false);
};

}  // namespace provisio
