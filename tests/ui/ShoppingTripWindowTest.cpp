// SPDX-License-Identifier: GPL-3.0-or-later
// The Shopping Trip window: its budget box and "Plan's Budget", the orders and the
// running total, recording the ticked rows as one step, its export against
// provisio-cli's and its printout.

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "../support/CliRun.h"
#include "../support/ExportRows.h"
#include "ReportTestSupport.h"
#include "desktop/AppTranslations.h"
#include "document/PantryFile.h"
#include "reports/ExportReport.h"
#include "reports/ShoppingTripRows.h"
#include "ui/CatalogTree.h"
#include "ui/PantryWindow.h"
#include "ui/reports/ShoppingTripView.h"

using namespace provisio;

namespace {

// The text is set between a focus-in and a focus-out, so whatever the field does when it loses
// focus runs as it would after typing; the tests then read "100" back as "$100.00".
void TypeAmount(ShoppingTripView& view, const QString& strAmount)
{
    FocusIn(view.GetAmountField());
    view.GetAmountField()->setText(strAmount);
    FocusOut(view.GetAmountField());
}

// The row of the list showing that item.
int RowOf(const ReportView& view, const QString& strItem)
{
    // Scans the rows in the model's current order and returns the first whose Item cell matches
    // exactly; the row number therefore changes with the sort and after rows drop out.
    const QAbstractItemModel* pModel = view.GetList()->model();
    for (int r = 0; r < pModel->rowCount(); ++r)
        if (pModel->index(r, ShoppingTripRows::Item).data().toString() == strItem)
            return r;
    // ADD_FAILURE lets the test carry on, so a missing item fails the test and the caller still
    // gets -1.
    ADD_FAILURE() << strItem.toStdString() << " is not listed";
    return -1;
}

}  // namespace

