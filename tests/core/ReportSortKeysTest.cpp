// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ReportTestFixture.h"
#include "reports/ReportSortKeys.h"
#include "reports/RotationRows.h"
#include "reports/SummaryRows.h"

using namespace provisio;

namespace {

// Key names indexed by key code, so the valid codes here are 0 to 4. FindKey matches these names
// ignoring case, and GetText joins them with ", " in key order.
const std::vector<std::string_view> kNames = {"Aisle", "Item", "Unit", "Quantity", "Cost"};
// Each code is the index of its name in kNames. The cases below treat codes such as 5, 9, 17 and
// -1 as unknown.
constexpr int kAisle = 0, kItem = 1, kUnit = 2, kQty = 3, kCost = 4;

// One step on a key list: SetKeys(keys) when set, else Push(keys[0]).
struct Step {
    // True replays the step as SetKeys with the whole list; false replays it as Push of the first
    // key only.
    bool set;
    std::vector<int> keys;
};
Step Set(std::vector<int> k)
{
    return {true, std::move(k)};
}
// Wraps the one code in a one-element list so the test loop can read keys[0].
Step Push(int k)
{
    return {false, {k}};
}

// A named sequence of steps with the key list and status text they must produce. The name becomes
// the test's suffix.
struct KeysCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<ReportSortKey> expected;
    const char* text;
};

class SortKeyStepsTest : public ::testing::TestWithParam<KeysCase> {};

// Each case starts from a fresh key list and applies its steps in order, because each Push depends
// on the list the earlier steps left behind.
TEST_P(SortKeyStepsTest, BuildsTheKeyList)
{
    const KeysCase& c = GetParam();
    ReportSortKeys keys(kNames);
    for (const Step& s : c.steps) {
        if (s.set)
            keys.SetKeys(s.keys);
        else
            keys.Push(s.keys[0]);
    }
    EXPECT_EQ(keys.GetKeys(), c.expected);
    EXPECT_EQ(keys.GetText(), c.text);
}

// Worked trace: pushing Cost, Item, Aisle gives Aisle, Item, Cost. Pushing Aisle again flips only
// Aisle to descending. Pushing Item then moves Item to the front ascending and leaves Aisle
// descending. The text never shows direction. SetKeys drops repeats and unknown codes and makes
// every key ascending again.
INSTANTIATE_TEST_SUITE_P(
    Steps, SortKeyStepsTest,
    ::testing::Values(
        KeysCase{"SetKeysAllAscending", {Set({kAisle, kItem})}, {{kAisle, true}, {kItem, true}}, "Aisle, Item"},
        KeysCase{"SetKeysDropsRepeatsAndUnknownCodes",
                 {Set({kCost, 9, kCost, -1, kQty})},
                 {{kCost, true}, {kQty, true}},
                 "Cost, Quantity"},
        KeysCase{"PushesMostRecentFirst",
                 {Set({}), Push(kCost), Push(kItem), Push(kAisle)},
                 {{kAisle, true}, {kItem, true}, {kCost, true}},
                 "Aisle, Item, Cost"},
        KeysCase{"SecondPushOfPrimaryReversesOnlyIt",
                 {Set({}), Push(kCost), Push(kItem), Push(kAisle), Push(kAisle)},
                 {{kAisle, false}, {kItem, true}, {kCost, true}},
                 "Aisle, Item, Cost"},
        KeysCase{"PushOfATieBreakMovesItToTheFrontAscending",
                 {Set({}), Push(kCost), Push(kItem), Push(kAisle), Push(kAisle), Push(kItem)},
                 {{kItem, true}, {kAisle, false}, {kCost, true}},
                 "Item, Aisle, Cost"},
        KeysCase{
            "ThirdPushOfPrimaryRestoresAscending", {Set({kUnit}), Push(kUnit), Push(kUnit)}, {{kUnit, true}}, "Unit"},
        KeysCase{"PushOfUnknownCodeDoesNothing", {Set({kItem}), Push(17)}, {{kItem, true}}, "Item"},
        KeysCase{"SetKeysResetsDirections",
                 {Set({kItem}), Push(kItem), Set({kItem, kUnit})},
                 {{kItem, true}, {kUnit, true}},
                 "Item, Unit"}),
    [](const auto& info) { return std::string(info.param.name); });

