// SPDX-License-Identifier: GPL-3.0-or-later
// The History window: the events the detail form's operations record, its filter
// strip and totals, deleting a row with Undo, the chart, its export (the bytes
// provisio-cli writes), and the forecast's daily use as eaten.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "../support/CliRun.h"
#include "../support/ExportRows.h"
#include "ReportTestSupport.h"
#include "desktop/LocaleFormat.h"
#include "reports/ExportReport.h"
#include "reports/ForecastRows.h"
#include "reports/HistoryRows.h"
#include "ui/reports/ForecastView.h"
#include "ui/reports/HistoryChart.h"
#include "ui/reports/HistoryView.h"

using namespace provisio;

namespace {

// Peaches (301, $1.50 a can) bought at $1.40 ten days ago, 2 eaten and 3 thrown
// away today (the 5 expiring in 10 days go first, at the unit cost), Flour bought
// without a price.
void RecordEvents(PlanDocument& doc)
{
    const Date today = Clock::Now().DatePart();
    PlanEditor& editor = doc.GetEditor();
    ASSERT_TRUE(editor.RecordPurchase(nullptr, 301, today.AddDays(-10), 6, today.AddDays(300), 140));
    ASSERT_TRUE(editor.RecordPurchase(nullptr, 501, today.AddDays(-3), 10, Date::Null()));
    ASSERT_EQ(editor.RecordUsage(nullptr, 301, 2), 0u);
    ASSERT_EQ(editor.RecordSpoiled(nullptr, 301, 3), 0u);
}

}  // namespace

TEST_F(ReportWindowTest, HistoryListsFiltersTotalsAndDeletesRows)
{
    PlanDocument& doc = NewPlan();
    RecordEvents(doc);
    ReportSubWindow& frame = OpenReport(ReportWindowKind::History);
    auto* pView = qobject_cast<HistoryView*>(frame.GetView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Provisio1: History"));
    EXPECT_EQ(Commands().viewHistory->text(), QStringLiteral("&History"));
    EXPECT_EQ(Commands().viewHistory->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    const QString today = LocaleFormat::DateText(Clock::Now());
    const QString tenAgo = LocaleFormat::DateText(Clock::Now().AddDays(-10));
    const QString threeAgo = LocaleFormat::DateText(Clock::Now().AddDays(-3));
    EXPECT_EQ(
        Rows(*pView),
        (QStringList{today + "|Spoiled|Canned|Peaches|3|can||$4.50", today + "|Used|Canned|Peaches|2|can||",
                     threeAgo + "|Bought|Baking|Flour|10|lb||", tenAgo + "|Bought|Canned|Peaches|6|can|$1.40|$8.40"}));
    EXPECT_EQ(pView->GetTotalsLabel()->text(), QStringLiteral("Spent: $8.40   Used: 2 units   Spoiled: $4.50"));

    pView->GetFilterBox()->setText(QStringLiteral("bak"));
    EXPECT_EQ(Column(*pView, 3), QStringList{QStringLiteral("Flour")});
    EXPECT_EQ(pView->GetTotalsLabel()->text(), QStringLiteral("Spent: $0.00   Used: 0 units   Spoiled: $0.00"));
    pView->GetFilterBox()->clear();
    pView->GetFromBox()->setText(threeAgo);
    pView->ApplyFilter();
    EXPECT_EQ(Column(*pView, 3), (QStringList{"Peaches", "Peaches", "Flour"}));
    pView->GetFromBox()->clear();
    pView->ApplyFilter();

    // Delete Row takes the selected event; Undo brings it back.
    pView->GetList()->setCurrentIndex(pView->GetList()->model()->index(1, 0));
    QTest::mouseClick(pView->GetDeleteButton(), Qt::LeftButton);
    EXPECT_EQ(Column(*pView, 1), (QStringList{"Spoiled", "Bought", "Bought"}));
    EXPECT_EQ(doc.GetPantry().Find(301)->GetTotalQuantity(), 6u) << "the stock stays as it is";
    ASSERT_TRUE(doc.GetEditor().Undo());
    EXPECT_EQ(Column(*pView, 1), (QStringList{"Spoiled", "Used", "Bought", "Bought"}));

    // The chart's last month holds this month's spoiled value.
    const std::vector<HistoryRows::Month>& months = pView->GetChart()->GetMonths();
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.back().m_spoiledCents, 450u);
    pView->resize(900, 600);
    EXPECT_TRUE(pView->grab().save(QDir::temp().filePath(QStringLiteral("provisio-history-window.png"))));
}

TEST_F(ReportWindowTest, HistoryExportIsWhatTheCommandLineWrites)
{
    PlanDocument& doc = NewPlan();
    RecordEvents(doc);
    auto& view = static_cast<HistoryView&>(*OpenReport(ReportWindowKind::History).GetView());
    const QString dir = QDir::temp().filePath(QStringLiteral("provisio-history-export"));
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString plan = dir + QStringLiteral("/plan.pvo");
    ASSERT_TRUE(doc.OnSaveDocument(plan.toStdString()));
    ASSERT_TRUE(view.ExportTo(dir + QStringLiteral("/History.txt")));
    const CliResult r = RunCli({"export", "history", plan.toStdString()}, dir.toStdString(), dir.toStdString());
    ASSERT_EQ(r.status, 0) << r.err;
    // Row 1 is the day of the export: the window's clock is the test's, the command line's today.
    EXPECT_EQ(WithoutDateRow(ReadFile(dir + QStringLiteral("/History.txt")).toStdString()), WithoutDateRow(r.out));
    ASSERT_TRUE(view.ExportTo(dir + QStringLiteral("/History.png")));
    EXPECT_TRUE(ReadFile(dir + QStringLiteral("/History.png")).startsWith("\x89PNG"));
    ASSERT_TRUE(view.ExportTo(dir + QStringLiteral("/History.svg")));
    EXPECT_TRUE(ReadFile(dir + QStringLiteral("/History.svg")).contains("<svg"));
    QDir(dir).removeRecursively();
}

TEST_F(ReportWindowTest, ForecastAsEatenFollowsTheChoice)
{
    PlanDocument& doc = NewPlan();
    // Peaches eaten at 91 cans in the last 91 days: the 5 expiring in 10 days are
    // eaten in time, the rest of the plan eaten not at all.
    doc.GetStockHistory().Append({Clock::Now().DatePart().AddDays(-30), 301, StockEventKind::Used, 91, std::nullopt});
    auto& view = static_cast<ForecastView&>(*OpenReport(ReportWindowKind::Forecast).GetView());
    const QStringList planned = Rows(view);
    view.GetDailyUseChoice()->setCurrentIndex(1);
    ForecastRows eaten(doc);
    eaten.SetAsEaten(true);
    QStringList expected;
    for (std::size_t r = 0; r < eaten.GetRowCount(); ++r)
        expected.append(QString::fromStdString(std::string(eaten.GetCell(r, 2))));
    EXPECT_EQ(Column(view, 2), expected);
    EXPECT_FALSE(expected.contains(QStringLiteral("Peaches")));
    EXPECT_TRUE(expected.contains(QStringLiteral("Beans")));
    view.GetDailyUseChoice()->setCurrentIndex(0);
    EXPECT_EQ(Rows(view), planned);
}
