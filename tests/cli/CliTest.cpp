// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built provisio-cli and checks its contract: exit statuses, messages,
// the files it writes and the JSON it prints.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "../support/CliRun.h"
#include "../support/JsonReader.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "../support/Utf8Check.h"
#include "model/Clock.h"
#include "model/Date.h"

using namespace provisio;

namespace fs = std::filesystem;

namespace {

// The test data folder with a trailing slash, so case paths such as "pantry/written.pvo" append
// directly.
const std::string kData = std::string(TestPaths::Data()) + "/";

using RunResult = CliResult;

// Each test gets a fresh folder of its own from SetUp, and TearDown removes it afterwards.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = MakeTestDir("provisio-cli"); }
    void TearDown() override { RemoveTestDir(m_dir); }

    // Runs the tool with args in folder cwd (default: the test's folder).
    RunResult Run(const std::vector<std::string>& args, const fs::path& cwd = {}) const
    {
        // The tool runs in the test's folder unless cwd names another. The test's folder is also
        // passed to RunCli in every case.
        return RunCli(args, cwd.empty() ? m_dir : cwd, m_dir);
    }
    // Joins name onto the test's folder, so a relative argument given to the tool and the file
    // checked afterwards are the same file.
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

// ---------------------------------------------------------------- usage and errors

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    // The expected exit status: 0 for help, 2 for every usage error listed.
    int status;
    // Checked only when status is 0. The error cases leave it empty.
    const char* expectInOut;  // for --help: printed on standard output
};

// Makes gtest print just the case name in failure output rather than the struct's bytes.
void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliUsage : public CliTest, public ::testing::WithParamInterface<UsageCase> {};