// Assign is all-or-nothing. A list with a repeated key or an unknown code (5 is one past the last
// name) returns false and keeps the earlier list. A valid list is kept exactly, directions
// included.
TEST(ReportSortKeysTest, AssignRefusesUnknownOrRepeatedKeysAndKeepsTheList)
{
    ReportSortKeys keys(kNames);
    keys.SetKeys({kAisle, kItem});
    EXPECT_FALSE(keys.Assign({{kCost, true}, {kCost, false}}));
    EXPECT_FALSE(keys.Assign({{kCost, true}, {5, true}}));
    EXPECT_EQ(keys.GetText(), "Aisle, Item");
    EXPECT_TRUE(keys.Assign({{kCost, false}, {kItem, true}}));
    EXPECT_EQ(keys.GetKeys(), (std::vector<ReportSortKey>{{kCost, false}, {kItem, true}}));
}

// Only the key names are searched, so a column's header text such as "Qty" is not found. Empty
// text finds nothing.
TEST(ReportSortKeysTest, FindsKeyNamesIgnoringCase)
{
    ReportSortKeys keys(kNames);
    EXPECT_EQ(keys.FindKey("quantity"), kQty);
    EXPECT_EQ(keys.FindKey("COST"), kCost);
    EXPECT_EQ(keys.FindKey("Qty"), std::nullopt);  // a header, not a key name
    EXPECT_EQ(keys.FindKey(""), std::nullopt);
}

// A row with one cell and its value under the one key.
ReportRow TextRow(std::string_view text)
{
    ReportRow row;
    // The row's only cell, so the lone key 0 reads this text.
    row.AddCell(text);
    // Makes the cell's own text the row's value under the key.
    row.AddCellTextValue();
    return row;
}

// The cell text is left empty so only the added value can decide the comparison.
ReportRow NumberRow(ReportSortValue value)
{
    ReportRow row;
    row.AddCell("");
    row.AddValue(value);
    return row;
}

struct CompareCase {
    const char* name;
    ReportRow a, b;
    int ascending;  // Compare with the key ascending; descending gives the negation
};

class SortValueCompareTest : public ::testing::TestWithParam<CompareCase> {};

// Checks three things for each pair: the stated result, its exact negation with the arguments
// swapped, and the negation after one Push of the only key flips it to descending.
TEST_P(SortValueCompareTest, ComparesByKindAndDirection)
{
    const CompareCase& c = GetParam();
    ReportSortKeys keys({"Value"});
    keys.SetKeys({0});
    EXPECT_EQ(keys.Compare(c.a, c.b), c.ascending);
    EXPECT_EQ(keys.Compare(c.b, c.a), -c.ascending);
    keys.Push(0);  // descending
    EXPECT_EQ(keys.Compare(c.a, c.b), -c.ascending);
}

