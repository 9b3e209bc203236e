// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the bars of the Progress chart go, in the device units of whatever draws
// them (the window, a picture file, a printed page): every bar a slot of a label
// line above a bar one line high, then half a line of space. The window lays all
// bars out in one column; a printout puts as many on a page as fit below the
// title band and above the footer.
//
//     ProgressChartLayout layout(area, line height);
//     for (std::size_t i = 0; i < count; ++i) {
//         ProgressSlot s = layout.Slot(i, bar.GetLengthPercent());
//         draw the label in s.m_label, s.m_bar grey, s.m_bar up to s.m_fillRight yellow
//     }

#include <cstddef>
#include <cstdint>

#include "reports/PrintLayout.h"

namespace provisio {

struct ProgressSlot {
    PrintRect m_label;    // one line for "Grains  14 %  $752.45 lacking"
    PrintRect m_bar;      // the whole bar: 100 %
    int m_fillRight = 0;  // the complete part runs from m_bar.m_left to here
};

class ProgressChartLayout {
public:
    // Bars go in area, top down, with lines nLineHeight units high.
    ProgressChartLayout(const PrintRect& area, int nLineHeight);

    int GetSlotHeight() const { return m_slotHeight; }
    // How many whole slots the area's height holds; at least 1.
    std::size_t GetSlotsPerArea() const;
    // The height that nBars slots need.
    int GetHeightFor(std::size_t nBars) const;
    // The index-th slot from the top, its complete part lengthPercent (at most 100)
    // of the bar's width.
    ProgressSlot Slot(std::size_t index, std::uint64_t lengthPercent) const;
    // The slot whose label or bar holds the point, or -1 (space between slots, or
    // outside the area, or past nBars).
    int SlotAt(int x, int y, std::size_t nBars) const;

    // The pages of a printout of nBars bars with slotsPerPage slots on each; at least 1.
    static int PageCount(std::size_t nBars, std::size_t slotsPerPage);

private:
    PrintRect m_area;
    int m_lineHeight;
    int m_slotHeight;
};

}  // namespace provisio
