// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A receipt for import-purchases: comma- or tab-separated text as spreadsheets and
// receipt scanners write it, whose first row names the columns. The cells are only
// ever read as text; nothing in them names a file or runs anything.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace provisio {

class Receipt {
public:
    // The columns a receipt may have, in any order and any case; item and quantity
    // are required.
    enum class Column { Item, Quantity, Date, Expires, Price };
    static constexpr std::size_t kColumnCount = 5;
    // "item", "quantity", "date", "expires", "price".
    static std::string_view ColumnName(Column column);

    struct Line {
        std::int32_t number = 0;  // counted from 1, as an editor counts lines
        // The cells by column; empty for a column the receipt does not have.
        std::array<std::string, kColumnCount> cells;
        // What makes the line unreadable (a quote not closed, more cells than
        // columns, ...); empty when it reads.
        std::vector<std::string> problems;

        const std::string& Cell(Column column) const { return cells[static_cast<std::size_t>(column)]; }
    };

    // Reads the receipt from its text. The delimiter is a tab when the first row
    // holds one, else a comma; a UTF-8 byte order mark is skipped and blank lines
    // are left out. Returns false, with Problem() saying why, when the header does
    // not name the columns.
    bool Parse(std::string_view text);

    const std::string& Problem() const { return m_problem; }
    const std::vector<Line>& Lines() const { return m_lines; }
    bool HasColumn(Column column) const { return m_has[static_cast<std::size_t>(column)]; }

private:
    std::string m_problem;
    std::vector<Line> m_lines;
    std::array<bool, kColumnCount> m_has{};
};

}  // namespace provisio
