// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the stock history: buy with a price, use and throw away,
// the History export with its day bounds and the forecast as eaten, each the same
// as the window's rows over the same plan.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/CliRun.h"
#include "../support/PlanCopyTest.h"
#include "../support/TestPaths.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "reports/ExportReport.h"
#include "reports/ForecastRows.h"
#include "reports/HistoryRows.h"

using namespace provisio;

namespace {

// Grains/Wheat (id 11, 50 cents a pound, 24 months; 10 expiring 1/5/2028 and 4
// expiring 6/1/2027), Canned/Beans, Beans and Salt.
const std::string kFixture = std::string(TestPaths::Data()) + "/cli/buy-use.pvo";

class HistoryCliTest : public PlanCopyTest {
protected:
    HistoryCliTest()
        : PlanCopyTest(kFixture, "provisio-cli-history")
    {
    }
    void Succeeds(const std::vector<std::string>& args) const
    {
        const CliResult r = Run(args);
        EXPECT_EQ(r.status, 0) << r.err;
    }
};

TEST_F(HistoryCliTest, BuyUseAndThrowAwayRecordTheirEvents)
{
    const std::string today = Clock::Now().DatePart().Format();
    Succeeds({"buy", Plan(), "Wheat", "5", "--date", "2026-03-01", "--price", "$0.45"});
    // The 4 expiring first and 2 of the 10, at the unit cost: the 5 bought at 45
    // cents expire last.
    Succeeds({"use", Plan(), "Wheat", "6", "--spoiled"});
    Succeeds({"use", Plan(), "Wheat", "1"});
    const std::string saved = ReadBytes(Plan());
    EXPECT_NE(saved.find("[Item],11\r\n3/1/2026,2/29/2028,5,45\r\n1/5/2026,1/5/2028,7\r\n[Item]"), std::string::npos)
        << saved;
    const std::string history = "[History]\r\nDate,Item,Event,Qty,Cents\r\n3/1/2026,11,Bought,5,45\r\n" + today +
                                ",11,Spoiled,6,300\r\n" + today + ",11,Used,1,\r\n";
    ASSERT_GE(saved.size(), history.size());
    EXPECT_EQ(saved.substr(saved.size() - history.size()), history);

    // More than is stored: what there was is thrown away, and the tool says so.
    const CliResult r = Run({"use", Plan(), "Wheat", "100", "--spoiled"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "provisio-cli: use: only 12 of Grains/Wheat is stored; all that is stored is thrown away\n");
}

TEST_F(HistoryCliTest, AReceiptsPricesAreKeptAsThePricesPaid)
{
    WriteBytes(m_dir / "receipt.csv", "item,quantity,date,price\r\nWheat,2,3/1/2026,$1.25\r\nSalt,1,3/1/2026,\r\n");
    Succeeds({"import-purchases", Plan(), (m_dir / "receipt.csv").string()});
    const std::string saved = ReadBytes(Plan());
    EXPECT_NE(saved.find("[Item],11\r\n3/1/2026,2/29/2028,2,125\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("3/1/2026,11,Bought,2,125\r\n3/1/2026,32,Bought,1,\r\n"), std::string::npos) << saved;
}

TEST_F(HistoryCliTest, RefusesWhatItCannotReadAndLeavesThePlan)
{
    const std::string before = ReadBytes(Plan());
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"buy", Plan(), "Wheat", "1", "--price", "cheap"}, "--price must be an amount such as 12.50, not 'cheap'"},
        {{"buy", Plan(), "Wheat", "1", "--price", "-1"}, "--price must be an amount such as 12.50, not '-1'"},
        {{"export", "history", Plan(), "--from", "soon"}, "--from takes a date such as 3/7/2026"},
        {{"export", "summary", Plan(), "--to", "1/1/2026"}, "--to applies to the history report only"},
        {{"export", "history", Plan(), "--as-eaten"}, "--as-eaten applies to the forecast report only"},
    };
    for (const Case& c : cases) {
        const CliResult r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadBytes(Plan()), before);
}

TEST_F(HistoryCliTest, ExportsTheRowsTheWindowsShow)
{
    // Events relative to today, so that the forecast as eaten has something to eat.
    PlanDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(Plan()));
    const Date today = Clock::Now().DatePart();
    PlanEditor& editor = doc.GetEditor();
    editor.RecordPurchase(nullptr, 11, today.AddDays(-200), 30, today.AddDays(40), 45);
    editor.RecordPurchase(nullptr, 21, today.AddDays(-20), 3, today.AddDays(30));
    StockHistory& history = doc.GetStockHistory();
    history.Append({today.AddDays(-30), 11, StockEventKind::Used, 45, std::nullopt});
    history.Append({today.AddDays(-3), 11, StockEventKind::Spoiled, 2, 90});
    ASSERT_TRUE(doc.OnSaveDocument(Plan()));

    HistoryRows historyRows(doc);
    historyRows.SetFilter("", today.AddDays(-40), today.AddDays(-3));
    CliResult r = Run(
        {"export", "history", Plan(), "--from", today.AddDays(-40).FormatIso(), "--to", today.AddDays(-3).Format()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, ExportReport::ToBytes(historyRows));
    EXPECT_EQ(historyRows.GetRowCount(), 3u);

    ForecastRows forecast(doc);
    forecast.SetAsEaten(true);
    r = Run({"export", "forecast", Plan(), "--as-eaten"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, ExportReport::ToBytes(forecast));
    // Wheat eaten at about half a pound a day and Beans not at all: both spoil.
    EXPECT_NE(r.out.find("\tWheat\t"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\tBeans\t"), std::string::npos) << r.out;
}

}  // namespace
