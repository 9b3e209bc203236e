// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Priority.h"

#include <gtest/gtest.h>

#include <string>

#include "model/Foodstuff.h"
#include "reports/ReportCells.h"

using namespace provisio;

namespace {

TEST(PriorityTest, EachBitHasItsNameAndNothingElseHasOne)
{
    EXPECT_EQ(PriorityName(1), "Survival");
    EXPECT_EQ(PriorityName(2), "Standard");
    EXPECT_EQ(PriorityName(4), "Luxury");
    // A mix of bits or a stray value from a file is no priority.
    for (const std::int32_t value : {0, 3, 5, 7, 8, -1, 1 << 30})
        EXPECT_EQ(PriorityName(value), "") << value;
    // The reports show such a value as its number, so a damaged row stays visible.
    EXPECT_EQ(ReportPriorityText(3), "3");
    EXPECT_EQ(ReportPriorityText(4), "Luxury");
}

TEST(PriorityTest, ChoiceOrderIsMostImportantFirst)
{
    std::string names;
    for (const Priority priority : kPriorities)
        names += std::string(PriorityName(PriorityBit(priority))) + ";";
    EXPECT_EQ(names, "Survival;Standard;Luxury;");
}

TEST(TimeUnitTest, NamesOfTheFileValues)
{
    EXPECT_EQ(TimeUnitName(0), "Week");
    EXPECT_EQ(TimeUnitName(1), "Month");
    EXPECT_EQ(TimeUnitName(2), "Year");
    EXPECT_EQ(TimeUnitName(3), "Goal Period");
    EXPECT_EQ(TimeUnitName(kTimeUnitCount), "");
    EXPECT_EQ(TimeUnitName(-1), "");
}

}  // namespace
