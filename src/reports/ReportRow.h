// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of a report: the texts of its cells exactly as the list shows, prints and
// exports them, the foodstuff it stands for, and its value under each sort key.
// A Show command rebuilds thousands of rows at once, so a row costs one heap block
// whatever its number of columns: the texts lie one after another in one string,
// and the sort values are plain numbers or name one of the row's cells.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "reports/ReportSortValue.h"

namespace provisio {

struct ReportRow {
    // The most columns a report has (the Summary's twelve).
    static constexpr int kMaxColumns = 12;

    // Where a row comes when the report is built: rows are built aisle by aisle in
    // ascending identifier order, each aisle's foodstuffs in ascending identifier
    // order, a foodstuff's purchases in list order (the Rotation first orders by
    // expiration day). Rows equal under every sort key keep this order, and since
    // no two rows share a place, a changed row has exactly one place to go.
    struct Place {
        std::int64_t m_day = 0;  // the Rotation's expiration day; 0 elsewhere
        std::int32_t m_aisleId = 0;
        std::int32_t m_foodstuffId = 0;
        std::int32_t m_purchase = 0;
        auto operator<=>(const Place&) const = default;
    };

    // Room for that many bytes of cell text, so that adding the cells allocates once.
    void ReserveText(std::size_t bytes) { m_texts.reserve(bytes); }
    // Appends the next cell. Cells beyond kMaxColumns are a programming error and
    // are left out.
    void AddCell(std::string_view text);
    int GetCellCount() const { return m_cellCount; }
    // The text of a cell; empty outside the row.
    std::string_view GetCell(int column) const;
    // Replaces the text of a cell the row has (a running total, once the order is known).
    void ReplaceCell(int column, std::string_view text);

    // Appends the value under the next key code (none in a report with a fixed order).
    void AddValue(ReportSortValue value);
    // Appends the value under the next key code: the text of the cell just added.
    void AddCellTextValue() { AddValue(ReportSortValue::OfCellText(m_cellCount - 1)); }
    int GetValueCount() const { return m_valueCount; }
    const ReportSortValue& GetValue(int key) const { return m_values[static_cast<std::size_t>(key)]; }

    // The foodstuff of the row (every report); a double-click selects it.
    std::int32_t m_id = 0;
    // The foodstuff's priority: whether a Show command keeps the row.
    std::int32_t m_priority = 0;
    Place m_place;

private:
    std::string m_texts;
    // Where each cell's text ends in m_texts.
    std::array<std::uint32_t, kMaxColumns> m_ends{};
    std::array<ReportSortValue, kMaxColumns> m_values{};
    std::uint8_t m_cellCount = 0;
    std::uint8_t m_valueCount = 0;
};

}  // namespace provisio
