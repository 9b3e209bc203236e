// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/TestPaths.h"
#include "model/Market.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/TempDir.h"
#include "document/CatalogFile.h"
#include "model/Random.h"
#include "storage/DelimitedTable.h"
#include "storage/TextNumber.h"

using namespace provisio;

namespace {

namespace fs = std::filesystem;

// Ends in a slash so that file names can be appended directly.
const std::string kCatalogData = std::string(TestPaths::Data()) + "/catalog/";

std::string ScratchFile(const std::string& name)
{
    // Each test gets its own directory named after its suite and test, so scratch files from
    // different tests never meet; create_directories succeeds when the directory already exists,
    // and nothing removes it afterwards.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir =
        fs::temp_directory_path() / (std::string("provisio_market_") + info->test_suite_name() + "_" + info->name());
    fs::create_directories(dir);
    return (dir / name).string();
}

Foodstuff* AddFood(Market& m, std::int32_t aisleId, std::int32_t id, const std::string& name = "",
                   const std::string& vendor = "")
{
    // Creates the aisle on demand, named "Aisle N", and returns the new foodstuff only if the
    // aisle accepted it; a refused identifier gives nullptr.
    auto f = std::make_unique<Foodstuff>(id);
    f->m_name = name;
    f->m_vendor = vendor;
    // The raw pointer is taken before the move, because f holds nothing once it has been handed to
    // AddFoodstuff.
    Foodstuff* raw = f.get();
    Aisle* aisle = m.FindAisle(aisleId);
    if (!aisle) {
        m.AddAisle(std::make_unique<Aisle>(aisleId, "Aisle " + std::to_string(aisleId)));
        aisle = m.FindAisle(aisleId);
    }
    return aisle->AddFoodstuff(std::move(f)) ? raw : nullptr;
}

// Every foodstuff as "aisle:id", by position, the way the views walk a catalog.
std::vector<std::string> Walk(const Market& m)
{
    std::vector<std::string> out;
    // Both loops end when the getter returns nullptr one past the last position, so no count is
    // needed.
    for (int i = 0; Aisle* a = m.GetAisleAt(i); ++i)
        for (int j = 0; Foodstuff* f = a->GetFoodstuffAt(j); ++j)
            out.push_back(std::to_string(a->m_id) + ":" + std::to_string(f->m_id));
    return out;
}

// The lookup as a plain walk over the aisles, compared with the indexed one.
void WalkFindById(const Market& m, std::int32_t id, Aisle*& pAisle, Foodstuff*& pFood)
{
    // Within each aisle, in position order, the aisle's own identifier is compared before its
    // foodstuffs, and the first match wins; an aisle match leaves pFood null.
    for (int i = 0; Aisle* a = m.GetAisleAt(i); ++i) {
        if (a->m_id == id) {
            pAisle = a;
            pFood = nullptr;
            return;
        }
        if (Foodstuff* f = a->FindFoodstuff(id)) {
            pAisle = a;
            pFood = f;
            return;
        }
    }
    // Nothing matched: both outputs are cleared so the caller never sees stale pointers.
    pAisle = nullptr;
    pFood = nullptr;
}

// ---- Containers ------------------------------------------------------------

TEST(MarketContainers, NewCatalogHasOnlyTheEmptyTopLevel)
{
    Market m;
    EXPECT_EQ(m.m_version, 0);
    // The only aisle is the top level, with identifier 0 and an empty name; positions outside it,
    // negative ones included, give nullptr.
    ASSERT_EQ(m.GetAisleCount(), 1);
    EXPECT_EQ(m.GetAisleAt(0)->m_id, 0);
    EXPECT_EQ(m.GetAisleAt(0)->m_name, "");
    EXPECT_EQ(m.GetAisleAt(1), nullptr);
    EXPECT_EQ(m.GetAisleAt(-1), nullptr);
    EXPECT_EQ(m.GetTopLevel(), m.GetAisleAt(0));
}

TEST(MarketContainers, FoodstuffDefaults)
{
    // A negative identifier is accepted as it is; every other field starts at its default.
    Foodstuff f(-17000);
    EXPECT_EQ(f.m_id, -17000);
    EXPECT_EQ(f.m_quantity, 0u);
    EXPECT_EQ(f.m_time, 2);
    EXPECT_EQ(f.m_shelfLife, 0);
    EXPECT_EQ(f.m_cost, 0u);
    EXPECT_EQ(f.m_priority, 2);
    EXPECT_EQ(f.m_group, 1000);
    EXPECT_TRUE(f.m_name.empty() && f.m_unit.empty() && f.m_vendor.empty());
}

TEST(MarketContainers, PositionsFollowAscendingIdentifiers)
{
    Market m;
    AddFood(m, 40, 3);
    AddFood(m, -2, 9);
    AddFood(m, 40, -8);
    AddFood(m, 0, 12);
    AddFood(m, 40, 1);
    // Aisles sort by identifier (-2, 0, 40) and so do the foodstuffs inside aisle 40 (-8, 1, 3),
    // whatever order they were added in.
    EXPECT_EQ(Walk(m), (std::vector<std::string>{"-2:9", "0:12", "40:-8", "40:1", "40:3"}));
    // Aisle 40 holds three foodstuffs, at positions 0 to 2, so position 3 is one past the end.
    EXPECT_EQ(m.FindAisle(40)->GetFoodstuffAt(3), nullptr);
    EXPECT_EQ(m.FindAisle(40)->GetFoodstuffAt(-1), nullptr);
    EXPECT_EQ(m.GetFoodstuffCount(), 5);
}

TEST(MarketContainers, DuplicateNewcomersAreDroppedAndTheOriginalStays)
{
    Market m;
    m.AddAisle(std::make_unique<Aisle>(5, "First"));
    auto second = std::make_unique<Aisle>(5, "Second");
    second->AddFoodstuff(std::make_unique<Foodstuff>(77));
    // The second aisle with identifier 5 is refused, and foodstuff 77, which it carried, cannot be
    // found anywhere in the catalog.
    EXPECT_FALSE(m.AddAisle(std::move(second)));
    EXPECT_EQ(m.FindAisle(5)->m_name, "First");
    EXPECT_EQ(m.FindAisleOfFoodstuff(77), nullptr);  // the dropped aisle's foodstuff is gone too
    // Identifier 0 counts as taken by the top level, so a second top level is refused too.
    EXPECT_FALSE(m.AddAisle(std::make_unique<Aisle>(0, "Top")));
    EXPECT_EQ(m.GetTopLevel()->m_name, "");

    Foodstuff* kept = AddFood(m, 5, 1, "kept");
    auto dup = std::make_unique<Foodstuff>(1);
    dup->m_name = "dropped";
    // The catalog's AddFoodstuff refuses identifier 1 in aisle 5 because that aisle already holds
    // it.
    EXPECT_FALSE(m.AddFoodstuff(std::move(dup), m.FindAisle(5)));
    EXPECT_EQ(m.FindAisle(5)->FindFoodstuff(1), kept);
    EXPECT_EQ(kept->m_name, "kept");
}

TEST(MarketContainers, RemoveHandsOwnershipBack)
{
    Market m;
    Foodstuff* f = AddFood(m, 3, 10);
    Aisle* a = m.FindAisle(3);
    // RemoveAisle gives the caller ownership of the same object; its foodstuffs go with it and the
    // catalog's lookups stop finding them.
    std::unique_ptr<Aisle> removed = m.RemoveAisle(a);
    ASSERT_EQ(removed.get(), a);
    EXPECT_EQ(m.FindAisle(3), nullptr);
    EXPECT_EQ(m.FindAisleOfFoodstuff(10), nullptr);
    EXPECT_EQ(removed->FindFoodstuff(10), f);
    // Removing an aisle that is no longer in the catalog, or the top level, returns nullptr and
    // changes nothing.
    EXPECT_EQ(m.RemoveAisle(removed.get()), nullptr);    // no longer there: nothing happens
    EXPECT_EQ(m.RemoveAisle(m.GetTopLevel()), nullptr);  // the top level stays
    EXPECT_NE(m.GetTopLevel(), nullptr);

    // Removal by pointer hands the foodstuff back; asking again for the same pointer finds nothing
    // and returns nullptr.
    std::unique_ptr<Foodstuff> food = removed->RemoveFoodstuff(f);
    EXPECT_EQ(food.get(), f);
    EXPECT_EQ(removed->RemoveFoodstuff(f), nullptr);
}

TEST(MarketContainers, MovedCatalogKeepsWorkingAndTheSourceIsEmpty)
{
    Market a;
    a.m_version = 3;
    AddFood(a, 6, 60);
    // After the move, the aisle taken over still reports to b for lookups, and a is back to a
    // fresh catalog with only the top level and version 0.
    Market b(std::move(a));
    EXPECT_EQ(b.m_version, 3);
    EXPECT_EQ(b.FindAisleOfFoodstuff(60), b.FindAisle(6));
    AddFood(b, 6, 61);  // the moved aisle reports to its new catalog
    EXPECT_EQ(b.FindAisleOfFoodstuff(61), b.FindAisle(6));
    EXPECT_EQ(a.GetAisleCount(), 1);
    EXPECT_EQ(a.m_version, 0);
    EXPECT_EQ(a.FindAisleOfFoodstuff(60), nullptr);

    Market c;
    c = std::move(b);
    EXPECT_EQ(c.FindAisleOfFoodstuff(61), c.FindAisle(6));
    EXPECT_EQ(b.GetAisleCount(), 1);
}

// ---- Lookups ---------------------------------------------------------------

struct FindCase {
    std::int32_t id;
    // 999 is not used as an aisle identifier below, so it marks an expected miss.
    std::int32_t aisle;  // 999 = none
    // No case expects foodstuff 0, so 0 marks "no foodstuff".
    std::int32_t food;   // 0 = none
};

TEST(MarketFindById, FollowsTheAscendingAisleWalk)
{
    Market m;
    // 16768 and -16768 belong to both identifier ranges.
    AddFood(m, -16768, 5);
    AddFood(m, -30, -16768);
    AddFood(m, 0, 16768);
    AddFood(m, 16768, 40);
    AddFood(m, 7, 7);  // aisle 7 holds foodstuff 7: the aisle is compared first
    AddFood(m, 20, 3);
    const FindCase cases[] = {
        {-16768, -16768, 0},  // the aisle comes before aisle -30 and its foodstuff
        {16768, 0, 16768},    // the top level's foodstuff comes before aisle 16768
        {0, 0, 0},           {7, 7, 0}, {3, 20, 3}, {40, 16768, 40}, {-30, -30, 0}, {12345, 999, 0},
    };
    for (const auto& c : cases) {
        // Both outputs start as a non-null value that is never dereferenced, so each case proves
        // FindById writes both of them, nulls included.
        Aisle* a = reinterpret_cast<Aisle*>(1);
        Foodstuff* f = reinterpret_cast<Foodstuff*>(1);
        m.FindById(c.id, a, f);
        if (c.aisle == 999) {
            EXPECT_EQ(a, nullptr) << c.id;
        } else {
            ASSERT_NE(a, nullptr) << c.id;
            EXPECT_EQ(a->m_id, c.aisle) << c.id;
        }
        if (c.food == 0) {
            EXPECT_EQ(f, nullptr) << c.id;
        } else {
            ASSERT_NE(f, nullptr) << c.id;
            EXPECT_EQ(f->m_id, c.food) << c.id;
            // A found foodstuff must also be reachable through the aisle returned with it.
            EXPECT_EQ(a->FindFoodstuff(c.id), f);
        }
    }
}

TEST(MarketFindById, AgreesWithThePlainWalkThroughEdits)
{
    // The lookups use an index; after any mix of edits, including the same
    // identifier in several aisles as a hand-edited file may have, every answer
    // must be the walk's.
    Random::Reset();
    Market m;
    std::vector<Foodstuff*> foods;
    for (int step = 0; step < 3000; ++step) {
        // Identifiers fall in -20 to 20 and aisles in -10 to 10; op 0 on an existing aisle falls
        // through to adding a foodstuff, and op 5 removes an aisle in about one step in eight and
        // never the top level.
        const int op = Random::Next() % 6;
        const std::int32_t id = Random::Next() % 41 - 20;
        const std::int32_t aisleId = Random::Next() % 21 - 10;
        Aisle* aisle = m.FindAisle(aisleId);
        if (op == 0 && !aisle) {
            m.AddAisle(std::make_unique<Aisle>(aisleId));
        } else if (op <= 2 && aisle) {
            // Only foodstuffs the aisle accepted are tracked, so foods holds only live objects.
            if (Foodstuff* f = AddFood(m, aisleId, id))
                foods.push_back(f);
        } else if (op == 3 && aisle && aisle->GetFoodstuffCount() > 0) {
            Foodstuff* f = aisle->GetFoodstuffAt(Random::Next() % aisle->GetFoodstuffCount());
            // The pointer leaves the tracker before the aisle destroys the foodstuff, so a later
            // move never picks a dangling pointer.
            std::erase(foods, f);
            aisle->RemoveFoodstuff(f);  // straight on the aisle, not through the catalog
        } else if (op == 4 && !foods.empty()) {
            Foodstuff* f = foods[static_cast<std::size_t>(Random::Next()) % foods.size()];
            // A move into an aisle that already holds the identifier leaves the foodstuff where it
            // is, and the tracked pointer stays valid either way.
            m.MoveFoodstuff(f, aisle ? aisle : m.GetTopLevel());
        } else if (op == 5 && aisle && aisleId != 0 && Random::Next() % 8 == 0) {
            // The returned aisle is discarded and destroyed together with its foodstuffs, so their
            // pointers are dropped from the tracker first.
            for (int i = 0; Foodstuff* f = aisle->GetFoodstuffAt(i); ++i)
                std::erase(foods, f);
            m.RemoveAisle(aisle);
        }
        // The probes reach one past each end of the identifier range, so misses are checked as
        // well as hits.
        for (std::int32_t probe = -21; probe <= 21; ++probe) {
            Aisle *a1, *a2;
            Foodstuff *f1, *f2;
            m.FindById(probe, a1, f1);
            WalkFindById(m, probe, a2, f2);
            ASSERT_EQ(a1, a2) << "step " << step << " id " << probe;
            ASSERT_EQ(f1, f2) << "step " << step << " id " << probe;
            // The first aisle in position order that holds the identifier is the answer
            // FindAisleOfFoodstuff must give, even when several aisles hold it.
            Aisle* holder = nullptr;
            for (int i = 0; Aisle* a = m.GetAisleAt(i); ++i)
                if (a->FindFoodstuff(probe)) {
                    holder = a;
                    break;
                }
            ASSERT_EQ(m.FindAisleOfFoodstuff(probe), holder) << "step " << step << " id " << probe;
        }
    }
}

// ---- Identifiers -----------------------------------------------------------

TEST(MarketIds, DrawsInRangeAndSkipsTakenIdsInAnyAisle)
{
    Random::Reset();
    Market probe;
    // Drawing with true gives a foodstuff identifier in -33535 to -16768 and an aisle identifier
    // in -16768 to -1; the optionals are read directly because an empty catalog has room.
    const std::int32_t first = *probe.NewFoodstuffId(true);
    const std::int32_t second = *probe.NewFoodstuffId(true);
    const std::int32_t firstAisle = *probe.NewAisleId(true);
    EXPECT_TRUE(first >= -33535 && first <= -16768) << first;
    EXPECT_TRUE(firstAisle >= -16768 && firstAisle <= -1) << firstAisle;

    // The first draw is taken by a foodstuff in another aisle than the top level.
    Market m;
    // After the reset the first draw hits the foodstuff placed in aisle 9, so the draw after it,
    // the probe's second value, is returned.
    AddFood(m, 9, first);
    Random::Reset();
    EXPECT_EQ(m.NewFoodstuffId(true), second);

    Random::Reset();
    // Passing false with the same first random value gives the positive mirror of the first draw.
    const std::int32_t positive = *Market().NewFoodstuffId(false);
    EXPECT_EQ(positive, -first);

    // An aisle draw skips taken aisle identifiers.
    Random::Reset();
    const std::int32_t a1 = *Market().NewAisleId(true);
    Random::Reset();
    Market withAisle;
    // The aisle identifier the reset sequence will draw first is taken in advance, so NewAisleId
    // must move on to another value in the same range.
    withAisle.AddAisle(std::make_unique<Aisle>(a1));
    const std::int32_t a2 = *withAisle.NewAisleId(true);
    EXPECT_NE(a2, a1);
    EXPECT_TRUE(a2 >= -16768 && a2 <= -1);
}

TEST(MarketIds, FullRangesAreReportedNotSpunOn)
{
    Market aisles;
    // All 16768 negative aisle identifiers, -1 to -16768, are taken, so the draw must report that
    // none is left instead of looping.
    for (std::int32_t id = 1; id <= 16768; ++id)
        aisles.AddAisle(std::make_unique<Aisle>(-id));
    EXPECT_FALSE(aisles.NewAisleId(true).has_value());
    EXPECT_TRUE(aisles.NewAisleId(false).has_value());  // the other sign still has room
    // With one identifier free, it is found.
    aisles.RemoveAisle(aisles.FindAisle(-9999));
    // With exactly one negative identifier free, the draw must find it.
    EXPECT_EQ(aisles.NewAisleId(true), -9999);

    Market foods;
    Aisle* top = foods.GetTopLevel();
    // Identifiers -16768 to -33535, the whole negative foodstuff range, are filled at the top
    // level.
    for (std::int32_t id = 16768; id <= 33535; ++id)
        top->AddFoodstuff(std::make_unique<Foodstuff>(-id));
    EXPECT_FALSE(foods.NewFoodstuffId(true).has_value());
    // Removal by identifier frees -16768, which the next draw must return.
    top->RemoveFoodstuff(-16768);
    EXPECT_EQ(foods.NewFoodstuffId(true), -16768);
}

// ---- Editing ---------------------------------------------------------------

TEST(MarketEditing, MoveHandsTheSameObjectOver)
{
    Market m;
    Foodstuff* f = AddFood(m, 2, 50, "Beans");
    f->m_quantity = 12;
    AddFood(m, 3, 51);
    Aisle* a2 = m.FindAisle(2);
    Aisle* a3 = m.FindAisle(3);

    // The move hands over the same object, so its fields and its pointer survive; only the holding
    // aisle changes.
    m.MoveFoodstuff(f, a3);
    EXPECT_EQ(a3->FindFoodstuff(50), f);
    EXPECT_EQ(a2->FindFoodstuff(50), nullptr);
    EXPECT_EQ(m.FindAisleOfFoodstuff(50), a3);
    EXPECT_EQ(f->m_quantity, 12u);
    EXPECT_EQ(f->m_name, "Beans");

    // Moving into the aisle that already holds it changes neither the order nor the count.
    m.MoveFoodstuff(f, a3);  // already there
    EXPECT_EQ(Walk(m), (std::vector<std::string>{"3:50", "3:51"}));

    m.MoveFoodstuff(f, m.GetTopLevel());
    EXPECT_EQ(Walk(m), (std::vector<std::string>{"0:50", "3:51"}));
}

TEST(MarketEditing, MoveNeverDestroysAFoodstuffWhoseIdIsRepeated)
{
    // A hand-edited file may repeat an identifier in two aisles.
    Market m;
    Foodstuff* first = AddFood(m, 1, 70, "first");
    // One aisle holding identifier 70 is not a repeat; a second aisle holding it makes the catalog
    // report shared identifiers.
    EXPECT_FALSE(m.HasSharedFoodstuffIds());
    Foodstuff* second = AddFood(m, 2, 70, "second");
    EXPECT_TRUE(m.HasSharedFoodstuffIds());
    // Moving the second copy to the top level still leaves 70 in two aisles, so the flag stays
    // set.
    m.MoveFoodstuff(second, m.GetTopLevel());
    EXPECT_TRUE(m.HasSharedFoodstuffIds());
    EXPECT_EQ(m.GetTopLevel()->FindFoodstuff(70), second);
    EXPECT_EQ(m.FindAisle(1)->FindFoodstuff(70), first);
    EXPECT_EQ(m.FindAisle(2)->FindFoodstuff(70), nullptr);
    // Moving into an aisle that already holds the identifier would destroy it.
    m.MoveFoodstuff(first, m.GetTopLevel());
    EXPECT_EQ(m.FindAisle(1)->FindFoodstuff(70), first);
    EXPECT_EQ(first->m_name, "first");
    // The count follows the catalog into another and leaves with the last repeat.
    Market moved = std::move(m);
    EXPECT_TRUE(moved.HasSharedFoodstuffIds());
    EXPECT_FALSE(m.HasSharedFoodstuffIds());
    moved.GetTopLevel()->RemoveFoodstuff(second);
    EXPECT_FALSE(moved.HasSharedFoodstuffIds());
}

TEST(MarketEditing, DeletingAnAisleLeavesItsFoodstuffsAtTheTopLevel)
{
    Market m;
    Foodstuff* a = AddFood(m, -5, 11);
    Foodstuff* b = AddFood(m, -5, 12);
    Foodstuff* c = AddFood(m, -5, 13);
    AddFood(m, 0, 1);
    Aisle* aisle = m.FindAisle(-5);
    Aisle* top = m.GetTopLevel();
    std::vector<std::int32_t> moved;
    // Taking position 0 each time empties the aisle in ascending identifier order, 11, 12, 13,
    // because each move shifts the rest forward.
    while (Foodstuff* f = aisle->GetFoodstuffAt(0)) {
        m.MoveFoodstuff(f, top);
        moved.push_back(f->m_id);
    }
    // The owning pointer that RemoveAisle returns is discarded, which destroys the emptied aisle.
    m.RemoveAisle(aisle);  // the caller destroys it
    EXPECT_EQ(moved, (std::vector<std::int32_t>{11, 12, 13}));
    EXPECT_EQ(top->FindFoodstuff(11), a);
    EXPECT_EQ(top->FindFoodstuff(12), b);
    EXPECT_EQ(top->FindFoodstuff(13), c);
    EXPECT_EQ(m.GetAisleCount(), 1);
}

TEST(MarketEditing, CopyIsDeepAndIncludesTheTopLevel)
{
    Market source;
    source.m_version = 3;
    Foodstuff* topFood = AddFood(source, 0, 4, "Salt", "Depot");
    topFood->m_cost = 99;
    AddFood(source, -3, -20000, "Honey");
    source.FindAisle(-3)->SetName("Sweets");

    Market copy;
    // Copy takes the version, every aisle including the top level, and a fresh object for each
    // foodstuff.
    copy.Copy(source);
    EXPECT_EQ(copy.m_version, 3);
    EXPECT_EQ(Walk(copy), Walk(source));
    EXPECT_EQ(copy.FindAisle(-3)->m_name, "Sweets");
    Foodstuff* copied = copy.GetTopLevel()->FindFoodstuff(4);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, topFood);
    EXPECT_EQ(copied->m_cost, 99u);
    EXPECT_EQ(copied->m_vendor, "Depot");

