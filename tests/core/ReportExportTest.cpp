// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "ReportTestFixture.h"
#include "reports/ExportReport.h"
#include "reports/ShoppingListRows.h"
#include "storage/DelimitedTable.h"

using namespace provisio;

namespace {

// Reads an expected export from the test data's reports folder as raw bytes, so tabs and the
// "\r\n" line ends must match exactly, not just the visible text.
std::string Expected(const char* name)
{
    return ReadBytes(std::filesystem::path(TestPaths::Data()) / "reports" / name);
}

// One exported report per case. The name also becomes the test's name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P, so each name must be unique and usable as an identifier.
struct ExportCase {
    const char* name;
    ReportWindowKind kind;
    int menu;                             // Sort menu index, -1: as opened
    std::optional<std::uint32_t> budget;  // Shopping List amount with the box cleared
    const char* file;
};

using ReportExportTest = ReportPlanTest;

class ReportExportFileTest : public ReportPlanTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ReportExportFileTest, BytesMatchTheExpectedFile)
{
    const ExportCase& c = GetParam();
    auto rows = ReportRows::Create(c.kind, doc);
    // The static_cast holds only because each case that gives a budget is of kind ShoppingList.
    // Show All is turned off first so that the amount limits the rows.
    if (c.budget) {
        auto& shopping = static_cast<ShoppingListRows&>(*rows);
        shopping.SetShowAll(false);
        shopping.SetBudget(*c.budget);
    }
    // A menu of -1 keeps the order the report opens with. Otherwise SortBy must accept the index,
    // and ASSERT ends the case before any bytes are compared.
    if (c.menu >= 0) {
        ASSERT_TRUE(rows->SortBy(c.menu));
    }
    EXPECT_EQ(ExportReport::ToBytes(*rows), Expected(c.file));
}

INSTANTIATE_TEST_SUITE_P(Files, ReportExportFileTest,
                         ::testing::Values(
                             // Empty cells between tabs; a comma left unquoted.
                             ExportCase{"Summary", ReportWindowKind::Summary, -1, std::nullopt, "summary.txt"},
                             ExportCase{"SummaryByVendorPriorityCost", ReportWindowKind::Summary, 9, std::nullopt,
                                        "summary-by-vendor-priority-cost.txt"},
                             ExportCase{"Shopping", ReportWindowKind::ShoppingList, -1, std::nullopt, "shopping.txt"},
                             ExportCase{"ShoppingFortyDollarsByCost", ReportWindowKind::ShoppingList, 4, 4000,
                                        "shopping-40-dollars-by-cost.txt"},
                             // A name with double quotes is quoted with the quotes doubled.
                             ExportCase{"PantryList", ReportWindowKind::PantryList, -1, std::nullopt,
                                        "pantry-list.txt"},
                             // No sort row, the long date, "Expires" heading the first column.
                             ExportCase{"Rotation", ReportWindowKind::Rotation, -1, std::nullopt, "rotation.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no priority shown, no foodstuff qualifies, so only the title, date, sort line and column
// headings remain.
TEST_F(ReportExportTest, ExportOfAnEmptyReportHasOnlyItsHeaderRows)
{
    doc.SetShownPriorities(0);
    ShoppingListRows rows(doc);
    EXPECT_EQ(ExportReport::ToBytes(rows),
              "Shopping List\r\n12/16/2026\r\nSorted: Aisle, Item\r\n"
              "Aisle\tItem\tQty\tUnit\tLack\tCost\tVendor\tPriority\r\n");
}

// Column 3 is clicked so the sort line reads "Sorted: Quantity". FillTable puts four heading rows
// (title, date, sort line, column names) above the report rows, so report row r is table row 4 +
// r, with all ten cells equal to the report's own.
TEST_F(ReportExportTest, ExportTableReadsBackToTheRowsAsShown)
{
    auto rows = ReportRows::Create(ReportWindowKind::PantryList, doc);
    rows->OnColumnClick(3);
    DelimitedTable table;
    ExportReport::FillTable(*rows, table);
    ASSERT_EQ(table.GetRowCount(), 4 + static_cast<std::int32_t>(rows->GetRowCount()));
    EXPECT_EQ(table.GetCell(2, 0), "Sorted: Quantity");
    for (std::size_t r = 0; r < rows->GetRowCount(); ++r) {
        EXPECT_EQ(table.GetColumnCount(static_cast<std::int32_t>(4 + r)), 10);
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(table.GetCell(static_cast<std::int32_t>(4 + r), c), rows->GetCell(r, c));
    }
}

class ReportExportWriteTest : public ReportPlanTest {
protected:
    // The base fixture is set up before the folder is made and torn down after the folder is
    // removed, in reverse order.
    void SetUp() override
    {
        ReportPlanTest::SetUp();
        dir = MakeTestDir("provisio-export");
    }
    void TearDown() override
    {
        RemoveTestDir(dir);
        ReportPlanTest::TearDown();
    }
    std::filesystem::path dir;
};

TEST_F(ReportExportWriteTest, WritesTheFileReplacingWhatWasThere)
{
    // The old file is longer than the new export, so any leftover tail would break the byte
    // comparison that follows.
    const auto path = dir / "Rotation.txt";
    std::ofstream(path) << "an older, longer export that must not survive in part\n";
    auto rows = ReportRows::Create(ReportWindowKind::Rotation, doc);
    // The reason starts non-empty so the test can check that a successful write clears it.
    std::string reason = "stale";
    ASSERT_TRUE(ExportReport::WriteFile(*rows, path.string(), reason)) << reason;
    EXPECT_EQ(reason, "");
    EXPECT_EQ(ReadBytes(path), Expected("rotation.txt"));
}

TEST_F(ReportExportWriteTest, AFailedWriteIsReportedWithTheFileName)
{
    auto rows = ReportRows::Create(ReportWindowKind::Summary, doc);
    std::string reason;
    const auto missing = dir / "no such folder" / "Summary.txt";
    EXPECT_FALSE(ExportReport::WriteFile(*rows, missing.string(), reason));
    EXPECT_NE(reason.find("Summary.txt"), std::string::npos) << reason;
    EXPECT_FALSE(std::filesystem::exists(missing));

    reason.clear();
    // A path that is a folder must also fail.
    EXPECT_FALSE(ExportReport::WriteFile(*rows, dir.string(), reason));  // a folder
    EXPECT_FALSE(reason.empty());

    // /dev/full opens but fails every write, so this catches a failure that shows only while
    // writing, not on opening; it runs only where that device exists.
    if (std::filesystem::exists("/dev/full")) {
        reason.clear();
        EXPECT_FALSE(ExportReport::WriteFile(*rows, "/dev/full", reason));
        EXPECT_FALSE(reason.empty());
    }
}

}  // namespace
