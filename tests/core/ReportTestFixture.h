// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports' test plan: tests/data/reports/plan.pvo opened with the clock pinned
// at noon on 12/16/2026, and the rows of a report as comparable texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/TestPaths.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Date.h"
#include "reports/ReportRows.h"

using namespace provisio;

class ReportPlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 12, 0, 0));
        std::string err;
        ASSERT_TRUE(doc.OnOpenDocument(std::string(TestPaths::Data()) + "/reports/plan.pvo", &err)) << err;
    }
    void TearDown() override { Clock::Unpin(); }

    PlanDocument doc;
};

// Each row's cells joined by "|", in display order.
inline std::vector<std::string> RowTexts(const ReportRows& rows)
{
    std::vector<std::string> out;
    for (std::size_t r = 0; r < rows.GetRowCount(); ++r) {
        std::string line;
        for (int c = 0; c < rows.GetColumnCount(); ++c) {
            if (c > 0)
                line += '|';
            line += rows.GetCell(r, c);
        }
        out.push_back(line);
    }
    return out;
}

// The item names (column itemColumn) in display order.
inline std::vector<std::string> Items(const ReportRows& rows, int itemColumn = 1)
{
    std::vector<std::string> out;
    for (std::size_t r = 0; r < rows.GetRowCount(); ++r)
        out.emplace_back(rows.GetCell(r, itemColumn));
    return out;
}
