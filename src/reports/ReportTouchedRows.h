// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Passes the row edits of one change on to a list and notes which of the first
// nLimit rows show texts the list has not shown among them before: rows that
// arrived or changed, and rows that came up from below nLimit because rows above
// them went. A list that fits its columns to the first rows measures these alone.
//
//     ReportTouchedRows touched(&listModel, kMeasuredRows);
//     rows.Follow(pHint, &touched);
//     if (touched.WasReset()) measure every row; else measure touched.GetRows();

#include <cstddef>
#include <vector>

#include "reports/ReportRowEdits.h"

namespace provisio {

class ReportTouchedRows final : public ReportRowEdits {
public:
    ReportTouchedRows(ReportRowEdits* pNext, std::size_t nLimit);

    void BeginReset() override;
    void EndReset() override;
    void BeginRemove(std::size_t first, std::size_t last) override;
    void EndRemove() override;
    void BeginInsert(std::size_t first, std::size_t last) override;
    void EndInsert() override;
    void RowsChanged(std::size_t first, std::size_t last) override;
    void BeginRearrange() override;
    void EndRearrange(const std::vector<std::size_t>& dropped, const std::vector<std::size_t>& arrived) override;

    // Every row may have changed.
    bool WasReset() const { return m_reset; }
    // The rows below the limit to look at, ascending, each once (as the rows stand
    // after the change).
    std::vector<std::size_t> GetRows() const;

private:
    ReportRowEdits* m_next;
    std::size_t m_limit;
    bool m_reset = false;
    // Where the rows that arrived or changed stand now.
    std::vector<std::size_t> m_touched;
    // Rows gone in all: as many rows as that may have come up from below the limit.
    std::size_t m_removed = 0;
};

}  // namespace provisio
