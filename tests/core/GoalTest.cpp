// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "model/Clock.h"
#include "model/Goal.h"
#include "model/GoalPeriod.h"

using namespace provisio;

namespace {

// The clock is pinned at 18:00, three quarters into 2/27/2026, so the default have-by date comes
// from a known moment. Exactly 365.0 days shows the time of day is kept, and 2/27/2027 follows
// because no February 29 lies between. Unpinning right after construction keeps the pin from
// reaching other tests.
TEST(Goal, NewGoalIsUnsetAndDueAYearFromNow)
{
    const Date now = Date::FromDays(Date::FromYmd(2026, 2, 27).Days() + 0.75);
    Clock::Pin(now);
    Goal goal;
    Clock::Unpin();
    EXPECT_EQ(goal.m_weeks, 0);
    // A new goal holds -1 as its interval, which the interval table below expects to give empty
    // text.
    EXPECT_EQ(goal.m_interval, -1);
    ASSERT_TRUE(goal.m_haveBy.IsValid());
    EXPECT_DOUBLE_EQ(goal.m_haveBy.DaysSince(now), 365.0) << "time of day included";
    EXPECT_EQ(goal.m_haveBy.Format(), "2/27/2027");
    // SetHaveBy replaces the default date, and Format writes month/day/year with no leading zeros.
    goal.SetHaveBy(Date::FromYmd(2030, 1, 5));
    EXPECT_EQ(goal.m_haveBy.Format(), "1/5/2030");
}

// One row per interval code, with the text for the goal line and the text for the Goals page.
struct IntervalCase {
    std::int32_t code;
    const char* name;   // goal line
    const char* entry;  // Goals page
};

// Google Test calls this to name a failing parameter, so the log shows the code instead of raw
// bytes.
void PrintTo(const IntervalCase& c, std::ostream* os)
{
    *os << "code " << c.code;
}

class GoalInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(GoalInterval, NameAndEntryDifferOnlyInCapitals)
{
    EXPECT_EQ(GoalIntervalName(GetParam().code), GetParam().name);
    EXPECT_EQ(GoalIntervalEntry(GetParam().code), GetParam().entry);
}

// Codes 0 to 5 have names whose two spellings differ only in the capital after a hyphen or space,
// as "Bi-weekly" and "Bi-Weekly". Codes -1 and 6, and the most negative int32, are expected to
// give empty text for both.
INSTANTIATE_TEST_SUITE_P(Table, GoalInterval,
                         ::testing::Values(IntervalCase{-1, "", ""}, IntervalCase{0, "Weekly", "Weekly"},
                                           IntervalCase{1, "Bi-weekly", "Bi-Weekly"},
                                           IntervalCase{2, "Monthly", "Monthly"},
                                           IntervalCase{3, "Quarterly", "Quarterly"},
                                           IntervalCase{4, "Semi-annually", "Semi-Annually"},
                                           IntervalCase{5, "All at once", "All At Once"}, IntervalCase{6, "", ""},
                                           IntervalCase{std::numeric_limits<std::int32_t>::min(), "", ""}));

// Any code other than the three named units, here 3 and -1, is expected to give empty text.
TEST(GoalPeriod, UnitNames)
{
    EXPECT_EQ(GoalPeriodUnitName(GOAL_UNIT_WEEKS), "Week(s)");
    EXPECT_EQ(GoalPeriodUnitName(GOAL_UNIT_MONTHS), "Month(s)");
    EXPECT_EQ(GoalPeriodUnitName(GOAL_UNIT_YEARS), "Year(s)");
    EXPECT_EQ(GoalPeriodUnitName(3), "");
    EXPECT_EQ(GoalPeriodUnitName(-1), "");
}

struct ToWeeksCase {
    std::int32_t number;
    int unit;
    std::int32_t weeks;
};

void PrintTo(const ToWeeksCase& c, std::ostream* os)
{
    *os << c.number << " unit " << c.unit;
}

class ToWeeks : public ::testing::TestWithParam<ToWeeksCase> {};

TEST_P(ToWeeks, Converts)
{
    EXPECT_EQ(GoalPeriodToWeeks(GetParam().number, GetParam().unit), GetParam().weeks);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// At the int32 bounds the result is expected to stop at the bound. kMax years and kMax months give
// kMax, and -kMax years gives the most negative int32.
INSTANTIATE_TEST_SUITE_P(
    Table, ToWeeks,
    ::testing::Values(ToWeeksCase{13, GOAL_UNIT_WEEKS, 13}, ToWeeksCase{0, GOAL_UNIT_WEEKS, 0},
                      ToWeeksCase{7, GOAL_UNIT_MONTHS, 30}, ToWeeksCase{10, GOAL_UNIT_MONTHS, 43},
                      ToWeeksCase{12, GOAL_UNIT_MONTHS, 51}, ToWeeksCase{1, GOAL_UNIT_YEARS, 52},
                      ToWeeksCase{3, GOAL_UNIT_YEARS, 156}, ToWeeksCase{9, 7, 9},
                      // Huge entries hold at the bound instead of overflowing.
                      ToWeeksCase{kMax, GOAL_UNIT_YEARS, kMax}, ToWeeksCase{kMax, GOAL_UNIT_MONTHS, kMax},
                      ToWeeksCase{-kMax, GOAL_UNIT_YEARS, std::numeric_limits<std::int32_t>::min()}));

struct FormatCase {
    std::int32_t weeks;
    std::int32_t number;
    int unit;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.weeks << " weeks";
}

class FormatPeriod : public ::testing::TestWithParam<FormatCase> {};

// Multiples of 52 come back as years, including 0 as "0 year(s)". The 17 and 51 weeks that 4 and
// 12 months convert to come back as months. The 30 weeks that 7 months convert to are still
// expected in weeks, so matching a month count alone is not enough to be shown in months.
TEST_P(FormatPeriod, ChoosesYearsMonthsOrWeeks)
{
    const auto& c = GetParam();
    const GoalPeriodText got = FormatGoalPeriod(c.weeks);
    EXPECT_EQ(got.number, c.number);
    EXPECT_EQ(got.unit, c.unit);
    EXPECT_EQ(got.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatPeriod,
                         ::testing::Values(FormatCase{52, 1, GOAL_UNIT_YEARS, "1 year(s)"},
                                           FormatCase{104, 2, GOAL_UNIT_YEARS, "2 year(s)"},
                                           FormatCase{0, 0, GOAL_UNIT_YEARS, "0 year(s)"},
                                           FormatCase{13, 13, GOAL_UNIT_WEEKS, "13 week(s)"},
                                           FormatCase{17, 4, GOAL_UNIT_MONTHS, "4 month(s)"},
                                           FormatCase{51, 12, GOAL_UNIT_MONTHS, "12 month(s)"},
                                           FormatCase{30, 30, GOAL_UNIT_WEEKS, "30 week(s)"},
                                           FormatCase{1, 1, GOAL_UNIT_WEEKS, "1 week(s)"}));

// Only readable text and a unit inside the valid range are asked for here; which unit -5 weeks
// gets is not fixed.
TEST(FormatPeriod, NegativeWeeksFromAFileGiveTextNotACrash)
{
    const GoalPeriodText got = FormatGoalPeriod(-5);
    EXPECT_FALSE(got.text.empty());
    EXPECT_GE(got.unit, 0);
    EXPECT_LT(got.unit, GOAL_UNIT_COUNT);
}

// Months typed on the Goals page come back as months, except for 7, 10 and 11.
struct MonthsRoundTrip {
    std::int32_t months;
    std::int32_t weeks;
    const char* shown;
};

void PrintTo(const MonthsRoundTrip& c, std::ostream* os)
{
    *os << c.months << " months";
}

class MonthsBack : public ::testing::TestWithParam<MonthsRoundTrip> {};

// Each month count is converted to weeks and then formatted. The table shows that 7, 10 and 11
// months come back as 30, 43 and 47 weeks.
TEST_P(MonthsBack, ToWeeksAndBack)
{
    const auto& c = GetParam();
    const std::int32_t weeks = GoalPeriodToWeeks(c.months, GOAL_UNIT_MONTHS);
    EXPECT_EQ(weeks, c.weeks);
    EXPECT_EQ(FormatGoalPeriod(weeks).text, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, MonthsBack,
                         ::testing::Values(MonthsRoundTrip{1, 4, "1 month(s)"}, MonthsRoundTrip{2, 8, "2 month(s)"},
                                           MonthsRoundTrip{3, 12, "3 month(s)"}, MonthsRoundTrip{4, 17, "4 month(s)"},
                                           MonthsRoundTrip{5, 21, "5 month(s)"}, MonthsRoundTrip{6, 25, "6 month(s)"},
                                           MonthsRoundTrip{7, 30, "30 week(s)"}, MonthsRoundTrip{8, 34, "8 month(s)"},
                                           MonthsRoundTrip{9, 38, "9 month(s)"}, MonthsRoundTrip{10, 43, "43 week(s)"},
                                           MonthsRoundTrip{11, 47, "47 week(s)"},
                                           MonthsRoundTrip{12, 51, "12 month(s)"}));

// Years up to 100, that is 5200 weeks, are expected to come back with the same number and with
// years as the unit.
TEST(GoalPeriod, YearsAlwaysComeBackAsYears)
{
    for (std::int32_t years : {1, 2, 5, 10, 25, 100}) {
        const GoalPeriodText got = FormatGoalPeriod(GoalPeriodToWeeks(years, GOAL_UNIT_YEARS));
        EXPECT_EQ(got.unit, GOAL_UNIT_YEARS) << years;
        EXPECT_EQ(got.number, years);
    }
}

// ---- purchases per interval

struct PurchasesCase {
    std::int32_t interval;
    std::int32_t weeks;
    std::int32_t purchases;
};

void PrintTo(const PurchasesCase& c, std::ostream* os)
{
    *os << "interval " << c.interval << ", " << c.weeks << " weeks";
}

class PurchasesInWeeksTest : public ::testing::TestWithParam<PurchasesCase> {};

// Interval 0 counts every week, so 0 weeks gives no purchase. Interval 5 gives one purchase even
// at 0 weeks, and codes -1 and 6 are expected to be treated the same way.
TEST_P(PurchasesInWeeksTest, CountsWholeIntervals)
{
    EXPECT_EQ(PurchasesInWeeks(GetParam().interval, GetParam().weeks), GetParam().purchases);
}

// Each divisor is told from its neighbours: 17 weeks is 3 months of 4.3 (4 of 4.25),
// 13 weeks 3 of them (2 of 4.35), 99 weeks 23 (24 of 4, 22 of 4.33); 99 weeks is 7
// quarters of 13 (8 of 12) and 91 weeks 7 (6 of 14); 100 weeks is 3 halves of 26
// (4 of 25) and 104 weeks 4 (3 of 27).
INSTANTIATE_TEST_SUITE_P(Table, PurchasesInWeeksTest,
                         ::testing::Values(PurchasesCase{0, 0, 0}, PurchasesCase{0, 1, 1}, PurchasesCase{0, 99, 99},
                                           PurchasesCase{1, 1, 0}, PurchasesCase{1, 99, 49}, PurchasesCase{1, 100, 50},
                                           PurchasesCase{2, 4, 0}, PurchasesCase{2, 5, 1}, PurchasesCase{2, 13, 3},
                                           PurchasesCase{2, 17, 3}, PurchasesCase{2, 99, 23}, PurchasesCase{3, 12, 0},
                                           PurchasesCase{3, 13, 1}, PurchasesCase{3, 91, 7}, PurchasesCase{3, 99, 7},
                                           PurchasesCase{4, 25, 0}, PurchasesCase{4, 26, 1}, PurchasesCase{4, 100, 3},
                                           PurchasesCase{4, 104, 4},
                                           // all at once, and codes no goal should hold: one purchase
                                           PurchasesCase{5, 99, 1}, PurchasesCase{5, 0, 1}, PurchasesCase{-1, 99, 1},
                                           PurchasesCase{6, 99, 1}));

}  // namespace
