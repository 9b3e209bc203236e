// SPDX-License-Identifier: GPL-3.0-or-later
// The Shopping Trip's rows over tests/data/reports/trip.pvo: the budget box, the
// orders and the running total, ticks and edited quantities, the purchases they
// make, and the export's bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/ShelfLife.h"
#include "reports/ExportReport.h"
#include "reports/ShoppingTripRows.h"

using namespace provisio;

namespace {

using K = ShoppingTripRows::Key;

// Trip order of trip.pvo (one purchase interval, Survival and Standard shown):
// Salt (none held), then Oats and Wheat (each a quarter held; Baking's aisle id is
// the smaller), Water (unpriced), Honey and Beans (Standard, none held; Baking first).
class ShoppingTripRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 12, 0, 0));
        std::string err;
        ASSERT_TRUE(doc.OnOpenDocument(std::string(TestPaths::Data()) + "/reports/trip.pvo", &err)) << err;
    }
    void TearDown() override { Clock::Unpin(); }

    // Item|Qty|Cost|Total of every row, in display order.
    static std::vector<std::string> Rows(const ShoppingTripRows& rows)
    {
        std::vector<std::string> out;
        for (std::size_t r = 0; r < rows.GetRowCount(); ++r)
            out.push_back(std::string(rows.GetCell(r, K::Item)) + "|" + std::string(rows.GetCell(r, K::Quantity)) +
                          "|" + std::string(rows.GetCell(r, K::Cost)) + "|" + std::string(rows.GetCell(r, K::Total)));
        return out;
    }
    static std::size_t RowOf(const ShoppingTripRows& rows, const std::string& item)
    {
        for (std::size_t r = 0; r < rows.GetRowCount(); ++r)
            if (rows.GetCell(r, K::Item) == item)
                return r;
        ADD_FAILURE() << item << " is not listed";
        return rows.GetRowCount();
    }

    PlanDocument doc;
};

TEST_F(ShoppingTripRowsTest, OpensWithThePlansBudgetInTripOrder)
{
    ShoppingTripRows rows(doc);
    // Everything lacking costs $199.30, all to be bought at once.
    EXPECT_EQ(rows.GetBudget(), 19930u);
    EXPECT_TRUE(rows.FollowsPlanBudget());
    EXPECT_EQ(rows.GetAmountText(), "$199.30");
    EXPECT_EQ(rows.GetAmountEditText(), "199.30");
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Trip Order");
    EXPECT_EQ(rows.GetMenuSort(), 0);
    EXPECT_EQ(Rows(rows), (std::vector<std::string>{"Salt|10|$2.50|$2.50", "Oats|6|$1.80|$4.30",
                                                    "Wheat|15|$15.00|$19.30", "Water|6|$0.00|$19.30",
                                                    "Honey|2|$30.00|$49.30", "Beans, Pinto|50|$150.00|$199.30"}));
    EXPECT_EQ(rows.GetSummaryText(), "6 items for $199.30 of $199.30; $0.00 left.");
    EXPECT_EQ(rows.GetCell(0, K::Bought), "");
}