// The test plan has no purchase interval set, so one interval is left and the plan's
// budget is everything lacking: $850.50. Trip order: Salt (nothing held), Peaches (5 of
// 12), Flour (Standard), Honey (Luxury).
TEST_F(ReportWindowTest, ShoppingTripBudgetOrdersAndRunningTotal)
{
    PlanDocument& doc = NewPlan();
    // Ctrl+J in the pantry window opens it.
    PantryWindow* pPantry = m_main->GetActivePantryFrame();
    ASSERT_NE(pPantry, nullptr);
    // The key goes to whatever holds the focus, so the catalog tree takes it first: Ctrl+J has to
    // work from inside the pantry window.
    pPantry->GetCatalogTree()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
    // The dynamic_cast gives null if the key opened nothing or a window of another type, and the
    // ASSERT stops there.
    auto* pFrame = dynamic_cast<ReportSubWindow*>(doc.GetReportWindow(ReportWindowKind::ShoppingTrip));
    ASSERT_NE(pFrame, nullptr);
    auto* pView = qobject_cast<ShoppingTripView*>(pFrame->GetView());
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pFrame->windowTitle().endsWith(QStringLiteral(": Shopping Trip")))
        << pFrame->windowTitle().toStdString();
    // The View menu's entry is shown checked while this report window is open.
    EXPECT_TRUE(Action(&MainWindow::Commands::viewShoppingTrip).isChecked());
    // The field starts at the plan's budget, which equals the last running total below.
    EXPECT_EQ(pView->GetAmountField()->text(), QStringLiteral("$850.50"));
    // Cells are joined with "|", and the first is the empty Bought cell. Running total: 0 + 10.50
    // = 10.50, + 90.00 = 100.50, + 750.00 = 850.50.
    EXPECT_EQ(Rows(*pView), QStringList({"|Baking|Salt|4|lb|$0.00|$0.00||Survival",
                                         "|Canned|Peaches|7|can|$10.50|$10.50|Costco|Survival",
                                         "|Baking|Flour|30|lb|$90.00|$100.50|Walmart|Standard",
                                         "|Baking|Honey|5|lb|$750.00|$850.50|Costco|Luxury"}));
    EXPECT_EQ(pView->GetSummaryLabel()->text(), QStringLiteral("4 items for $850.50 of $850.50; $0.00 left."));
    EXPECT_EQ(SortIndicator(), QStringLiteral("Sorted: Trip Order"));
    EXPECT_EQ(CheckedSortItems(), QStringList{QStringLiteral("by Trip Order")});

    // $100.00: Flour's share fits 29 times after Peaches; nothing is left for Honey.
    TypeAmount(*pView, QStringLiteral("100"));
    EXPECT_EQ(pView->GetAmountField()->text(), QStringLiteral("$100.00"));
    // Worked: $100.00 - $10.50 = $89.50 is left after Peaches. Flour costs $3.00 a lb (90/30), so
    // 29 lb ($87.00) fit and the total runs to $97.50. Honey at $150.00 a lb cannot come out of
    // the $2.50 left, so its row is gone.
    EXPECT_EQ(Column(*pView, ShoppingTripRows::Quantity), QStringList({"4", "7", "29"}));
    EXPECT_EQ(Column(*pView, ShoppingTripRows::Total), QStringList({"$0.00", "$10.50", "$97.50"}));
    EXPECT_EQ(pView->GetSummaryLabel()->text(), QStringLiteral("3 items for $97.50 of $100.00; $2.50 left."));

    // The button puts the plan's budget back, and with it every row at its full quantity.
    QTest::mouseClick(pView->GetPlanBudgetButton(), Qt::LeftButton);
    EXPECT_EQ(pView->GetAmountField()->text(), QStringLiteral("$850.50"));
    EXPECT_EQ(Column(*pView, ShoppingTripRows::Quantity), QStringList({"4", "7", "30", "5"}));

    // Vendor (none first), then Aisle: the total follows the order shown.
    pView->SortBy(1);
    EXPECT_EQ(SortIndicator(), QStringLiteral("Sorted: Vendor, Aisle, Item"));
    EXPECT_EQ(Column(*pView, ShoppingTripRows::Item), QStringList({"Salt", "Honey", "Peaches", "Flour"}));
    // The totals are summed in the order shown: 0, then +750.00, then +10.50, then +90.00.
    EXPECT_EQ(Column(*pView, ShoppingTripRows::Total), QStringList({"$0.00", "$750.00", "$760.50", "$850.50"}));
    // Total is no key: its header leaves the order alone.
    ClickHeader(*pView, ShoppingTripRows::Total);
    EXPECT_EQ(SortIndicator(), QStringLiteral("Sorted: Vendor, Aisle, Item"));
    // Sorting by the Cost header gives 0, 10.50, 90.00, 750.00. No sort-menu entry matches a
    // header sort, so none stays checked.
    ClickHeader(*pView, ShoppingTripRows::Cost);
    EXPECT_EQ(SortIndicator(), QStringLiteral("Sorted: Cost"));
    EXPECT_EQ(CheckedSortItems(), QStringList());
    EXPECT_EQ(Column(*pView, ShoppingTripRows::Total), QStringList({"$0.00", "$10.50", "$100.50", "$850.50"}));
}

