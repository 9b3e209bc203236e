// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli on a plan whose file was cut short: the commands that only read it
// warn and go on; the commands that would write it back in place refuse it and
// leave the file as it was, unless --force.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/CliRun.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixture = std::string(TestPaths::Data()) + "/cli/buy-use.pvo";

// The fixture without its last "2\r\n" (it ends in "[Item],3"), and the fixture
// without its pantry section.
std::string CutInsideARow()
{
    const std::string bytes = ReadBytes(kFixture);
    return bytes.substr(0, bytes.size() - 3);
}
std::string CutBeforeThePantry()
{
    const std::string bytes = ReadBytes(kFixture);
    return bytes.substr(0, bytes.find("[Pantry]"));
}

struct DamagedCase {
    const char* pszName;
    std::string (*cut)();
    std::vector<std::string> args;  // "PLAN" stands for the cut plan, "OUT" for a file beside it
    int status;
    bool changesPlan;
    const char* pszErr;  // what standard error must hold
};

const char* const kEndsInsideRow =
    "plan.pvo looks damaged: it ends in the middle of a row (it may have been cut short)";
const char* const kNoPantry = "plan.pvo looks damaged: it has no pantry section (it may have been cut short)";

const std::vector<DamagedCase>& Cases()
{
    static const std::vector<DamagedCase> cases = {
        {"PlanWarns", &CutInsideARow, {"plan", "PLAN"}, 0, false, kEndsInsideRow},
        {"PlanJsonWarns", &CutBeforeThePantry, {"plan", "PLAN", "--json"}, 0, false, kNoPantry},
        {"ExportWarns", &CutInsideARow, {"export", "summary", "PLAN"}, 0, false, kEndsInsideRow},
        {"ResaveWarns", &CutInsideARow, {"resave", "PLAN", "OUT"}, 0, false, kEndsInsideRow},
        {"BuyRefuses", &CutInsideARow, {"buy", "PLAN", "Salt", "1"}, 1, false, "it was not changed (--force"},
        {"BuyRefusesWithoutPantry", &CutBeforeThePantry, {"buy", "PLAN", "Salt", "1"}, 1, false, kNoPantry},
        {"UseRefuses", &CutInsideARow, {"use", "PLAN", "Wheat", "1"}, 1, false, kEndsInsideRow},
        {"BuyForced", &CutInsideARow, {"buy", "PLAN", "Salt", "1", "--force"}, 0, true, kEndsInsideRow},
        {"BuyForcedWithoutPantry", &CutBeforeThePantry, {"buy", "PLAN", "Salt", "1", "--force"}, 0, true, kNoPantry},
        {"UseForced", &CutInsideARow, {"use", "PLAN", "Wheat", "1", "--force"}, 0, true, kEndsInsideRow},
        {"ImportRefuses", &CutInsideARow, {"import-purchases", "PLAN", "RECEIPT"}, 1, false, "it was not changed"},
        {"ImportDryRunWarns",
         &CutInsideARow,
         {"import-purchases", "PLAN", "RECEIPT", "--dry-run"},
         0,
         false,
         kEndsInsideRow},
        {"TripListsWithAWarning", &CutInsideARow, {"trip", "PLAN"}, 0, false, kEndsInsideRow},
        {"TripRecordRefuses", &CutInsideARow, {"trip", "PLAN", "--record"}, 1, false, "it was not changed"},
        {"TripRecordForced", &CutInsideARow, {"trip", "PLAN", "--record", "--force"}, 0, true, kEndsInsideRow},
        {"ImportForced", &CutBeforeThePantry, {"import-purchases", "PLAN", "RECEIPT", "--force"}, 0, true, kNoPantry},
    };
    return cases;
}

class DamagedPlanCliTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    void SetUp() override { m_dir = MakeTestDir("provisio-cli-damaged"); }
    void TearDown() override { RemoveTestDir(m_dir); }
    fs::path m_dir;
};

TEST_P(DamagedPlanCliTest, WarnsOrRefuses)
{
    const DamagedCase& c = GetParam();
    const fs::path plan = m_dir / "plan.pvo";
    const fs::path out = m_dir / "out.pvo";
    const std::string cut = c.cut();
    WriteBytes(plan, cut);
    WriteBytes(m_dir / "receipt.csv", "item,quantity\nSalt,1\n");
    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(a == "PLAN" ? "plan.pvo" : a == "OUT" ? "out.pvo" : a == "RECEIPT" ? "receipt.csv" : a);
    const CliResult r = RunCli(args, m_dir, m_dir);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.pszErr), std::string::npos) << r.err;
    // One message, not a warning and a refusal both.
    EXPECT_EQ(r.err.find("provisio-cli: "), r.err.rfind("provisio-cli: ")) << r.err;
    if (c.changesPlan) {
        EXPECT_NE(ReadBytes(plan), cut);
        // What is written is whole again.
        EXPECT_EQ(RunCli({"plan", "plan.pvo"}, m_dir, m_dir).err, "");
    } else {
        EXPECT_EQ(ReadBytes(plan), cut);
    }
    if (c.args.front() == "resave") {
        EXPECT_EQ(RunCli({"plan", "out.pvo"}, m_dir, m_dir).err, "");
    } else if (c.args.front() == "plan" || c.args.front() == "export") {
        EXPECT_FALSE(r.out.empty());  // and what could be read is printed
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, DamagedPlanCliTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(DamagedPlanCli, AWholePlanChangesWithoutAWord)
{
    const fs::path dir = MakeTestDir("provisio-cli-damaged");
    WriteBytes(dir / "plan.pvo", ReadBytes(kFixture));
    const CliResult r = RunCli({"buy", "plan.pvo", "Salt", "1"}, dir, dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    RemoveTestDir(dir);
}

}  // namespace