// On success, the help text must appear on standard output and nothing on standard error. On
// failure, standard output must be empty. Standard error must then start with "provisio-cli: " and
// contain a usage line after a newline.
TEST_P(CliUsage, ExitsWithTheContractStatus)
{
    const UsageCase& c = GetParam();
    const RunResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
        EXPECT_NE(r.out.find(c.expectInOut), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.out, "");
        // rfind with position 0 finds the text only at the start, so a result of 0 is a
        // starts-with check.
        EXPECT_EQ(r.err.rfind("provisio-cli: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("\nUsage: provisio-cli "), std::string::npos) << "usage follows the message: " << r.err;
    }
}

// The last argument names each instance after its name field, so the names must be unique. None of
// the "a.pvo" files exist, yet every error case expects status 2 rather than a file error. Bad
// arguments are therefore reported before any file is read. Both "--show 8" and "--show=x" appear,
// so the option takes a separate value or an "=" value.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        UsageCase{"Help", {"--help"}, 0, "Usage: provisio-cli COMMAND"},
        UsageCase{"HelpListsCommands", {"--help"}, 0, "resave IN.pvo OUT.pvo"},
        UsageCase{"PlanHelp", {"plan", "--help"}, 0, "Usage: provisio-cli plan IN.pvo [--show MASK] [--json]"},
        UsageCase{"NewHelp", {"new", "--help"}, 0, "Usage: provisio-cli new OUT.pvo [--catalog FILE]"},
        UsageCase{"ResaveHelp", {"resave", "-h"}, 0, "Usage: provisio-cli resave IN.pvo OUT.pvo"},
        UsageCase{"NoCommand", {}, 2, ""}, UsageCase{"UnknownCommand", {"frobnicate"}, 2, ""},
        UsageCase{"PlanWithoutFile", {"plan"}, 2, ""}, UsageCase{"PlanTwoFiles", {"plan", "a.pvo", "b.pvo"}, 2, ""},
        UsageCase{"MaskTooLarge", {"plan", "a.pvo", "--show", "8"}, 2, ""},
        UsageCase{"MaskNotANumber", {"plan", "a.pvo", "--show=x"}, 2, ""},
        UsageCase{"MaskNegative", {"plan", "a.pvo", "--show", "-1"}, 2, ""},
        UsageCase{"MaskMissing", {"plan", "a.pvo", "--show"}, 2, ""},
        UsageCase{"UnknownOption", {"plan", "a.pvo", "--bogus"}, 2, ""},
        UsageCase{"OptionTwice", {"plan", "a.pvo", "--json", "--json"}, 2, ""},
        UsageCase{"ResaveOneFile", {"resave", "a.pvo"}, 2, ""}, UsageCase{"NewWithoutFile", {"new"}, 2, ""},
        UsageCase{"CatalogWithoutValue", {"new", "a.pvo", "--catalog"}, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct FileErrorCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the test's folder
    std::string file;               // the file the message must name ("@" expanded)
    // The words that must follow "FILE: " at the very start of standard error.
    const char* what;
};

void PrintTo(const FileErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliFileError : public CliTest, public ::testing::WithParamInterface<FileErrorCase> {};

// Replaces every '@' in s with the folder's path. For example, "@/missing.pvo" with folder /tmp/t
// becomes "/tmp/t/missing.pvo".
std::string Expand(const std::string& s, const fs::path& dir)
{
    std::string out = s;
    for (std::size_t p; (p = out.find('@')) != std::string::npos;)
        out.replace(p, 1, dir.string());
    return out;
}

// A file error exits with 1 and prints nothing on standard output. It writes exactly one line to
// standard error, starting with "provisio-cli: FILE: WHAT".
TEST_P(CliFileError, ExitsWithOneAndOneLineNamingTheFile)
{
    const FileErrorCase& c = GetParam();
    std::vector<std::string> args;
    for (const auto& a : c.args)
        args.push_back(Expand(a, m_dir));
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string file = Expand(c.file, m_dir);
    EXPECT_EQ(r.err.rfind("provisio-cli: " + file + ": " + c.what, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// The cases cover a file that is missing, a folder passed as the file, a data file that is not a
// pantry, a missing output folder, and /dev/full. With /dev/full the write fails, and the system's
// reason follows the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliFileError,
    ::testing::Values(
        FileErrorCase{"PlanMissingFile", {"plan", "@/missing.pvo"}, "@/missing.pvo", "cannot be read"},
        FileErrorCase{"PlanNotAPantry",
                      {"plan", std::string(TestPaths::Data()) + "/pantry/nine-rows.pvo", "--json"},
                      std::string(TestPaths::Data()) + "/pantry/nine-rows.pvo",
                      "is not a pantry file"},
        FileErrorCase{"PlanFolder", {"plan", "@"}, "@", "is a directory"},
        FileErrorCase{
            "ResaveMissingInput", {"resave", "@/missing.pvo", "@/out.pvo"}, "@/missing.pvo", "cannot be read"},
        FileErrorCase{"ResaveIntoMissingFolder",
                      {"resave", std::string(TestPaths::Data()) + "/pantry/written.pvo", "@/no/such/out.pvo"},
                      "@/no/such/out.pvo",
                      "cannot be written"},
        FileErrorCase{"ResaveOntoFullDevice",
                      {"resave", std::string(TestPaths::Data()) + "/pantry/written.pvo", "/dev/full"},
                      "/dev/full",
                      "cannot be written: No space left on device"},
        FileErrorCase{
            "NewWithMissingCatalog", {"new", "@/out.pvo", "--catalog", "@/none.pvm"}, "@/none.pvm", "cannot be read"},
        FileErrorCase{"NewIntoMissingFolder",
                      {"new", "@/no/such/out.pvo", "--catalog", std::string(TestPaths::Data()) + "/cli/small.pvm"},
                      "@/no/such/out.pvo",
                      "cannot be written"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- resave and new

TEST_F(CliTest, ResaveWritesWhatFileSaveWrites)
{
    // in is the file resaved; expected is the file whose bytes the output must equal. An unchanged
    // file must come back byte for byte, while the version 1 file must come back upgraded.
    struct Case {
        const char* in;
        const char* expected;
    } cases[] = {
        {"pantry/written.pvo", "pantry/written.pvo"},
        {"pantry/version1.pvo", "cli/version1-upgraded.pvo"},
    };
    for (const auto& c : cases) {
        // out.pvo already holds other bytes, so each resave must replace the existing file
        // completely.
        WriteBytes(Path("out.pvo"), "an older file\r\n");
        const RunResult r = Run({"resave", kData + c.in, "out.pvo"});
        EXPECT_EQ(r.status, 0) << r.err;
        // A successful resave prints nothing on either stream.
        EXPECT_EQ(r.out + r.err, "");
        EXPECT_EQ(ReadBytes(Path("out.pvo")), ReadBytes(kData + c.expected)) << c.in;
    }
}

// The bytes of a new plan made from tests/data/cli/small.pvm today.
std::string NewPlanFromSmallCatalog()
{
    // CRLF lines with a goal date 365 days from today, which is why these bytes are built at run
    // time. The goal has 0 weeks, interval -1 and shown priorities 1, and the pantry has one
    // [Item] row for each catalog foodstuff, 11 and 12.
    return "[Version]\r\n3\r\n[Goal]\r\nWeeks,Have By,Purchase Every,Shown Priorities\r\n0," +
           Clock::Now().AddDays(365).Format() +
           ",-1,1\r\n[Family]\r\nID,Name,Gender,Birthday,Factor\r\n[Isles]\r\nId,Name\r\n1,Grains\r\n"
           "[Foodstuff]\r\nId,Name,Aisle,Unit,Time,Qty,Cost,Expires,Vendor,Priority,Group\r\n"
           "12,Candles,0,Each,3,20,50,0,,2,1007\r\n11,Rice,1,lb,2,100,60,360,Costco,1,1000\r\n"
           "[Pantry]\r\n[Item],11\r\n[Item],12\r\n";
}

TEST_F(CliTest, NewCopiesTheNamedCatalog)
{
    const RunResult r = Run({"new", "plan.pvo", "--catalog", kData + "cli/small.pvm"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(Path("plan.pvo")), NewPlanFromSmallCatalog());
}

TEST_F(CliTest, NewFindsTheCatalogInTheWorkingDirectory)
{
    // Without --catalog, the tool takes supermarket.pvm from its working directory, which here is
    // the test's folder.
    fs::copy_file(kData + "cli/small.pvm", m_dir / "supermarket.pvm");
    const RunResult r = Run({"new", "plan.pvo"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(Path("plan.pvo")), NewPlanFromSmallCatalog());
}

TEST_F(CliTest, NewFromTheShippedCatalogOpensWithAnItemPerFoodstuff)
{
    const std::string shipped = std::string(TestPaths::Resources()) + "/supermarket.pvm";
    // The test is skipped when the resource folder has no supermarket.pvm.
    if (!fs::exists(shipped))
        GTEST_SKIP() << "no shipped catalog yet";
    ASSERT_EQ(Run({"new", "plan.pvo", "--catalog", shipped}).status, 0);
    const RunResult r = Run({"plan", "plan.pvo", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j;
    ASSERT_TRUE(JsonParser(r.out).Parse(j)) << r.out;
    EXPECT_EQ(j["shown_priorities"].num(), "1");
    EXPECT_EQ(j["goal"]["weeks"].num(), "0");
    EXPECT_EQ(j["goal"]["interval"].num(), "-1");
    EXPECT_EQ(j["members"].size(), 0u);
    EXPECT_GE(j["foodstuffs"].size(), 120u);
    // The file has one [Item] row per foodstuff and no purchase rows.
    const std::string bytes = ReadBytes(Path("plan.pvo"));
    // The 10 skips "[Pantry]\r\n" itself, leaving only the rows after that header.
    const std::string pantry = bytes.substr(bytes.find("[Pantry]\r\n") + 10);
    std::size_t items = 0;
    // Counts each "[Item]," in turn; ++p moves the search past the match just found.
    for (std::size_t p = 0; (p = pantry.find("[Item],", p)) != std::string::npos; ++p)
        ++items;
    EXPECT_EQ(items, j["foodstuffs"].size());
    // One newline per [Item] row means no other rows, such as purchases, follow in the pantry.
    EXPECT_EQ(std::count(pantry.begin(), pantry.end(), '\n'), static_cast<long>(items));
}

// ---------------------------------------------------------------- plan

// A plan whose figures are those of the tool's documented example: today's goal
// date one year ahead, Ann aged 66, a lacking cost of 52,000 cents.
std::string ExamplePlan()
{
    // Birthdays lie 66 and 15 years back in 365.25-day years, plus 30 days, so the ages are not on
    // a birthday boundary. For Ann, 66 × 365.25 = 24106.5 truncates to 24106, and 30 more gives
    // 24136 days back. Ann's factor is empty. Zoe's name is a quoted field with doubled quotes.
    // Cocoa's name holds a tab and a byte that is not valid UTF-8. Cocoa has priority 4, so it is
    // not shown with priorities 1. Wheat has one purchase of 4 that never expires.
    const Date today = Clock::Now();
    const Date annBorn = today.AddDays(-static_cast<int>(66 * 365.25) - 30);
    const Date zoeBorn = today.AddDays(-static_cast<int>(15 * 365.25) - 30);
    std::string text = "[Version]\r\n3\r\n[Goal]\r\nWeeks,Have By,Purchase Every,Shown Priorities\r\n52," +
                       today.AddDays(365).Format() +
                       ",1,1\r\n[Family]\r\nID,Name,Gender,Birthday,Factor\r\n512,Ann,F," + annBorn.Format() +
                       ",\r\n520,\"Zo\xC3\xAB \"\"Z\"\"\",M," + zoeBorn.Format() +
                       ",1.250000\r\n[Isles]\r\nId,Name\r\n3,Grains\r\n[Foodstuff]\r\n"
                       "Id,Name,Aisle,Unit,Time,Qty,Cost,Expires,Vendor,Priority,Group\r\n"
                       "103,Cocoa\t\xFF,0,lb,3,10,50,0,,4,1007\r\n"
                       "101,Wheat,3,lb,3,10,250,0,,1,1007\r\n"
                       "102,Beans,3,lb,3,505,100,0,,1,1007\r\n"
                       "[Pantry]\r\n[Item],101\r\n1/2/2026,,4\r\n[Item],102\r\n[Item],103\r\n";
    return text;
}

// The lacking cost is the sum over the shown foodstuffs. Wheat lacks 10 − 4 = 6, and 6 × 250 =
// 1500. Beans has nothing stored, so 505 × 100 = 50500. Together that is 52000, while Cocoa's 500
// is left out. With 52 weeks and interval 1 (bi-weekly), there are 26 intervals.
TEST_F(CliTest, PlanJsonFollowsTheContract)
{
    WriteBytes(Path("plan.pvo"), ExamplePlan());
    const RunResult r = Run({"plan", "plan.pvo", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(IsValidUtf8(r.out));
    Json j;
    ASSERT_TRUE(JsonParser(r.out).Parse(j)) << r.out;

    // The keys scripts have relied on come first, in their order; the plan's details follow.
    EXPECT_EQ(j.keys(),
              (std::vector<std::string>{"version", "goal", "shown_priorities", "members", "lacking_cost_cents",
                                        "interval_count", "budget_per_interval_cents", "foodstuffs", "aisles"}));
    EXPECT_EQ(j["goal"].keys(), (std::vector<std::string>{"weeks", "have_by", "interval", "have_by_iso"}));
    EXPECT_EQ(j["goal"]["have_by_iso"].str(), Clock::Now().AddDays(365).FormatIso());
    EXPECT_EQ(j["version"].num(), "3");
    EXPECT_EQ(j["goal"]["weeks"].num(), "52");
    EXPECT_EQ(j["goal"]["have_by"].str(), Clock::Now().AddDays(365).Format());
    EXPECT_EQ(j["goal"]["interval"].num(), "1");
    EXPECT_EQ(j["shown_priorities"].num(), "1");

    ASSERT_EQ(j["members"].size(), 2u);
    const Json& ann = j["members"][0];
    EXPECT_EQ(ann.keys(),
              (std::vector<std::string>{"id", "name", "gender", "birthday", "age", "factor", "birthday_iso"}));
    EXPECT_EQ(ann["birthday_iso"].str(), Clock::Now().AddDays(-static_cast<int>(66 * 365.25) - 30).FormatIso());
    EXPECT_EQ(ann["id"].num(), "512");
    EXPECT_EQ(ann["name"].str(), "Ann");
    EXPECT_EQ(ann["gender"].str(), "F");
    EXPECT_EQ(ann["age"].num(), "66");
    // Ann's empty factor field comes out as 1.0, and Zoe's "1.250000" as 1.25.
    EXPECT_EQ(ann["factor"].num(), "1.0");
    const Json& zoe = j["members"][1];
    EXPECT_EQ(zoe["name"].str(), "Zo\xC3\xAB \"Z\"");
    EXPECT_EQ(zoe["gender"].str(), "M");
    EXPECT_EQ(zoe["age"].num(), "15");
    EXPECT_EQ(zoe["factor"].num(), "1.25");

    EXPECT_EQ(j["lacking_cost_cents"].num(), "52000");
    EXPECT_EQ(j["interval_count"].num(), "26");
    ASSERT_EQ(j["budget_per_interval_cents"].size(), 6u);
    // 52000 cents divided by 52, 26, 12, 4, 2 and 1 gives these figures. The monthly figure 52000
    // / 12 = 4333.3 is cut to 4333, matching "Monthly: $43.33" in the text summary.
    const char* budgets[] = {"1000", "2000", "4333", "13000", "26000", "52000"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(j["budget_per_interval_cents"][i].num(), budgets[i]) << i;

    ASSERT_EQ(j["foodstuffs"].size(), 3u);
    const Json& cocoa = j["foodstuffs"][0];  // the top level comes before aisle 3
    EXPECT_EQ(cocoa["id"].num(), "103");
    EXPECT_EQ(cocoa["name"].str(), "Cocoa\t\xEF\xBF\xBD") << "a stray byte becomes U+FFFD";
    EXPECT_EQ(cocoa["aisle_id"].num(), "0");
    EXPECT_FALSE(cocoa["shown"].boolean());
    EXPECT_EQ(cocoa["required"].num(), "10");
    EXPECT_EQ(cocoa["percent"].num(), "0");
    const Json& wheat = j["foodstuffs"][1];
    EXPECT_EQ(wheat.keys(), (std::vector<std::string>{"id",
                                                      "name",
                                                      "aisle_id",
                                                      "shown",
                                                      "required",
                                                      "have",
                                                      "lacking",
                                                      "lacking_value_cents",
                                                      "percent",
                                                      "unit",
                                                      "vendor",
                                                      "priority",
                                                      "priority_name",
                                                      "shelf_life_months",
                                                      "unit_cost_cents",
                                                      "quantity",
                                                      "time_unit",
                                                      "time_unit_name",
                                                      "group",
                                                      "group_name",
                                                      "purchases"}));
    EXPECT_EQ(wheat["id"].num(), "101");
    EXPECT_EQ(wheat["aisle_id"].num(), "3");
    EXPECT_TRUE(wheat["shown"].boolean());
    EXPECT_EQ(wheat["required"].num(), "10");
    EXPECT_EQ(wheat["have"].num(), "4");
    EXPECT_EQ(wheat["lacking"].num(), "6");
    EXPECT_EQ(wheat["lacking_value_cents"].num(), "1500");
    // 4 stored of 10 required is 40 percent.
    EXPECT_EQ(wheat["percent"].num(), "40");
    EXPECT_EQ(j["foodstuffs"][2]["id"].num(), "102");

    // The catalog fields, with the names of their codes, and the purchases.
    EXPECT_EQ(wheat["unit"].str(), "lb");
    EXPECT_EQ(wheat["vendor"].str(), "");
    EXPECT_EQ(wheat["priority"].num(), "1");
    EXPECT_EQ(wheat["priority_name"].str(), "Survival");
    EXPECT_EQ(cocoa["priority_name"].str(), "Luxury");
    EXPECT_EQ(wheat["shelf_life_months"].num(), "0");
    EXPECT_EQ(wheat["unit_cost_cents"].num(), "250");
    EXPECT_EQ(wheat["quantity"].num(), "10");
    EXPECT_EQ(wheat["time_unit"].num(), "3");
    EXPECT_EQ(wheat["time_unit_name"].str(), "Goal Period");
    EXPECT_EQ(wheat["group"].num(), "1007");
    // Group 1007 has a name of its own; the next test shows a group that is a member's id taking
    // that member's name.
    EXPECT_EQ(wheat["group_name"].str(), "One per Pantry");
    ASSERT_EQ(wheat["purchases"].size(), 1u);
    const Json& bought = wheat["purchases"][0];
    EXPECT_EQ(bought.keys(),
              (std::vector<std::string>{"purchased", "purchased_iso", "expires", "expires_iso", "quantity"}));
    EXPECT_EQ(bought["purchased"].str(), "1/2/2026");
    EXPECT_EQ(bought["purchased_iso"].str(), "2026-01-02");
    // Wheat's Expires of 0 makes the purchase's expiry null in both forms.
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(bought["expires"].v)) << "goods that never expire";
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(bought["expires_iso"].v));
    EXPECT_EQ(bought["quantity"].num(), "4");
    EXPECT_EQ(j["foodstuffs"][2]["purchases"].size(), 0u);

    ASSERT_EQ(j["aisles"].size(), 2u);
    // Aisle 0, which [Isles] does not list, still appears first with an empty name.
    EXPECT_EQ(j["aisles"][0]["id"].num(), "0");
    EXPECT_EQ(j["aisles"][0]["name"].str(), "");
    EXPECT_EQ(j["aisles"][1]["id"].num(), "3");
    EXPECT_EQ(j["aisles"][1]["name"].str(), "Grains");
}

TEST_F(CliTest, PlanJsonNamesAMembersGroupAndGivesExpirationsAndUnnamedCodes)
{
    // Wheat is for Ann (id 512) and has two purchases, the newest entered first;
    // Beans has a time unit and a priority that have no names.
    std::string plan = ExamplePlan();
    // Replaces the first occurrence of from in the plan's text. The assert fails if the text is
    // absent, so the edit cannot silently do nothing.
    const auto change = [&plan](const std::string& from, const std::string& to) {
        ASSERT_NE(plan.find(from), std::string::npos) << from;
        plan.replace(plan.find(from), from.size(), to);
    };
    // Wheat gets an Expires of 24 and group 512, which is Ann's member id. Beans gets time unit 7,
    // priority 9 and group 4242, none of which has a name.
    change("101,Wheat,3,lb,3,10,250,0,,1,1007", "101,Wheat,3,lb,3,10,250,24,,1,512");
    change("102,Beans,3,lb,3,505,100,0,,1,1007", "102,Beans,3,lb,7,505,100,0,,9,4242");
    change("1/2/2026,,4", "1/2/2026,1/2/2028,4\r\n3/9/2025,3/9/2027,2");
    WriteBytes(Path("plan.pvo"), plan);
    const RunResult r = Run({"plan", "plan.pvo", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j;
    ASSERT_TRUE(JsonParser(r.out).Parse(j)) << r.out;
    const Json& wheat = j["foodstuffs"][1];
    EXPECT_EQ(wheat["group"].num(), "512");
    EXPECT_EQ(wheat["group_name"].str(), "Ann");
    ASSERT_EQ(wheat["purchases"].size(), 2u);
    EXPECT_EQ(wheat["purchases"][0]["expires"].str(), "1/2/2028");
    EXPECT_EQ(wheat["purchases"][0]["expires_iso"].str(), "2028-01-02");
    EXPECT_EQ(wheat["purchases"][1]["purchased_iso"].str(), "2025-03-09");
    EXPECT_EQ(wheat["purchases"][1]["quantity"].num(), "2");
    // The two purchases add up, 4 + 2 = 6.
    EXPECT_EQ(wheat["have"].num(), "6");
    const Json& beans = j["foodstuffs"][2];
    EXPECT_EQ(beans["time_unit"].num(), "7");
    EXPECT_EQ(beans["priority"].num(), "9");
    for (const char* key : {"time_unit_name", "priority_name", "group_name"})
        EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(beans[key].v)) << key;
}

TEST_F(CliTest, PlanShowReplacesTheShownPrioritiesForThisRunOnly)
{
    WriteBytes(Path("plan.pvo"), ExamplePlan());
    // Mask 7 shows Cocoa as well, so the lacking cost gains its 10 × 50 = 500, making 52500. The
    // file on disk is left untouched.
    const RunResult r = Run({"plan", "plan.pvo", "--show", "7", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j;
    ASSERT_TRUE(JsonParser(r.out).Parse(j)) << r.out;
    EXPECT_EQ(j["shown_priorities"].num(), "7");
    EXPECT_EQ(j["lacking_cost_cents"].num(), "52500");
    EXPECT_TRUE(j["foodstuffs"][0]["shown"].boolean());
    EXPECT_EQ(ReadBytes(Path("plan.pvo")), ExamplePlan()) << "the file is not touched";

    // The option may come before the file. With nothing shown, the lacking cost and every budget
    // per interval are 0.
    const RunResult none = Run({"plan", "--show=0", "plan.pvo", "--json"});
    ASSERT_EQ(none.status, 0) << none.err;
    ASSERT_TRUE(JsonParser(none.out).Parse(j)) << none.out;
    EXPECT_EQ(j["lacking_cost_cents"].num(), "0");
    EXPECT_EQ(j["budget_per_interval_cents"][5].num(), "0");
}

TEST_F(CliTest, PlanWithoutJsonIsAReadableSummary)
{
    WriteBytes(Path("plan.pvo"), ExamplePlan());
    const RunResult r = Run({"plan", "plan.pvo"});
    ASSERT_EQ(r.status, 0) << r.err;
    // "$520.00" is the 52000 cents, and "10 / 4 / 6 lb" is required, stored and lacking. "$15.00"
    // is Wheat's 1500 cents, and "(not shown)" marks Cocoa.
    for (const char* expected :
         {"Goal: 52 week(s)", "Bi-weekly", "Ann (512), female", "age 66", "Cost of everything lacking: $520.00",
          "Monthly: $43.33", "Wheat: 10 / 4 / 6 lb, $15.00, 40%", "(not shown)"})
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
}

}  // namespace
