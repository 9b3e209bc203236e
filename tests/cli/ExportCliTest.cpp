// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built provisio-cli export and checks the files it writes against the
// expected exports, its refusals (status 2 with the usage) and its file errors
// (status 1). The tool reads the real clock, so the date row is checked against
// today and every other row against the file; the plans' dates are chosen so that
// no other row depends on the day the test runs.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/CliRun.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "model/Clock.h"
#include "reports/ReportCells.h"

using namespace provisio;

namespace fs = std::filesystem;

namespace {

// Folder holding the plans and the expected exports that the cases compare against.
const std::string kReports = std::string(TestPaths::Data()) + "/reports/";
const std::string kPlan = kReports + "plan.pvo";
const std::string kFarDates = kReports + "far-dates.pvo";
// Dates far in the past or future and foodstuffs eaten either at once or never, so
// that no spoiled quantity depends on the day the test runs.
const std::string kForecastPlan = kReports + "forecast.pvo";
// Prefix of the export usage text. Every refusal and the export help must contain it.
const std::string kUsage = "Usage: provisio-cli export REPORT IN.pvo";

// A CLI result plus the date strings the export's date row may hold.
struct RunResult : CliResult {
    // Today is read before and after the run, each in short and long form, so an export made
    // across midnight still matches one of the four strings.
    std::vector<std::string> dates;  // today's date in both forms, before and after the run
};

// The export without its date row (row 1), and the date row apart.
struct Export {
    std::string date;
    std::string rest;
};
// Row 1 is the line between the first and second CRLF. For example, "Summary\r\n3/1/2026\r\nX"
// gives the date "3/1/2026" and the rest "Summary\r\nX". Text with fewer than two CRLFs has no
// date row and is returned whole as the rest.
Export SplitDate(const std::string& bytes)
{
    const std::size_t first = bytes.find("\r\n");
    if (first == std::string::npos)
        return {"", bytes};
    const std::size_t second = bytes.find("\r\n", first + 2);
    if (second == std::string::npos)
        return {"", bytes};
    // The date starts just past the first CRLF and runs up to the second. The rest joins the title
    // line with everything after the second CRLF.
    return {bytes.substr(first + 2, second - first - 2), bytes.substr(0, first + 2) + bytes.substr(second + 2)};
}

class ExportCliTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = MakeTestDir("provisio-export-cli"); }
    void TearDown() override { RemoveTestDir(m_dir); }

    // Runs the tool in the test folder, with the clock read on both sides of the run.
    RunResult Run(const std::vector<std::string>& args) const
    {
        RunResult r;
        const Date before = Clock::Now();
        // Fills only the CliResult part of r, leaving the dates to be added below.
        static_cast<CliResult&>(r) = RunCli(args, m_dir, m_dir);
        const Date after = Clock::Now();
        for (const Date& d : {before, after}) {
            r.dates.push_back(ReportShortDateText(d));
            r.dates.push_back(ReportLongDateText(d));
        }
        return r;
    }

    // Checks an export against an expected file whose date row is replaced by today's.
    static void ExpectExport(const std::string& bytes, const std::string& expectedFile, const RunResult& r)
    {
        const Export got = SplitDate(bytes);
        const Export want = SplitDate(ReadBytes(kReports + expectedFile));
        // If the expected file yielded nothing, two empty rests could match and the test would
        // pass vacuously.
        ASSERT_FALSE(want.rest.empty()) << expectedFile;
        EXPECT_EQ(got.rest, want.rest) << expectedFile;
        // The export's date must be one of the four strings gathered around the run.
        EXPECT_NE(std::find(r.dates.begin(), r.dates.end(), got.date), r.dates.end()) << got.date;
        // The same form of date as the expected file.
        EXPECT_EQ(got.date.find('/') == std::string::npos, want.date.find('/') == std::string::npos);
    }

    fs::path m_dir;
};

// One export that should succeed: its arguments after "export" and the name of its expected file
// under kReports.
struct ExportCase {
    const char* name;
    std::vector<std::string> args;  // after "export"
    const char* expected;
};

class ExportCliFileTest : public ExportCliTest, public ::testing::WithParamInterface<ExportCase> {};

