// SPDX-License-Identifier: GPL-3.0-or-later
// How the boxes read typed numbers (the file reader's TextToInt is tested with the
// catalog file).
#include "storage/TextNumber.h"

#include <gtest/gtest.h>

#include <optional>

using namespace provisio;

namespace {

// A typed text and the count it should read.
struct CountCase {
    const char* text;
    std::uint32_t value;
};

class TextToCountTest : public ::testing::TestWithParam<CountCase> {};

// TextToCount reads digits from the first character on, stops at the first non-digit, and gives 0
// when the text does not start with one.
TEST_P(TextToCountTest, ReadsTheLeadingDigits)
{
    EXPECT_EQ(TextToCount(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// "3.9" stops at the dot and reads 3; "4294967296" is 2^32, one past the top 4294967295, and is
// held there.
INSTANTIATE_TEST_SUITE_P(Counts, TextToCountTest,
                         ::testing::Values(CountCase{"0", 0}, CountCase{"7", 7}, CountCase{"0042", 42},
                                           CountCase{"12 cans", 12}, CountCase{"3.9", 3},
                                           // only digits start a count: no blanks, no sign
                                           CountCase{"", 0}, CountCase{" 5", 0}, CountCase{"+5", 0}, CountCase{"-5", 0},
                                           CountCase{"abc", 0},
                                           // the unsigned 32-bit range, and past it held at its top
                                           CountCase{"4294967295", 4294967295u}, CountCase{"4294967294", 4294967294u},
                                           CountCase{"4294967296", 4294967295u},
                                           CountCase{"99999999999999999999999", 4294967295u}));

// What TextToCount would hold at its top is told apart from its top itself, so
// that a box can refuse it.
TEST(TextToCountTest, TellsACountBeyondTheRangeFromTheLargestOne)
{
    // Each of these starts with digits whose value passes 4294967295, whatever follows them.
    for (const char* beyond : {"4294967296", "4294967296 cans", "99999999999999999999999", "10000000000"})
        EXPECT_TRUE(IsCountBeyondRange(beyond)) << beyond;
    // Leading zeros do not count against the range, and text that starts with no digit, such as "
    // 99999999999", reads as 0 and is not beyond it.
    for (const char* within :
         {"4294967295", "04294967295", "4294967295 cans", "0", "", "abc", " 99999999999", "-99999999999"})
        EXPECT_FALSE(IsCountBeyondRange(within)) << within;
}

// An empty value means the text is refused.
struct WholeCountCase {
    const char* text;
    std::optional<std::uint32_t> value;
};

class ReadWholeCountTest : public ::testing::TestWithParam<WholeCountCase> {};

TEST_P(ReadWholeCountTest, TakesOnlyTextThatIsOneUnsignedNumber)
{
    // Unlike TextToCount, nothing may come before or after the digits, and a refusal is nullopt
    // rather than 0.
    EXPECT_EQ(ReadWholeCount(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// "00000000001" is refused for its eleven characters though its value is 1; "9999999999" has ten
// digits but passes the top.
INSTANTIATE_TEST_SUITE_P(
    Counts, ReadWholeCountTest,
    ::testing::Values(WholeCountCase{"0", 0u}, WholeCountCase{"17", 17u}, WholeCountCase{"0042", 42u},
                      // ten digits at most, leading zeros counted; and the unsigned 32-bit top
                      WholeCountCase{"0000000001", 1u}, WholeCountCase{"00000000001", std::nullopt},
                      WholeCountCase{"4294967295", 4294967295u}, WholeCountCase{"4294967296", std::nullopt},
                      WholeCountCase{"9999999999", std::nullopt},
                      // anything but digits refuses the whole text
                      WholeCountCase{"", std::nullopt}, WholeCountCase{" 8", std::nullopt},
                      WholeCountCase{"8 ", std::nullopt}, WholeCountCase{"+5", std::nullopt},
                      WholeCountCase{"-1", std::nullopt}, WholeCountCase{"3.5", std::nullopt},
                      WholeCountCase{"3.", std::nullopt}, WholeCountCase{"12abc", std::nullopt},
                      WholeCountCase{"1e3", std::nullopt}, WholeCountCase{"0x10", std::nullopt},
                      WholeCountCase{"1,000", std::nullopt}));

// A typed text and the number expected from it.
struct DecimalCase {
    const char* text;
    double value;
};

class TextToDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(TextToDecimalTest, ReadsTheLeadingNumberAsTheCLibraryDoes)
{
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so rounding in the parse does not
    // fail a case.
    EXPECT_DOUBLE_EQ(TextToDecimal(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// "1,5" reads 1, the comma ending the number; main may run this suite under a locale such as
// es_ES, where a comma is the decimal mark, and the value must still be 1. "1e999" overflows to
// infinity and so reads 0.
INSTANTIATE_TEST_SUITE_P(Decimals, TextToDecimalTest,
                         ::testing::Values(DecimalCase{"1.5", 1.5}, DecimalCase{"  0.75", 0.75},
                                           DecimalCase{"\t2", 2.0}, DecimalCase{"+1.25", 1.25},
                                           DecimalCase{"-0.5", -0.5}, DecimalCase{".5", 0.5}, DecimalCase{"2.", 2.0},
                                           DecimalCase{"1.25e1", 12.5}, DecimalCase{"125E-2", 1.25},
                                           DecimalCase{"1.5x", 1.5}, DecimalCase{"1,5", 1.0}, DecimalCase{"3e", 3.0},
                                           // no number: 0
                                           DecimalCase{"", 0.0}, DecimalCase{"x1", 0.0}, DecimalCase{"-", 0.0},
                                           DecimalCase{"+-1", 0.0}, DecimalCase{"--1", 0.0}, DecimalCase{"$1", 0.0},
                                           // not finite: 0
                                           DecimalCase{"inf", 0.0}, DecimalCase{"-infinity", 0.0},
                                           DecimalCase{"nan", 0.0}, DecimalCase{"1e999", 0.0}));

}  // namespace
