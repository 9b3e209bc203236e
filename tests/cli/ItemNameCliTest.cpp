// SPDX-License-Identifier: GPL-3.0-or-later
// How buy, use and import-purchases find the foodstuff ITEM names: exactly as
// written first, then as people type names (any case, accents left out, blanks
// around), and "Aisle/Item" where a name alone names several.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/CliRun.h"
#include "../support/JsonReader.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Grains and Cereals: White Rice, Brown Rice; Canned Goods: Crème Brûlée Mix,
// Beans, SALT; the top level: Beans, Salt, "Salt, Iodized".
const std::string kNamesPlan = std::string(TestPaths::Data()) + "/cli/names.pvo";

struct MatchCase {
    const char* name;
    std::string text;
    // The foodstuff found, as Aisle/Item; empty when the text is a usage error.
    std::string found;
    // For an error: what the message says, candidates included.
    std::string error;
};

void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class ItemNameCliTest : public ::testing::TestWithParam<MatchCase> {
protected:
    void SetUp() override
    {
        m_dir = MakeTestDir("provisio-cli-names");
        WriteBytes(m_dir / "plan.pvo", ReadBytes(kNamesPlan));
    }
    void TearDown() override { RemoveTestDir(m_dir); }

    fs::path m_dir;
};

TEST_P(ItemNameCliTest, BuyFindsTheFoodstuffOrListsTheCandidates)
{
    const MatchCase& c = GetParam();
    const std::string plan = (m_dir / "plan.pvo").string();
    const CliResult r = RunCli({"buy", plan, c.text, "1", "--json"}, m_dir, m_dir);
    if (c.found.empty()) {
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("provisio-cli: buy: " + c.error + "\nUsage: "), std::string::npos) << r.err;
        EXPECT_EQ(ReadBytes(plan), ReadBytes(kNamesPlan));
        return;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    Json j;
    ASSERT_TRUE(JsonParser(r.out).Parse(j)) << r.out;
    EXPECT_EQ(j["item"].str(), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ItemNameCliTest,
    ::testing::Values(
        MatchCase{"Exact", "White Rice", "Grains and Cereals/White Rice", ""},
        MatchCase{"AnyCase", "wHITE rICE", "Grains and Cereals/White Rice", ""},
        MatchCase{"BlanksAround", " \tWhite Rice  ", "Grains and Cereals/White Rice", ""},
        MatchCase{"AccentsLeftOut", "creme brulee mix",
                  "Canned Goods/Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                  "e Mix",
                  ""},
        MatchCase{"AccentsOfAnotherCase",
                  "CR\xC3\x88ME BR\xC3\x9BL\xC3\x89"
                  "E MIX",
                  "Canned Goods/Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                  "e Mix",
                  ""},
        // e + U+0300 as some keyboards and file systems spell "è"
        MatchCase{"DecomposedAccents",
                  "Cre\xCC\x80me Bru\xCC\x82le\xCC\x81"
                  "e Mix",
                  "Canned Goods/Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                  "e Mix",
                  ""},
        MatchCase{"AisleAndItem", "Canned Goods/Beans", "Canned Goods/Beans", ""},
        MatchCase{"AisleAndItemAsTyped", " canned goods / BEANS ", "Canned Goods/Beans", ""},
        MatchCase{"TopLevel", "/Beans", "/Beans", ""},
        // the exact name wins over one that only folds the same
        MatchCase{"ExactBeforeFolded", "SALT", "Canned Goods/SALT", ""},
        MatchCase{"SeveralExact", "Beans", "",
                  "'Beans' names 2 foodstuffs; name one as Aisle/Item:\n  /Beans\n  Canned Goods/Beans"},
        MatchCase{"SeveralFolded", "salt", "",
                  "'salt' names 2 foodstuffs; name one as Aisle/Item:\n  /Salt\n  Canned Goods/SALT"},
        MatchCase{"NoneButSimilar", "RICE", "",
                  "no foodstuff is named 'RICE'; did you mean:\n  Grains and Cereals/Brown Rice\n"
                  "  Grains and Cereals/White Rice"},
        MatchCase{"NoneAtAll", "Rye", "", "no foodstuff is named 'Rye'"},
        MatchCase{"WrongAisle", "Grains and Cereals/Beans", "",
                  "no foodstuff is named 'Grains and Cereals/Beans'; did you mean:\n  /Beans\n  Canned Goods/Beans"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