// A good export goes to standard output with exit status 0 and nothing on standard error. It
// matches the expected file apart from the date row.
TEST_P(ExportCliFileTest, StandardOutputMatchesTheExpectedExport)
{
    std::vector<std::string> args = {"export"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const RunResult r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ExpectExport(r.out, GetParam().expected, r);
}

// Sort options may use the =value form and may come before the plan. Key names ignore case and
// tolerate a space after the comma, and a leading "-" sorts descending. A budget of 40 and of
// 40.00 give the same list. --months accepts 4294967295, the largest 32-bit unsigned value. --show
// 3 gives the same summary as the plain export.
INSTANTIATE_TEST_SUITE_P(
    Reports, ExportCliFileTest,
    ::testing::Values(
        ExportCase{"Summary", {"summary", kPlan}, "summary.txt"},
        ExportCase{"Shopping", {"shopping", kPlan}, "shopping.txt"},
        ExportCase{"Pantry", {"pantry", kPlan}, "pantry-list.txt"},
        ExportCase{"Rotation", {"rotation", kFarDates}, "rotation-far-dates.txt"},
        ExportCase{"Forecast", {"forecast", kForecastPlan}, "forecast.txt"},
        ExportCase{"Progress", {"progress", kPlan}, "progress.txt"},
        ExportCase{"SortMenu", {"summary", kPlan, "--sort-menu", "9"}, "summary-by-vendor-priority-cost.txt"},
        ExportCase{"SortMenuZeroIsTheOpeningOrder", {"pantry", "--sort-menu=0", kPlan}, "pantry-list.txt"},
        ExportCase{"SortKeys", {"summary", kPlan, "--sort", "Vendor,-Cost"}, "summary-vendor-cost-descending.txt"},
        ExportCase{
            "SortKeysIgnoreCase", {"summary", kPlan, "--sort", "vendor, -COST"}, "summary-vendor-cost-descending.txt"},
        ExportCase{"SortKeysAsTheMenuSpellsThem", {"pantry", kPlan, "--sort", "aisle,item"}, "pantry-list.txt"},
        ExportCase{
            "Budget", {"shopping", kPlan, "--budget", "40", "--sort-menu", "4"}, "shopping-40-dollars-by-cost.txt"},
        ExportCase{"BudgetWithCents",
                   {"shopping", kPlan, "--sort", "Cost", "--budget", "40.00"},
                   "shopping-40-dollars-by-cost.txt"},
        ExportCase{"Months", {"rotation", kFarDates, "--months", "4294967295"}, "rotation-far-dates-all-months.txt"},
        ExportCase{"ShowReplacesTheMask", {"summary", kPlan, "--show", "3"}, "summary.txt"},
        // The Pantry List does not depend on the shown priorities.
        ExportCase{"PantryIgnoresTheMask", {"pantry", kPlan, "--show", "0"}, "pantry-list.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// With --show 4, only the Luxury row is left. A quote inside a cell is doubled and the whole cell
// is quoted. With --show 0, no rows are left, but the title, sort line and headers remain.
TEST_F(ExportCliTest, ShowMaskChangesTheRows)
{
    const RunResult r = Run({"export", "shopping", kPlan, "--show", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Export got = SplitDate(r.out);
    EXPECT_EQ(got.rest,
              "Shopping List\r\nSorted: Aisle, Item\r\nAisle\tItem\tQty\tUnit\tLack\tCost\tVendor\tPriority\r\n"
              "Baking\t\"Cocoa \"\"Dutch\"\"\"\t8\toz\t8\t$32.00\tWalmart\tLuxury\r\n");
    const RunResult none = Run({"export", "shopping", kPlan, "--show", "0"});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(SplitDate(none.out).rest,
              "Shopping List\r\nSorted: Aisle, Item\r\nAisle\tItem\tQty\tUnit\tLack\tCost\tVendor\tPriority\r\n");
}

// In the forecast, --show 4 also keeps only the Luxury foodstuff, and the "Would spoil" total
// shrinks to its value.
TEST_F(ExportCliTest, ShowMaskChangesTheForecast)
{
    const RunResult r = Run({"export", "forecast", kForecastPlan, "--show", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(SplitDate(r.out).rest,
              "Spoilage Forecast\r\nWould spoil: $100.00\r\n"
              "Expiration\tAisle\tItem\tUnit\tQty\tSpoils\tValue\tPurchased\tLife\r\n"
              "1/1/2020\tDairy\tCaviar\ttin\t1\t1\t$100.00\t1/1/2019\t3 M\r\n");
}

// The older file is longer than nothing, so a leftover tail would show up in the rest and fail the
// comparison. The export must replace the file, not write over its start.
TEST_F(ExportCliTest, WritesTheFileNamedByDashOAndNothingToStandardOutput)
{
    const std::string out = (m_dir / "Summary.txt").string();
    std::ofstream(out) << "an older file, longer than nothing";
    const RunResult r = Run({"export", "summary", kPlan, "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    ExpectExport(ReadBytes(out), "summary.txt", r);
}

// Help exits 0 with the usage on standard output. The general help lists the export command too.
TEST_F(ExportCliTest, HelpPrintsTheUsage)
{
    const RunResult r = Run({"export", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(kUsage), std::string::npos) << r.out;
    const RunResult general = Run({"--help"});
    EXPECT_NE(general.out.find("export REPORT IN.pvo"), std::string::npos) << general.out;
}

// One export the tool must refuse, with status 2.
struct RefusalCase {
    const char* name;
    std::vector<std::string> args;  // after "export"
    const char* message;            // part of the error line
};

class ExportCliRefusalTest : public ExportCliTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal prints nothing to standard output. It prints the reason and the export usage to
// standard error.
TEST_P(ExportCliRefusalTest, RefusesWithStatus2AndTheUsage)
{
    const RefusalCase& c = GetParam();
    std::vector<std::string> args = {"export"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(kUsage), std::string::npos) << r.err;
}

// The sort menu ranges differ by report: summary 0–9, shopping 0–7, pantry 0–5. Rotation, forecast
// and progress accept no sort at all. --budget applies only to shopping, and --months refuses
// forecast, progress, summary, shopping and pantry. --months refuses 4294967296, one past the
// largest 32-bit unsigned value. --show stops below 8. In UsageBeforeFile, the plan does not
// exist, yet the usage error is reported.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ExportCliRefusalTest,
    ::testing::Values(
        RefusalCase{"NoArguments", {}, "missing arguments"}, RefusalCase{"NoPlan", {"summary"}, "missing arguments"},
        RefusalCase{"ExtraArgument", {"summary", kPlan, "more"}, "unexpected argument more"},
        RefusalCase{"UnknownReport", {"inventory", kPlan}, "no report 'inventory'"},
        RefusalCase{"ReportNameIsLowerCase", {"Summary", kPlan}, "no report 'Summary'"},
        RefusalCase{"UnknownOption", {"summary", kPlan, "--order", "x"}, "unknown option --order"},
        RefusalCase{"OutputWithoutValue", {"summary", kPlan, "-o"}, "-o needs a value"},
        RefusalCase{"SortMenuForRotation", {"rotation", kPlan, "--sort-menu", "0"}, "--sort-menu does not apply"},
        RefusalCase{"SortForRotation", {"rotation", kPlan, "--sort", "Item"}, "--sort does not apply"},
        RefusalCase{"SortMenuForForecast", {"forecast", kPlan, "--sort-menu", "0"}, "--sort-menu does not apply"},
        RefusalCase{"SortForForecast", {"forecast", kPlan, "--sort", "Item"}, "--sort does not apply"},
        RefusalCase{"BudgetForForecast", {"forecast", kPlan, "--budget", "100"}, "--budget applies"},
        RefusalCase{"MonthsForForecast", {"forecast", kPlan, "--months", "2"}, "--months applies"},
        RefusalCase{"SortMenuForProgress", {"progress", kPlan, "--sort-menu", "0"}, "--sort-menu does not apply"},
        RefusalCase{"SortForProgress", {"progress", kPlan, "--sort", "Aisle"}, "--sort does not apply"},
        RefusalCase{"BudgetForProgress", {"progress", kPlan, "--budget", "100"}, "--budget applies"},
        RefusalCase{"MonthsForProgress", {"progress", kPlan, "--months", "2"}, "--months applies"},
        RefusalCase{"SortMenuAndSort", {"summary", kPlan, "--sort-menu", "1", "--sort", "Item"}, "cannot be combined"},
        RefusalCase{"SortMenuPastTheSummaryMenu", {"summary", kPlan, "--sort-menu", "10"}, "from 0 to 9"},
        RefusalCase{"SortMenuPastTheShoppingMenu", {"shopping", kPlan, "--sort-menu", "8"}, "from 0 to 7"},
        RefusalCase{"SortMenuPastThePantryMenu", {"pantry", kPlan, "--sort-menu", "6"}, "from 0 to 5"},
        RefusalCase{"SortMenuNegative", {"summary", kPlan, "--sort-menu", "-1"}, "--sort-menu takes"},
        RefusalCase{"SortMenuNotANumber", {"summary", kPlan, "--sort-menu", "first"}, "--sort-menu takes"},
        RefusalCase{"SortUnknownKey", {"summary", kPlan, "--sort", "Vendor,Price"}, "no key 'Price'"},
        RefusalCase{"SortKeyOfAnotherReport", {"pantry", kPlan, "--sort", "Factor"}, "no key 'Factor'"},
        RefusalCase{"SortHeaderIsNotAKeyName", {"summary", kPlan, "--sort", "Qty"}, "no key 'Qty'"},
        RefusalCase{"SortKeyTwice", {"summary", kPlan, "--sort", "Cost,-cost"}, "given twice"},
        RefusalCase{"SortEmpty", {"summary", kPlan, "--sort", ""}, "--sort needs key names"},
        RefusalCase{"SortEmptyItem", {"summary", kPlan, "--sort", "Item,,Cost"}, "--sort needs key names"},
        RefusalCase{"BudgetForSummary", {"summary", kPlan, "--budget", "100"}, "--budget applies"},
        RefusalCase{"BudgetForPantry", {"pantry", kPlan, "--budget", "100"}, "--budget applies"},
        RefusalCase{"BudgetForRotation", {"rotation", kPlan, "--budget", "100"}, "--budget applies"},
        RefusalCase{"BudgetNotAnAmount", {"shopping", kPlan, "--budget", "lots"}, "--budget takes"},
        RefusalCase{"BudgetWithDollarSign", {"shopping", kPlan, "--budget", "$100"}, "--budget takes"},
        RefusalCase{"MonthsForSummary", {"summary", kPlan, "--months", "2"}, "--months applies"},
        RefusalCase{"MonthsForShopping", {"shopping", kPlan, "--months", "2"}, "--months applies"},
        RefusalCase{"MonthsForPantry", {"pantry", kPlan, "--months", "2"}, "--months applies"},
        RefusalCase{"MonthsNegative", {"rotation", kPlan, "--months", "-1"}, "--months takes"},
        RefusalCase{"MonthsFraction", {"rotation", kPlan, "--months", "1.5"}, "--months takes"},
        RefusalCase{"MonthsTooMany", {"rotation", kPlan, "--months", "4294967296"}, "--months takes"},
        RefusalCase{"ShowOutOfRange", {"summary", kPlan, "--show", "8"}, "--show takes"},
        // Usage is checked before the plan is read.
        RefusalCase{"UsageBeforeFile", {"summary", "missing.pvo", "--months", "2"}, "--months applies"}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative budget is treated as zero rather than refused. Only the Water row, which costs $0.00,
// fits.
TEST_F(ExportCliTest, NegativeBudgetCountsAsNothing)
{
    const RunResult r = Run({"export", "shopping", kPlan, "--budget", "-5"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Only what costs nothing can be bought with nothing.
    EXPECT_EQ(SplitDate(r.out).rest,
              "Shopping List\r\nSorted: Aisle, Item\r\nAisle\tItem\tQty\tUnit\tLack\tCost\tVendor\tPriority\r\n"
              "Canned, Dry\tWater\t6\tgal\t6\t$0.00\t\tSurvival\r\n");
}

// One export that fails on a file with status 1. Its message must name the file or folder
// concerned.
struct FileErrorCase {
    const char* name;
    std::vector<std::string> args;  // after "export"; "@" is replaced by the test's folder
    const char* message;
};

class ExportCliFileErrorTest : public ExportCliTest, public ::testing::WithParamInterface<FileErrorCase> {};

// A file error is exactly one line with no usage text, unlike a refusal.
TEST_P(ExportCliFileErrorTest, FailsWithStatus1NamingTheFile)
{
    std::vector<std::string> args = {"export"};
    // Each argument is copied so its first "@" can be replaced by the test folder's path.
    for (std::string a : GetParam().args) {
        if (const auto at = a.find('@'); at != std::string::npos)
            a.replace(at, 1, m_dir.string());
        args.push_back(a);
    }
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Usage:"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// /dev/full is the Linux device whose writes always fail with "no space left", which tests a
// failed write. For the folder case, the expected text is the prefix of the test folder's name.
INSTANTIATE_TEST_SUITE_P(
    FileErrors, ExportCliFileErrorTest,
    ::testing::Values(FileErrorCase{"MissingPlan", {"summary", "@/missing.pvo"}, "missing.pvo"},
                      FileErrorCase{"NotAPlan", {"pantry", kReports + "not-a-plan.pvo"}, "not-a-plan.pvo"},
                      FileErrorCase{
                          "OutputFolderMissing", {"summary", kPlan, "-o", "@/no folder/Summary.txt"}, "Summary.txt"},
                      FileErrorCase{"OutputIsAFolder", {"rotation", kPlan, "-o", "@"}, "provisio-export-cli"},
                      FileErrorCase{"OutputDeviceFull", {"pantry", kPlan, "-o", "/dev/full"}, "/dev/full"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
