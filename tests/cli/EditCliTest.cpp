// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli buy and use: the plan's figures before and after, the rows they
// save in place, and the errors that leave the file as it was.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/CliRun.h"
#include "../support/PlanCopyTest.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "document/PlanOpenLock.h"
#include "model/Clock.h"
#include "model/Date.h"

using namespace provisio;

namespace fs = std::filesystem;

namespace {

// Grains/Wheat (24 months; 10 expiring 1/5/2028 and 4 expiring 6/1/2027), Canned/Beans
// (12 months), Beans at the top level and Salt, neither of which expires. Every
// requirement is the quantity itself.
const std::string kFixture = std::string(TestPaths::Data()) + "/cli/buy-use.pvo";

// Fixture whose tests edit a working copy reached through Plan() and read back with Run() and
// Figures(). The usage-error test compares Plan() with kFixture byte for byte after a refused
// command, so it expects the copy to start as an exact copy of the fixture.
class EditCliTest : public PlanCopyTest {
protected:
    EditCliTest()
        : PlanCopyTest(kFixture, "provisio-cli-edit")
    {
    }
};

// Figures reads required / stored / lacking, the cost of the lack, and stored over required. For
// Wheat, 14 of 20 are stored (10 + 4), so 6 are lacking at $0.50 each ($3.00), which is 70%.
// Buying 5 gives 19 stored, 1 lacking, $0.50 and 95%.
TEST_F(EditCliTest, BuyRecordsAPurchaseAsTheDialogDoesAndSavesInPlace)
{
    ASSERT_EQ(Figures("Wheat"), "Wheat: 20 / 14 / 6 lb, $3.00, 70%");
    // --date is given in ISO form, but the row is saved in the plan's own month/day/year form. In
    // the rows, "[Item],11" is Wheat's id, as the JSON test shows.
    const CliResult r = Run({"buy", Plan(), "Wheat", "5", "--date", "2026-03-01"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Without --json, a successful buy prints nothing on either stream.
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(Figures("Wheat"), "Wheat: 20 / 19 / 1 lb, $0.50, 95%");
    // The newest purchase goes first; 24 months after 3/1/2026 are 730 days.
    EXPECT_NE(ReadBytes(Plan()).find("[Item],11\r\n3/1/2026,2/29/2028,5\r\n1/5/2026,1/5/2028,10\r\n"),
              std::string::npos);
}

// Each buy lands under its item's id: 21 for Canned/Beans, 11 for Grains/Wheat and 32 for Salt.
// Salt starts with none stored, so buying 3 gives 5 / 3 / 2, with the lack of 2 costing $0.60.
TEST_F(EditCliTest, BuyDefaultsToTodayAndTakesAGivenExpiration)
{
    // Today is read in the test rather than fixed. Beans keep 12 months, so the expected
    // expiration is today plus 365 days.
    const std::string today = Clock::Now().DatePart().Format();
    ASSERT_EQ(Run({"buy", Plan(), "Canned/Beans", "2"}).status, 0);
    ASSERT_EQ(Run({"buy", Plan(), "Grains/Wheat", "1", "--expires", "12/31/2030"}).status, 0);
    ASSERT_EQ(Run({"buy", Plan(), "Salt", "3"}).status, 0);
    const std::string saved = ReadBytes(Plan());
    EXPECT_NE(saved.find("[Item],21\r\n" + today + "," + Clock::Now().DatePart().AddDays(365).Format() + ",2\r\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("[Item],11\r\n" + today + ",12/31/2030,1\r\n"), std::string::npos) << saved;
    // An item that does not expire is saved with an empty expiration field between the two commas.
    EXPECT_NE(saved.find("[Item],32\r\n" + today + ",,3\r\n"), std::string::npos) << saved;  // Salt does not expire
    EXPECT_EQ(Figures("Salt"), "Salt: 5 / 3 / 2 lb, $0.60, 60%");
}

// Wheat's two batches are 4 expiring 6/1/2027 and 10 expiring 1/5/2028. Using 6 empties the
// earlier batch and takes 2 from the later one. That leaves 8 stored and 12 lacking, which cost
// $6.00 at $0.50 each, so 8 of 20 gives 40%.
TEST_F(EditCliTest, UseTakesTheEarliestExpiringGoodsFirst)
{
    CliResult r = Run({"use", Plan(), "Wheat", "6"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(Figures("Wheat"), "Wheat: 20 / 8 / 12 lb, $6.00, 40%");
    // The 4 expiring 6/1/2027 are gone, 2 of the 10 expiring 1/5/2028 taken.
    EXPECT_NE(ReadBytes(Plan()).find("[Item],11\r\n1/5/2026,1/5/2028,8\r\n[Item]"), std::string::npos);

    // More than is stored: all of it is used, and the tool says so.
    r = Run({"use", Plan(), "Wheat", "100"});
    // Asking for more than is stored still succeeds with status 0. The shortfall is reported only
    // as a message on standard error.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "provisio-cli: use: only 8 of Grains/Wheat is stored; all that is stored is used\n");
    // All 20 are now lacking, at $0.50 each, so $10.00.
    EXPECT_EQ(Figures("Wheat"), "Wheat: 20 / 0 / 20 lb, $10.00, 0%");

    // Nothing stored: nothing to change, the file stays as it was.
    const std::string before = ReadBytes(Plan());
    // Salt has nothing stored in the fixture, so use is a no-op. It still exits 0, but it must not
    // rewrite the file.
    r = Run({"use", Plan(), "Salt", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "provisio-cli: use: none of /Salt is stored\n");
    EXPECT_EQ(ReadBytes(Plan()), before);
}

// One malformed buy or use command. The test prepends the command and the plan, and every string
// in errorParts must appear in standard error.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;  // after the command and the plan
    const char* command;
    std::vector<std::string> errorParts;
};

// Lets gtest print a failing parameter by its name rather than dumping the struct's bytes.
void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditCliUsageError : public EditCliTest, public ::testing::WithParamInterface<UsageCase> {};

// A usage error must exit with 2, print nothing to standard output, show the command's usage line,
// and leave the plan byte-for-byte equal to the fixture.
TEST_P(EditCliUsageError, ExitsWithTwoAndLeavesThePlanAsItWas)
{
    const UsageCase& c = GetParam();
    std::vector<std::string> args = {c.command, Plan()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = Run(args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "");
    for (const std::string& part : c.errorParts)
        EXPECT_NE(r.err.find(part), std::string::npos) << part << "\n" << r.err;
    EXPECT_NE(r.err.find("Usage: provisio-cli " + std::string(c.command) + " PLAN.pvo ITEM QTY"), std::string::npos);
    EXPECT_EQ(ReadBytes(Plan()), ReadBytes(kFixture));
}

// 4294967296 is one past the largest 32-bit unsigned value, so a quantity that would overflow is
// refused. use takes no --date option (see its help text below), so --date counts as unknown
// there. Both date forms are accepted, and dates are echoed back in month/day/year form.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditCliUsageError,
    ::testing::Values(
        UsageCase{"SeveralMatches",
                  {"Beans", "1"},
                  "buy",
                  {"'Beans' names 2 foodstuffs; name one as Aisle/Item:", "\n  /Beans\n  Canned/Beans\n"}},
        UsageCase{"NoMatchWithSuggestions",
                  {"bean", "1"},
                  "use",
                  {"no foodstuff is named 'bean'; did you mean:", "\n  /Beans\n  Canned/Beans\n"}},
        UsageCase{"NoMatchAtAll", {"Grains/Rice", "1"}, "buy", {"no foodstuff is named 'Grains/Rice'"}},
        UsageCase{"ZeroQuantity", {"Wheat", "0"}, "buy", {"the quantity must be a whole number above 0, not '0'"}},
        UsageCase{"NegativeQuantity", {"Wheat", "-3"}, "use", {"-3"}},
        UsageCase{"FractionQuantity", {"Wheat", "2.5"}, "buy", {"not '2.5'"}},
        UsageCase{"HugeQuantity", {"Wheat", "4294967296"}, "use", {"not '4294967296'"}},
        UsageCase{"WordQuantity", {"Wheat", "two"}, "buy", {"not 'two'"}},
        UsageCase{"BadDate", {"Wheat", "1", "--date", "2/30/2026"}, "buy", {"--date takes a date"}},
        UsageCase{"BadExpiration", {"Wheat", "1", "--expires", "soon"}, "buy", {"--expires takes a date"}},
        UsageCase{
            "ExpirationOfGoodsThatKeep", {"Salt", "1", "--expires", "1/1/2030"}, "buy", {"/Salt does not expire"}},
        UsageCase{"ExpiresBeforeTheDate",
                  {"Wheat", "1", "--date", "2026-03-01", "--expires", "2/28/2026"},
                  "buy",
                  {"--expires 2/28/2026 is before the day of the purchase, 3/1/2026"}},
        // without --date the purchase is today's
        UsageCase{"ExpiresBeforeToday", {"Wheat", "1", "--expires", "2000-01-01"}, "buy", {"1/1/2000 is before"}},
        UsageCase{"MissingQuantity", {"Wheat"}, "use", {"missing arguments"}},
        UsageCase{"UnknownOption", {"Wheat", "1", "--date", "1/1/2026"}, "use", {"--date"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each failure here exits with 1, not the usage status 2. A missing plan must not be created, and
// a file that is not a plan must stay untouched.
TEST_F(EditCliTest, APlanThatCannotBeReadOrWrittenExitsWithOneAndStaysAsItWas)
{
    CliResult r = Run({"buy", (m_dir / "missing.pvo").string(), "Wheat", "1"});
    EXPECT_EQ(r.status, 1);
    // rfind with position 0 succeeds only at the start, so this checks that the message begins
    // with the tool's prefix and the path.
    EXPECT_EQ(r.err.rfind("provisio-cli: " + (m_dir / "missing.pvo").string() + ": cannot be read", 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(m_dir / "missing.pvo"));

    WriteBytes(m_dir / "notes.pvo", "not a plan\r\n");
    r = Run({"use", (m_dir / "notes.pvo").string(), "Wheat", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is not a pantry file"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(m_dir / "notes.pvo"), "not a plan\r\n");

    // The superuser ignores folder permissions, so the write-failure check cannot run as root.
    if (::geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root";
    const fs::path locked = m_dir / "locked";
    fs::create_directories(locked);
    const std::string plan = (locked / "plan.pvo").string();
    WriteBytes(plan, ReadBytes(kFixture));
    // Only the folder loses owner write permission; the plan file keeps its own permissions. The
    // failed save must still leave the plan's bytes as they were.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
    r = Run({"buy", plan, "Wheat", "1"});
    // Write permission is restored right after the run, so the folder can be removed at teardown
    // whatever the expectations find.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(plan + ": cannot be written"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(plan), ReadBytes(kFixture));
}

TEST_F(EditCliTest, HelpDescribesBuyAndUse)
{
    const CliResult r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(
        r.out.find("  buy PLAN.pvo ITEM QTY [--date DATE] [--expires DATE] [--price DOLLARS] [--json] [--force]\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  use PLAN.pvo ITEM QTY [--spoiled] [--json] [--force]\n"), std::string::npos) << r.out;
}

// An expiration equal to the purchase day is accepted. The later purchase (3/2) is listed above
// the earlier one (3/1) regardless of the order of the runs.
TEST_F(EditCliTest, BuyTakesBothDateFormsAndAnExpirationOnTheDayOfPurchase)
{
    ASSERT_EQ(Run({"buy", Plan(), "Wheat", "1", "--date", "3/1/2026", "--expires", "2026-03-01"}).status, 0);
    ASSERT_EQ(Run({"buy", Plan(), "Wheat", "2", "--date", "2026-03-02", "--expires", "3/2/2026"}).status, 0);
    EXPECT_NE(ReadBytes(Plan()).find("[Item],11\r\n3/2/2026,3/2/2026,2\r\n3/1/2026,3/1/2026,1\r\n"), std::string::npos)
        << ReadBytes(Plan());
}

TEST_F(EditCliTest, JsonSaysWhatWasRecorded)
{
    // The lowercase "wheat" still resolves to Grains/Wheat. The JSON carries each date in both the
    // plan's form and ISO form.
    CliResult r = Run({"buy", Plan(), "wheat", "5", "--date", "2026-03-01", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"id\": 11, \"item\": \"Grains/Wheat\", \"purchased\": \"3/1/2026\", \"purchased_iso\": "
              "\"2026-03-01\", \"expires\": \"2/29/2028\", \"expires_iso\": \"2028-02-29\", \"quantity\": 5}\n");
    r = Run({"buy", Plan(), "Salt", "3", "--date", "2026-03-01", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // For goods that never expire, both expiration fields are JSON null.
    EXPECT_NE(r.out.find("\"expires\": null, \"expires_iso\": null"), std::string::npos) << r.out;

    // 6 of the 19 stored are used; asking for more than is left uses what there is.
    r = Run({"use", Plan(), "Grains/Wheat", "6", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Wheat had 14 + 5 = 19 stored. Using 6 leaves 13; "quantity" is what was asked and "used" is
    // what was taken.
    EXPECT_EQ(r.out, "{\"id\": 11, \"item\": \"Grains/Wheat\", \"quantity\": 6, \"used\": 6, \"have\": 13}\n");
    r = Run({"use", Plan(), "Wheat", "20", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Asking for 20 with 13 stored takes all 13. The JSON still reports the request of 20, and the
    // shortfall warning goes to standard error alongside it.
    EXPECT_EQ(r.out, "{\"id\": 11, \"item\": \"Grains/Wheat\", \"quantity\": 20, \"used\": 13, \"have\": 0}\n");
    EXPECT_NE(r.err.find("only 13 of Grains/Wheat is stored; all that is stored is used"), std::string::npos) << r.err;

    // A failed command prints no JSON.
    r = Run({"buy", Plan(), "Rye", "1", "--json"});
    // "Rye" matches no foodstuff, which is a usage error with status 2.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
}

}  // namespace

// XDG_DATA_HOME is pointed into the test folder, so the lock the test holds is the one the tool
// checks. While the lock is held, buy still saves but adds a note. Once it is released, the tool
// is silent again. The variable is set back to its earlier value at the end.
TEST_F(EditCliTest, APlanOpenInTheDesktopProgramIsChangedWithANote)
{
    // The desktop program marks an open plan with a lock in its recovery folder.
    const std::string dataHome = (m_dir / "data").string();
    const char* previous = std::getenv("XDG_DATA_HOME");
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    const std::string folder = PlanOpenLock::DefaultFolder();
    EXPECT_EQ(folder, dataHome + "/Kestrin Provisio/Provisio/recovery");
    fs::create_directories(folder);
    // Named another way than the tool is given it: the same plan, the same lock.
    const int fd = ::open(PlanOpenLock::LockPath(folder, (m_dir / "." / "plan.pvo").string()).c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // flock with LOCK_EX holds the lock until the descriptor is closed.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    CliResult r = Run({"buy", Plan(), "Salt", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "provisio-cli: note: " + Plan() +
                         " is open in Provisio, which will offer to read it again with this change\n");
    // Salt starts with none stored, so buying 1 gives 1 stored and 4 lacking at $0.30 each.
    EXPECT_EQ(Figures("Salt"), "Salt: 5 / 1 / 4 lb, $1.20, 20%");
    ::close(fd);  // the program ended
    r = Run({"use", Plan(), "Salt", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    if (previous)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}
