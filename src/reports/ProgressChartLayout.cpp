// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ProgressChartLayout.h"

#include <algorithm>

namespace provisio {

// The line height is kept at least 1, so the slot height is never 0 and the divisions below are
// defined. A slot is two and a half lines, rounded down: with lines of 15 it is 30 + 7 = 37.
ProgressChartLayout::ProgressChartLayout(const PrintRect& area, int nLineHeight)
    : m_area(area)
    , m_lineHeight(std::max(nLineHeight, 1))
    , m_slotHeight(2 * m_lineHeight + m_lineHeight / 2)
{
}

std::size_t ProgressChartLayout::GetSlotsPerArea() const
{
    // A negative area height counts as 0, and even then one slot is reported.
    const int slots = std::max(m_area.Height(), 0) / m_slotHeight;
    return static_cast<std::size_t>(std::max(slots, 1));
}

int ProgressChartLayout::GetHeightFor(std::size_t nBars) const
{
    return static_cast<int>(nBars) * m_slotHeight;
}

ProgressSlot ProgressChartLayout::Slot(std::size_t index, std::uint64_t lengthPercent) const
{
    const int top = m_area.m_top + static_cast<int>(index) * m_slotHeight;
    ProgressSlot slot;
    slot.m_label = {m_area.m_left, top, m_area.m_right, top + m_lineHeight};
    slot.m_bar = {m_area.m_left, top + m_lineHeight, m_area.m_right, top + 2 * m_lineHeight};
    const std::int64_t width = std::max(m_area.Width(), 0);
    // The percent is capped at 100, and the product is taken in 64 bits. For example, 37 % of a
    // width of 400 fills 148 units from the left.
    const std::int64_t percent = static_cast<std::int64_t>(std::min<std::uint64_t>(lengthPercent, 100));
    slot.m_fillRight = m_area.m_left + static_cast<int>(width * percent / 100);
    return slot;
}

int ProgressChartLayout::SlotAt(int x, int y, std::size_t nBars) const
{
    if (x < m_area.m_left || x >= m_area.m_right || y < m_area.m_top)
        return -1;
    // With lines of 15 (slots of 37), an offset of 80 gives slot 2 with remainder 6, inside its
    // label. An offset of 70 gives slot 1 with remainder 33, at least 30, so it lies in the gap.
    const int index = (y - m_area.m_top) / m_slotHeight;
    if (static_cast<std::size_t>(index) >= nBars)
        return -1;
    // The half line below the bar belongs to no bar.
    if ((y - m_area.m_top) % m_slotHeight >= 2 * m_lineHeight)
        return -1;
    return index;
}

int ProgressChartLayout::PageCount(std::size_t nBars, std::size_t slotsPerPage)
{
    if (slotsPerPage == 0)
        slotsPerPage = 1;
    // The page count is rounded up, so 10 bars at 4 per page take 3 pages, and 0 bars still take 1
    // page.
    return std::max(static_cast<int>((nBars + slotsPerPage - 1) / slotsPerPage), 1);
}

}  // namespace provisio
