// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportTouchedRows.h"

#include <algorithm>

namespace provisio {

ReportTouchedRows::ReportTouchedRows(ReportRowEdits* pNext, std::size_t nLimit)
    : m_next(pNext)
    , m_limit(nLimit)
{
}

void ReportTouchedRows::BeginReset()
{
    m_reset = true;
    if (m_next != nullptr)
        m_next->BeginReset();
}

void ReportTouchedRows::EndReset()
{
    if (m_next != nullptr)
        m_next->EndReset();
}

void ReportTouchedRows::BeginRemove(std::size_t first, std::size_t last)
{
    const std::size_t count = last - first + 1;
    std::erase_if(m_touched, [first, last](std::size_t r) { return r >= first && r <= last; });
    for (std::size_t& r : m_touched)
        if (r > last)
            r -= count;
    m_removed += count;
    if (m_next != nullptr)
        m_next->BeginRemove(first, last);
}

void ReportTouchedRows::EndRemove()
{
    if (m_next != nullptr)
        m_next->EndRemove();
}

void ReportTouchedRows::BeginInsert(std::size_t first, std::size_t last)
{
    const std::size_t count = last - first + 1;
    for (std::size_t& r : m_touched)
        if (r >= first)
            r += count;
    for (std::size_t r = first; r <= last; ++r)
        m_touched.push_back(r);
    if (m_next != nullptr)
        m_next->BeginInsert(first, last);
}

void ReportTouchedRows::EndInsert()
{
    if (m_next != nullptr)
        m_next->EndInsert();
}

void ReportTouchedRows::RowsChanged(std::size_t first, std::size_t last)
{
    for (std::size_t r = first; r <= last; ++r)
        m_touched.push_back(r);
    if (m_next != nullptr)
        m_next->RowsChanged(first, last);
}

void ReportTouchedRows::BeginRearrange()
{
    if (m_next != nullptr)
        m_next->BeginRearrange();
}

void ReportTouchedRows::EndRearrange(const std::vector<std::size_t>& dropped, const std::vector<std::size_t>& arrived)
{
    if (m_next != nullptr)
        m_next->EndRearrange(dropped, arrived);
    // Where earlier edits' rows went is not told; they may stand anywhere now.
    if (!m_touched.empty() || m_removed != 0) {
        m_reset = true;
        return;
    }
    // The rows that stayed keep their order, so those that were among the first rows
    // are still the first of the rows that stayed. Those that came up from below the
    // limit are the last rows that stayed within it, at most as many as went from it.
    const auto droppedAbove =
        static_cast<std::size_t>(std::lower_bound(dropped.begin(), dropped.end(), m_limit) - dropped.begin());
    auto isArrived = [&arrived](std::size_t r) { return std::binary_search(arrived.begin(), arrived.end(), r); };
    std::size_t nCameUp = 0;
    for (std::size_t r = m_limit; r > 0 && nCameUp < droppedAbove; --r) {
        if (isArrived(r - 1))
            continue;
        m_touched.push_back(r - 1);
        ++nCameUp;
    }
    for (std::size_t r : arrived) {
        if (r >= m_limit)
            break;
        m_touched.push_back(r);
    }
}

std::vector<std::size_t> ReportTouchedRows::GetRows() const
{
    std::vector<std::size_t> rows;
    for (std::size_t r : m_touched)
        if (r < m_limit)
            rows.push_back(r);
    // The rows that stayed keep their order and come before any row from below the
    // limit; at most m_removed of the first m_limit rows went, so whatever came up
    // stands in the last m_removed places.
    for (std::size_t r = m_limit - std::min(m_removed, m_limit); r < m_limit; ++r)
        rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace provisio
