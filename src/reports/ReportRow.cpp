// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportRow.h"

namespace provisio {

void ReportRow::AddCell(std::string_view text)
{
    // Cells past kMaxColumns are dropped, so m_ends is never written out of range.
    if (m_cellCount >= kMaxColumns)
        return;
    m_texts.append(text);
    // Only end offsets are kept: the cells "Rice" and "kg" give m_texts "Ricekg" and ends 4, 6.
    m_ends[m_cellCount++] = static_cast<std::uint32_t>(m_texts.size());
}

std::string_view ReportRow::GetCell(int column) const
{
    if (column < 0 || column >= m_cellCount)
        return {};
    const std::size_t begin = column == 0 ? 0 : m_ends[static_cast<std::size_t>(column - 1)];
    // In that row, cell 1 begins at the first end, 4, and spans 6 - 4 = 2 bytes, giving "kg".
    return std::string_view(m_texts).substr(begin, m_ends[static_cast<std::size_t>(column)] - begin);
}

void ReportRow::ReplaceCell(int column, std::string_view text)
{
    if (column < 0 || column >= m_cellCount)
        return;
    const auto c = static_cast<std::size_t>(column);
    const std::size_t begin = c == 0 ? 0 : m_ends[c - 1];
    const std::size_t oldSize = m_ends[c] - begin;
    m_texts.replace(begin, oldSize, text);
    // Every end from this cell on shifts by the size change, so changing "Rice" to "Beans" turns
    // ends 4, 6 into 5, 7. m_ends[i] is never below oldSize, so the unsigned subtraction cannot
    // wrap.
    for (std::size_t i = c; i < m_cellCount; ++i)
        m_ends[i] = static_cast<std::uint32_t>(m_ends[i] - oldSize + text.size());
}

void ReportRow::AddValue(ReportSortValue value)
{
    if (m_valueCount >= kMaxColumns)
        return;
    m_values[m_valueCount++] = value;
}

}  // namespace provisio
