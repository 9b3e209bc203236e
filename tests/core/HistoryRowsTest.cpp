// SPDX-License-Identifier: GPL-3.0-or-later
// The History report over a plan with known events, and the Spoilage Forecast at
// the daily use the history shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/TestPaths.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "reports/ExportReport.h"
#include "reports/ForecastRows.h"
#include "reports/HistoryRows.h"

using namespace provisio;

namespace {

// The pinned noon fixes "today" for the date filters, for the twelve-month window and for the date
// line of the export.
const Date kNow = Date::FromYmd(2026, 12, 16, 12, 0, 0);
const std::string kData = std::string(TestPaths::Data()) + "/pantry/";

class HistoryRowsTest : public ::testing::Test {
protected:
    // The clock is pinned before the file is opened. A failed open stops the test and shows the
    // reader's reason.
    void SetUp() override
    {
        Clock::Pin(kNow);
        std::string error;
        ASSERT_TRUE(m_doc.OnOpenDocument(kData + "history.pvo", &error)) << error;
    }
    void TearDown() override { Clock::Unpin(); }

    // Gathers the text of one column over every row, so a test can compare the whole column as one
    // vector.
    static std::vector<std::string> Column(const HistoryRows& rows, int column)
    {
        std::vector<std::string> cells;
        for (std::size_t r = 0; r < rows.GetRowCount(); ++r)
            cells.emplace_back(rows.GetCell(r, column));
        return cells;
    }

    PlanDocument m_doc;
};

TEST_F(HistoryRowsTest, ListsEveryEventNewestFirstWithItsPriceAndValue)
{
    // Rows run newest first. GetEventIndex shows that row 0 is history event 6 and row 6 is event
    // 0, so the rows reverse the order in which events were recorded. The total of $21.80 adds the
    // two purchase values, $20.00 for 50 × $0.40 and $1.80 for 4 × $0.45. "Used: 7" adds the 1 and
    // 6 of the two Used rows.
    HistoryRows rows(m_doc);
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"12/3/2026", "12/1/2026", "11/20/2026", "3/1/2026", "2/2/2026",
                                                         "1/5/2026", "1/5/2026"}));
    EXPECT_EQ(Column(rows, 1),
              (std::vector<std::string>{"Used", "Spoiled", "Used", "Bought", "Bought", "Bought", "Bought"}));
    // The foodstuff 777 is not in the catalog.
    EXPECT_EQ(Column(rows, 3),
              (std::vector<std::string>{"(deleted foodstuff)", "Milk", "Wheat", "Wheat", "Salt", "Wheat", "Wheat"}));
    // Of one day, the event recorded last comes first: 20 without a price, then 50 at $0.40.
    EXPECT_EQ(Column(rows, 4), (std::vector<std::string>{"1", "2", "6", "4", "3", "20", "50"}));
    EXPECT_EQ(Column(rows, 6), (std::vector<std::string>{"", "", "", "$0.45", "", "", "$0.40"}));
    EXPECT_EQ(Column(rows, 7), (std::vector<std::string>{"", "$5.00", "", "$1.80", "", "", "$20.00"}));
    EXPECT_EQ(rows.GetEventIndex(0), 6u);
    EXPECT_EQ(rows.GetEventIndex(6), 0u);
    EXPECT_EQ(rows.GetTotalsText(), "Spent: $21.80   Used: 7 units   Spoiled: $5.00");
}

