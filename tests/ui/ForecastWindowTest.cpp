// SPDX-License-Identifier: GPL-3.0-or-later
// The Spoilage Forecast window: opening it, its line above the list, following an
// edit, the double-click, printing to PDF, and its export, which must be the very
// bytes provisio-cli writes for the same plan.

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include "../support/CliRun.h"
#include "ReportTestSupport.h"
#include "reports/ExportReport.h"
#include "reports/ForecastRows.h"
#include "ui/reports/ForecastView.h"

using namespace provisio;

namespace {

// The test plan's goal has no weeks (its Setup was not confirmed), so nothing is
// eaten: every purchase that expires spoils whole. Expiration|Aisle|Item|Unit|Qty|
// Spoils|Value|Purchased|Life.
const QStringList kRows = {
    "12/9/2026|Baking|Flour|lb|20|20|$60.00|2/19/2026|",
    "12/26/2026|Canned|Peaches|can|5|5|$7.50|9/7/2026|2 Y",
    "1/25/2027|Canned|Beans|can|12|12|$48.00|10/27/2026|18 M",
};

}  // namespace

TEST_F(ReportWindowTest, ForecastOpensAfterRotationWithItsLineAndFixedOrder)
{
    // A new plan has a goal of 0 weeks, which kRows depends on: nothing is eaten, so everything
    // that expires spoils in full.
    PlanDocument& doc = NewPlan();
    EXPECT_EQ(doc.GetGoal().m_weeks, 0);
    QMenu* pView = m_main->findChild<QMenu*>(QStringLiteral("menuView"));
    ASSERT_NE(pView, nullptr);
    const QList<QAction*> items = pView->actions();
    // indexOf gives -1 when the action is missing, and the assertions that follow make sure both
    // that index and the next one are valid before items is indexed.
    const int nRotation = static_cast<int>(items.indexOf(&*Commands().viewRotation));
    ASSERT_GE(nRotation, 0);
    ASSERT_GT(items.size(), nRotation + 1);
    EXPECT_EQ(items[nRotation + 1], &*Commands().viewForecast);
    EXPECT_EQ(Commands().viewForecast->text(), QStringLiteral("Spoilage &Forecast"));

    ReportSubWindow& frame = OpenReport(ReportWindowKind::Forecast);
    auto* pView2 = qobject_cast<ForecastView*>(frame.GetView());
    ASSERT_NE(pView2, nullptr);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Provisio1: Spoilage Forecast"));
    EXPECT_TRUE(Commands().viewForecast->isChecked());
    EXPECT_EQ(Rows(*pView2), kRows);
    // The headline adds up the Value column: $60.00 + $7.50 + $48.00 = $115.50.
    EXPECT_EQ(pView2->GetHeadline()->text(),
              QStringLiteral("If you lived on your storage from today, eating what expires first, this would spoil: "
                             "$115.50"));
    // No Sort menu, no clickable headers, no "Sorted: " text.
    EXPECT_EQ(CheckedSortItems(), QStringList{QStringLiteral("(plain)")});
    EXPECT_FALSE(pView2->GetList()->horizontalHeader()->sectionsClickable());
    EXPECT_EQ(SortIndicator(), QString());

    // The View command closes it again; one window per plan.
    Commands().viewForecast->trigger();
    EXPECT_EQ(doc.GetReportWindow(ReportWindowKind::Forecast), nullptr);
    EXPECT_FALSE(Commands().viewForecast->isChecked());
}

TEST_F(ReportWindowTest, ForecastFollowsAPurchaseRecordedAndShowsTheFoodstuffOnDoubleClick)
{
    PlanDocument& doc = NewPlan();
    PantryWindow* pPantry = m_main->GetActivePantryFrame();
    ASSERT_NE(pPantry, nullptr);
    auto& view = static_cast<ForecastView&>(*OpenReport(ReportWindowKind::Forecast).GetView());
    // Salt that expired yesterday: a row at the top, and the line follows.
    doc.GetPantry().AddPurchase(503, Clock::Now().AddDays(-400), 3, Clock::Now().AddDays(-1));
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 503);
    QStringList expected = kRows;
    expected.insert(1, QStringLiteral("12/15/2026|Baking|Salt|lb|3|3|$0.00|11/11/2025|5 Y"));
    EXPECT_EQ(Rows(view), expected);
    EXPECT_TRUE(view.GetHeadline()->text().endsWith(QStringLiteral("this would spoil: $115.50")));
    // Flour of 14 days: 20 more lb, $60 more.
    doc.GetPantry().AddPurchase(501, Clock::Now(), 20, Clock::Now().AddDays(14));
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 501);
    EXPECT_TRUE(view.GetHeadline()->text().endsWith(QStringLiteral("$175.50")))
        << view.GetHeadline()->text().toStdString();

    QTableView* pList = view.GetList();
    // Column 2 is Item. The double-click activates the pantry window and selects that foodstuff in
    // its tree.
    const QRect cell = pList->visualRect(pList->model()->index(2, 2));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(m_main->GetMdiArea()->activeSubWindow(), pPantry);
    ASSERT_TRUE(pPantry->GetCatalogTree()->currentIndex().isValid());
    EXPECT_EQ(pPantry->GetCatalogTree()->currentIndex().data().toString(), QStringLiteral("Peaches"));
}

