// SPDX-License-Identifier: GPL-3.0-or-later
// The Goal page in both forms (calendar and date box): what it opens with, the
// live figures, the calendar's month change, the count box's refusal of an empty
// count, and that the goal is written on OK only.

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "SetupTestSupport.h"
#include "model/GoalPeriod.h"
#include "ui/Calendar.h"
#include "ui/GoalsDatePage.h"
#include "ui/GoalsPage.h"

using namespace provisio;

namespace {

class SetupGoalsTest : public SetupTest, public ::testing::WithParamInterface<bool> {
protected:
    bool DateForm() const { return GetParam(); }
    // Opens Setup with the form under test and shows its Goal page.
    GoalsPage& OpenGoal()
    {
        // Shift held with nothing remembered gives the date box.
        ForgetWhichGoal();
        Open(DateForm());
        ClickEntry(SetupDialog::ENTRY_GOAL);
        GoalsPage* pPage = DateForm() ? m_dialog->GetGoalsDatePage() : m_dialog->GetGoalsPage();
        EXPECT_NE(pPage, nullptr);
        return *pPage;
    }
    // Sets the goal date on the page as the person would.
    void EnterDate(GoalsPage& page, const Date& date)
    {
        if (DateForm()) {
            auto& datePage = static_cast<GoalsDatePage&>(page);
            Retype(datePage.GetDateBox(), QString::fromStdString(date.Format()));
            Leave(datePage.GetDateBox(), page.GetCountBox());
        } else {
            QCalendarWidget* pControl = page.GetCalendar()->GetControl();
            pControl->setSelectedDate(QDate(date.Year(), date.Month(), date.Day()));
            emit pControl->clicked(pControl->selectedDate());
        }
    }
    // One foodstuff, one per pantry, quantity 1 a week at nCost cents: the lacking
    // cost for w weeks is w * nCost.
    void OneWeeklyFoodstuff(std::uint32_t nCost)
    {
        Foodstuff* pFood = AddFoodstuff(m_doc, 0, 100, "");
        pFood->m_quantity = 1;
        pFood->m_time = Foodstuff::TIME_WEEK;
        pFood->m_group = 1007;
        pFood->m_cost = nCost;
    }
};

// The goal as stored, shown as count and unit; nothing set yet shows a year and
// "Bi-Weekly".
TEST_P(SetupGoalsTest, OpensWithTheGoalOrItsDefaults)
{
    const struct {
        std::int32_t nWeeks;
        std::int32_t nInterval;
        const char* pszCount;
        const char* pszUnit;
        const char* pszInterval;
    } cases[] = {
        {0, -1, "1", "Year(s)", "Bi-Weekly"},  // a new plan
        {30, 0, "30", "Week(s)", "Weekly"},    // entered earlier as 7 months
        {17, 2, "4", "Month(s)", "Monthly"},       {104, 5, "2", "Year(s)", "All At Once"},
        {13, 4, "13", "Week(s)", "Semi-Annually"}, {-8, 9, "1", "Year(s)", "Bi-Weekly"},  // values no dialog writes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nWeeks);
        m_doc.GetGoal().m_weeks = c.nWeeks;
        m_doc.GetGoal().m_interval = c.nInterval;
        m_doc.GetGoal().SetHaveBy(Date::FromYmd(2027, 5, 9));
        GoalsPage& page = OpenGoal();
        EXPECT_EQ(page.GetCountBox()->text(), QString::fromLatin1(c.pszCount));
        EXPECT_EQ(page.GetUnitList()->currentText(), QString::fromLatin1(c.pszUnit));
        EXPECT_EQ(page.GetIntervalList()->currentText(), QString::fromLatin1(c.pszInterval));
        if (DateForm())
            EXPECT_EQ(static_cast<GoalsDatePage&>(page).GetDateBox()->text(), QStringLiteral("5/9/2027"));
        else
            EXPECT_EQ(page.GetCalendar()->GetControl()->selectedDate(), QDate(2027, 5, 9));
        // Opening writes nothing.
        EXPECT_EQ(m_doc.GetGoal().m_weeks, c.nWeeks);
        EXPECT_EQ(m_doc.GetGoal().m_interval, c.nInterval);
        m_dialog->reject();
        EXPECT_EQ(m_doc.GetGoal().m_weeks, c.nWeeks);
    }
}

TEST_P(SetupGoalsTest, ListsHoldTheirEntriesInCodeOrder)
{
    GoalsPage& page = OpenGoal();
    QStringList units, intervals;
    for (int i = 0; i < page.GetUnitList()->count(); ++i)
        units.append(page.GetUnitList()->itemText(i));
    for (int i = 0; i < page.GetIntervalList()->count(); ++i)
        intervals.append(page.GetIntervalList()->itemText(i));
    EXPECT_EQ(units, (QStringList{"Week(s)", "Month(s)", "Year(s)"}));
    EXPECT_EQ(intervals, (QStringList{"Weekly", "Bi-Weekly", "Monthly", "Quarterly", "Semi-Annually", "All At Once"}));
    EXPECT_EQ(page.GetCountBox()->alignment() & Qt::AlignRight, Qt::AlignRight);
    // Digits only.
    Retype(page.GetCountBox(), QStringLiteral("1a2-3"));
    EXPECT_EQ(page.GetCountBox()->text(), QStringLiteral("123"));
}

// Choosing a unit turns a count of 0 into 1; leaving the count box does not.
TEST_P(SetupGoalsTest, ChoosingAUnitMakesACountOfZeroOne)
{
    GoalsPage& page = OpenGoal();
    Retype(page.GetCountBox(), QStringLiteral("0"));
    Leave(page.GetCountBox(), page.GetIntervalList());
    EXPECT_EQ(page.GetCount(), 0u);
    EXPECT_EQ(page.GetCountBox()->text(), QStringLiteral("0"));
    Choose(page.GetUnitList(), 1);
    EXPECT_EQ(page.GetCount(), 1u);
    EXPECT_EQ(page.GetCountBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(page.GetUnit(), 1);
}

// 52,000 cents lacking over 52 weeks, the goal date 365 days ahead: the total and
// the budget of each interval. A goal date 3 days ahead leaves one purchase.
TEST_P(SetupGoalsTest, FiguresFollowTheIntervalAndTheGoalDate)
{
    OneWeeklyFoodstuff(1000);
    m_doc.GetGoal().SetHaveBy(SetupNow().DatePart().AddDays(365));
    const struct {
        int nInterval;
        const char* pszYear;
    } cases[] = {
        {0, "$ 10.00"}, {1, "$ 20.00"}, {2, "$ 43.33"}, {3, "$ 130.00"}, {4, "$ 260.00"}, {5, "$ 520.00"},
    };
    GoalsPage& page = OpenGoal();
    EXPECT_EQ(page.GetTotalText()->text(), QStringLiteral("$ 520.00"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nInterval);
        Choose(page.GetIntervalList(), c.nInterval);
        EXPECT_EQ(page.GetTotalText()->text(), QStringLiteral("$ 520.00"));
        EXPECT_EQ(page.GetBudgetText()->text(), QString::fromLatin1(c.pszYear));
    }
    EnterDate(page, SetupNow().DatePart().AddDays(3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nInterval);
        Choose(page.GetIntervalList(), c.nInterval);
        EXPECT_EQ(page.GetBudgetText()->text(), QStringLiteral("$ 520.00"));
    }
    // The period counts too: 2 years double the total.
    Retype(page.GetCountBox(), QStringLiteral("2"));
    Leave(page.GetCountBox(), page.GetIntervalList());
    EXPECT_EQ(page.GetTotalText()->text(), QStringLiteral("$ 1040.00"));
    // Nothing of this reached the goal.
    EXPECT_EQ(m_doc.GetGoal().m_weeks, 0);
}

// The figures are fresh whenever the Goal entry is clicked.
TEST_P(SetupGoalsTest, FiguresAreRecomputedWhenThePageIsShown)
{
    OneWeeklyFoodstuff(1000);
    GoalsPage& page = OpenGoal();
    EXPECT_EQ(page.GetTotalText()->text(), QStringLiteral("$ 520.00"));
    ClickEntry(SetupDialog::ENTRY_FAMILY);
    m_doc.GetMarket().FindFoodstuff(100)->m_cost = 500;
    ClickEntry(SetupDialog::ENTRY_GOAL);
    EXPECT_EQ(page.GetTotalText()->text(), QStringLiteral("$ 260.00"));
}

// An empty count is refused with the standard message and keeps its last value,
// which OK then stores.
TEST_P(SetupGoalsTest, EmptyCountIsRefusedAndTheLastCountKept)
{
    GoalsPage& page = OpenGoal();
    Retype(page.GetCountBox(), QStringLiteral("3"));
    Leave(page.GetCountBox(), page.GetIntervalList());
    ASSERT_EQ(page.GetCount(), 3u);
    ASSERT_TRUE(m_prompts.m_errors.isEmpty());

    Retype(page.GetCountBox(), QString());
    Leave(page.GetCountBox(), page.GetIntervalList());
    EXPECT_EQ(m_prompts.m_errors, QStringList{QStringLiteral("Please enter a positive integer.")});
    EXPECT_EQ(page.GetCount(), 3u);
    EXPECT_EQ(page.GetCountBox()->text(), QStringLiteral("3"));

    // Choosing a unit with the box empty: refused, nothing else changes.
    Retype(page.GetCountBox(), QString());
    Choose(page.GetUnitList(), 1);
    EXPECT_EQ(m_prompts.m_errors.size(), 2);
    EXPECT_EQ(page.GetUnit(), 1);  // read before the count was refused
    EXPECT_EQ(page.GetCountBox()->text(), QString());

    Retype(page.GetCountBox(), QString());
    QTest::mouseClick(m_dialog->GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_GE(m_prompts.m_errors.size(), 3);
    EXPECT_EQ(m_doc.GetGoal().m_weeks, 12);  // 3 months
}

// A count larger than the 32-bit range is no number either; the largest that fits
// is accepted and held at the longest period the goal can store.
TEST_P(SetupGoalsTest, HugeCountsAreRefusedOrHeldAtTheLimit)
{
    GoalsPage& page = OpenGoal();
    Retype(page.GetCountBox(), QStringLiteral("4294967296"));
    Leave(page.GetCountBox(), page.GetIntervalList());
    EXPECT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_EQ(page.GetCount(), 1u);
    Retype(page.GetCountBox(), QStringLiteral("4294967295"));
    Leave(page.GetCountBox(), page.GetIntervalList());
    EXPECT_EQ(page.GetCount(), 4294967295u);
    QTest::mouseClick(m_dialog->GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(m_doc.GetGoal().m_weeks, std::numeric_limits<std::int32_t>::max());
}

// OK stores weeks, interval and date; 7 months are kept as 30 weeks and come back
// as such.
TEST_P(SetupGoalsTest, OkWritesTheGoal)
{
    GoalsPage& page = OpenGoal();
    Retype(page.GetCountBox(), QStringLiteral("7"));
    Choose(page.GetUnitList(), 1);
    Choose(page.GetIntervalList(), 4);
    EnterDate(page, Date::FromYmd(2028, 2, 29));
    QTest::mouseClick(m_dialog->GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(m_doc.GetGoal().m_weeks, 30);
    EXPECT_EQ(m_doc.GetGoal().m_interval, 4);
    EXPECT_EQ(m_doc.GetGoal().m_haveBy, Date::FromYmd(2028, 2, 29));

    GoalsPage& again = OpenGoal();
    EXPECT_EQ(again.GetCountBox()->text(), QStringLiteral("30"));
    EXPECT_EQ(again.GetUnitList()->currentText(), QStringLiteral("Week(s)"));
}

INSTANTIATE_TEST_SUITE_P(BothForms, SetupGoalsTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "DateBox" : "Calendar";
});

using SetupCalendarTest = SetupTest;

// The month selector moves the selection to the 1st of the month shown and the
// budget follows; choosing a day keeps that day.
TEST_F(SetupCalendarTest, MonthSelectorSelectsTheFirstAndRecomputes)
{
    AddFoodstuff(m_doc, 0, 100, "");
    Foodstuff* pFood = m_doc.GetMarket().FindFoodstuff(100);
    pFood->m_quantity = 1;
    pFood->m_time = Foodstuff::TIME_WEEK;
    pFood->m_group = 1007;
    pFood->m_cost = 1000;
    m_doc.GetGoal().SetHaveBy(Date::FromYmd(2027, 1, 20));
    m_doc.GetGoal().m_interval = 0;
    Open();
    ClickEntry(SetupDialog::ENTRY_GOAL);
    GoalsPage& page = *m_dialog->GetGoalsPage();
    ASSERT_TRUE(page.IsInitialized());
    QCalendarWidget* pControl = page.GetCalendar()->GetControl();
    ASSERT_EQ(pControl->selectedDate(), QDate(2027, 1, 20));
    // 4 whole weeks to go: $ 520.00 / 4.
    EXPECT_EQ(page.GetBudgetText()->text(), QStringLiteral("$ 130.00"));

    auto* pNext = pControl->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    ASSERT_NE(pNext, nullptr);
    QTest::mouseClick(pNext, Qt::LeftButton);
    EXPECT_EQ(pControl->selectedDate(), QDate(2027, 2, 1));
    // 12/16/2026 10:00 to 2/1/2027: 6 whole weeks.
    EXPECT_EQ(page.GetBudgetText()->text(), QStringLiteral("$ 86.66"));

    // The year selector as well.
    pControl->setCurrentPage(2028, 2);
    EXPECT_EQ(pControl->selectedDate(), QDate(2028, 2, 1));

    // A day of the next month in the grid: that day, not the 1st.
    page.GetCalendar()->SetValue(Date::FromYmd(2027, 3, 31));
    pControl->setSelectedDate(QDate(2027, 4, 2));
    EXPECT_EQ(pControl->selectedDate(), QDate(2027, 4, 2));

    QTest::mouseClick(m_dialog->GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(m_doc.GetGoal().m_haveBy, Date::FromYmd(2027, 4, 2));
}

// The page's own first showing of the goal date does not count as the person
// turning the month.
TEST_F(SetupCalendarTest, OpeningKeepsTheGoalDay)
{
    m_doc.GetGoal().SetHaveBy(Date::FromYmd(2030, 8, 17, 15, 30));
    Open();
    EXPECT_EQ(m_dialog->GetGoalsPage()->GetCalendar()->GetControl()->selectedDate(), QDate(2030, 8, 17));
    QTest::mouseClick(m_dialog->GetOkButton(), Qt::LeftButton);
    // Stored as the day the calendar holds.
    EXPECT_EQ(m_doc.GetGoal().m_haveBy, Date::FromYmd(2030, 8, 17));
}

using SetupGoalsDateBoxTest = SetupTest;

// Leaving the date box: a date is shown in the standard form and the figures
// follow; anything else is refused with the message and stays as typed, and the
// page keeps the last date it took.
TEST_F(SetupGoalsDateBoxTest, DateBoxTakesADateAndRefusesAnythingElse)
{
    const struct {
        const char* pszTyped;
        const char* pszShown;
        bool bRefused;
    } cases[] = {
        {"2027-03-07", "3/7/2027", false}, {"March 7, 2027", "3/7/2027", false},
        {"12/1/27", "12/1/2027", false},   {"soon", "soon", true},
        {"2/30/2027", "2/30/2027", true},  {"", "", true},
    };
    Open(true);
    ClickEntry(SetupDialog::ENTRY_GOAL);
    GoalsDatePage& page = *m_dialog->GetGoalsDatePage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        m_prompts.m_errors.clear();
        Retype(page.GetDateBox(), QString::fromLatin1(c.pszTyped));
        Leave(page.GetDateBox(), page.GetCountBox());
        EXPECT_EQ(page.GetDateBox()->text(), QString::fromLatin1(c.pszShown));
        EXPECT_EQ(m_prompts.m_errors.size(), c.bRefused ? 1 : 0);
    }
    // Not a date at OK: the last date the page took is stored, not today.
    Retype(page.GetDateBox(), QStringLiteral("whenever"));
    QTest::mouseClick(m_dialog->GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(m_doc.GetGoal().m_haveBy, Date::FromYmd(2027, 12, 1));
}

// Tab walks the page in reading order: count, unit, date box, interval; Shift+Tab
// walks back.
TEST_F(SetupGoalsDateBoxTest, TabFollowsTheReadingOrder)
{
    Open(true);
    ClickEntry(SetupDialog::ENTRY_GOAL);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    GoalsDatePage& page = *m_dialog->GetGoalsDatePage();
    QWidget* const order[] = {page.GetCountBox(), page.GetUnitList(), page.GetDateBox(), page.GetIntervalList()};
    order[0]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Tab number " << i;
    }
    for (std::size_t i = std::size(order) - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i - 1]) << "Shift+Tab from " << i;
    }
}

}  // namespace
