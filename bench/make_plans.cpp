// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the inputs of the benchmarks into one folder, the same bytes on every run:
//
//   large.pvo   200 aisles, 20,000 foodstuffs, 100,000 purchases, 12 family
//               members; every time unit, every group (built-in and member),
//               all three priorities, every priority shown
//   large-history.pvo  large.pvo with a stock history of 1,000,000 events
//   family.pvo  the shipped catalog for a family of four with 600 purchases,
//               Survival and Standard shown
//   table.csv   about 20 MB of comma-delimited text with quoted cells, for the
//               table reader and writer and for Python's csv module
//
//   provisio_bench_plans <catalog.pvm> <output folder>
//
// Plans are made through the document classes with the clock pinned and the
// generator reset, so they are exactly in the program's file format.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/CatalogFile.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "model/Aisle.h"
#include "model/Clock.h"
#include "model/Date.h"
#include "model/FamilyMember.h"
#include "model/Foodstuff.h"
#include "model/Group.h"
#include "model/Market.h"
#include "model/Random.h"
#include "storage/DelimitedTable.h"

using namespace provisio;

namespace {

const Date kAsOf = Date::FromYmd(2026, 12, 15);

// 30 bits from two draws of the one generator.
std::uint32_t Draw()
{
    const auto hi = static_cast<std::uint32_t>(Random::Next());
    const auto lo = static_cast<std::uint32_t>(Random::Next());
    return (hi << 15) | lo;
}
std::uint32_t Below(std::uint32_t n)
{
    return Draw() % n;
}

const char* const kWords[] = {"Red",    "Wheat",  "Rice",  "Oats",   "Beans",  "Honey",   "Salt",
                              "Sugar",  "Canned", "Dried", "Whole",  "Ground", "Peach",   "Corn",
                              "Powder", "Milk",   "Flour", "Lentil", "Tuna",   "Apple",   "Tomato",
                              "Pasta",  "Soup",   "Cocoa", "Yeast",  "Butter", "Cheddar", "Barley"};
const char* const kUnits[] = {"lb", "can", "jar", "#10 can", "gal", "box", "bag", "oz", "bucket", ""};
constexpr std::size_t kWordCount = sizeof(kWords) / sizeof(kWords[0]);
constexpr std::size_t kUnitCount = sizeof(kUnits) / sizeof(kUnits[0]);

std::string Words(int count)
{
    std::string s;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            s += ' ';
        s += kWords[Below(kWordCount)];
    }
    return s;
}

// Some names carry a comma or a double quote, so the writer must quote them.
std::string FoodName(int n)
{
    std::string s = Words(2 + static_cast<int>(Below(2)));
    switch (Below(10)) {
    case 0: s += ", bulk"; break;
    case 1: s += " 6\" tin"; break;
    default: break;
    }
    return s + " " + std::to_string(n);
}

void AddMembers(Family& family, int count)
{
    for (int i = 0; i < count; ++i) {
        const int year = 1950 + static_cast<int>(Below(76));
        auto pMember = std::make_unique<FamilyMember>(
            "Member " + std::to_string(i + 1) + " " + kWords[Below(kWordCount)], static_cast<std::int32_t>(Below(2)),
            Date::FromYmd(year, 1 + static_cast<int>(Below(12)), 1 + static_cast<int>(Below(28))));
        pMember->m_id = Family::kFirstMemberId + i;
        if (Below(4) == 0) {
            pMember->m_customFactor = true;
            pMember->m_factor = 0.5 + Below(8) * 0.25;
        }
        family.AddMember(std::move(pMember));
    }
}

// Purchases over the two years before kAsOf; goods with a shelf life expire
// that many months after purchase, and some have already expired.
void AddPurchases(PlanDocument& doc, const std::vector<Foodstuff*>& foods, int count)
{
    Pantry& pantry = doc.GetPantry();
    for (int i = 0; i < count; ++i) {
        const Foodstuff* pFood = foods[Below(static_cast<std::uint32_t>(foods.size()))];
        const Date bought = kAsOf.AddDays(-static_cast<int>(Below(730)));
        const Date expires = pFood->m_shelfLife == 0
                                 ? Date::Null()
                                 : bought.AddDays(pFood->m_shelfLife * 30 + static_cast<int>(Below(20)));
        pantry.AddPurchase(pFood->m_id, bought, 1 + Below(24), expires);
    }
}

bool Save(const PlanDocument& doc, const std::filesystem::path& path)
{
    std::string strReason;
    if (!PantryFile::Save(doc, path.string(), strReason)) {
        std::fprintf(stderr, "%s\n", strReason.c_str());
        return false;
    }
    return true;
}

// Events over two years as the program records them: purchases with and without
// a price, uses and goods thrown away, of foodstuffs of the plan.
void AddHistory(PlanDocument& doc, const std::vector<Foodstuff*>& foods, int count)
{
    StockHistory& history = doc.GetStockHistory();
    for (int i = 0; i < count; ++i) {
        const Foodstuff* pFood = foods[Below(static_cast<std::uint32_t>(foods.size()))];
        const auto kind = static_cast<StockEventKind>(Below(3));
        std::optional<std::uint32_t> cents;
        if (kind == StockEventKind::Spoiled || (kind == StockEventKind::Bought && Below(4) != 0))
            cents = Below(6000);
        history.Append(StockEvent{kAsOf.AddDays(-static_cast<int>(Below(730))).DatePart(), pFood->m_id, kind,
                                  1 + Below(24), cents});
    }
}