TEST_F(HistoryRowsTest, FiltersByNameAndDaysAndTotalsWhatIsShown)
{
    struct Case {
        const char* text;
        Date from;
        Date to;
        std::vector<std::string> items;
        std::string totals;
    };
    // A default Date() leaves that side of the range open. Matching ignores case, as "WHEAT" and
    // "dairy" show. The totals count only the rows left after filtering: the Wheat rows alone
    // spent $21.80 and used 6.
    const Case cases[] = {
        {"WHEAT",
         Date(),
         Date(),
         {"Wheat", "Wheat", "Wheat", "Wheat"},
         "Spent: $21.80   Used: 6 units   Spoiled: $0.00"},
        // The aisle's name counts as well as the item's.
        {"dairy", Date(), Date(), {"Milk"}, "Spent: $0.00   Used: 0 units   Spoiled: $5.00"},
        // Both bounds are days that count.
        {"",
         Date::FromYmd(2026, 3, 1),
         Date::FromYmd(2026, 11, 20),
         {"Wheat", "Wheat"},
         "Spent: $1.80   Used: 6 units   Spoiled: $0.00"},
        {"",
         Date::FromYmd(2026, 12, 2),
         Date(),
         {"(deleted foodstuff)"},
         "Spent: $0.00   Used: 1 units   Spoiled: $0.00"},
        {"salt", Date::FromYmd(2026, 3, 1), Date(), {}, "Spent: $0.00   Used: 0 units   Spoiled: $0.00"},
    };
    for (const Case& c : cases) {
        // A fresh HistoryRows for each case keeps one case's filter out of the next.
        HistoryRows rows(m_doc);
        rows.SetFilter(c.text, c.from, c.to);
        EXPECT_EQ(Column(rows, 3), c.items) << c.text;
        EXPECT_EQ(rows.GetTotalsText(), c.totals) << c.text;
    }
}

