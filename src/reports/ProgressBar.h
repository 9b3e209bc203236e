// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One bar of the Progress chart: the whole plan, or one aisle with its figures.
// The chart, its printout, its text export and provisio-cli all take their bars
// from Collect, so they never disagree.

#include <cstdint>
#include <string>
#include <vector>

#include "document/AisleFigures.h"

namespace provisio {

class PlanDocument;

struct ProgressBar {
    // The aisle's id, or kWholePlan for the first bar.
    static constexpr std::int32_t kWholePlan = -1;

    std::string m_name;  // the aisle's name, or "Whole plan"
    std::int32_t m_aisleId = kWholePlan;
    AisleFigures m_figures;

    bool IsWholePlan() const { return m_aisleId == kWholePlan; }
    // The length of the bar, in percent of a full one: the percent capped at 100.
    std::uint64_t GetLengthPercent() const { return m_figures.m_percent < 100 ? m_figures.m_percent : 100; }
    // "Grains and Cereals  14 %  $752.45 lacking" (the percent not capped).
    std::string GetLabel() const;

    // "Whole plan" first, then every aisle but the top level that counts a foodstuff,
    // ordered by name byte by byte and equal names by ascending id.
    static std::vector<ProgressBar> Collect(const PlanDocument& doc);
};

}  // namespace provisio
