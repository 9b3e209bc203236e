// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/Clock.h"
#include "model/Pantry.h"
#include "model/PantryItem.h"

using namespace provisio;

namespace {

// Every purchase here shares this purchase date, so only expiry and quantity tell lots apart.
const Date kBought = Date::FromYmd(1999, 6, 1);

// An expiration written "m/d/yyyy"; "" for goods that never expire, "bad" for an
// unreadable date.
Date Expiry(const std::string& text)
{
    if (text.empty())
        return Date::Null();
    if (text == "bad")
        return Date::Invalid();
    Date d;
    // A text that fails to parse fails the test here, instead of quietly becoming an unreadable
    // date.
    EXPECT_TRUE(Date::Parse(text, d)) << text;
    return d;
}

// A purchase reduced to what the tests compare: expiry as text and quantity. The defaulted == lets
// whole lists be compared with EXPECT_EQ.
struct Lot {
    std::string expires;
    std::uint32_t quantity;
    bool operator==(const Lot&) const = default;
};

// Lets gtest print lots readably in failure messages, showing "never" for an undated lot.
void PrintTo(const Lot& l, std::ostream* os)
{
    *os << "{" << (l.expires.empty() ? "never" : l.expires) << ", " << l.quantity << "}";
}

// Builds an item whose purchase list is `lots`, front to back.
void Fill(PantryItem& item, const std::vector<Lot>& lots)
{
    // AppendPurchase keeps the list in the same order as `lots`, which AddPurchase would reverse.
    for (const auto& l : lots)
        item.AppendPurchase(kBought, l.quantity, Expiry(l.expires));
}

std::vector<Lot> LotsOf(const PantryItem& item)
{
    std::vector<Lot> lots;
    for (std::size_t i = 0; i < item.GetPurchaseCount(); ++i) {
        const Purchase* p = item.GetPurchaseAt(i);
        // Turns each expiry back into the text Expiry reads: the formatted date when valid, ""
        // when null and "bad" otherwise. A list built by Fill therefore reads back equal to its
        // input.
        lots.push_back({p->m_expires.IsValid()  ? p->m_expires.Format()
                        : p->m_expires.IsNull() ? ""
                                                : "bad",
                        p->m_quantity});
    }
    return lots;
}

// ---- Using goods ------------------------------------------------------------------

struct UseCase {
    const char* what;
    std::vector<Lot> before;
    std::uint32_t use;
    std::vector<Lot> after;
    std::uint32_t unused;
};

// Prints only the description, so a failing row is named by what it checks.
void PrintTo(const UseCase& c, std::ostream* os)
{
    *os << c.what;
}

class UseQuantity : public ::testing::TestWithParam<UseCase> {};

TEST_P(UseQuantity, EarliestExpiringFirst)
{
    const auto& c = GetParam();
    PantryItem item(7);
    Fill(item, c.before);
    EXPECT_EQ(item.UseQuantity(c.use), c.unused);
    EXPECT_EQ(LotsOf(item), c.after);
}

// Eleven units in all, with the earliest date last in the list. Using 3 takes both units dated
// 1/1/2000, which removes that lot, then 1 from 3/1/2000, leaving 4. Asking for 20 empties all 11
// and reports 9 unused.
const std::vector<Lot> kThree = {{"3/1/2000", 5}, {"", 4}, {"1/1/2000", 2}};

INSTANTIATE_TEST_SUITE_P(
    Table, UseQuantity,
    ::testing::Values(
        UseCase{"earliest used up, next earliest reduced", kThree, 3, {{"3/1/2000", 4}, {"", 4}}, 0},
        UseCase{"exactly the earliest removes it", kThree, 2, {{"3/1/2000", 5}, {"", 4}}, 0},
        UseCase{"dated goods go before undated", kThree, 8, {{"", 3}}, 0},
        UseCase{"more than stored empties the item and drops the rest", kThree, 20, {}, 9},
        UseCase{"zero changes nothing", kThree, 0, kThree, 0}, UseCase{"nothing stored", {}, 5, {}, 5},
        UseCase{"equal dates: the one nearer the front first",
                {{"1/1/2000", 5}, {"1/1/2000", 6}},
                3,
                {{"1/1/2000", 2}, {"1/1/2000", 6}},
                0},
        UseCase{"a later purchase with an earlier date wins",
                {{"3/1/2000", 5}, {"2/1/2000", 6}, {"2/15/2000", 1}},
                3,
                {{"3/1/2000", 5}, {"2/1/2000", 3}, {"2/15/2000", 1}},
                0},
        UseCase{"undated only: the one nearer the back first", {{"", 5}, {"", 6}}, 3, {{"", 5}, {"", 3}}, 0},
        UseCase{"undated spill over from back to front", {{"", 5}, {"", 6}}, 8, {{"", 3}}, 0},
        UseCase{"an unreadable date counts as no date", {{"bad", 5}, {"6/1/2001", 6}}, 7, {{"bad", 4}}, 0},
        UseCase{"an empty purchase is cleared on the way", {{"1/1/2000", 0}, {"2/1/2000", 4}}, 1, {{"2/1/2000", 3}}, 0},
        UseCase{"the largest quantities",
                {{"1/1/2000", 4000000000u}, {"", 4000000000u}},
                4294967295u,
                {{"", 3705032705u}},
                0}));

// ---- The purchase list ------------------------------------------------------------

TEST(PantryItem, AddPutsTheNewestFirstAppendKeepsFileOrder)
{
    // AddPurchase inserts at the front and AppendPurchase at the back. Each returns the new
    // purchase count, and reading past the last index gives nullptr.
    PantryItem item(3);
    EXPECT_EQ(item.AddPurchase(kBought, 1, Date::Null()), 1u);
    EXPECT_EQ(item.AddPurchase(kBought, 2, Date::Null()), 2u);
    EXPECT_EQ(item.AppendPurchase(kBought, 3, Date::Null()), 3u);
    EXPECT_EQ(item.AddPurchase(kBought, 4, Date::Null()), 4u);
    EXPECT_EQ(LotsOf(item), (std::vector<Lot>{{"", 4}, {"", 2}, {"", 1}, {"", 3}}));
    EXPECT_EQ(item.GetPurchaseAt(4), nullptr);
}

TEST(PantryItem, PurchaseKeepsWhatWasRecorded)
{
    PantryItem item(3);
    const Date expires = Date::FromYmd(2030, 12, 31);
    item.AddPurchase(kBought, 12, expires);
    const Purchase* p = item.GetPurchaseAt(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_purchased, kBought);
    EXPECT_EQ(p->m_expires, expires);
    EXPECT_EQ(p->m_quantity, 12u);
}

// Removal matches by address. A copy with equal fields and a null pointer both leave all three
// purchases, while the stored pointer removes the middle one.
TEST(PantryItem, RemovePurchaseComparesIdentity)
{
    PantryItem item(3);
    Fill(item, {{"", 1}, {"", 2}, {"", 3}});
    const Purchase lookalike = *item.GetPurchaseAt(1);
    item.RemovePurchase(&lookalike);
    item.RemovePurchase(nullptr);
    EXPECT_EQ(item.GetPurchaseCount(), 3u);
    item.RemovePurchase(item.GetPurchaseAt(1));
    EXPECT_EQ(LotsOf(item), (std::vector<Lot>{{"", 1}, {"", 3}}));
}

TEST(PantryItem, TotalCountsExpiredGoodsAndNeverWraps)
{
    // Pinning the clock puts 1/1/2000 in the past, so the expired lot still counts toward the
    // total. Two lots of 4000000000 take the total to 8000000012, beyond the 32-bit maximum, which
    // shows the total does not wrap.
    Clock::Pin(Date::FromYmd(2026, 1, 1));
    PantryItem item(3);
    EXPECT_EQ(item.GetTotalQuantity(), 0u);
    Fill(item, {{"1/1/2000", 5}, {"", 7}});
    EXPECT_EQ(item.GetTotalQuantity(), 12u);
    Fill(item, {{"", 4000000000u}, {"", 4000000000u}});
    EXPECT_EQ(item.GetTotalQuantity(), 8000000012u);
    Clock::Unpin();
}

TEST(PantryItem, ChangedPurchaseCountsAsChanged)
{
    PantryItem item(3);
    Fill(item, {{"1/1/2000", 5}, {"2/1/2000", 5}});
    // The replacement holds 9 units expiring 12/1/1999, ahead of the 1/1/2000 lot. The total
    // becomes 5 + 9 = 14, and using 9 removes exactly the replaced lot.
    item.ReplacePurchaseAt(1, Purchase(item.GetPurchaseAt(1)->m_purchased, 9, Date::FromYmd(1999, 12, 1)));
    // Index 2 equals the purchase count, so this is one past the end.
    item.ReplacePurchaseAt(2, Purchase(Date(), 100, Date()));  // past the end: nothing
    EXPECT_EQ(item.GetTotalQuantity(), 14u);
    item.UseQuantity(9);
    EXPECT_EQ(LotsOf(item), (std::vector<Lot>{{"1/1/2000", 5}}));
}

// Applies a random mix of every call that changes purchases. After each step it checks that
// GetTotalQuantity equals a fresh sum over the list, and the fixed seed makes any failure repeat.
TEST(PantryItem, TheTotalFollowsAnyMixOfChanges)
{
    PantryItem item(3);
    std::mt19937 random(11);
    const auto someDate = [&random] {
        // About one in four dates is a default Date, so purchase and expiry dates are sometimes
        // left unset.
        return random() % 4 == 0
                   ? Date()
                   : Date::FromYmd(2026, static_cast<int>(1 + random() % 12), static_cast<int>(1 + random() % 28));
    };
    for (int step = 0; step < 3000; ++step) {
        // Positions reach past the end now and then, where changes do nothing.
        const std::size_t at = random() % (item.GetPurchaseCount() + 2);
        const auto quantity = static_cast<std::uint32_t>(random() % 50);
        switch (random() % 7) {
        case 0: item.AddPurchase(someDate(), quantity, someDate()); break;
        case 1: item.AppendPurchase(someDate(), quantity, someDate()); break;
        case 2: item.InsertPurchaseAt(at, Purchase(someDate(), quantity, someDate())); break;
        case 3: item.RemovePurchaseAt(at); break;
        // A position past the end yields nullptr here, so this case also covers removing a null
        // pointer.
        case 4: item.RemovePurchase(item.GetPurchaseAt(at)); break;
        case 5: item.ReplacePurchaseAt(at, Purchase(someDate(), quantity, someDate())); break;
        default: item.UseQuantity(quantity); break;
        }
        // The sum is kept in 64 bits to match the width of the total under test.
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < item.GetPurchaseCount(); ++i)
            sum += item.GetPurchaseAt(i)->m_quantity;
        ASSERT_EQ(item.GetTotalQuantity(), sum) << "step " << step;
    }
}

