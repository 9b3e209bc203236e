// SPDX-License-Identifier: GPL-3.0-or-later
// The input strips of the Shopping List (amount, "Show Everything Lacking") and of
// the Rotation (number of coming months).

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include "ReportTestSupport.h"
#include "reports/RotationRows.h"
#include "ui/reports/RotationView.h"
#include "ui/reports/ShoppingListView.h"

using namespace provisio;

namespace {

// The list sits in the strip's shadow from y = 30 down, over the full width.
void ExpectListBelowStrip(const ReportView& view)
{
    EXPECT_EQ(view.GetList()->geometry(),
              QRect(0, ReportView::kStripHeight, view.width(), view.height() - ReportView::kStripHeight));
}

}  // namespace

TEST_F(ReportWindowTest, ShoppingListAmountAndShowEverythingLacking)
{
    NewPlan();
    auto* pView = qobject_cast<ShoppingListView*>(OpenReport(ReportWindowKind::ShoppingList).GetView());
    ASSERT_NE(pView, nullptr);
    QLineEdit* pAmount = pView->GetAmountField();
    QCheckBox* pShowAll = pView->GetShowAllBox();
    ExpectListBelowStrip(*pView);

    // As it opens: everything lacking, the amount shown but not editable.
    EXPECT_EQ(pAmount->text(), QStringLiteral("$100.00"));
    EXPECT_FALSE(pAmount->isEnabled());
    EXPECT_TRUE(pShowAll->isChecked());
    EXPECT_EQ(pShowAll->text(), QStringLiteral("Show Everything Lacking"));
    EXPECT_EQ(Rows(*pView), QStringList({
                                "Baking|Flour|30|lb|30|$90.00|Walmart|Standard",
                                "Baking|Honey|5|lb|5|$750.00|Costco|Luxury",
                                "Baking|Salt|4|lb|4|$0.00||Survival",
                                "Canned|Peaches|7|can|7|$10.50|Costco|Survival",
                            }));

    // Unchecked: what $100.00 buys, each foodstuff judged by itself; a unit of Honey
    // costs more than that.
    QTest::mouseClick(pShowAll, Qt::LeftButton);
    EXPECT_FALSE(pShowAll->isChecked());
    EXPECT_TRUE(pAmount->isEnabled());
    EXPECT_EQ(Rows(*pView), QStringList({
                                "Baking|Flour|30|lb|30|$90.00|Walmart|Standard",
                                "Baking|Salt|4|lb|4|$0.00||Survival",
                                "Canned|Peaches|7|can|7|$10.50|Costco|Survival",
                            }));

    const struct {
        const char* typed;   // keys typed after the field gains the focus; "" types nothing
        const char* pasted;  // text put in the field instead, as a paste would
        const char* shown;   // the field after it loses the focus
        bool rebuilt;
        QStringList qtyAndCost;  // Item:Qty:Cost of every row
    } entries[] = {
        // Letters and signs cannot be typed; the amount is taken when the field is left.
        {"2a5.0-", nullptr, "$25.00", true, {"Flour:8:$24.00", "Salt:4:$0.00", "Peaches:7:$10.50"}},
        // Leaving the field without a change only puts the dollar sign back.
        {"", nullptr, "$25.00", false, {"Flour:8:$24.00", "Salt:4:$0.00", "Peaches:7:$10.50"}},
        // Cents are rounded to the nearest one.
        {nullptr, "4.999", "$5.00", true, {"Flour:1:$3.00", "Salt:4:$0.00", "Peaches:3:$4.50"}},
        // A negative amount (pasted) counts as nothing: only free goods remain.
        {nullptr, "-20", "$0.00", true, {"Salt:4:$0.00"}},
        // Text that is not a number reads as 0 too.
        {nullptr, "ten dollars", "$0.00", false, {"Salt:4:$0.00"}},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.shown);
        FocusIn(pAmount);
        // While it is edited the amount shows without the dollar sign, all selected.
        EXPECT_EQ(pAmount->selectedText(), pAmount->text());
        EXPECT_FALSE(pAmount->text().startsWith(QLatin1Char('$')));
        if (e.typed)
            QTest::keyClicks(pAmount, QString::fromLatin1(e.typed));
        else
            pAmount->setText(QString::fromLatin1(e.pasted));
        QSignalSpy resets(pView->GetModel(), &QAbstractItemModel::modelReset);
        FocusOut(pAmount);
        EXPECT_EQ(pAmount->text(), QString::fromLatin1(e.shown));
        EXPECT_EQ(resets.count(), e.rebuilt ? 1 : 0);
        QStringList rows;
        for (int r = 0; r < pView->GetList()->model()->rowCount(); ++r)
            rows.append(Column(*pView, 1)[r] + ":" + Column(*pView, 2)[r] + ":" + Column(*pView, 5)[r]);
        EXPECT_EQ(rows, e.qtyAndCost);
    }

    // Enter takes the amount at once and keeps it in editing form.
    FocusIn(pAmount);
    QTest::keyClicks(pAmount, QStringLiteral("100"));
    QTest::keyClick(pAmount, Qt::Key_Return);
    EXPECT_EQ(pAmount->text(), QStringLiteral("100.00"));
    EXPECT_EQ(Column(*pView, 1), QStringList({"Flour", "Salt", "Peaches"}));

    // A header click puts the amount being typed back to the one in force.
    QTest::keyClicks(pAmount, QStringLiteral("999"));
    ClickHeader(*pView, 5);
    EXPECT_EQ(pAmount->text(), QStringLiteral("$100.00"));
    EXPECT_EQ(SortIndicator(), QStringLiteral("Sorted: Cost"));
    // By quantity to buy x unit cost.
    EXPECT_EQ(Column(*pView, 1), QStringList({"Salt", "Peaches", "Flour"}));

    // Checked again: everything lacking, in the order in force.
    QTest::mouseClick(pShowAll, Qt::LeftButton);
    EXPECT_FALSE(pAmount->isEnabled());
    EXPECT_EQ(Column(*pView, 1), QStringList({"Salt", "Peaches", "Flour", "Honey"}));
    EXPECT_EQ(SortIndicator(), QStringLiteral("Sorted: Cost"));
}

