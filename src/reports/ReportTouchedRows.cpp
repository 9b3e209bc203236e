// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportTouchedRows.h"

#include <algorithm>

ReportTouchedRows::ReportTouchedRows(ReportRowEdits* pNext, std::size_t nLimit) : m_pNext(pNext), m_nLimit(nLimit) {}

void ReportTouchedRows::BeginReset() {
    m_bReset = true;
    if (m_pNext != nullptr) m_pNext->BeginReset();
}

void ReportTouchedRows::EndReset() {
    if (m_pNext != nullptr) m_pNext->EndReset();
}

void ReportTouchedRows::BeginRemove(std::size_t first, std::size_t last) {
    const std::size_t count = last - first + 1;
    std::erase_if(m_touched, [first, last](std::size_t r) { return r >= first && r <= last; });
    for (std::size_t& r : m_touched)
        if (r > last) r -= count;
    m_nRemoved += count;
    if (m_pNext != nullptr) m_pNext->BeginRemove(first, last);
}

void ReportTouchedRows::EndRemove() {
    if (m_pNext != nullptr) m_pNext->EndRemove();
}

void ReportTouchedRows::BeginInsert(std::size_t first, std::size_t last) {
    const std::size_t count = last - first + 1;
    for (std::size_t& r : m_touched)
        if (r >= first) r += count;
    for (std::size_t r = first; r <= last; ++r) m_touched.push_back(r);
    if (m_pNext != nullptr) m_pNext->BeginInsert(first, last);
}

void ReportTouchedRows::EndInsert() {
    if (m_pNext != nullptr) m_pNext->EndInsert();
}

void ReportTouchedRows::RowsChanged(std::size_t first, std::size_t last) {
    for (std::size_t r = first; r <= last; ++r) m_touched.push_back(r);
    if (m_pNext != nullptr) m_pNext->RowsChanged(first, last);
}

void ReportTouchedRows::BeginRearrange() {
    if (m_pNext != nullptr) m_pNext->BeginRearrange();
}

void ReportTouchedRows::EndRearrange(const std::vector<std::size_t>& dropped, const std::vector<std::size_t>& arrived) {
    if (m_pNext != nullptr) m_pNext->EndRearrange(dropped, arrived);
    // Where earlier edits' rows went is not told; they may stand anywhere now.
    if (!m_touched.empty() || m_nRemoved != 0) {
        m_bReset = true;
        return;
    }
    // The rows that stayed keep their order, so those that were among the first rows
    // are still the first of the rows that stayed. Those that came up from below the
    // limit are the last rows that stayed within it, at most as many as went from it.
    const auto droppedAbove = static_cast<std::size_t>(
        std::lower_bound(dropped.begin(), dropped.end(), m_nLimit) - dropped.begin());
    auto isArrived = [&arrived](std::size_t r) { return std::binary_search(arrived.begin(), arrived.end(), r); };
    std::size_t nCameUp = 0;
    for (std::size_t r = m_nLimit; r > 0 && nCameUp < droppedAbove; --r) {
        if (isArrived(r - 1)) continue;
        m_touched.push_back(r - 1);
        ++nCameUp;
    }
    for (std::size_t r : arrived) {
        if (r >= m_nLimit) break;
        m_touched.push_back(r);
    }
}

std::vector<std::size_t> ReportTouchedRows::GetRows() const {
    std::vector<std::size_t> rows;
    for (std::size_t r : m_touched)
        if (r < m_nLimit) rows.push_back(r);
    // The rows that stayed keep their order and come before any row from below the
    // limit; at most m_nRemoved of the first m_nLimit rows went, so whatever came up
    // stands in the last m_nRemoved places.
    for (std::size_t r = m_nLimit - std::min(m_nRemoved, m_nLimit); r < m_nLimit; ++r) rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
