// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli import-purchases: a receipt recorded whole, or not at all with every
// wrong line named; comma and tab files, quoting, the dry run and the JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/CliRun.h"
#include "../support/JsonReader.h"
#include "../support/PlanCopyTest.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "model/Date.h"
#include "model/ShelfLife.h"

using namespace provisio;

namespace fs = std::filesystem;

namespace {

// Fixture names are appended straight onto kData, as in kData + "receipt.csv", because it already
// ends in a slash.
const std::string kData = std::string(TestPaths::Data()) + "/cli/";
// Grains and Cereals: White Rice (30 years, 100 stored), Brown Rice; Canned Goods:
// Crème Brûlée Mix (1 year), Beans (2 years, 12 stored), SALT; the top level:
// Beans, Salt (3 stored), "Salt, Iodized" (neither expires).
const std::string kNamesPlan = kData + "names.pvo";

// Every test runs the tool on a copy of names.pvo and then checks it. Comparing ReadBytes(Plan())
// with ReadBytes(kNamesPlan) shows whether a refused import or a dry run left the plan byte for
// byte as it was.
class ImportCliTest : public PlanCopyTest {
protected:
    ImportCliTest()
        : PlanCopyTest(kNamesPlan, "provisio-cli-import")
    {
    }
    // options is taken by value so the command words can go in front without touching the caller's
    // list. {"--date", "2026-03-05"} becomes import-purchases PLAN RECEIPT --date 2026-03-05, with
    // the receipt always right after the plan.
    CliResult Import(const std::string& receipt, std::vector<std::string> options = {}) const
    {
        options.insert(options.begin(), {"import-purchases", Plan(), receipt});
        return RunCli(options, m_dir, m_dir);
    }
    // What is stored of each foodstuff, by id, as plan --json says.
    std::vector<std::string> Have() const
    {
        // The counts are read back through the tool's own plan --json rather than from the file.
        // Each entry is "name have", such as "Salt 3", kept in the order of the foodstuffs array.
        // That order is the only thing that tells the two Beans apart.
        const CliResult r = RunCli({"plan", Plan(), "--json"}, m_dir, m_dir);
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_EQ(r.status, 0) << r.err;
        Json j;
        EXPECT_TRUE(JsonParser(r.out).Parse(j)) << r.out;
        std::vector<std::string> have;
        for (std::size_t i = 0; i < j["foodstuffs"].size(); ++i)
            have.push_back(j["foodstuffs"][i]["name"].str() + " " + j["foodstuffs"][i]["have"].num());
        return have;
    }
};

TEST_F(ImportCliTest, RecordsEveryLineOfAReceipt)
{
    // This is the baseline before the import, so every difference in the second Have() comes from
    // the receipt.
    EXPECT_EQ(Have(),
              (std::vector<std::string>{"Beans 0", "Salt 3", "Salt, Iodized 0", "White Rice 100", "Brown Rice 0",
                                        "Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                                        "e Mix 0",
                                        "Beans 12", "SALT 0"}));
    // A spreadsheet's file: byte order mark, CR LF, quoted cells, a blank line, a
    // line without a date (it takes --date) and blanks around a quantity.
    const CliResult r = Import(kData + "receipt.csv", {"--date", "2026-03-05"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A successful import without --json or --dry-run prints nothing at all, on either stream.
    EXPECT_EQ(r.out + r.err, "");
    // Salt goes from 3 to 7, White Rice from 100 to 125, Canned Goods/Beans from 12 to 18 and the
    // mix from 0 to 2. The top-level Beans and SALT stay at 0.
    EXPECT_EQ(Have(),
              (std::vector<std::string>{"Beans 0", "Salt 7", "Salt, Iodized 0", "White Rice 125", "Brown Rice 0",
                                        "Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                                        "e Mix 2",
                                        "Beans 18", "SALT 0"}));
    const std::string saved = ReadBytes(Plan());
    // The rice's expiration is computed with the same ExpirationAfter used by the tool rather than
    // written out, so the expected row follows that rule from 3/1/2026.
    const std::string rice = ExpirationAfter(Date::FromYmd(2026, 3, 1), 360).Format();
    // Each block is "[Item],id" followed by one row per lot: purchase date, expiration (empty for
    // Salt, which never expires), quantity and the price in cents when the receipt gave one. In
    // both rice and Salt, the new lot is listed ahead of the lot already stored.
    for (const std::string& rows :
         {"[Item],11\r\n3/1/2026," + rice + ",25,1875\r\n3/1/2026,3/1/2056,100\r\n",
          std::string("[Item],21\r\n3/5/2026,3/5/2027,2\r\n"), std::string("[Item],22\r\n3/1/2026,3/1/2028,6,660\r\n"),
          std::string("[Item],32\r\n3/2/2026,,4\r\n2/2/2026,,3\r\n")})
        EXPECT_NE(saved.find(rows), std::string::npos) << rows << "\n" << saved;
}

TEST_F(ImportCliTest, AReceiptWithWrongLinesRecordsNothingAndNamesEachOne)
{
    const CliResult r = Import(kData + "receipt-bad.csv");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadBytes(Plan()), ReadBytes(kNamesPlan));
    // The rfind(head, 0) == 0 check is a starts-with test. The count of 10 is the number of "line"
    // entries expected below.
    const std::string head =
        "provisio-cli: import-purchases: " + kData + "receipt-bad.csv: 10 lines are wrong; " + "nothing is recorded:\n";
    ASSERT_EQ(r.err.rfind(head, 0), 0u) << r.err;
    // Line 2 and the quoted name over lines 9 and 10 are right; line numbers count
    // the lines of the file, not its rows.
    EXPECT_EQ(r.err.substr(head.size(), r.err.find("\nUsage: ") - head.size() + 1),
              "  line 3: no foodstuff is named 'Whte Rice'\n"
              "  line 4: 'Beans' names 2 foodstuffs; name one as Aisle/Item:\n"
              "    /Beans\n"
              "    Canned Goods/Beans\n"
              "  line 5: the quantity must be a whole number above 0, not 'two'\n"
              "  line 6: the date takes a date such as 3/7/2026 or 2026-03-07, not '3/40/2026'\n"
              "  line 7: expires 2/1/2026 is before the day of the purchase, 3/1/2026\n"
              "  line 8: /Salt does not expire; leave out expires\n"
              "  line 11: a cell under no named column: '50'\n"
              "  line 12: the price must be an amount such as 12.50, not 'abc'\n"
              "  line 13: no item\n"
              "  line 14: the quote opened on line 14 is never closed\n");
    // The usage text follows the list of wrong lines, as it does for the other exit-2 errors.
    EXPECT_NE(r.err.find("\nUsage: provisio-cli import-purchases PLAN.pvo FILE.csv"), std::string::npos);
}

TEST_F(ImportCliTest, ReadsATabSeparatedReceiptInItsOwnColumnOrder)
{
    // A name with a comma needs no quotes between tabs.
    const CliResult r = Import(kData + "receipt.tsv", {"--date", "1/15/2026", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j;
    ASSERT_TRUE(JsonParser(r.out).Parse(j)) << r.out;
    EXPECT_FALSE(j["dry_run"].boolean());
    ASSERT_EQ(j["purchases"].size(), 2u);
    const Json& salt = j["purchases"][0];
    // keys() keeps the order of the object, so this pins both which fields a purchase carries and
    // their order.
    EXPECT_EQ(salt.keys(), (std::vector<std::string>{"line", "id", "item", "purchased", "purchased_iso", "expires",
                                                     "expires_iso", "quantity"}));
    EXPECT_EQ(salt["line"].num(), "2");
    EXPECT_EQ(salt["id"].num(), "33");
    // A top-level foodstuff is written with a leading slash. The comma in its name survives
    // because tabs, not commas, separate the cells.
    EXPECT_EQ(salt["item"].str(), "/Salt, Iodized");
    EXPECT_EQ(salt["purchased_iso"].str(), "2026-01-15");
    EXPECT_EQ(salt["quantity"].num(), "10");
    const Json& rice = j["purchases"][1];
    EXPECT_EQ(rice["item"].str(), "Grains and Cereals/White Rice");
    EXPECT_EQ(rice["expires"].str(), "1/31/2027");
    // The Salt lot is written with an empty expiration, and its purchase day, 1/15/2026, comes
    // from --date.
    EXPECT_NE(ReadBytes(Plan()).find("[Item],33\r\n1/15/2026,,10\r\n"), std::string::npos);
}

TEST_F(ImportCliTest, ADryRunPrintsWhatItWouldRecordAndLeavesThePlan)
{
    CliResult r = Import(kData + "receipt.csv", {"--dry-run", "--date", "2026-03-05"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Each line reads "line N: quantity unit of Aisle/Item, bought D, expires E", or "never
    // expires" instead. The mix takes 3/5/2026 from --date and expires a year later.
    EXPECT_EQ(r.out, "line 2: 25 lb of Grains and Cereals/White Rice, bought 3/1/2026, expires " +
                         ExpirationAfter(Date::FromYmd(2026, 3, 1), 360).Format() +
                         "\n"
                         "line 3: 6 can of Canned Goods/Beans, bought 3/1/2026, expires 3/1/2028\n"
                         "line 5: 2 box of Canned Goods/Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                         "e Mix, bought 3/5/2026, "
                         "expires 3/5/2027\n"
                         "line 6: 4 lb of /Salt, bought 3/2/2026, never expires\n");
    // A second dry run, this time as JSON, with dry_run true and the same two purchases as the
    // real run.
    r = Import(kData + "receipt.tsv", {"--dry-run", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j;
    ASSERT_TRUE(JsonParser(r.out).Parse(j)) << r.out;
    EXPECT_TRUE(j["dry_run"].boolean());
    EXPECT_EQ(j["purchases"].size(), 2u);
    // After both dry runs, the plan is unchanged.
    EXPECT_EQ(ReadBytes(Plan()), ReadBytes(kNamesPlan));
}

// name becomes the test's suffix, status is the expected exit code and message is a substring of
// stderr.
struct ReceiptCase {
    const char* name;
    std::string text;
    int status;
    std::string message;
};

// This lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ReceiptCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case gets its own fresh copy of the plan from ImportCliTest.
class ImportCliReceipt : public ImportCliTest, public ::testing::WithParamInterface<ReceiptCase> {};

TEST_P(ImportCliReceipt, LeavesThePlanAsItWas)
{
    const ReceiptCase& c = GetParam();
    WriteBytes(m_dir / "receipt.csv", c.text);
    const CliResult r = Import((m_dir / "receipt.csv").string());
    EXPECT_EQ(r.status, c.status);
    // stdout stays empty even for the exit-0 OnlyTheHeader case; its message goes to stderr.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(Plan()), ReadBytes(kNamesPlan));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportCliReceipt,
    ::testing::Values(
        ReceiptCase{"Empty", "", 2, "receipt.csv: no header row naming the columns item and quantity"},
        ReceiptCase{"NoQuantityColumn", "item,date\nSalt,3/1/2026\n", 2, "line 1: no column named quantity"},
        // a misspelt column would otherwise be left out without a word
        ReceiptCase{"UnknownColumn", "\n\nitem,quantity,expiry\nSalt,1,\n", 2,
                    "line 3: unknown column 'expiry'; the columns are item, quantity, date, expires, price"},
        ReceiptCase{"ColumnTwice", "item,Quantity,quantity\n", 2, "the column quantity is named twice"},
        ReceiptCase{"OnlyTheHeader", "item,quantity,,\r\n\r\n", 0, "lists no purchases; nothing is recorded"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that cannot be read exit with 1, which keeps them apart from the exit-2 errors for wrong
// content or usage.
TEST_F(ImportCliTest, AReceiptOrPlanThatCannotBeReadExitsWithOne)
{
    CliResult r = Import((m_dir / "missing.csv").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.csv: cannot be read"), std::string::npos) << r.err;
    // A directory passed as the receipt is refused with its own message.
    r = Import(m_dir.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(": is a directory"), std::string::npos) << r.err;
    // Here the receipt is good but the plan is missing.
    r = RunCli({"import-purchases", (m_dir / "missing.pvo").string(), kData + "receipt.csv"}, m_dir, m_dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.pvo: cannot be read"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(Plan()), ReadBytes(kNamesPlan));
}

}  // namespace
