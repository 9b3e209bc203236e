// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a file's layout code puts its cells: a table that is changed further
// before it is written, or text made straight from the cells.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace provisio {

class CellWriter {
public:
    // Room for this many more rows and cells; only a hint.
    virtual void Reserve(std::size_t rows, std::size_t cells) = 0;
    // Gives the cell (row, column) a copy of text.
    virtual void SetCell(std::int32_t row, std::int32_t column, std::string_view text) = 0;

protected:
    ~CellWriter() = default;
};

}  // namespace provisio
