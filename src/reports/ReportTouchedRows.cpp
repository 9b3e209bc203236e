// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportTouchedRows.h"

#include <algorithm>

ReportTouchedRows::ReportTouchedRows(IReportRowEdits* pNext, std::size_t nLimit) : m_pNext(pNext), m_nLimit(nLimit) {}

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