// ---- The pantry -------------------------------------------------------------------

std::vector<std::int32_t> IdsOf(const Pantry& pantry)
{
    std::vector<std::int32_t> ids;
    // Walks by index until GetItemAt returns nullptr, so the count is never consulted.
    for (std::size_t i = 0; const PantryItem* item = pantry.GetItemAt(i); ++i)
        ids.push_back(item->m_id);
    return ids;
}

// The ids include negatives and values outside the 16-bit range, such as 33045 and -32000. The
// walk is in numeric order, not insertion order.
TEST(Pantry, ItemsWalkInAscendingIdOrderNegativesFirst)
{
    Pantry pantry;
    for (std::int32_t id : {5, -3, 0, 33045, -100, 7, -32000})
        pantry.GetOrCreate(id);
    EXPECT_EQ(IdsOf(pantry), (std::vector<std::int32_t>{-32000, -100, -3, 0, 5, 7, 33045}));
    EXPECT_EQ(pantry.GetItemCount(), 7u);
    EXPECT_EQ(pantry.GetItemAt(7), nullptr);
}

TEST(Pantry, GetOrCreateReturnsTheExistingItem)
{
    Pantry pantry;
    PantryItem& first = pantry.GetOrCreate(12);
    first.AddPurchase(kBought, 3, Date::Null());
    pantry.GetOrCreate(4);
    // A second GetOrCreate of id 12 returns the very same object with its purchase intact, and it
    // adds no item.
    PantryItem& again = pantry.GetOrCreate(12);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.GetPurchaseCount(), 1u);
    EXPECT_EQ(pantry.GetItemCount(), 2u);
}

