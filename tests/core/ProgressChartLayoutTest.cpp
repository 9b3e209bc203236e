// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Progress chart's bars go: slots, the complete part, hits and pages.

#include <gtest/gtest.h>

#include "reports/ProgressChartLayout.h"

using namespace provisio;

namespace {

// Lines 10 high: every slot is a label line, a bar line and 5 units of space.
const ProgressChartLayout kLayout({100, 50, 300, 160}, 10);

TEST(ProgressChartLayoutTest, SlotsStackTopDown)
{
    EXPECT_EQ(kLayout.GetSlotHeight(), 25);
    const ProgressSlot second = kLayout.Slot(1, 40);
    EXPECT_EQ(second.m_label, (PrintRect{100, 75, 300, 85}));
    EXPECT_EQ(second.m_bar, (PrintRect{100, 85, 300, 95}));
    EXPECT_EQ(second.m_fillRight, 180);
    // The length is capped at a full bar.
    EXPECT_EQ(kLayout.Slot(0, 250).m_fillRight, 300);
    EXPECT_EQ(kLayout.Slot(0, 0).m_fillRight, 100);
    EXPECT_EQ(kLayout.GetHeightFor(3), 75);
}

TEST(ProgressChartLayoutTest, PagesHoldWholeSlots)
{
    // 110 units hold 4 slots of 25.
    EXPECT_EQ(kLayout.GetSlotsPerArea(), 4u);
    EXPECT_EQ(ProgressChartLayout::PageCount(0, 4), 1);
    EXPECT_EQ(ProgressChartLayout::PageCount(4, 4), 1);
    EXPECT_EQ(ProgressChartLayout::PageCount(5, 4), 2);
    // An area too small for one slot still takes one per page.
    EXPECT_EQ(ProgressChartLayout({0, 0, 100, 5}, 10).GetSlotsPerArea(), 1u);
}

struct HitCase {
    int x, y;
    int slot;
};

class ProgressChartHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(ProgressChartHitTest, FindsTheSlotUnderThePoint)
{
    EXPECT_EQ(kLayout.SlotAt(GetParam().x, GetParam().y, 3), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(Points, ProgressChartHitTest,
                         ::testing::Values(HitCase{100, 50, 0},     // the first label's corner
                                           HitCase{299, 69, 0},     // the first bar's last unit
                                           HitCase{150, 72, -1},    // the space under it
                                           HitCase{150, 75, 1},     // the second label
                                           HitCase{150, 110, 2},    // the third bar
                                           HitCase{150, 125, -1},   // past the third slot
                                           HitCase{99, 55, -1},     // left of the bars
                                           HitCase{300, 55, -1},    // right of them
                                           HitCase{150, 49, -1}));  // above them

}  // namespace