    // Every edit to the copy, a move included, must leave the source's fields and aisle placement
    // untouched.
    copied->m_cost = 1;
    copied->SetName("Changed");
    copy.FindAisle(-3)->SetName("Changed");
    copy.MoveFoodstuff(copy.FindFoodstuff(-20000), copy.GetTopLevel());
    EXPECT_EQ(topFood->m_cost, 99u);
    EXPECT_EQ(topFood->m_name, "Salt");
    EXPECT_EQ(source.FindAisle(-3)->m_name, "Sweets");
    EXPECT_EQ(source.FindAisleOfFoodstuff(-20000), source.FindAisle(-3));
}

TEST(MarketEditing, VendorNamesAreDistinctNonEmptyAndInByteOrder)
{
    Market m;
    AddFood(m, 0, 1, "", "depot");
    AddFood(m, 0, 2, "", "Depot");
    AddFood(m, 3, 3, "", "");
    AddFood(m, 3, 4, "", "Depot");
    // Identifier 3 has an empty vendor, which is left out of the list, and "Depot" appears twice
    // but is listed once.
    AddFood(m, 3, 5, "", "\xc3\x89picerie");  // above every ASCII byte
    // Byte order is case-sensitive: "D" (0x44) sorts before "d" (0x64), and 0xC3 sorts after both.
    EXPECT_EQ(m.GetVendorNames(), (std::vector<std::string>{"Depot", "depot", "\xc3\x89picerie"}));
    std::vector<std::string> list{"stale"};
    // The list is replaced, "stale" included, by the three vendor names, and the return value is
    // the position of the exact match.
    EXPECT_EQ(m.FillVendorList(list, "depot"), 1);
    EXPECT_EQ(list.size(), 3u);
    // Matching is case-sensitive, so "DEPOT" is not found, and an empty name is not found either;
    // both give -1.
    EXPECT_EQ(m.FillVendorList(list, "DEPOT"), -1);
    EXPECT_EQ(m.FillVendorList(list, ""), -1);
}