// NaN never compares equal or ordered to anything under plain operators, so the NaN cases show how
// Compare orders it anyway.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Texts compare as unsigned bytes: 'B' (0x42) sorts before 'a' (0x61), and the lead byte 0xC3
// sorts after 'z' (0x7A). Counts compare as integers: 2^32 is above 2^32-1, and 2^53+1 stays above
// 2^53 even though a double cannot tell them apart. A NaN real sorts before 0.0, and two NaNs tie.
INSTANTIATE_TEST_SUITE_P(
    Values, SortValueCompareTest,
    ::testing::Values(
        CompareCase{"TextIsCaseSensitiveCapitalsFirst", TextRow("Beans"), TextRow("apples"), -1},
        CompareCase{"TextBytesAreUnsigned", TextRow("zebra"),
                    TextRow("\xC3\xA9"
                            "clair"),
                    -1},
        CompareCase{"EmptyTextFirst", TextRow(""), TextRow("Costco"), -1},
        CompareCase{"EqualTexts", TextRow("Costco"), TextRow("Costco"), 0},
        CompareCase{"CountsAreNumericNotTextual", NumberRow(ReportSortValue::OfCount(9)),
                    NumberRow(ReportSortValue::OfCount(10)), -1},
        CompareCase{"CountsBeyond32Bits", NumberRow(ReportSortValue::OfCount(4294967296ULL)),
                    NumberRow(ReportSortValue::OfCount(4294967295ULL)), 1},
        CompareCase{"CountsBeyondWhatADoubleHolds", NumberRow(ReportSortValue::OfCount(9007199254740993ULL)),
                    NumberRow(ReportSortValue::OfCount(9007199254740992ULL)), 1},
        CompareCase{"SignedShelfLife", NumberRow(ReportSortValue::OfSigned(-12)),
                    NumberRow(ReportSortValue::OfSigned(6)), -1},
        CompareCase{"RealFactor", NumberRow(ReportSortValue::OfReal(2.75)), NumberRow(ReportSortValue::OfReal(2.5)), 1},
        CompareCase{"NaNFactorSortsFirst", NumberRow(ReportSortValue::OfReal(kNaN)),
                    NumberRow(ReportSortValue::OfReal(0.0)), -1},
        CompareCase{"TwoNaNsTie", NumberRow(ReportSortValue::OfReal(kNaN)), NumberRow(ReportSortValue::OfReal(kNaN)),
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two keys: the Vendors tie, so Cost decides and 500 against 200 gives 1. Pushing Cost once makes
// it primary and ascending, and pushing it again makes it descending, so the result turns to -1. A
// row against itself is 0.
TEST(ReportSortKeysTest, CompareFallsThroughTiesToTheNextKey)
{
    ReportSortKeys keys({"Vendor", "Cost"});
    keys.SetKeys({0, 1});
    // Builds a row whose first cell carries its text as the value and whose second cell is empty
    // with a count value for key 1.
    auto row = [](std::string_view vendor, std::uint64_t cost) {
        ReportRow r = TextRow(vendor);
        r.AddCell("");
        r.AddValue(ReportSortValue::OfCount(cost));
        return r;
    };
    const ReportRow a = row("Costco", 500);
    const ReportRow b = row("Costco", 200);
    EXPECT_EQ(keys.Compare(a, b), 1);
    keys.Push(1);  // Cost first now, then Vendor
    keys.Push(1);  // Cost descending
    EXPECT_EQ(keys.Compare(a, b), -1);
    EXPECT_EQ(keys.Compare(a, a), 0);
}

TEST(ReportRowTest, CellsKeepTheirTextsWhateverTheirLengthsAndTheRowMoves)
{
    // Texts past the short-string size, empty ones, and bytes that are not ASCII.
    const std::vector<std::string> texts = {"", std::string(40, 'x'), "\xC3\xA9", "", "12", std::string(300, 'y')};
    ReportRow row;
    for (const std::string& text : texts)
        row.AddCell(text);
    // Moving the row must keep every text, including the 40- and 300-byte ones that exceed a
    // short-string buffer.
    const ReportRow moved = std::move(row);
    ASSERT_EQ(moved.GetCellCount(), static_cast<int>(texts.size()));
    for (std::size_t c = 0; c < texts.size(); ++c)
        EXPECT_EQ(moved.GetCell(static_cast<int>(c)), texts[c]) << "cell " << c;
    // Indexes below 0 or at the cell count give empty text instead of failing.
    EXPECT_EQ(moved.GetCell(-1), "");
    EXPECT_EQ(moved.GetCell(static_cast<int>(texts.size())), "");
}

// ---- The order a report window keeps: menu commands, header clicks, m_menuSort.

using ReportOrderTest = ReportPlanTest;

// A new summary starts with menu command 0 in force, which orders rows by Aisle then Item.
TEST_F(ReportOrderTest, OpensByAisleItemWithTheFirstMenuItemInForce)
{
    SummaryRows rows(doc);
    EXPECT_EQ(rows.GetMenuSort(), 0);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Aisle, Item");
}

// A header click right after opening replaces the menu keys with that one column and sets the menu
// selection to -1. A second click on the same column reverses it, so the top row goes from the
// cheapest cost ($0.00) to the dearest ($150.00).
TEST_F(ReportOrderTest, HeaderClickAfterOpeningSortsByThatColumnAloneAndASecondReversesIt)
{
    SummaryRows rows(doc);
    rows.OnColumnClick(SummaryRows::Cost);
    EXPECT_EQ(rows.GetMenuSort(), -1);
    EXPECT_EQ(rows.GetSortKeys().GetKeys(), (std::vector<ReportSortKey>{{SummaryRows::Cost, true}}));
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Cost");
    const std::string cheapest(rows.GetCell(0, SummaryRows::Cost));
    rows.OnColumnClick(SummaryRows::Cost);
    EXPECT_EQ(rows.GetSortKeys().GetKeys(), (std::vector<ReportSortKey>{{SummaryRows::Cost, false}}));
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Cost");
    EXPECT_EQ(cheapest, "$0.00");
    EXPECT_EQ(rows.GetCell(0, SummaryRows::Cost), "$150.00");
}

// Menu command 8 sorts by Priority then Cost. A header click afterwards starts a fresh one-column
// list instead of adding to the menu keys.
TEST_F(ReportOrderTest, HeaderClickAfterAMenuCommandDropsTheMenuKeys)
{
    SummaryRows rows(doc);
    ASSERT_TRUE(rows.SortBy(8));  // by Priority, Cost
    EXPECT_EQ(rows.GetMenuSort(), 8);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Priority, Cost");
    rows.OnColumnClick(SummaryRows::Item);
    EXPECT_EQ(rows.GetSortKeys().GetKeys(), (std::vector<ReportSortKey>{{SummaryRows::Item, true}}));
    EXPECT_EQ(rows.GetMenuSort(), -1);
}

// Three clicks in a row build the keys most recent first. A menu command then replaces them with
// its own keys, all ascending.
TEST_F(ReportOrderTest, SuccessiveHeaderClicksBuildTheKeysAndAMenuCommandResetsThem)
{
    SummaryRows rows(doc);
    for (int c : {SummaryRows::Cost, SummaryRows::Item, SummaryRows::Aisle})
        rows.OnColumnClick(c);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Aisle, Item, Cost");
    EXPECT_EQ(rows.GetMenuSort(), -1);
    ASSERT_TRUE(rows.SortBy(1));
    EXPECT_EQ(rows.GetMenuSort(), 1);
    EXPECT_EQ(rows.GetSortKeys().GetKeys(),
              (std::vector<ReportSortKey>{{SummaryRows::Vendor, true}, {SummaryRows::Priority, true}}));
}

// Menu indexes 10 and -1 are refused, and the menu selection, status text and row order all stay
// as command 3 left them.
TEST_F(ReportOrderTest, UnknownMenuIndexChangesNothing)
{
    SummaryRows rows(doc);
    rows.SortBy(3);
    const auto before = RowTexts(rows);
    EXPECT_FALSE(rows.SortBy(10));
    EXPECT_FALSE(rows.SortBy(-1));
    EXPECT_EQ(rows.GetMenuSort(), 3);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Quantity");
    EXPECT_EQ(RowTexts(rows), before);
}

// The rotation report refuses every way of sorting: menu commands, header clicks and assigned
// keys. Its rows and empty status text stay unchanged.
TEST_F(ReportOrderTest, TheRotationHasAFixedOrder)
{
    RotationRows rows(doc);
    const auto before = RowTexts(rows);
    EXPECT_FALSE(rows.IsSortable());
    EXPECT_EQ(rows.GetSortMenuCount(), 0);
    EXPECT_FALSE(rows.SortBy(0));
    rows.OnColumnClick(2);
    EXPECT_FALSE(rows.AssignSortKeys({{2, true}}));
    EXPECT_EQ(RowTexts(rows), before);
    EXPECT_EQ(rows.GetStatusText(), "");
}

// Command 7 gives the same order after a descending name sort as it gives straight after opening.
// This means ties on Priority fall back to catalog order and not to the order the rows were shown
// in before.
TEST_F(ReportOrderTest, TiesKeepCatalogOrderWhateverOrderWasShownBefore)
{
    SummaryRows rows(doc);
    rows.SortBy(7);  // by Priority, straight from catalog order
    const auto fromCatalog = Items(rows);
    rows.OnColumnClick(SummaryRows::Item);
    rows.OnColumnClick(SummaryRows::Item);  // names descending
    rows.SortBy(7);
    EXPECT_EQ(Items(rows), fromCatalog);
    EXPECT_EQ(fromCatalog, (std::vector<std::string>{"Salt", "Wheat", "Oats", "Milk powder", "Water", "Formula",
                                                     "Honey", "Rice", "Beans, Pinto", "Yeast"}));
}

}  // namespace