TEST_F(ShoppingTripRowsTest, AnAmountTypedCutsTheTripAndTheSortCommandsKeepTheRunningTotal)
{
    ShoppingTripRows rows(doc);
    EXPECT_TRUE(rows.EnterAmount("40"));
    EXPECT_FALSE(rows.FollowsPlanBudget());
    EXPECT_EQ(rows.GetAmountText(), "$40.00");
    EXPECT_FALSE(rows.EnterAmount("40.00"));  // the same amount: nothing to rebuild
    // Honey's share of 2 at $15.00 fits once; Beans' once; nothing is left for more.
    EXPECT_EQ(Rows(rows), (std::vector<std::string>{"Salt|10|$2.50|$2.50", "Oats|6|$1.80|$4.30",
                                                    "Wheat|15|$15.00|$19.30", "Water|6|$0.00|$19.30",
                                                    "Honey|1|$15.00|$34.30", "Beans, Pinto|1|$3.00|$37.30"}));
    EXPECT_EQ(rows.GetSummaryText(), "6 items for $37.30 of $40.00; $2.70 left.");

    ASSERT_TRUE(rows.SortBy(1));
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Vendor, Aisle, Item");
    EXPECT_EQ(Rows(rows), (std::vector<std::string>{"Salt|10|$2.50|$2.50", "Honey|1|$15.00|$17.50",
                                                    "Oats|6|$1.80|$19.30", "Water|6|$0.00|$19.30",
                                                    "Wheat|15|$15.00|$34.30", "Beans, Pinto|1|$3.00|$37.30"}));
    ASSERT_TRUE(rows.SortBy(2));
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Aisle, Item");
    EXPECT_EQ(rows.GetCell(0, K::Item), "Salt");
    EXPECT_EQ(rows.GetCell(1, K::Item), "Honey");

    // Total is no key: a click on it keeps the order and the menu command.
    rows.OnColumnClick(K::Total);
    rows.OnColumnClick(K::Bought);
    EXPECT_EQ(rows.GetMenuSort(), 2);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Aisle, Item");
    // Equal costs (Wheat and Honey, $15.00) keep the trip order; the total follows.
    rows.OnColumnClick(K::Cost);
    EXPECT_EQ(rows.GetStatusText(), "Sorted: Cost");
    EXPECT_EQ(Rows(rows), (std::vector<std::string>{"Water|6|$0.00|$0.00", "Oats|6|$1.80|$1.80", "Salt|10|$2.50|$4.30",
                                                    "Beans, Pinto|1|$3.00|$7.30", "Wheat|15|$15.00|$22.30",
                                                    "Honey|1|$15.00|$37.30"}));
    rows.OnColumnClick(K::Cost);
    EXPECT_EQ(rows.GetCell(0, K::Item), "Wheat");
    EXPECT_EQ(rows.GetCell(0, K::Total), "$15.00");

    rows.UsePlanBudget();
    EXPECT_TRUE(rows.FollowsPlanBudget());
    EXPECT_EQ(rows.GetAmountText(), "$199.30");
}

TEST_F(ShoppingTripRowsTest, NothingAffordableListsOnlyWhatIsUnpriced)
{
    ShoppingTripRows rows(doc);
    rows.EnterAmount("abc");  // no number: nothing
    EXPECT_EQ(rows.GetBudget(), 0u);
    EXPECT_EQ(Rows(rows), (std::vector<std::string>{"Water|6|$0.00|$0.00"}));
    EXPECT_EQ(rows.GetSummaryText(), "1 items for $0.00 of $0.00; $0.00 left.");
}

TEST_F(ShoppingTripRowsTest, TickedRowsWithEditedQuantitiesMakeThePurchases)
{
    ShoppingTripRows rows(doc);
    rows.EnterAmount("40");
    const std::size_t wheat = RowOf(rows, "Wheat");
    for (const char* refused : {"0", "16", "abc", "-3", ""})
        EXPECT_FALSE(rows.SetEditedQuantity(wheat, refused)) << refused;
    EXPECT_EQ(rows.GetCell(wheat, K::Quantity), "15");
    ASSERT_TRUE(rows.SetEditedQuantity(wheat, "3"));
    EXPECT_EQ(Rows(rows)[RowOf(rows, "Wheat")], "Wheat|3|$3.00|$7.30");
    EXPECT_EQ(rows.GetSummaryText(), "6 items for $25.30 of $40.00; $14.70 left.");

    rows.SetTicked(RowOf(rows, "Salt"), true);
    rows.SetTicked(RowOf(rows, "Wheat"), true);
    rows.SetTicked(RowOf(rows, "Honey"), true);
    rows.SetTicked(RowOf(rows, "Honey"), false);
    EXPECT_EQ(rows.GetTickedCount(), 2u);
    EXPECT_EQ(rows.GetTickedCost(), 550u);
    // Ticks and edits stay with their foodstuffs whatever the order.
    ASSERT_TRUE(rows.SortBy(1));
    EXPECT_TRUE(rows.IsTicked(RowOf(rows, "Wheat")));
    EXPECT_FALSE(rows.IsTicked(RowOf(rows, "Honey")));
    EXPECT_EQ(rows.GetCell(RowOf(rows, "Wheat"), K::Quantity), "3");

    const Date bought = Date::FromYmd(2026, 12, 1);
    const auto purchases = rows.GetPurchases(bought);
    ASSERT_EQ(purchases.size(), 2u);
    // In the order shown: Salt (no vendor) before Wheat (Costco); Salt never expires.
    EXPECT_EQ(purchases[0].foodstuffId, -5);
    EXPECT_EQ(purchases[0].quantity, 10u);
    EXPECT_TRUE(purchases[0].expires.IsNull());
    EXPECT_EQ(purchases[1].foodstuffId, 101);
    EXPECT_EQ(purchases[1].quantity, 3u);
    EXPECT_EQ(purchases[1].purchased.Format(), "12/1/2026");
    EXPECT_EQ(purchases[1].expires.Format(), ExpirationAfter(bought, 24).Format());
    EXPECT_EQ(rows.GetPurchases(bought, true).size(), rows.GetRowCount());

    rows.ClearMarks();
    EXPECT_EQ(rows.GetTickedCount(), 0u);
    EXPECT_EQ(rows.GetCell(RowOf(rows, "Wheat"), K::Quantity), "15");
}