TEST(MarketEditing, CloneCopiesEveryFieldAndSharesNothing)
{
    Foodstuff f(-20000);
    f.SetName("Rice");
    f.SetUnit("lb");
    f.SetVendor("Depot");
    f.m_quantity = 3;
    f.m_time = 1;
    f.m_shelfLife = 360;
    f.m_cost = 75;
    f.m_priority = 1;
    f.m_group = 1007;
    // The name is changed after cloning to show the clone holds its own copy.
    std::unique_ptr<Foodstuff> c = f.Clone();
    f.SetName("changed");
    EXPECT_EQ(c->m_id, -20000);
    EXPECT_EQ(c->m_name, "Rice");
    EXPECT_EQ(c->m_unit, "lb");
    EXPECT_EQ(c->m_vendor, "Depot");
    EXPECT_EQ(c->m_quantity, 3u);
    EXPECT_EQ(c->m_time, 1);
    EXPECT_EQ(c->m_shelfLife, 360);
    EXPECT_EQ(c->m_cost, 75u);
    EXPECT_EQ(c->m_priority, 1);
    EXPECT_EQ(c->m_group, 1007);

    Aisle aisle(-3, "Bulk");
    aisle.AddFoodstuff(f.Clone());
    // A cloned aisle holds a new foodstuff object with the same identifier, not the original
    // pointer.
    std::unique_ptr<Aisle> copy = aisle.Clone();
    EXPECT_EQ(copy->m_id, -3);
    EXPECT_EQ(copy->m_name, "Bulk");
    ASSERT_NE(copy->FindFoodstuff(-20000), nullptr);
    EXPECT_NE(copy->FindFoodstuff(-20000), aisle.FindFoodstuff(-20000));
}

