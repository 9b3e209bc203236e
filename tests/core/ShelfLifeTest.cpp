// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "model/ShelfLife.h"

using namespace provisio;

namespace {

// One row of the parsing table: the text handed to ParseShelfLife and the month count it is
// expected to return.
struct ParseCase {
    const char* text;
    std::int32_t months;
};

// Lets gtest print a failing case as its quoted text, so an empty input or one that starts with
// whitespace shows up clearly in the log.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParseShelf : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseShelf, ReadsMonths)
{
    EXPECT_EQ(ParseShelfLife(GetParam().text), GetParam().months);
}

// Counts too large in either direction are expected to clamp: positive ones to this value,
// negative ones to the int32 minimum.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Worked bound: 178956970 years is 2147483640 months, which fits in int32; one more year gives
// 2147483652, past 2147483647, so the table expects kMax. Text with no leading number, such as
// "N/A", "years 3" or "+-3 years", expects 0.
INSTANTIATE_TEST_SUITE_P(Table, ParseShelf,
                         ::testing::Values(ParseCase{"6 months", 6}, ParseCase{"2 years", 24}, ParseCase{"2 Yrs", 24},
                                           ParseCase{"18", 18}, ParseCase{"N/A", 0}, ParseCase{"", 0},
                                           ParseCase{"3 days", 36},  // the y of "days" is the first letter met
                                           ParseCase{"1 year(s)", 12}, ParseCase{"18 month(s)", 18},
                                           ParseCase{"5 Mo", 5}, ParseCase{"  4y", 48}, ParseCase{"+3 years", 36},
                                           ParseCase{"-2 years", -24},
                                           ParseCase{"2 my years", 2},  // only the first letter counts
                                           ParseCase{"years 3", 0}, ParseCase{"7 weeks", 7},
                                           ParseCase{"99999999999 years", kMax},
                                           ParseCase{"-99999999999", std::numeric_limits<std::int32_t>::min()},
                                           // the largest count of years that fits, and one more
                                           ParseCase{"178956970 years", 2147483640}, ParseCase{"178956971 years", kMax},
                                           ParseCase{"-178956970 years", -2147483640},
                                           ParseCase{"-178956971 years", std::numeric_limits<std::int32_t>::min()},
                                           ParseCase{"2147483647 months", kMax}, ParseCase{"2147483648 months", kMax},
                                           ParseCase{"+-3 years", 0}, ParseCase{"\t\n3 years", 36}));

// One row of the formatting table: a month count and the text FormatShelfLife is expected to give
// for it.
struct FormatCase {
    std::int32_t months;
    const char* text;
};

// Names a failing case by its month count.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.months << " months";
}

class FormatShelf : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatShelf, ShowsYearsWhenWhole)
{
    EXPECT_EQ(FormatShelfLife(GetParam().months), GetParam().text);
}

// Whole years show as years and other counts as months. kMax is 178956970 years and 7 months, so
// it stays in months; 0 shows as "N/A".
INSTANTIATE_TEST_SUITE_P(Table, FormatShelf,
                         ::testing::Values(FormatCase{0, "N/A"}, FormatCase{24, "2 year(s)"},
                                           FormatCase{18, "18 month(s)"}, FormatCase{12, "1 year(s)"},
                                           FormatCase{1, "1 month(s)"}, FormatCase{-12, "-1 year(s)"},
                                           FormatCase{kMax, "2147483647 month(s)"}));

TEST(ShelfLife, FormattedTextReadsBack)
{
    // Covers counts that format as years (12, 24, 60, 240) and as months (1, 6, 11, 18, 30), so
    // both suffixes must parse back to the same count.
    for (std::int32_t months : {1, 6, 11, 12, 18, 24, 30, 60, 240})
        EXPECT_EQ(ParseShelfLife(FormatShelfLife(months)), months) << months;
}

}  // namespace
