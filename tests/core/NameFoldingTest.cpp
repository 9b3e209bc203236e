// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NameFolding.h"

#include <gtest/gtest.h>

#include <string>

using namespace provisio;

namespace {

struct FoldCase {
    const char* name;
    std::string text;
    std::string folded;
};

void PrintTo(const FoldCase& c, std::ostream* os)
{
    *os << c.name;
}

class NameFoldingTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(NameFoldingTest, FoldsCaseAccentsAndSurroundingBlanks)
{
    EXPECT_EQ(FoldName(GetParam().text), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameFoldingTest,
    ::testing::Values(FoldCase{"AsciiCase", "White RICE", "white rice"},
                      // only the letters fold: digits and signs next to A..Z and a..z stay
                      FoldCase{"AsciiEdges", "@AZ[`az{09", "@az[`az{09"},
                      FoldCase{"Blanks", " \t\r\n\v\fRice \t", "rice"},
                      FoldCase{"NoBreakSpaceAround", "\xC2\xA0Rice\xC2\xA0", "rice"},
                      FoldCase{"BlanksInsideStay", "White  \xC2\xA0Rice", "white  \xC2\xA0rice"},
                      // Latin-1: the first and last accented letters, and the ones spelled out
                      FoldCase{"Latin1Bounds", "\xC3\x80\xC3\xBF", "ay"},  // À ÿ
                      FoldCase{"CremeBrulee",
                               "Cr\xC3\xA8me Br\xC3\xBBL\xC3\x89"
                               "E",
                               "creme brulee"},  // Crème BrûLÉE
                      FoldCase{"Ligatures", "\xC3\x86\xC3\xA6\xC3\x9F\xC3\x9E\xC3\xBE", "aeaessthth"},  // Ææßþþ
                      FoldCase{"Nordic", "\xC3\x98l \xC3\x85s", "ol as"},                               // Øl Ås
                      FoldCase{"SignsStay",
                               "2\xC3\x97"
                               "3\xC3\xB7"
                               "1",
                               "2\xC3\x97"
                               "3\xC3\xB7"
                               "1"},  // 2×3÷1
                      // Latin Extended-A: its first and last letters and the ligatures
                      FoldCase{"ExtendedBounds", "\xC4\x80\xC5\xBF", "as"},  // Ā ſ
                      FoldCase{"Polish",
                               "\xC5\x81\xC3\xB3"
                               "d\xC5\xBA",
                               "lodz"},                                                   // Łódź
                      FoldCase{"Czech", "\xC5\xA0pen\xC3\xA1t", "spenat"},                // Špenát
                      FoldCase{"ExtendedLigatures", "\xC5\x92uf \xC4\xB2s", "oeuf ijs"},  // Œuf Ĳs
                      FoldCase{"Turkish", "\xC4\xB0\xC4\xB1\xC4\x9F", "iig"},             // İığ
                      // a decomposed accent (e + U+0301, e + U+036F) folds as the composed letter does
                      FoldCase{"CombiningAccents", "Cafe\xCC\x81 e\xCD\xAF", "cafe e"},
                      // past the folded ranges everything stays: U+0180, U+0370, Greek, CJK
                      FoldCase{"BeyondTheRangesStays", "\xC6\x80\xCD\xB0\xCE\x91\xE7\xB1\xB3",
                               "\xC6\x80\xCD\xB0\xCE\x91\xE7\xB1\xB3"},
                      // bytes that are not UTF-8 stay, and a lead byte at the end is not read past
                      FoldCase{"BrokenUtf8Stays",
                               "A\xC3\xFF"
                               "B\xC3",
                               "a\xC3\xFF"
                               "b\xC3"},
                      FoldCase{"Empty", "", ""}, FoldCase{"OnlyBlanks", " \xC2\xA0 ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