bool MakeLarge(const std::filesystem::path& path, const std::filesystem::path& withHistory)
{
    Random::Reset();
    PlanDocument doc;
    Goal& goal = doc.GetGoal();
    goal.m_weeks = 52;
    goal.m_interval = 2;
    goal.m_haveBy = Date::FromYmd(2027, 12, 1);
    AddMembers(doc.GetFamily(), 12);

    Market& market = doc.GetMarket();
    market.m_version = PantryFile::kCurrentVersion;
    for (std::int32_t id = 1; id <= 200; ++id)
        market.AddAisle(std::make_unique<Aisle>(id, "Aisle " + std::to_string(id) + " " + Words(1)));
    const std::int32_t nMembers = static_cast<std::int32_t>(doc.GetFamily().GetMemberCount());
    std::vector<Foodstuff*> foods;
    for (int n = 0; n < 20000; ++n) {
        // Most identifiers come from the catalog file; every tenth is one the person
        // made (negative).
        const std::int32_t id = n % 10 == 9 ? -(Market::kFoodstuffIdFirst + n) : 100000 + n;
        auto pFood = std::make_unique<Foodstuff>(id);
        pFood->m_name = FoodName(n);
        pFood->m_quantity = 1 + Below(60);
        pFood->m_time = static_cast<std::int32_t>(Below(4));
        pFood->m_shelfLife = Below(5) == 0 ? 0 : static_cast<std::int32_t>(1 + Below(72));
        pFood->m_unit = kUnits[Below(kUnitCount)];
        pFood->m_cost = Below(6000);
        pFood->m_vendor = Below(6) == 0 ? std::string() : "Vendor " + std::to_string(Below(40));
        pFood->m_priority = 1 << Below(3);
        // The nine built-in groups and single members, in turn.
        const std::int32_t nGroupChoice = static_cast<std::int32_t>(Below(static_cast<std::uint32_t>(9 + nMembers)));
        pFood->m_group = nGroupChoice < 9
                             ? GROUP_BY_FACTOR + nGroupChoice
                             : doc.GetFamily().GetMemberAt(static_cast<std::size_t>(nGroupChoice - 9))->m_id;
        // One in a hundred stays at the top level.
        const std::int32_t nAisle = n % 100 == 50 ? 0 : 1 + n % 200;
        foods.push_back(pFood.get());
        market.AddFoodstuff(std::move(pFood), market.FindAisle(nAisle));
        doc.GetPantry().GetOrCreate(id);
    }
    AddPurchases(doc, foods, 100000);
    doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD | Foodstuff::PRIORITY_LUXURY);
    if (!Save(doc, path))
        return false;
    AddHistory(doc, foods, 1000000);
    return Save(doc, withHistory);
}

bool MakeFamily(const std::filesystem::path& catalog, const std::filesystem::path& path)
{
    Random::Reset();
    Market templateCatalog;
    if (!CatalogFile::Load(templateCatalog, catalog.string())) {
        std::fprintf(stderr, "%s: cannot be read\n", catalog.string().c_str());
        return false;
    }
    PlanDocument doc;
    doc.OnNewDocument(templateCatalog);  // no Setup hook: only the core part
    Goal& goal = doc.GetGoal();
    goal.m_weeks = 52;
    goal.m_interval = 0;
    goal.m_haveBy = Date::FromYmd(2027, 12, 1);
    AddMembers(doc.GetFamily(), 4);
    std::vector<Foodstuff*> foods;
    for (const auto& pAisle : doc.GetMarket().Aisles())
        for (const auto& pFood : pAisle->Foodstuffs())
            foods.push_back(pFood.get());
    if (foods.empty()) {
        std::fprintf(stderr, "%s: no foodstuffs\n", catalog.string().c_str());
        return false;
    }
    AddPurchases(doc, foods, 600);
    doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD);
    return Save(doc, path);
}

// Rows of eight cells in the shapes the program's files hold: numbers, dates,
// names (some quoted), empty cells and a longer note.
bool MakeTable(const std::filesystem::path& path)
{
    Random::Reset();
    constexpr std::size_t kTarget = std::size_t{20} * 1000 * 1000;
    DelimitedTable table;
    std::size_t nBytes = 0;
    for (std::int32_t row = 0; nBytes < kTarget; ++row) {
        const std::string cells[8] = {std::to_string(100000 + row),
                                      FoodName(row),
                                      kUnits[Below(kUnitCount)],
                                      kAsOf.AddDays(-static_cast<int>(Below(3000))).Format(),
                                      std::to_string(Below(100000)),
                                      Below(3) == 0 ? std::string() : "Vendor " + std::to_string(Below(40)),
                                      Below(4) == 0 ? std::string() : std::to_string(Below(6000)),
                                      Words(4 + static_cast<int>(Below(6))) + (Below(8) == 0 ? ", \"see label\"" : "")};
        for (std::int32_t c = 0; c < 8; ++c) {
            if (!cells[c].empty() || c == 0)
                table.Cell(row, c) = cells[c];
            nBytes += cells[c].size() + 1;
        }
        nBytes += 1;
    }
    if (table.Write(path.string(), ',') != 0) {
        std::fprintf(stderr, "%s: cannot be written\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <catalog.pvm> <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path catalog = argv[1];
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    Clock::Pin(kAsOf);
    const bool bOk = MakeLarge(out / "large.pvo", out / "large-history.pvo") &&
                     MakeFamily(catalog, out / "family.pvo") && MakeTable(out / "table.csv");
    return bOk ? 0 : 1;
}
