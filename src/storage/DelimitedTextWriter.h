// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Delimited text made straight from cells given in reading order, with the bytes
// DelimitedTable::ToText gives for the same cells: a plan is saved without
// building a second copy of itself as a table.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/CellWriter.h"

namespace provisio {

class DelimitedTextWriter final : public CellWriter {
public:
    explicit DelimitedTextWriter(char delimiter)
        : m_delimiter(delimiter)
    {
    }

    void Reserve(std::size_t rows, std::size_t cells) override;
    // Cells come row by row, each row's from left to right: a row before the
    // current one, or a column not right of the last, is a caller's mistake and
    // is ignored. A column skipped is written as an empty cell, a row skipped not
    // at all, as the table writes them.
    void SetCell(std::int32_t row, std::int32_t column, std::string_view text) override;

    // The text so far, the last row ended; the writer is empty afterwards.
    std::string TakeText();

    // Appends one cell's text to out: as it is, or in double quotes (quotes
    // doubled) when it holds a double quote, the delimiter, CR or LF.
    static void AppendCell(std::string& out, std::string_view text, char delimiter);

private:
    void EndRow();

    std::string m_text;
    const char m_delimiter;
    std::int32_t m_row = -1;     // the row being written, -1 before the first cell
    std::int32_t m_column = -1;  // the last column written in it
};

}  // namespace provisio