TEST_F(ReportWindowTest, ForecastPrintsToPdf)
{
    NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::Forecast).GetView();
    const QString strPdf = m_dir.filePath(QStringLiteral("forecast.pdf"));
    // pdftotext is needed to read back the PDF, and simplified() collapses whitespace, so the
    // table cells are compared as words separated by single spaces.
    EXPECT_EQ(view.PrintToPdf(strPdf), 1);
    const QString strText = PdfText(strPdf);
    ASSERT_FALSE(strText.isNull()) << "pdftotext is missing: install poppler-utils";
    const QString strFlat = strText.simplified();
    EXPECT_TRUE(strFlat.contains(QStringLiteral("Spoilage Forecast"))) << strText.toStdString();
    EXPECT_TRUE(strFlat.contains(QStringLiteral("Provisio1"))) << strText.toStdString();
    EXPECT_TRUE(strFlat.contains(QStringLiteral("Expiration Aisle Item Unit Qty Spoils Value Purchased Life")))
        << strText.toStdString();
    EXPECT_TRUE(strFlat.contains(QStringLiteral("1/25/2027 Canned Beans can 12 12 $48.00 10/27/2026 18 M")))
        << strText.toStdString();
    EXPECT_TRUE(strFlat.contains(QStringLiteral("Page 1")));
}

TEST_F(ReportWindowTest, ForecastExportsUnderItsProposedName)
{
    NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::Forecast).GetView();
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("Spoilage Forecast.txt"));
    Commands().exportReport->trigger();
    // The export proposes the window title with .txt as the file name.
    EXPECT_EQ(m_prompts.m_proposed, QStringList{QStringLiteral("Spoilage Forecast.txt")});
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());
    // The export lines end in CRLF: title, date, total, a tab-separated header, then the rows.
    QByteArray expected =
        "Spoilage Forecast\r\n12/16/2026\r\nWould spoil: $115.50\r\n"
        "Expiration\tAisle\tItem\tUnit\tQty\tSpoils\tValue\tPurchased\tLife\r\n";
    // strRow is a copy because replace() changes the string in place.
    for (QString strRow : kRows)
        expected += strRow.replace(QLatin1Char('|'), QLatin1Char('\t')).toUtf8() + "\r\n";
    EXPECT_EQ(ReadFile(m_prompts.m_saveName), expected);
    // The file must also match the shared ExportReport serialization of the view's rows, byte for
    // byte.
    EXPECT_EQ(ReadFile(m_prompts.m_saveName).toStdString(), ExportReport::ToBytes(view.GetRows()));
}

// The tool reads the real clock; so does the window here, and both exports are made
// within the same second.
TEST_F(ReportWindowTest, ForecastAndProgressExportsAreTheToolsBytes)
{
    // The CLI runs in another process and reads the real clock, so the window has to use the real
    // clock too for the dates to match.
    Clock::Unpin();
    PlanDocument& doc = NewPlan();
    // A goal of 52 weeks: some of each purchase is eaten, the rest depends on today.
    doc.GetGoal().m_weeks = 52;
    doc.UpdateAllViews(nullptr, HintType::DocumentChanged);
    const QString strPlan = m_dir.filePath(QStringLiteral("plan.pvo"));
    std::string strError;
    // The plan is saved to a file because the CLI reads only from disk.
    ASSERT_TRUE(doc.OnSaveDocument(strPlan.toStdString(), &strError)) << strError;

    for (const auto& [kind, report] :
         {std::pair{ReportWindowKind::Forecast, "forecast"}, std::pair{ReportWindowKind::Progress, "progress"}}) {
        SCOPED_TRACE(report);
        OpenReport(kind);
        const QString strWindow = m_dir.filePath(QStringLiteral("%1-window.txt").arg(QLatin1String(report)));
        m_prompts.m_saveName = strWindow;
        Commands().exportReport->trigger();
        const std::filesystem::path dir(m_dir.path().toStdString());
        const CliResult r = RunCli({"export", report, strPlan.toStdString()}, dir, dir);
        ASSERT_EQ(r.status, 0) << r.err;
        // The window's export must equal the tool's standard output exactly, and the size check
        // rules out two empty outputs agreeing.
        EXPECT_EQ(ReadFile(strWindow).toStdString(), r.out);
        EXPECT_GT(r.out.size(), 60u);
    }
}

TEST_F(ReportWindowTest, CtrlFAndCtrlGOpenTheForecastAndTheProgressFromThePantryWindow)
{
    PlanDocument& doc = NewPlan();
    PantryWindow* pPantry = m_main->GetActivePantryFrame();
    ASSERT_NE(pPantry, nullptr);
    pPantry->GetCatalogTree()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_NE(doc.GetReportWindow(ReportWindowKind::Forecast), nullptr);
    // Opening the forecast activates its own window, so the pantry window and its tree must get
    // the focus again before Ctrl+G.
    m_main->GetMdiArea()->setActiveSubWindow(pPantry);
    pPantry->GetCatalogTree()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_NE(doc.GetReportWindow(ReportWindowKind::Progress), nullptr);
}