TEST_F(ReportWindowTest, RotationMonthsField)
{
    NewPlan();
    auto* pView = qobject_cast<RotationView*>(OpenReport(ReportWindowKind::Rotation).GetView());
    ASSERT_NE(pView, nullptr);
    QLineEdit* pMonths = pView->GetMonthsField();
    ExpectListBelowStrip(*pView);
    EXPECT_EQ(pMonths->text(), QStringLiteral("1"));
    EXPECT_EQ(Column(*pView, 2), QStringList({"Flour", "Peaches"}));

    const struct {
        const char* typed;
        const char* pasted;
        const char* shown;
        bool refused;
        QStringList items;
    } entries[] = {
        // Two months reach the Beans, 40 days ahead; letters cannot be typed.
        {"x2", nullptr, "2", false, {"Flour", "Peaches", "Beans"}},
        // Leaving the field unchanged still rebuilds the list.
        {"", nullptr, "2", false, {"Flour", "Peaches", "Beans"}},
        // Not a whole number: refused with a message, the months stay.
        {nullptr, "abc", "2", true, {"Flour", "Peaches", "Beans"}},
        {nullptr, "-3", "2", true, {"Flour", "Peaches", "Beans"}},
        {nullptr, "", "2", true, {"Flour", "Peaches", "Beans"}},
        // No months: only goods expired at least a whole day ago.
        {nullptr, "0", "0", false, {"Flour"}},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.pasted ? e.pasted : e.typed);
        m_prompts.m_errors.clear();
        FocusIn(pMonths);
        if (e.typed) {
            pMonths->selectAll();
            QTest::keyClicks(pMonths, QString::fromLatin1(e.typed));
        } else {
            pMonths->setText(QString::fromLatin1(e.pasted));
        }
        QSignalSpy resets(pView->GetModel(), &QAbstractItemModel::modelReset);
        FocusOut(pMonths);
        QCoreApplication::processEvents();
        EXPECT_EQ(resets.count(), 1);
        EXPECT_EQ(pMonths->text(), QString::fromLatin1(e.shown));
        if (e.refused) {
            EXPECT_EQ(m_prompts.m_errors,
                      QStringList{QString::fromUtf8(RotationRows::GetMonthsInvalidMessage().data())});
        } else {
            EXPECT_TRUE(m_prompts.m_errors.isEmpty());
        }
        EXPECT_EQ(Column(*pView, 2), e.items);
    }

    // Enter takes the number at once.
    pMonths->selectAll();
    QTest::keyClicks(pMonths, QStringLiteral("12"));
    QTest::keyClick(pMonths, Qt::Key_Return);
    EXPECT_EQ(Column(*pView, 2), QStringList({"Flour", "Peaches", "Beans"}));
    EXPECT_EQ(pView->GetRotationRows().GetMonths(), 12u);
}