TEST(Pantry, AddPurchaseCreatesAMissingItem)
{
    Pantry pantry;
    EXPECT_EQ(pantry.Find(-55), nullptr);
    // The first call creates the missing item. Each call then returns that item's purchase count,
    // and the newest purchase goes first, giving 7 before 6.
    EXPECT_EQ(pantry.AddPurchase(-55, kBought, 6, Date::Null()), 1u);
    EXPECT_EQ(pantry.AddPurchase(-55, kBought, 7, Date::Null()), 2u);
    const PantryItem* item = pantry.Find(-55);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_id, -55);
    EXPECT_EQ(LotsOf(*item), (std::vector<Lot>{{"", 7}, {"", 6}}));
}

TEST(Pantry, RemoveTakesOnlyThatItem)
{
    Pantry pantry;
    for (std::int32_t id : {1, 2, 3})
        pantry.AddPurchase(id, kBought, 1, Date::Null());
    // Removing an id that is not held changes nothing.
    pantry.Remove(9);
    EXPECT_EQ(IdsOf(pantry), (std::vector<std::int32_t>{1, 2, 3}));
    pantry.Remove(2);
    EXPECT_EQ(IdsOf(pantry), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(pantry.Find(2), nullptr);
    ASSERT_NE(pantry.Find(3), nullptr);
    EXPECT_EQ(pantry.Find(3)->GetPurchaseCount(), 1u);
}

TEST(Pantry, FindAgreesWithTheItemsThroughAnyMixOfCreatesAndRemoves)
{
    Pantry pantry;
    // A std::set of ids serves as the model. Created ids fall in -60..59 and probes in -65..64, so
    // some probes can never be present.
    std::set<std::int32_t> held;
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const auto id = static_cast<std::int32_t>(random() % 120) - 60;
        if (random() % 3 == 0) {
            pantry.Remove(id);
            held.erase(id);
        } else {
            EXPECT_EQ(pantry.GetOrCreate(id).m_id, id);
            held.insert(id);
        }
        const std::int32_t probe = static_cast<std::int32_t>(random() % 130) - 65;
        const PantryItem* pFound = pantry.Find(probe);
        ASSERT_EQ(pFound != nullptr, held.count(probe) == 1) << "id " << probe << " at step " << step;
        if (pFound != nullptr) {
            EXPECT_EQ(pFound->m_id, probe);
        }
    }
    // The set iterates in ascending order, the same order the pantry walks, so the final lists
    // must match exactly.
    EXPECT_EQ(IdsOf(pantry), std::vector<std::int32_t>(held.begin(), held.end()));
}

}  // namespace