TEST_F(ReportWindowTest, ShoppingTripRecordsTheTickedRowsAsOneStep)
{
    PlanDocument& doc = NewPlan();
    auto* pView = qobject_cast<ShoppingTripView*>(OpenReport(ReportWindowKind::ShoppingTrip).GetView());
    ASSERT_NE(pView, nullptr);
    // At $100.00 the list holds only Salt, Peaches and Flour, as in the first test.
    TypeAmount(*pView, QStringLiteral("100"));
    QAbstractItemModel* pModel = pView->GetList()->model();

    // Nothing ticked: Enter in the list says so and records nothing.
    pView->GetList()->setFocus();
    // With no row ticked, Enter gives one error prompt and opens no dialog.
    QTest::keyClick(pView->GetList(), Qt::Key_Return);
    EXPECT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_prompts.m_modalTitles.isEmpty());
    m_prompts.m_errors.clear();

    EXPECT_TRUE(pModel->flags(pModel->index(0, ShoppingTripRows::Bought)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(pModel->flags(pModel->index(0, ShoppingTripRows::Quantity)) & Qt::ItemIsEditable);
    EXPECT_FALSE(pModel->flags(pModel->index(0, ShoppingTripRows::Cost)) & Qt::ItemIsEditable);
    for (const char* item : {"Peaches", "Flour"})
        pModel->setData(pModel->index(RowOf(*pView, item), ShoppingTripRows::Bought), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(pModel->index(RowOf(*pView, "Flour"), ShoppingTripRows::Bought).data(Qt::CheckStateRole).toInt(),
              Qt::Checked);
    EXPECT_EQ(pModel->index(RowOf(*pView, "Salt"), ShoppingTripRows::Bought).data(Qt::CheckStateRole).toInt(),
              Qt::Unchecked);
    // A quantity beyond what is lacking is refused; 10 is taken.
    pModel->setData(pModel->index(RowOf(*pView, "Flour"), ShoppingTripRows::Quantity), QStringLiteral("31"));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_prompts.m_errors, QStringList{QStringLiteral("Enter a whole number from 1 to 30.")});
    EXPECT_EQ(Column(*pView, ShoppingTripRows::Quantity), QStringList({"4", "7", "29"}));
    // 10 lb cost 10 × $3.00 = $30.00, and Peaches' $10.50 brings the running total to $40.50.
    pModel->setData(pModel->index(RowOf(*pView, "Flour"), ShoppingTripRows::Quantity), QStringLiteral("10"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(*pView)[RowOf(*pView, "Flour")],
              QStringLiteral("|Baking|Flour|10|lb|$30.00|$40.50|Walmart|Standard"));

    // Snapshots the whole plan as text, so that undo can be checked byte for byte.
    const std::string before = PantryFile::ToText(doc);
    m_prompts.m_modalResult = QDialog::Accepted;
    QTest::mouseClick(pView->GetRecordButton(), Qt::LeftButton);
    EXPECT_EQ(m_prompts.m_modalTitles, QStringList{QStringLiteral("Record Purchases")});
    // Peaches is complete now, Flour lacks 20 more: the same $100.00 buys all of them.
    EXPECT_EQ(Rows(*pView), QStringList({"|Baking|Salt|4|lb|$0.00|$0.00||Survival",
                                         "|Baking|Flour|20|lb|$60.00|$60.00|Walmart|Standard"}));
    // 301 is Peaches (5 + 7 = 12) and 501 is Flour (20 + 10 = 30). Flour now lacks 20, which costs
    // $60.00 and fits in $100.00.
    EXPECT_EQ(doc.GetPantry().Find(301)->GetTotalQuantity(), 12u);
    EXPECT_EQ(doc.GetPantry().Find(501)->GetTotalQuantity(), 30u);
    // Both ticked rows go into the undo list as a single step named after the window.
    EXPECT_EQ(MenuEntryText(Action(&MainWindow::Commands::undo)), QStringLiteral("&Undo Shopping Trip\tCtrl+Z"));

    // Undo restores the plan text exactly, and the list goes back to its quantities with the ticks
    // cleared (row 1 is Peaches).
    Action(&MainWindow::Commands::undo).trigger();
    EXPECT_EQ(PantryFile::ToText(doc), before);
    EXPECT_EQ(Column(*pView, ShoppingTripRows::Quantity), QStringList({"4", "7", "29"}));
    EXPECT_EQ(pModel->index(1, ShoppingTripRows::Bought).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(ReportWindowTest, ShoppingTripExportIsTheCommandLineToolsAndPrintsWithTheBudgetLine)
{
    PlanDocument& doc = NewPlan();
    const std::string strPlan = m_dir.filePath(QStringLiteral("trip.pvo")).toStdString();
    std::string strError;
    // The plan is saved first, so the command-line tool can read the same plan from disk.
    ASSERT_TRUE(doc.OnSaveDocument(strPlan, &strError)) << strError;
    auto* pView = qobject_cast<ShoppingTripView*>(OpenReport(ReportWindowKind::ShoppingTrip).GetView());
    ASSERT_NE(pView, nullptr);
    TypeAmount(*pView, QStringLiteral("100"));
    pView->SortBy(1);

    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("Shopping Trip.txt"));
    Commands().exportReport->trigger();
    EXPECT_EQ(m_prompts.m_proposed, QStringList{QStringLiteral("Shopping Trip.txt")});
    const std::string window = ReadFile(m_prompts.m_saveName).toStdString();
    EXPECT_EQ(window.substr(0, window.find("\r\n")), "Shopping Trip");
    // The file uses CRLF line ends, and it records the sort and the budget ahead of the column
    // header.
    EXPECT_NE(window.find("\r\nSorted: Vendor, Aisle, Item\r\nBudget: $100.00\r\n"
                          "Aisle\tItem\tQty\tUnit\tCost\tTotal\tVendor\tPriority\r\n"),
              std::string::npos)
        << window;
    EXPECT_TRUE(window.ends_with("\r\nLeft: $2.50\r\n")) << window;
    // This runs only when TestPaths::Cli() names a program. With the same budget and sort index
    // the tool's output must equal the window's file, apart from what WithoutDateRow strips from
    // both.
    if (*TestPaths::Cli() != '\0') {
        const CliResult cli = RunCli({"export", "trip", strPlan, "--budget", "100", "--sort-menu", "1"},
                                     m_dir.path().toStdString(), m_dir.path().toStdString());
        EXPECT_EQ(cli.status, 0) << cli.err;
        EXPECT_EQ(WithoutDateRow(cli.out), WithoutDateRow(window));
    }

    const QString strPdf = m_dir.filePath(QStringLiteral("trip.pdf"));
    // One is expected back for this three-row list.
    EXPECT_EQ(pView->PrintToPdf(strPdf), 1);
    const QString strText = PdfText(strPdf);
    // A null result from PdfText skips the text checks.
    if (!strText.isNull()) {
        EXPECT_TRUE(strText.contains(QStringLiteral("Shopping Trip"))) << strText.toStdString();
        // The printout carries the same summary line the window shows.
        EXPECT_TRUE(strText.contains(QStringLiteral("3 items for $97.50 of $100.00; $2.50 left.")))
            << strText.toStdString();
        EXPECT_TRUE(strText.contains(QStringLiteral("Page 1"))) << strText.toStdString();
    }
}

namespace {

class ShoppingTripSpanishTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        // Spanish is installed before the base SetUp builds the main window, so the window picks
        // up its texts in Spanish.
        ASSERT_TRUE(AppTranslations::Install(QLocale(QLocale::Spanish, QLocale::Spain)));
        ReportWindowTest::SetUp();
    }
    void TearDown() override
    {
        ReportWindowTest::TearDown();
        // English is put back after the base TearDown, so later tests in the same process do not
        // run in Spanish.
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

}  // namespace

TEST_F(ShoppingTripSpanishTest, SpeaksSpanishAndExportsInEnglish)
{
    NewPlan();
    ReportSubWindow& frame = OpenReport(ReportWindowKind::ShoppingTrip);
    auto* pView = qobject_cast<ShoppingTripView*>(frame.GetView());
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(frame.windowTitle().endsWith(QStringLiteral(": Viaje de compras")))
        << frame.windowTitle().toStdString();
    const QAbstractItemModel* pModel = pView->GetList()->model();
    EXPECT_EQ(pModel->headerData(ShoppingTripRows::Bought, Qt::Horizontal).toString(), QStringLiteral("Comprado"));
    EXPECT_EQ(pModel->headerData(ShoppingTripRows::Total, Qt::Horizontal).toString(), QStringLiteral("Acumulado"));
    EXPECT_EQ(pView->GetPlanBudgetButton()->text(), QStringLiteral("Presupuesto del plan"));
    EXPECT_EQ(pView->GetRecordButton()->text(), QStringLiteral("Registrar compras\u2026"));
    EXPECT_EQ(pView->GetSummaryLabel()->text(),
              QStringLiteral("4 art\u00EDculos por $850.50 de $850.50; quedan $0.00."));
    EXPECT_EQ(SortIndicator(), QStringLiteral("Orden: Viaje"));
    // The export bytes still begin with the English title and a CR, whatever language the window
    // speaks: 13 letters plus "\r" make the 14 bytes compared.
    EXPECT_EQ(ExportReport::ToBytes(pView->GetRows()).substr(0, 14), "Shopping Trip\r");
}
