// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ProgressChartLayout.h"

#include <algorithm>

ProgressChartLayout::ProgressChartLayout(const PrintRect& area, int nLineHeight)
    : m_area(area), m_nLineHeight(std::max(nLineHeight, 1)), m_nSlotHeight(2 * m_nLineHeight + m_nLineHeight / 2) {}

std::size_t ProgressChartLayout::GetSlotsPerArea() const {
    const int slots = std::max(m_area.Height(), 0) / m_nSlotHeight;
    return static_cast<std::size_t>(std::max(slots, 1));
}

int ProgressChartLayout::GetHeightFor(std::size_t nBars) const {
    return static_cast<int>(nBars) * m_nSlotHeight;
}

ProgressSlot ProgressChartLayout::Slot(std::size_t index, std::uint64_t lengthPercent) const {
    const int top = m_area.m_nTop + static_cast<int>(index) * m_nSlotHeight;
    ProgressSlot slot;
    slot.m_label = {m_area.m_nLeft, top, m_area.m_nRight, top + m_nLineHeight};
    slot.m_bar = {m_area.m_nLeft, top + m_nLineHeight, m_area.m_nRight, top + 2 * m_nLineHeight};
    const std::int64_t width = std::max(m_area.Width(), 0);
    const std::int64_t percent = static_cast<std::int64_t>(std::min<std::uint64_t>(lengthPercent, 100));
    slot.m_nFillRight = m_area.m_nLeft + static_cast<int>(width * percent / 100);
    return slot;
}

int ProgressChartLayout::SlotAt(int x, int y, std::size_t nBars) const {
    if (x < m_area.m_nLeft || x >= m_area.m_nRight || y < m_area.m_nTop) return -1;
    const int index = (y - m_area.m_nTop) / m_nSlotHeight;
    if (static_cast<std::size_t>(index) >= nBars) return -1;
    // The half line below the bar belongs to no bar.
    if ((y - m_area.m_nTop) % m_nSlotHeight >= 2 * m_nLineHeight) return -1;
    return index;
}

int ProgressChartLayout::PageCount(std::size_t nBars, std::size_t slotsPerPage) {
    if (slotsPerPage == 0) slotsPerPage = 1;
    return std::max(static_cast<int>((nBars + slotsPerPage - 1) / slotsPerPage), 1);
}
