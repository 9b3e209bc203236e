// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli list: the foodstuffs as a table, as JSON lines and as the names the
// shell's completion offers, with the aisle and lacking filters.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../support/CliRun.h"
#include "../support/JsonReader.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Grains and Cereals: White Rice (100 of 300), Brown Rice; Canned Goods: Crème
// Brûlée Mix (Luxury, for Ann), Beans (12 of 24), SALT; the top level: Beans, Salt
// (3 of 5), "Salt, Iodized". Every priority is shown.
const std::string kNamesPlan = std::string(TestPaths::Data()) + "/cli/names.pvo";

// list only reads, so these tests run directly on the shared fixture. m_dir serves as scratch
// space and as the home of a plan that does not exist.
class ListCliTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = MakeTestDir("provisio-cli-list"); }
    void TearDown() override { RemoveTestDir(m_dir); }
    // options is taken by value so that "list" and the plan can be put in front of it.
    CliResult List(std::vector<std::string> options) const
    {
        options.insert(options.begin(), {"list", kNamesPlan});
        return RunCli(options, m_dir, m_dir);
    }

    fs::path m_dir;
};

// getline splits on '\n', and a final newline leaves no empty last entry. "a\nb\n" gives two
// lines, an empty text gives none, and a '\r' would stay on the end of a line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Widths count characters, not bytes. The Item column is 18 wide, the 16 characters of the mix
// plus two spaces, so the header "Item" is followed by 14 spaces. Rows without a vendor end right
// after Have/Required, with no trailing blanks. Foodstuffs with no aisle come first, then the
// aisles in the plan's order.
TEST_F(ListCliTest, PrintsATableLinedUpByCharacters)
{
    const CliResult r = List({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // "Crème Brûlée Mix" has 16 characters in 19 bytes: the columns after it line up.
    EXPECT_EQ(r.out,
              "Aisle               Item              Unit  Have/Required  Vendor\n"
              "(no aisle)          Beans             lb    0/10\n"
              "(no aisle)          Salt              lb    3/5\n"
              "(no aisle)          Salt, Iodized     lb    0/2\n"
              "Grains and Cereals  White Rice        lb    100/300        Costco\n"
              "Grains and Cereals  Brown Rice        lb    0/40\n"
              "Canned Goods        Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
              "e Mix  box   0/4            Walmart\n"
              "Canned Goods        Beans             can   12/24          Walmart\n"
              "Canned Goods        SALT              lb    0/5\n");
}

// A top-level foodstuff is named "/Name". The order is the same as the table's.
TEST_F(ListCliTest, NamesAreTheAisleAndItemOfEveryFoodstuff)
{
    const CliResult r = List({"--names"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"/Beans", "/Salt", "/Salt, Iodized",
                                                      "Grains and Cereals/White Rice", "Grains and Cereals/Brown Rice",
                                                      "Canned Goods/Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                                                      "e Mix",
                                                      "Canned Goods/Beans", "Canned Goods/SALT"}));
}

// The aisle matches whatever its case. There are three lines, one per Canned Goods foodstuff, and
// lines[1] is Beans, the second in that aisle. lacking is required minus have: 24 - 12 = 12.
TEST_F(ListCliTest, JsonIsOneObjectALine)
{
    const CliResult r = List({"--json", "--aisle", "canned goods"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    Json beans;
    ASSERT_TRUE(JsonParser(lines[1]).Parse(beans)) << lines[1];
    EXPECT_EQ(beans.keys(), (std::vector<std::string>{"id", "name", "aisle_id", "aisle", "unit", "have", "required",
                                                      "lacking", "vendor", "shown"}));
    EXPECT_EQ(beans["id"].num(), "22");
    EXPECT_EQ(beans["aisle"].str(), "Canned Goods");
    EXPECT_EQ(beans["have"].num(), "12");
    EXPECT_EQ(beans["required"].num(), "24");
    EXPECT_EQ(beans["lacking"].num(), "12");
    EXPECT_EQ(beans["vendor"].str(), "Walmart");
    EXPECT_TRUE(beans["shown"].boolean());
}

// Without --show, all 8 foodstuffs are kept because each has less than it requires.
TEST_F(ListCliTest, LackingKeepsWhatTheShoppingListLists)
{
    // Every foodstuff lacks something; with Survival alone shown (--show 1), the
    // Standard Beans and Brown Rice and the Luxury mix drop out.
    CliResult r = List({"--lacking", "--names"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).size(), 8u) << r.out;
    r = List({"--lacking", "--names", "--show", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"/Salt", "/Salt, Iodized", "Grains and Cereals/White Rice",
                                                      "Canned Goods/Beans", "Canned Goods/SALT"}));
    // With --show 2, Brown Rice, which --show 1 dropped, is the only one kept in the aisle, and
    // White Rice, which it kept, is gone. The Item column narrows to the rows shown: Brown Rice's
    // 10 characters plus 2 gives 12.
    r = List({"--lacking", "--aisle", "Grains and Cereals", "--show", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Aisle               Item        Unit  Have/Required  Vendor\n"
              "Grains and Cereals  Brown Rice  lb    0/40\n");
}

// name names the test, status is the expected exit code and message is a substring of stderr.
struct ListErrorCase {
    const char* name;
    std::vector<std::string> options;
    int status;
    const char* message;
};

// This lets gtest print a failing case by its name.
void PrintTo(const ListErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListCliError : public ListCliTest, public ::testing::WithParamInterface<ListErrorCase> {};

TEST_P(ListCliError, SaysWhatIsWrong)
{
    const ListErrorCase& c = GetParam();
    const CliResult r = List(c.options);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    // Nothing reaches stdout when list refuses its options.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

// The unknown-aisle message lists only the named aisles, in alphabetical order, which is not the
// plan order the table uses. A --show mask runs from 0 to 7, so 8 is rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListCliError,
    ::testing::Values(
        ListErrorCase{"UnknownAisle",
                      {"--aisle", "Frozen"},
                      2,
                      "list: no aisle is named 'Frozen'; the aisles are:\n  Canned Goods\n  Grains and Cereals\n"},
        ListErrorCase{"JsonAndNames", {"--json", "--names"}, 2, "--json and --names cannot be combined"},
        ListErrorCase{"BadMask", {"--show", "8"}, 2, "--show takes a mask from 0 to 7, not '8'"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plan that cannot be read exits with 1, not the 2 of the option errors above.
TEST_F(ListCliTest, APlanThatCannotBeReadExitsWithOne)
{
    const CliResult r = RunCli({"list", (m_dir / "missing.pvo").string()}, m_dir, m_dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.pvo: cannot be read"), std::string::npos) << r.err;
}

}  // namespace