TEST_F(HistoryRowsTest, MonthsHoldWhatWasSpentAndSpoiledInEach)
{
    HistoryRows rows(m_doc);
    // The twelve months end with the month of the date given, so kNow gives January to December
    // 2026. January's 2000 cents come from the $20.00 purchase on 1/5. The salt bought in February
    // has no price and adds nothing. Asked on 11/30/2027, the window starts at December 2026,
    // whose spoiled $5.00 is still counted.
    const std::vector<HistoryRows::Month> months = rows.GetMonths(kNow);
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front().m_year, 2026);
    EXPECT_EQ(months.front().m_month, 1);
    EXPECT_EQ(months.back().m_month, 12);
    std::vector<std::uint64_t> spent, spoiled;
    for (const auto& m : months) {
        spent.push_back(m.m_spentCents);
        spoiled.push_back(m.m_spoiledCents);
    }
    EXPECT_EQ(spent, (std::vector<std::uint64_t>{2000, 0, 180, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(spoiled, (std::vector<std::uint64_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500}));
    // A year later, only December 2026 is still among the twelve months.
    const auto later = rows.GetMonths(Date::FromYmd(2027, 11, 30));
    EXPECT_EQ(later.front().m_year, 2026);
    EXPECT_EQ(later.front().m_month, 12);
    EXPECT_EQ(later.front().m_spoiledCents, 500u);
    EXPECT_EQ(later.front().m_spentCents, 0u);
}

TEST_F(HistoryRowsTest, UndoOfADeleteBringsTheNameBack)
{
    // Foodstuff 102 is the milk of row 1. After the delete, that row shows the placeholder name.
    ASSERT_TRUE(m_doc.GetEditor().DeleteItem(102));
    HistoryRows rows(m_doc);
    EXPECT_EQ(rows.GetCell(1, 3), "(deleted foodstuff)");
    // The name is read again only after Follow(nullptr) and Refill have run on the existing rows.
    ASSERT_TRUE(m_doc.GetEditor().Undo());
    rows.Follow(nullptr);
    rows.Refill();
    EXPECT_EQ(rows.GetCell(1, 3), "Milk");
}

TEST_F(HistoryRowsTest, ExportsTitleDateHeadersAndRows)
{
    HistoryRows rows(m_doc);
    rows.SetFilter("milk", Date(), Date());
    // The export holds the title, the pinned date, the header and one line per shown row, with
    // tabs between fields and CRLF at each line end. The aisle name holds quotes, so it is wrapped
    // in quotes with each inner quote doubled. The empty Price stays an empty field.
    EXPECT_EQ(ExportReport::ToBytes(rows),
              "History\r\n12/16/2026\r\nDate\tEvent\tAisle\tItem\tQty\tUnit\tPrice\tValue\r\n"
              "12/1/2026\tSpoiled\t\"Dairy \"\"Fresh\"\"\"\tMilk\t2\tCan\t\t$5.00\r\n");
}

// ---------------------------------------------------------------- forecast as eaten

// One foodstuff eaten at one unit a day by its history (91 units in the 91 days
// before today; what was eaten today and before that window does not count) and
// one never eaten; both planned at far more than they hold.
void BuildEatenPlan(PlanDocument& doc)
{
    Market& market = doc.GetMarket();
    for (const std::int32_t id : {1, 2}) {
        auto food = std::make_unique<Foodstuff>(id);
        food->m_name = id == 1 ? "Rice" : "Beans";
        food->m_unit = "lb";
        food->m_time = Foodstuff::TIME_WEEK;
        // 700 a week for a pantry counts as one is 100 a day, so as planned each purchase is eaten
        // long before it expires.
        food->m_quantity = 700;
        food->m_group = 1007;  // one per pantry
        food->m_cost = 100;
        food->m_priority = Foodstuff::PRIORITY_SURVIVAL;
        market.AddFoodstuff(std::move(food), market.FindAisle(0));
        doc.GetPantry().GetOrCreate(id);
    }
    // DatePart drops the noon, so the events and expirations fall on whole days from today.
    const Date today = kNow.DatePart();
    doc.GetPantry().AddPurchase(1, today.AddDays(-200), 30, today.AddDays(40));
    doc.GetPantry().AddPurchase(1, today.AddDays(-200), 80, today.AddDays(100));
    doc.GetPantry().AddPurchase(2, today.AddDays(-200), 5, today.AddDays(10));
    StockHistory& history = doc.GetStockHistory();
    // Day -92 lies outside the 91-day window and day -91 inside it. The 60 on day -91 and the 31
    // on day -1 make the 91 units, and the 50 eaten today is left out.
    history.Append({today.AddDays(-92), 1, StockEventKind::Used, 100, std::nullopt});
    history.Append({today.AddDays(-91), 1, StockEventKind::Used, 60, std::nullopt});
    history.Append({today.AddDays(-1), 1, StockEventKind::Used, 31, std::nullopt});
    history.Append({today, 1, StockEventKind::Used, 50, std::nullopt});
    // The spoiled event is not counted as eating, since the 91 units come from the Used events
    // alone.
    history.Append({today.AddDays(-5), 1, StockEventKind::Spoiled, 40, 4000});
}

TEST(ForecastAsEatenTest, TakesTheDailyUseFromTheLastNinetyOneDays)
{
    Clock::Pin(kNow);
    PlanDocument doc;
    BuildEatenPlan(doc);
    ForecastRows rows(doc);
    EXPECT_EQ(rows.GetRowCount(), 0u) << "as planned, everything is eaten in time";
    // Eaten at 91 / 91 = 1 a day. Rows come earliest first, so the beans, expiring on day 10,
    // precede the rice, expiring on day 100. The 15 units that spoil, at 100 cents each, give
    // 1500.
    rows.SetAsEaten(true);
    // Rice at 1 a day: the 30 are eaten by day 30, then 70 of the 80 by day 100.
    // Beans, never eaten: all 5 spoil.
    ASSERT_EQ(rows.GetRowCount(), 2u);
    EXPECT_EQ(rows.GetCell(0, 2), "Beans");
    EXPECT_EQ(rows.GetCell(0, 5), "5");
    EXPECT_EQ(rows.GetCell(1, 2), "Rice");
    EXPECT_EQ(rows.GetCell(1, 5), "10");
    EXPECT_EQ(rows.GetTotalValue(), 1500u);
    // Going back to the planned use brings the report back to no rows.
    rows.SetAsEaten(false);
    EXPECT_EQ(rows.GetRowCount(), 0u);
    Clock::Unpin();
}

}  // namespace
