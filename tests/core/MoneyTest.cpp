// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Money.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <random>
#include <string>

using namespace provisio;

namespace {

struct FormatCase {
    std::uint64_t cents;
    const char* plain;
    const char* dollar;
    const char* spaced;
};

class MoneyFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MoneyFormatTest, WritesDollarsWithTwoExactDecimalsInEachStyle)
{
    const Money amount = Money::FromCents(GetParam().cents);
    EXPECT_EQ(amount.Format(Money::Style::Plain), GetParam().plain);
    EXPECT_EQ(amount.Format(Money::Style::Dollar), GetParam().dollar);
    EXPECT_EQ(amount.Format(Money::Style::SpacedDollar), GetParam().spaced);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyFormatTest,
    ::testing::Values(FormatCase{0, "0.00", "$0.00", "$ 0.00"}, FormatCase{1, "0.01", "$0.01", "$ 0.01"},
                      FormatCase{9, "0.09", "$0.09", "$ 0.09"}, FormatCase{10, "0.10", "$0.10", "$ 0.10"},
                      FormatCase{99, "0.99", "$0.99", "$ 0.99"}, FormatCase{100, "1.00", "$1.00", "$ 1.00"},
                      FormatCase{4333, "43.33", "$43.33", "$ 43.33"},
                      FormatCase{4294967295u, "42949672.95", "$42949672.95", "$ 42949672.95"},
                      // a sum of lacking values can pass 32 bits; a double would round these
                      FormatCase{1844674407370955161ull, "18446744073709551.61", "$18446744073709551.61",
                                 "$ 18446744073709551.61"},
                      FormatCase{18446744073709551615ull, "184467440737095516.15", "$184467440737095516.15",
                                 "$ 184467440737095516.15"}));

// Every amount a plan can hold and its sums up to ten trillion dollars are written
// as printf's "%.2f" writes cents x 0.01, so that files and exports made before the
// formatter existed read the same.
TEST(MoneyFormatTest, AgreesWithTheFloatingPointFormBelowTenTrillionDollars)
{
    // The floating-point form is printf's in the C locale, whichever the tests run under.
    struct CNumbers {
        std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        CNumbers() { std::setlocale(LC_NUMERIC, "C"); }
        ~CNumbers() { std::setlocale(LC_NUMERIC, saved.c_str()); }
    } cNumbers;
    std::mt19937_64 draw(20261216);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t cents = draw() % (i % 2 ? 1000000000000000ull : 10000000000ull);
        char expected[64];
        std::snprintf(expected, sizeof expected, "$%.2f", static_cast<double>(cents) * 0.01);
        ASSERT_EQ(Money::FromCents(cents).Format(Money::Style::Dollar), expected) << cents;
    }
}

struct ParseCase {
    const char* text;
    std::uint32_t cents;
};

class MoneyParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(MoneyParseTest, ReadsTheLeadingAmountToTheNearestCent)
{
    EXPECT_EQ(Money::FromText(GetParam().text).Cents(), GetParam().cents) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyParseTest,
    ::testing::Values(
        ParseCase{"250", 25000}, ParseCase{"100.00", 10000}, ParseCase{"  42.5", 4250}, ParseCase{"\t7", 700},
        ParseCase{"+3", 300}, ParseCase{".75", 75}, ParseCase{"7.", 700}, ParseCase{"0.5", 50},
        // decimal digits, not a binary double: 0.29 x 100 would be 28.999...
        ParseCase{"0.29", 29}, ParseCase{"42.57", 4257}, ParseCase{"1.15", 115},
        // the third decimal rounds: a half cent up, just under it down; later digits do not count
        ParseCase{"1.005", 101}, ParseCase{"1.0049", 100}, ParseCase{"1.004999", 100}, ParseCase{"0.995", 100},
        ParseCase{"0.994", 99}, ParseCase{"0.015", 2}, ParseCase{"0.0149", 1}, ParseCase{"9.999", 1000},
        // what follows the number is ignored, an exponent included
        ParseCase{"12abc", 1200}, ParseCase{"1.25e1", 125}, ParseCase{"3 dollars", 300}, ParseCase{"1,000", 100},
        // no number at the front: nothing
        ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"$100.00", 0}, ParseCase{".", 0}, ParseCase{"-", 0},
        ParseCase{"+", 0}, ParseCase{"inf", 0}, ParseCase{"nan", 0}, ParseCase{"- 5", 0}, ParseCase{"--5", 0},
        // negative amounts are nothing
        ParseCase{"-5", 0}, ParseCase{"-0.01", 0}, ParseCase{" -42.57", 0},
        // the most a plan stores, and beyond it held there
        ParseCase{"42949672.95", 4294967295u}, ParseCase{"42949672.94", 4294967294u},
        ParseCase{"42949672.945", 4294967295u}, ParseCase{"42949672.96", 4294967295u},
        ParseCase{"42949673", 4294967295u}, ParseCase{"99999999999999999999999", 4294967295u}));

TEST(MoneyParseTest, WholeTextMustBeOneAmount)
{
    for (const char* ok : {"100", "42.50", " 7 ", "-3", ".5", "7.", "+1.005"})
        EXPECT_TRUE(Money::IsAmountText(ok)) << ok;
    for (const char* bad : {"", " ", "abc", "$100", "12abc", "1.2.3", "1e3", ".", "-", "1 2", "1,000"})
        EXPECT_FALSE(Money::IsAmountText(bad)) << bad;
}

// An amount past the largest a plan stores, once rounded to the cent, is told
// apart from the largest itself; a negative amount is nothing, not too much.
TEST(MoneyParseTest, TellsAnAmountBeyondWhatAPlanStores)
{
    for (const char* beyond : {"42949672.96", "42949672.955", "42949673", "99999999.99", "99999999999999999999999"})
        EXPECT_TRUE(Money::IsBeyondStored(beyond)) << beyond;
    for (const char* within : {"42949672.95", "42949672.949", "0", "", "abc", "-99999999.99", "$99999999.99"})
        EXPECT_FALSE(Money::IsBeyondStored(within)) << within;
}

TEST(MoneyTest, StoredCentsAreHeldAtTheLargestStoredAmount)
{
    EXPECT_EQ(Money::FromCents(4294967295u).StoredCents(), 4294967295u);
    EXPECT_EQ(Money::FromCents(4294967296u).StoredCents(), 4294967295u);
    EXPECT_EQ(Money::FromCents(12).StoredCents(), 12u);
}

TEST(MoneyTest, SumsAndPricesGoPastThirtyTwoBits)
{
    const Money unitPrice = Money::FromCents(4294967295u);
    EXPECT_EQ((unitPrice * 3).Cents(), 12884901885u);
    EXPECT_EQ((unitPrice + Money::FromCents(1)).Cents(), 4294967296u);
    Money total;
    total += Money::FromCents(250) * 6;
    total += Money::FromCents(100) * 2;
    EXPECT_EQ(total, Money::FromCents(1700));
    EXPECT_LT(Money::FromCents(1699), total);
}

}  // namespace
