// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli export trip and provisio-cli trip: the export's bytes, the trip as
// text, recording it (the plan's figures before and after), and the refusals that
// leave the plan as it was. tests/data/reports/trip.pvo buys everything at once, so
// no figure depends on the day the test runs; only the export's date row does.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/CliRun.h"
#include "../support/ExportRows.h"
#include "../support/PlanCopyTest.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "model/Clock.h"
#include "reports/ReportCells.h"

using namespace provisio;

namespace fs = std::filesystem;

namespace {

// Both the fixture and the expected export texts live in this folder, so each ExportCase names its
// expected file relative to it.
const std::string kReports = std::string(TestPaths::Data()) + "/reports/";
const std::string kFixture = kReports + "trip.pvo";

// PlanCopyTest is given the fixture and a folder name. The tests use its Plan(), Run(), Figures()
// and m_dir. They compare ReadBytes(Plan()) with ReadBytes(kFixture) to show a run left the plan
// alone, so Plan() starts each test equal to the fixture.
class TripCliTest : public PlanCopyTest {
protected:
    TripCliTest()
        : PlanCopyTest(kFixture, "provisio-cli-trip")
    {
    }
};

// name becomes the test's suffix through the naming lambda below, and expected is a file name
// under kReports.
struct ExportCase {
    const char* name;
    std::vector<std::string> options;  // after "export trip PLAN"
    const char* expected;
};

class TripExportCliTest : public TripCliTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(TripExportCliTest, WritesTheWindowsExport)
{
    std::vector<std::string> args = {"export", "trip", Plan()};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    // The export's second row is today's date. WithoutDateRow drops it from both sides of the byte
    // comparison, so this captured date is the only check of that row.
    const std::string today = ReportShortDateText(Clock::Now());
    const CliResult r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string expected = ReadBytes(kReports + GetParam().expected);
    EXPECT_EQ(WithoutDateRow(r.out), WithoutDateRow(expected));
    // "Shopping Trip\r\n" is 15 bytes, so searching for "\r\n" from offset 15 skips the title's
    // line end and finds the end of the date row. Adding 2 keeps that line end in the compared
    // prefix.
    EXPECT_EQ(r.out.substr(0, r.out.find("\r\n", 15) + 2), "Shopping Trip\r\n" + today + "\r\n");
}

// FortyDollarsWithCents uses the "--opt=value" spelling and 40.00, yet expects the same file as
// the spaced form with 40. ShowAll expects the same bytes as no options at all.
INSTANTIATE_TEST_SUITE_P(
    Exports, TripExportCliTest,
    ::testing::Values(
        ExportCase{"PlansBudget", {}, "trip.txt"},
        ExportCase{"FortyDollarsByVendor", {"--budget", "40", "--sort-menu", "1"}, "trip-40-dollars-by-vendor.txt"},
        ExportCase{"FortyDollarsWithCents", {"--sort-menu=1", "--budget=40.00"}, "trip-40-dollars-by-vendor.txt"},
        ExportCase{"ShowAll", {"--show", "3"}, "trip.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing may reach stdout with -o. The relative "trip.txt" is expected to land in m_dir, and its
// bytes must equal what the first run printed.
TEST_F(TripCliTest, ExportToAFileIsTheSameBytes)
{
    const CliResult out = Run({"export", "trip", Plan(), "--budget", "40", "--sort-menu", "1"});
    const CliResult file = Run({"export", "trip", Plan(), "--budget", "40", "--sort-menu", "1", "-o", "trip.txt"});
    ASSERT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(ReadBytes(m_dir / "trip.txt"), out.out);
}

TEST_F(TripCliTest, PrintsTheTripWithoutChangingThePlan)
{
    const CliResult r = Run({"trip", Plan(), "--budget", "40"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The running totals add up as 2.50, then +1.80 = 4.30, +15.00 = 19.30, +0.00 stays 19.30,
    // +15.00 = 34.30, +3.00 = 37.30. That leaves 40.00 − 37.30 = 2.70.
    EXPECT_EQ(r.out,
              "Shopping trip with $40.00:\n"
              "  10 lb  /Salt  $2.50  (total $2.50)\n"
              "  6 lb  Baking/Oats  $1.80  (total $4.30)\n"
              "  15 lb  Canned, Dry/Wheat  $15.00  (total $19.30)\n"
              "  6 gal  Canned, Dry/Water  $0.00  (total $19.30)\n"
              "  1 jar  Baking/Honey  $15.00  (total $34.30)\n"
              "  1 lb  Canned, Dry/Beans, Pinto  $3.00  (total $37.30)\n"
              "6 items for $37.30 of $40.00; $2.70 left.\n");
    // Without --record the trip only prints, so the plan's bytes must still match the fixture.
    EXPECT_EQ(ReadBytes(Plan()), ReadBytes(kFixture));
}

TEST_F(TripCliTest, RecordBuysEveryListedRowAndSavesInPlace)
{
    // The three numbers read as goal, held and lacking: 20 − 5 = 15 lb lacking, and 5 / 20 = 25%
    // held. Asserting them first pins the state the recorded trip starts from.
    ASSERT_EQ(Figures("Honey"), "Honey: 2 / 0 / 2 jar, $30.00, 0%");
    ASSERT_EQ(Figures("Wheat"), "Wheat: 20 / 5 / 15 lb, $15.00, 25%");
    // --date fixes the purchase day, so the saved rows and the "Recorded" line do not depend on
    // when the test runs.
    const CliResult r = Run({"trip", Plan(), "--budget", "40", "--record", "--date", "2026-03-01"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Recorded 6 purchases on 3/1/2026:");
    EXPECT_NE(r.out.find("\n6 items for $37.30 of $40.00; $2.70 left.\n"), std::string::npos) << r.out;
    EXPECT_EQ(Figures("Honey"), "Honey: 2 / 1 / 1 jar, $15.00, 50%");
    // Buying the 15 lb lacking brings Wheat from 5 to 20 of 20, so nothing is lacking, and the
    // cost left and the percentage follow.
    EXPECT_EQ(Figures("Wheat"), "Wheat: 20 / 20 / 0 lb, $0.00, 100%");
    EXPECT_EQ(Figures("Salt"), "Salt: 10 / 10 / 0 lb, $0.00, 100%");
    // The newest purchase first; Wheat keeps 24 months (730 days), Salt never expires.
    const std::string saved = ReadBytes(Plan());
    // Item 101 gets its new row ahead of the older 1/5/2026 row. 3/1/2026 plus 730 days crosses
    // the leap day of 2028 and lands on 2/29/2028, not 3/1/2028. Salt, item -5, writes an empty
    // expiry field.
    EXPECT_NE(saved.find("[Item],101\r\n3/1/2026,2/29/2028,15\r\n1/5/2026,1/5/2028,5\r\n"), std::string::npos);
    EXPECT_NE(saved.find("[Item],-5\r\n3/1/2026,,10\r\n"), std::string::npos);

    // $40.00 again: Beans, now the least complete, takes all of it.
    const CliResult again = Run({"trip", Plan(), "--budget", "40"});
    // Only Beans still lack anything. At the $3.00 per lb seen above, 13 lb costs $39.00 and a
    // 14th would reach $42.00, over $40.00. "1 items" is the CLI's wording as printed.
    EXPECT_EQ(again.out,
              "Shopping trip with $40.00:\n"
              "  13 lb  Canned, Dry/Beans, Pinto  $39.00  (total $39.00)\n"
              "1 items for $39.00 of $40.00; $1.00 left.\n");
}

TEST_F(TripCliTest, TheWholeTripAtOnceThenNothingLeftToRecord)
{
    // No budget given: the plan's, which buys everything lacking at once.
    CliResult r = Run({"trip", Plan(), "--record"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The clock is not pinned here, so the expected day comes from Clock::Now() at test time, with
    // DatePart dropping the time of day.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Recorded 6 purchases on " + Clock::Now().DatePart().Format() + ":");
    EXPECT_EQ(Figures("Beans, Pinto"), "Beans, Pinto: 50 / 50 / 0 lb, $0.00, 100%");
    const std::string saved = ReadBytes(Plan());
    // With nothing lacking, a second --record prints a message and must not save. The file stays
    // byte for byte what the first record wrote.
    r = Run({"trip", Plan(), "--record"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Nothing to record: the trip lists nothing.\n");
    EXPECT_EQ(ReadBytes(Plan()), saved);
}

TEST_F(TripCliTest, APlanThatCannotBeWrittenExitsWithOneAndStaysAsItWas)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root";
    const fs::path locked = m_dir / "locked";
    fs::create_directories(locked);
    const std::string plan = (locked / "plan.pvo").string();
    WriteBytes(plan, ReadBytes(kFixture));
    // Only the folder loses write permission; the plan file's own permissions are unchanged. The
    // run is still expected to fail, so recording needs to create entries in the folder.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
    const CliResult r = Run({"trip", plan, "--record"});
    // Permission comes back before any check, so the folder can be removed afterwards whatever the
    // outcome.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    // A failed save exits with 1, while refused arguments exit with 2 in the usage tests below.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(plan + ": cannot be written"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadBytes(plan), ReadBytes(kFixture));
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;  // {PLAN} stands for the plan
    const char* message;
};

class TripUsageCliTest : public TripCliTest, public ::testing::WithParamInterface<UsageCase> {};

// Each refusal must exit with 2, print nothing on stdout, and put both its message and the usage
// text on stderr. The plan must be left byte-identical to the fixture.
TEST_P(TripUsageCliTest, RefusesWithTheUsageAndLeavesThePlanAlone)
{
    std::vector<std::string> args;
    for (const std::string& a : GetParam().args)
        args.push_back(a == "{PLAN}" ? Plan() : a);
    const CliResult r = Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Usage: provisio-cli "), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(Plan()), ReadBytes(kFixture));
}

// The cases show "$40" and "" are refused as amounts although "40.00" was accepted above.
// "--sort-menu 3" is refused where 1 worked. "2/30/2026" is refused as a date. --date and --force
// are refused without --record.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TripUsageCliTest,
    ::testing::Values(
        UsageCase{"ExportSortKeys", {"export", "trip", "{PLAN}", "--sort", "Cost"}, "--sort does not apply"},
        UsageCase{"ExportMonths", {"export", "trip", "{PLAN}", "--months", "2"}, "--months applies"},
        UsageCase{"ExportBadBudget", {"export", "trip", "{PLAN}", "--budget", "ten"}, "--budget takes an amount"},
        UsageCase{"ExportSortMenuBeyondTheMenu", {"export", "trip", "{PLAN}", "--sort-menu", "3"}, "--sort-menu"},
        UsageCase{"BadBudget", {"trip", "{PLAN}", "--record", "--budget", "$40"}, "--budget takes an amount"},
        UsageCase{"EmptyBudget", {"trip", "{PLAN}", "--budget", ""}, "--budget takes an amount"},
        UsageCase{"DateWithoutRecord", {"trip", "{PLAN}", "--date", "3/1/2026"}, "--date applies to --record"},
        UsageCase{"ForceWithoutRecord", {"trip", "{PLAN}", "--force"}, "--force applies to --record"},
        UsageCase{"BadDate", {"trip", "{PLAN}", "--record", "--date", "2/30/2026"}, "--date takes a date"},
        UsageCase{"NoPlan", {"trip"}, "missing"}, UsageCase{"TwoPlans", {"trip", "{PLAN}", "{PLAN}"}, "trip"},
        UsageCase{"UnknownOption", {"trip", "{PLAN}", "--sort", "Cost"}, "--sort"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