TEST_F(ReportWindowTest, TheRotationStripShowsItsLabelAndBoxWhole)
{
    NewPlan();
    ReportSubWindow& frame = OpenReport(ReportWindowKind::Rotation);
    auto* pMonths = frame.findChild<QLineEdit*>(QStringLiteral("monthsField"));
    ASSERT_NE(pMonths, nullptr);
    QLabel* pLabel = nullptr;
    for (QLabel* p : frame.findChildren<QLabel*>())
        if (p->text().startsWith(QStringLiteral("Show items that expire")))
            pLabel = p;
    ASSERT_NE(pLabel, nullptr);
    // Maximized as it opens, and at its restored opening size.
    for (bool bMaximized : {true, false}) {
        SCOPED_TRACE(bMaximized);
        if (!bMaximized)
            frame.showNormal();
        QApplication::processEvents();
        EXPECT_GE(pLabel->contentsRect().width(), pLabel->fontMetrics().horizontalAdvance(pLabel->text()));
        EXPECT_GE(pLabel->height(), pLabel->fontMetrics().height());
        const QRect field(pMonths->mapTo(frame.GetView(), QPoint(0, 0)), pMonths->size());
        EXPECT_TRUE(frame.GetView()->rect().contains(field));
        EXPECT_GE(pMonths->width(), pMonths->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    }
}

// Edit > Undo while a strip box holds text the report has not taken puts the box
// back and leaves the plan alone; the next Undo takes back the plan's last step.
TEST_F(ReportWindowTest, UndoPutsAStripBoxBackBeforeItTakesBackAStep)
{
    const struct {
        ReportWindowKind kind;
        const char* pszBox;
    } kStrips[] = {
        {ReportWindowKind::ShoppingList, "amountField"},
        {ReportWindowKind::Rotation, "monthsField"},
        {ReportWindowKind::ShoppingTrip, "amountField"},
    };
    for (const auto& strip : kStrips) {
        SCOPED_TRACE(strip.pszBox);
        PlanDocument& doc = NewPlan();
        ASSERT_TRUE(doc.GetEditor().SetVendor(nullptr, 301, "Earlier"));
        ReportSubWindow& frame = OpenReport(strip.kind);
        auto* pBox = frame.findChild<QLineEdit*>(QString::fromLatin1(strip.pszBox));
        ASSERT_NE(pBox, nullptr);
        // The Shopping List's amount is used once the list is no longer everything lacking.
        if (auto* pShowAll = frame.findChild<QCheckBox*>(QStringLiteral("showAllBox")))
            pShowAll->click();
        pBox->setFocus();
        ASSERT_TRUE(pBox->hasFocus());
        const QString strInUse = pBox->text();
        QTest::keyClick(pBox, Qt::Key_End);
        QTest::keyClicks(pBox, QStringLiteral("7"));
        ASSERT_NE(pBox->text(), strInUse);

        Action(&MainWindow::Commands::undo).trigger();
        EXPECT_EQ(pBox->text(), strInUse);
        EXPECT_EQ(doc.GetMarket().FindFoodstuff(301)->m_vendor, "Earlier");
        EXPECT_TRUE(pBox->hasFocus());

        Action(&MainWindow::Commands::undo).trigger();
        EXPECT_NE(doc.GetMarket().FindFoodstuff(301)->m_vendor, "Earlier");
        EXPECT_FALSE(doc.GetEditor().CanUndo());
    }
}
