// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestFixture.h"
#include "reports/RotationRows.h"

using namespace provisio;

namespace {

using RotationRowsTest = ReportPlanTest;

// Now is noon on 12/16/2026. Expiration|Aisle|Item|Unit|Qty|%|Purchased|Life.
const std::vector<std::string> kWithin1Month = {
    // an expiration before the day count's origin is the earliest of all
    "1/1/1850|Canned, Dry|Beans, Pinto|lb|0|0|1/1/2026|5 Y",
    // expired last week: at the top whatever the months
    "12/9/2026|Grains|Wheat|lb|5|41|1/5/2026|2 Y",
    // 6 of the 24 stored; the 18 that never expire are not listed
    "12/15/2026|Canned, Dry|Water|gal|6|25|6/1/2026|",
    // the same day: the lower aisle first, then one foodstuff's purchases in list order
    "12/16/2026|Baking|Formula|can|3|100|12/1/2026|6 M",
    "12/16/2026|Grains|Oats|lb|1|25|12/1/2026|1 Y",
    "12/16/2026|Grains|Oats|lb|3|75|12/2/2026|1 Y",
    // a purchase of 0 of a foodstuff that holds 0
    "12/20/2026|Baking|Yeast|pkg|0|0|12/1/2026|",
    // 31 days ahead: 30.5 days, truncated to 30 < 30.4166...
    "1/16/2027|Grains|Wheat|lb|7|58|3/1/2026|2 Y",
};

TEST_F(RotationRowsTest, OpensOverOneMonthEarliestFirst)
{
    RotationRows rows(doc);
    EXPECT_EQ(rows.GetMonths(), 1u);
    // 1/17/2027 is 31.5 days ahead, truncated to 31: beyond the horizon. The hidden
    // Luxury cocoa (expired 12/1/2026) is left out.
    EXPECT_EQ(RowTexts(rows), kWithin1Month);
    EXPECT_EQ(rows.GetRowId(1), 101);
}

struct MonthsCase {
    std::uint32_t months;
    std::size_t count;
    const char* last;  // the last row's expiration and item
};

class RotationRowsMonthsTest : public ReportPlanTest, public ::testing::WithParamInterface<MonthsCase> {};

TEST_P(RotationRowsMonthsTest, ListsUpToTheHorizon)
{
    const MonthsCase& c = GetParam();
    RotationRows rows(doc);
    rows.SetMonths(c.months);
    ASSERT_EQ(rows.GetRowCount(), c.count);
    EXPECT_EQ(std::string(rows.GetCell(c.count - 1, 0)) + " " + std::string(rows.GetCell(c.count - 1, 2)), c.last);
}

INSTANTIATE_TEST_SUITE_P(Months, RotationRowsMonthsTest,
                         ::testing::Values(
                             // 0 months: only what expired a whole day before now; today's (half a day
                             // past, truncated to 0) is not listed since 0 is not below 0.
                             MonthsCase{0, 3, "12/15/2026 Water"}, MonthsCase{1, 8, "1/16/2027 Wheat"},
                             MonthsCase{2, 9, "1/17/2027 Rice"},
                             // 12 months = 365 days: 12/16/2027 is 364.5 days ahead (listed), 12/17/2027
                             // is 365.5, truncated to 365 (not listed).
                             MonthsCase{12, 10, "12/16/2027 Rice"}, MonthsCase{13, 11, "12/17/2027 Rice"},
                             MonthsCase{4294967295u, 11, "12/17/2027 Rice"}),
                         [](const auto& info) { return "Months" + std::to_string(info.param.months); });

TEST_F(RotationRowsTest, ShowingLuxuryAddsTheCocoaWhereItExpires)
{
    RotationRows rows(doc);
    doc.OnShowLuxury();
    rows.Refill();
    ASSERT_EQ(rows.GetRowCount(), kWithin1Month.size() + 1);
    EXPECT_EQ(rows.GetCell(1, 2), "Cocoa \"Dutch\"");
    EXPECT_EQ(rows.GetCell(1, 0), "12/1/2026");
}

struct MonthsTextCase {
    const char* text;
    bool accepted;
    std::uint32_t months;  // GetMonths() afterwards (starting from 1)
};

class ReportMonthsFieldTest : public ReportPlanTest, public ::testing::WithParamInterface<MonthsTextCase> {};

TEST_P(ReportMonthsFieldTest, TakesOnlyWholeNumbers)
{
    const MonthsTextCase& c = GetParam();
    RotationRows rows(doc);
    EXPECT_EQ(rows.EnterMonths(c.text), c.accepted) << c.text;
    EXPECT_EQ(rows.GetMonths(), c.months);
}

INSTANTIATE_TEST_SUITE_P(MonthsText, ReportMonthsFieldTest,
                         ::testing::Values(MonthsTextCase{"12", true, 12}, MonthsTextCase{" 0 ", true, 0},
                                           MonthsTextCase{"4294967295", true, 4294967295u},
                                           MonthsTextCase{"4294967296", false, 1}, MonthsTextCase{"", false, 1},
                                           MonthsTextCase{"-1", false, 1}, MonthsTextCase{"+2", false, 1},
                                           MonthsTextCase{"3 months", false, 1}, MonthsTextCase{"1.5", false, 1}));

TEST_F(RotationRowsTest, LeavingTheMonthsFieldRebuildsEvenWhenRefused)
{
    RotationRows rows(doc);
    doc.OnShowLuxury();  // no broadcast reaches the rows here
    EXPECT_FALSE(rows.EnterMonths("soon"));
    EXPECT_FALSE(RotationRows::GetMonthsInvalidMessage().empty());
    EXPECT_EQ(rows.GetRowCount(), kWithin1Month.size() + 1);
}

TEST_F(RotationRowsTest, PrintAndExportTexts)
{
    RotationRows rows(doc);
    EXPECT_EQ(rows.GetPrintTitle(), "Rotation Report");
    EXPECT_EQ(rows.GetPrintFooter(), "");
    EXPECT_EQ(rows.GetExportFileName(), "Rotation.txt");
    EXPECT_FALSE(rows.HasExportSortRow());
    EXPECT_EQ(rows.GetColumn(0).m_header, "Expiration");
    EXPECT_EQ(rows.GetExportHeaders().front(), "Expires");
    EXPECT_EQ(rows.GetExportDateText(Date::FromYmd(1999, 3, 5)), "March 5, 1999");
    EXPECT_EQ(rows.GetExportDateText(Date::FromYmd(2026, 12, 16, 12)), "December 16, 2026");
}

}  // namespace
