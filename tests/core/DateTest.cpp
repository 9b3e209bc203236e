// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "model/Clock.h"
#include "model/Date.h"
#include "model/Random.h"

using namespace provisio;

namespace {

struct ParseCase {
    const char* text;
    bool ok;
    const char* formatted;
};

// Lets gtest show the input text in failure messages instead of the struct's raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class DateParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateParse, ReadsOrRejects)
{
    const auto& c = GetParam();
    // It starts from a known date, so a failed parse can be shown to leave the target unchanged.
    Date d = Date::FromYmd(2001, 1, 1);
    EXPECT_EQ(Date::Parse(c.text, d), c.ok) << c.text;
    if (c.ok)
        EXPECT_EQ(d.Format(), c.formatted) << c.text;
    else
        EXPECT_EQ(d.Format(), "1/1/2001") << "a failed read leaves the date untouched";
}

// Two-digit years split between 29 → 2029 and 30 → 1930, and 99 → 1999. A trailing time of day is
// accepted and dropped. 2/29/2000 reads but 2/29/1900 does not, since 1900 is no leap year. A
// five-digit year is refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateParse,
    ::testing::Values(ParseCase{"3/7/1999", true, "3/7/1999"}, ParseCase{"12/31/2026", true, "12/31/2026"},
                      ParseCase{"1999-03-07", true, "3/7/1999"}, ParseCase{"March 7, 1999", true, "3/7/1999"},
                      ParseCase{"mar 7 1999", true, "3/7/1999"}, ParseCase{"7 March 1999", true, "3/7/1999"},
                      ParseCase{"3/7/99", true, "3/7/1999"}, ParseCase{"3/7/29", true, "3/7/2029"},
                      ParseCase{"3/7/30", true, "3/7/1930"}, ParseCase{"2/29/2000", true, "2/29/2000"},
                      ParseCase{"3/7/1999 10:15:00 AM", true, "3/7/1999"}, ParseCase{"2/30/2000", false, ""},
                      ParseCase{"2/29/1900", false, ""}, ParseCase{"13/1/2000", false, ""}, ParseCase{"", false, ""},
                      ParseCase{"hello", false, ""}, ParseCase{"3/7", false, ""},
                      ParseCase{"Smarch 7, 1999", false, ""}, ParseCase{"3/7/99999", false, ""}));

TEST(Date, DefaultIsNullAndFormatsEmpty)
{
    Date d;
    EXPECT_TRUE(d.IsNull());
    EXPECT_EQ(d.Format(), "");
}

// Years 100 and 9999 are both padded to four digits. Each ISO text must parse back to the date
// without its time.
TEST(Date, IsoFormHasFourYearDigitsAndTwoForMonthAndDayAndReadsBack)
{
    // the time of day is not part of it; the smallest and largest years keep four digits
    for (const auto& [date, iso] :
         {std::pair{Date::FromYmd(2027, 12, 1, 23, 59, 0), "2027-12-01"},
          std::pair{Date::FromYmd(100, 1, 9), "0100-01-09"}, std::pair{Date::FromYmd(9999, 12, 31), "9999-12-31"}}) {
        EXPECT_EQ(date.FormatIso(), iso);
        Date back;
        ASSERT_TRUE(Date::Parse(iso, back)) << iso;
        EXPECT_EQ(back, date.DatePart()) << iso;
    }
    EXPECT_EQ(Date::Null().FormatIso(), "");
    EXPECT_EQ(Date::Invalid().FormatIso(), "");
}

TEST(Date, EpochAndArithmetic)
{
    EXPECT_EQ(Date::FromDays(0).Format(), "12/30/1899");
    const Date d = Date::FromYmd(2000, 2, 28, 18, 0, 0);
    // 36584.75 is day 36584 from the 12/30/1899 epoch checked above, plus 18 of 24 hours, which is
    // 0.75.
    EXPECT_DOUBLE_EQ(d.Days(), 36584.75);
    EXPECT_EQ(d.AddDays(1).Format(), "2/29/2000");
    EXPECT_EQ(d.AddDays(2).Format(), "3/1/2000");
    EXPECT_DOUBLE_EQ(d.AddDays(2).DaysSince(d), 2.0);
    EXPECT_LT(d, d.AddDays(1));
    EXPECT_EQ(d.DatePart().Days(), 36584.0);
}

TEST(Clock, PinnedNowIsRepeatable)
{
    Clock::Pin(Date::FromYmd(2026, 12, 16, 9, 30, 0));
    EXPECT_EQ(Clock::Now().Format(), "12/16/2026");
    Clock::Unpin();
    EXPECT_TRUE(Clock::Now().IsValid());
}

// Reset restarts the sequence, so the first value after a second Reset equals the first after the
// first one.
TEST(Random, ClassicSequenceFromReset)
{
    Random::Reset();
    EXPECT_EQ(Random::Next(), 41);
    EXPECT_EQ(Random::Next(), 18467);
    EXPECT_EQ(Random::Next(), 6334);
    Random::Reset();
    EXPECT_EQ(Random::Next(), 41);
}

}  // namespace