TEST_F(ShoppingTripRowsTest, EditedQuantitiesBeyondTheBudgetShowWhatIsOver)
{
    ShoppingTripRows rows(doc);
    rows.EnterAmount("40");
    ASSERT_TRUE(rows.SetEditedQuantity(RowOf(rows, "Beans, Pinto"), "50"));
    EXPECT_EQ(rows.GetSpent(), 3430u + 15000u);
    EXPECT_EQ(rows.GetSummaryText(), "6 items for $184.30 of $40.00; $144.30 over.");
    EXPECT_EQ(rows.GetExportClosingRow(), "Over: $144.30");
}

TEST_F(ShoppingTripRowsTest, RecordingTheTripRebuildsItFromThePlanAndOneUndoTakesItBack)
{
    ShoppingTripRows rows(doc);
    rows.EnterAmount("40");
    rows.SetTicked(RowOf(rows, "Salt"), true);
    rows.SetTicked(RowOf(rows, "Honey"), true);
    const std::string before = PantryFile::ToText(doc);
    doc.GetEditor().RecordPurchases(nullptr, rows.GetPurchases(Clock::Now().DatePart()), "Shopping Trip");
    EXPECT_EQ(doc.GetEditor().GetUndoName(), "Shopping Trip");
    rows.Follow(nullptr);  // a repaint only: the rows stay as they were
    EXPECT_EQ(rows.GetRowCount(), 6u);
    rows.ClearMarks();
    // Salt is complete; Honey, half held now, comes after Beans, which the money
    // freed buys more of, and no longer fits.
    EXPECT_EQ(Rows(rows), (std::vector<std::string>{"Oats|6|$1.80|$1.80", "Wheat|15|$15.00|$16.80",
                                                    "Water|6|$0.00|$16.80", "Beans, Pinto|7|$21.00|$37.80"}));
    ASSERT_TRUE(doc.GetEditor().Undo());
    EXPECT_EQ(PantryFile::ToText(doc), before);
}

TEST_F(ShoppingTripRowsTest, ExportIsTheTripAsShownWithItsBudgetAndWhatIsLeft)
{
    ShoppingTripRows rows(doc);
    rows.EnterAmount("40");
    ASSERT_TRUE(rows.SortBy(1));
    EXPECT_EQ(ExportReport::ToBytes(rows),
              ReadBytes(std::filesystem::path(TestPaths::Data()) / "reports" / "trip-40-dollars-by-vendor.txt"));
    ShoppingTripRows opened(doc);
    EXPECT_EQ(ExportReport::ToBytes(opened),
              ReadBytes(std::filesystem::path(TestPaths::Data()) / "reports" / "trip.txt"));
}

}  // namespace