// Numbers in files read the way atoi reads them, without its overflow.
TEST(MarketFileNumbers, TextToIntReadsLikeAtoi)
{
    // Leading whitespace is skipped, one sign is taken, and digits are read up to the first
    // non-digit; "0x10" stops after the 0, and values past the int32 limits clamp to those limits.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {"  \t\n12", 12},
        {"+7", 7},
        {"-5", -5},
        {"12abc", 12},
        {"1 2", 1},
        {"- 5", 0},
        {"--5", 0},
        {"0x10", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
    // The smallest int32 has no positive counterpart, so it is checked separately.
    EXPECT_EQ(IntToText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToText(0), "0");
}

// ---- File sections ---------------------------------------------------------

TEST(CatalogFileSections, EmptyCatalogWritesBothHeaders)
{
    Market m;
    DelimitedTable t;
    t.Cell(0, 0) = "before";
    std::int32_t row = 1;
    // An empty catalog still writes the two section markers and their header rows, four rows from
    // row 1, and row is left at 5, the next free row.
    CatalogFile::WriteSections(m, t, row);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(t.ToText(','),
              "before\r\n[Isles]\r\nId,Name\r\n[Foodstuff]\r\n"
              "Id,Name,Aisle,Unit,Time,Qty,Cost,Expires,Vendor,Priority,Group\r\n");
}

TEST(CatalogFileSections, CatalogFileRoundTripsByteForByte)
{
    Market m;
    ASSERT_TRUE(CatalogFile::Load(m, kCatalogData + "small.pvm"));
    EXPECT_EQ(m.m_version, 3);
    // Aisle 4's name holds commas, and the jerky's name holds quotes, so the round trip also
    // covers quoting.
    EXPECT_EQ(Walk(m), (std::vector<std::string>{"-12:-20001", "0:7", "4:101", "4:102", "9:201"}));
    EXPECT_EQ(m.FindAisle(4)->m_name, "Grains, Flours and Pasta");
    const Foodstuff* jerky = m.FindFoodstuff(-20001);
    ASSERT_NE(jerky, nullptr);
    EXPECT_EQ(jerky->m_name, "Jerky \"Spicy\"");
    EXPECT_EQ(jerky->m_unit, "lb");
    EXPECT_EQ(jerky->m_time, 3);
    EXPECT_EQ(jerky->m_quantity, 4u);
    EXPECT_EQ(jerky->m_cost, 899u);
    EXPECT_EQ(jerky->m_shelfLife, 12);
    EXPECT_EQ(jerky->m_vendor, "Depot");
    EXPECT_EQ(jerky->m_priority, 4);
    EXPECT_EQ(jerky->m_group, 501);
    // Negative numbers in unsigned fields keep their bits and are written back as read.
    EXPECT_EQ(m.FindFoodstuff(201)->m_quantity, 4294967293u);

    const std::string out = ScratchFile("small.pvm");
    ASSERT_TRUE(CatalogFile::Save(m, out));
    EXPECT_EQ(ReadBytes(out), ReadBytes(kCatalogData + "small.pvm"));
}

TEST(CatalogFileSections, ToleratesOddRows)
{
    Market m;
    // Aisle 5 appears twice and aisle 0 once more; the file keeps the first aisle 5 and the top
    // level's empty name.
    ASSERT_TRUE(CatalogFile::Load(m, kCatalogData + "odd.pvm"));  // LF line ends
    EXPECT_EQ(m.m_version, 2);
    // 5, 5 and 0: the first 5 only; the top level keeps its empty name; "abc" reads as 0.
    ASSERT_EQ(m.GetAisleCount(), 3);
    EXPECT_EQ(m.FindAisle(5)->m_name, "First Five");
    EXPECT_EQ(m.GetTopLevel()->m_name, "");
    EXPECT_EQ(Walk(m), (std::vector<std::string>{"0:31", "5:32", "8:30", "8:33"}));

    const Foodstuff* shortRow = m.FindFoodstuff(30);
    EXPECT_EQ(shortRow->m_quantity, 2u);
    EXPECT_EQ(shortRow->m_cost, 0u);
    EXPECT_EQ(shortRow->m_vendor, "");
    // Cells missing from a short row read as 0, which differs from the constructor's defaults
    // (priority 2, group 1000).
    EXPECT_EQ(shortRow->m_priority, 0);  // missing cells read as 0, not the defaults
    EXPECT_EQ(shortRow->m_group, 0);
    EXPECT_EQ(m.FindFoodstuff(32)->m_name, "In Five");
    // An aisle that does not exist puts the foodstuff at the top level.
    EXPECT_EQ(m.FindFoodstuff(31)->m_name, "Nowhere");
    const Foodstuff* spaced = m.FindFoodstuff(33);
    EXPECT_EQ(spaced->m_name, "  Spaced Numbers");
    EXPECT_EQ(spaced->m_time, 2);
    EXPECT_EQ(spaced->m_quantity, 7u);
    EXPECT_EQ(spaced->m_cost, 12u);
    EXPECT_EQ(spaced->m_shelfLife, 0);
}

TEST(CatalogFileSections, ReadStopsAtTheNextSectionAndReportsItsRow)
{
    struct {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        std::int32_t start;
        std::int32_t rowAfter;
        std::vector<std::string> walk;
    } cases[] = {
        {"pantry follows",
         {{"[Isles]"},
          {"Id", "Name"},
          {"2", "Dairy"},
          {"[Foodstuff]"},
          {"header"},
          {"8", "Milk", "2"},
          {"[Pantry]"},
          {"[Item]", "8"}},
         2,
         6,
         {"2:8"}},
        {"rows run out",
         {{"[Isles]"}, {"Id", "Name"}, {"2", "Dairy"}, {"[F]"}, {"header"}, {"8", "Milk", "2"}},
         2,
         2,
         {"2:8"}},
        {"no marker after aisles", {{"[Isles]"}, {"Id", "Name"}, {"2", "Dairy"}, {"3", "Bread"}}, 2, 2, {}},
        {"marker is last row", {{"[Isles]"}, {"Id", "Name"}, {"2", "Dairy"}, {"[Foodstuff]"}}, 2, 2, {}},
        {"start past the end", {{"[Isles]"}}, 5, 5, {}},
        // Any text that begins with "[" ends a list; the row after it is always a header.
        {"any marker", {{"[x"}, {"8", "Milk", "0"}, {"9", "Eggs", "0"}, {"[Next]"}}, 0, 3, {"0:9"}},
    };
    // The start row is the first aisle row after its header; aisle rows run to a row beginning
    // with "[", the next row is skipped as the foodstuff header, and row is left at the closing
    // marker, or at start if none follows.
    for (const auto& c : cases) {
        DelimitedTable t;
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            for (std::size_t col = 0; col < c.rows[r].size(); ++col)
                t.Cell(static_cast<int>(r), static_cast<int>(col)) = c.rows[r][col];
        Market m;
        std::int32_t row = c.start;
        CatalogFile::ReadSections(m, t, row);
        EXPECT_EQ(row, c.rowAfter) << c.name;
        EXPECT_EQ(Walk(m), c.walk) << c.name;
    }
}

// The extreme values test the unsigned fields above the int32 range, negative shelf life, the
// largest identifiers, and names that need quoting.
TEST(CatalogFileSections, WriteThenReadKeepsEveryField)
{
    Market m;
    m.AddAisle(std::make_unique<Aisle>(-4, "Odd, \"quoted\" aisle"));
    m.AddAisle(std::make_unique<Aisle>(16768, ""));
    Foodstuff* f = AddFood(m, -4, -33535, "Name, with comma", "Vendor \"V\"");
    f->m_quantity = 4000000000u;
    f->m_cost = 2147483648u;
    f->m_time = 3;
    f->m_shelfLife = -1;
    f->m_unit = "#10 can";
    f->m_priority = 4;
    f->m_group = 550;
    AddFood(m, 0, 16768, "Top");
    AddFood(m, 16768, 2147483647, "Max");

    DelimitedTable t;
    std::int32_t row = 0;
    CatalogFile::WriteSections(m, t, row);
    // A following section marker is written so that the read has a closing row to stop at.
    t.Cell(row, 0) = "[Pantry]";
    const std::string path = ScratchFile("sections.csv");
    ASSERT_EQ(t.Write(path, ','), 0);

    DelimitedTable in;
    ASSERT_EQ(in.Read(path, ',', -1), 0);
    Market back;
    // Reading starts at row 2, after the "[Isles]" marker and its header row, and must finish on
    // the "[Pantry]" row.
    std::int32_t readRow = 2;
    CatalogFile::ReadSections(back, in, readRow);
    EXPECT_EQ(readRow, row);
    EXPECT_EQ(Walk(back), Walk(m));
    EXPECT_EQ(back.FindAisle(-4)->m_name, "Odd, \"quoted\" aisle");
    const Foodstuff* g = back.FindFoodstuff(-33535);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_name, f->m_name);
    EXPECT_EQ(g->m_vendor, f->m_vendor);
    EXPECT_EQ(g->m_unit, f->m_unit);
    EXPECT_EQ(g->m_quantity, f->m_quantity);
    EXPECT_EQ(g->m_cost, f->m_cost);
    EXPECT_EQ(g->m_time, f->m_time);
    EXPECT_EQ(g->m_shelfLife, f->m_shelfLife);
    EXPECT_EQ(g->m_priority, f->m_priority);
    EXPECT_EQ(g->m_group, f->m_group);
}

TEST(CatalogFileTemplate, MissingFileLeavesAnEmptyCatalog)
{
    Market m;
    // A missing file makes Load return false and leaves the catalog as new, with only the top
    // level.
    EXPECT_FALSE(CatalogFile::Load(m, kCatalogData + "no-such-file.pvm"));
    EXPECT_EQ(m.m_version, 0);
    EXPECT_EQ(m.GetAisleCount(), 1);
    EXPECT_EQ(m.GetFoodstuffCount(), 0);
}

TEST(CatalogFileTemplate, DefaultNameIsReadFromTheWorkingDirectory)
{
    const fs::path dir = fs::path(ScratchFile("x")).parent_path();
    fs::copy_file(kCatalogData + "small.pvm", dir / "supermarket.pvm", fs::copy_options::overwrite_existing);
    const fs::path previous = fs::current_path();
    // The working directory is restored right after the load, before any check can end the test,
    // so later tests run in the original directory.
    fs::current_path(dir);
    Market m;
    const bool read = CatalogFile::Load(m);
    fs::current_path(previous);
    EXPECT_TRUE(read);
    EXPECT_EQ(m.GetFoodstuffCount(), 5);
}

}  // namespace
