// SPDX-License-Identifier: GPL-3.0-or-later
// Builds examples/family-of-four.pvo, a year of a household's food storage, through
// the document's own classes so the file is exactly in the program's format.
//
//   cmake --build build --target provisio_core
//   g++ -std=c++20 -Isrc tools/make_example.cpp build/libprovisio_core.a -o /tmp/make_example
//   /tmp/make_example resources/supermarket.pvm examples/family-of-four.pvo
//
// The plan is made as of 12/15/2026 with the clock pinned and the generator reset,
// so every run writes the same bytes. Two adults, a teenage daughter and a small son
// keep the starter catalog and aim for a year's supply by 12/1/2027, shopping weekly.
// Over the past year they shopped about twice a week for staples on a regular
// rhythm; long-keeping bulk goods were bought a few times, while flour, milk, crackers,
// mayonnaise and juice bought early in the year are now close to or past their dates,
// which is what the Rotation report is for.

#include <cstdio>
#include <memory>
#include <string>

#include "document/CatalogFile.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Date.h"
#include "model/FamilyMember.h"
#include "model/Foodstuff.h"
#include "model/Market.h"
#include "model/Random.h"

using namespace provisio;

namespace {

const Date kAsOf = Date::FromYmd(2026, 12, 15);

struct MemberRow {
    const char* name;
    std::int32_t gender;
    int year, month, day;
};

const MemberRow kMembers[] = {
    {"Daniel", FamilyMember::kMale, 1984, 3, 14},
    {"Sarah", FamilyMember::kFemale, 1986, 7, 2},
    {"Emma", FamilyMember::kFemale, 2011, 5, 20},
    {"Noah", FamilyMember::kMale, 2022, 9, 8},
};

// A foodstuff bought every `everyWeeks` weeks from week `firstWeek` of the past
// year (week 0 is 52 weeks ago, week 51 last week), `quantity` units each time.
struct BuyRow {
    std::int32_t foodstuff;
    int everyWeeks;
    int firstWeek;
    std::uint32_t quantity;
};

const BuyRow kPurchases[] = {
    // Survival: bulk goods in buckets and cases, bought a few times a year.
    {101, 17, 2, 50},    // Hard Red Wheat, 50 lb bucket
    {103, 10, 1, 25},    // White Rice, 25 lb bag
    {105, 10, 3, 10},    // Rolled Oats
    {301, 17, 5, 25},    // Pinto Beans
    {302, 20, 8, 10},    // Black Beans
    {306, 26, 6, 5},     // Lentils
    {401, 12, 4, 2},     // Vegetable Oil
    {404, 16, 0, 4},     // Peanut Butter
    {501, 16, 7, 10},    // Nonfat Dry Milk
    {601, 26, 10, 25},   // Granulated Sugar
    {604, 52, 18, 3},    // Honey
    {701, 52, 14, 8},    // Iodized Salt
    {801, 26, 0, 14},    // Drinking Water
    {802, 52, 20, 1},    // Water Storage Barrel
    {1005, 8, 0, 12},    // Diced Tomatoes
    {1009, 52, 30, 10},  // Potato Flakes
    {1101, 10, 2, 12},   // Canned Tuna
    {1102, 13, 9, 6},    // Canned Chicken
    {1209, 52, 25, 12},  // Meals, Ready-to-Eat
    // Standard: everyday goods with shorter lives, rotated through the kitchen.
    {201, 17, 0, 25},   // All-Purpose Flour, 12 months
    {202, 26, 4, 5},    // Whole Wheat Flour, 6 months
    {209, 18, 6, 3},    // Saltine Crackers, 9 months
    {204, 16, 3, 10},   // Spaghetti
    {207, 22, 5, 5},    // Pancake Mix, 12 months
    {502, 12, 8, 12},   // Evaporated Milk
    {506, 8, 1, 12},    // Shelf-Stable UHT Milk, 9 months
    {405, 26, 2, 2},    // Mayonnaise, 12 months
    {907, 26, 11, 3},   // Raisins, 12 months
    {1001, 13, 4, 12},  // Canned Green Beans
    {1002, 13, 9, 12},  // Canned Corn
    {1201, 16, 3, 12},  // Chicken Noodle Soup
    {1206, 16, 6, 12},  // Macaroni and Cheese Dinner
    {809, 13, 1, 6},    // Shelf-Stable Apple Juice, 12 months
    {703, 52, 16, 1},   // Baking Powder
    {704, 52, 21, 1},   // Active Dry Yeast
};

// What the household has already eaten out of storage, oldest goods first.
struct UseRow {
    std::int32_t foodstuff;
    std::uint32_t quantity;
};

const UseRow kUsage[] = {
    {201, 20},  // flour for bread
    {103, 15},  // rice
    {1101, 6},  // tuna
    {506, 8},   // milk
};

// The day `months` calendar months after `date`, the day of the month held at the
// month's last day (8/31 + 6 months = 2/28 or 2/29).
Date AddMonths(const Date& date, int months)
{
    const int total = date.Year() * 12 + (date.Month() - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    for (int day = date.Day(); day >= 28; --day) {
        const Date result = Date::FromYmd(year, month, day);
        if (result.IsValid())
            return result;
    }
    return Date::FromYmd(year, month, date.Day() < 28 ? date.Day() : 28);
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "make_example: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Fail("usage: make_example CATALOG.pvm OUT.pvo");
    Clock::Pin(kAsOf);
    Random::Reset();

    Market catalog;
    if (!CatalogFile::Load(catalog, argv[1]) || catalog.GetFoodstuffCount() == 0)
        return Fail(std::string(argv[1]) + ": not a catalog");

    PlanDocument doc;
    doc.OnNewDocument(catalog);

    Goal& goal = doc.GetGoal();
    goal.m_weeks = 52;
    goal.m_interval = 0;  // weekly
    goal.SetHaveBy(Date::FromYmd(2027, 12, 1));

    for (const MemberRow& row : kMembers) {
        auto member = std::make_unique<FamilyMember>(row.name, row.gender, Date::FromYmd(row.year, row.month, row.day));
        if (!doc.GetFamily().AddMember(std::move(member)))
            return Fail("family is full");
    }

    const Date firstTrip = kAsOf.AddDays(-52 * 7);
    for (const BuyRow& row : kPurchases) {
        const Foodstuff* food = doc.GetMarket().FindFoodstuff(row.foodstuff);
        if (food == nullptr)
            return Fail("the catalog has no foodstuff " + std::to_string(row.foodstuff));
        for (int week = row.firstWeek; week < 52; week += row.everyWeeks) {
            const Date bought = firstTrip.AddDays(week * 7);
            const Date expires = food->m_shelfLife > 0 ? AddMonths(bought, food->m_shelfLife) : Date::Null();
            doc.GetPantry().AddPurchase(row.foodstuff, bought, row.quantity, expires);
        }
    }
    for (const UseRow& row : kUsage)
        if (PantryItem* item = doc.GetPantry().Find(row.foodstuff);
            item == nullptr || item->UseQuantity(row.quantity) != 0)
            return Fail("cannot use " + std::to_string(row.quantity) + " of foodstuff " +
                        std::to_string(row.foodstuff));

    doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD);

    std::string error;
    if (!doc.OnSaveDocument(argv[2], &error))
        return Fail(error);
    return 0;
}
