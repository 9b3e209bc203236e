// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one file-format engine: a sparse grid of byte-string cells read from and
// written to delimited text (double-quote quoting, rows ended by CR LF). Every
// data file and every report export goes through it. It knows nothing of
// sections; callers lay their records out row by row.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/CellWriter.h"

namespace provisio {

class DelimitedTable final : public CellWriter {
public:
    DelimitedTable() = default;
    DelimitedTable(const DelimitedTable&) = delete;
    DelimitedTable& operator=(const DelimitedTable&) = delete;
    virtual ~DelimitedTable();

    // Reads the file at path into the table; cells already present stay unless
    // overwritten. A negative maxRows means no limit. Returns 0 when the file was
    // read, 1 when it could not be opened (the table is then unchanged).
    // Rows end with CR, with CR LF, or with a lone LF; a cell still in progress
    // when the file ends is kept.
    int Read(const std::string& path, char delimiter, std::int32_t maxRows = -1);
    // A row at which reading stops: its column 0 is exactly marker and it has no
    // other text. The row is left out of the table; rest receives the bytes after
    // it, unread, for a section its owner reads only when it needs it.
    struct RowStop {
        std::string_view marker;
        bool found = false;
        // The bytes after the row, in the file's buffer, which owner keeps alive
        // (shared with the table, so that a long rest is never copied).
        std::shared_ptr<const char[]> owner;
        std::string_view rest;
    };
    // Read, stopping at the first such row (a row start, so never inside a quoted cell).
    int Read(const std::string& path, char delimiter, RowStop& stop);
    // Reads text as Read reads a file's bytes.
    void ReadText(std::string_view text, char delimiter);
    // After Read: the file's bytes ended inside a row (no line end after its last
    // cell, or inside a quoted cell). Every file the program writes ends with a line
    // end, so such a file was most likely cut short.
    bool EndsInsideRow() const { return m_endsInsideRow; }

    // Writes rows 0 .. GetRowCount()-1 to path, replacing any existing file.
    // Cells holding a double quote, the delimiter, CR or LF are quoted, so every
    // written table reads back to the same cells. Returns 0 on success, 1 when the
    // file could not be created or written.
    int Write(const std::string& path, char delimiter) const;

    // The same bytes Write would put in a file.
    std::string ToText(char delimiter) const;

    // The cell's text for reading and assigning, created empty when it did not exist.
    std::string& Cell(std::int32_t row, std::int32_t column);

    // Room for this many more rows and cells, for a table about to be filled row by
    // row: the arrays then grow without being copied (and faulted in) again and again.
    void Reserve(std::size_t rows, std::size_t cells) override;
    // Gives the cell (created when it did not exist) a copy of text. The fast way
    // to fill a table: the texts share large blocks instead of a string per cell.
    void SetCell(std::int32_t row, std::int32_t column, std::string_view text) override;
    // The cell's text, or the empty text when it does not exist; never creates a
    // cell. The fast way to read a table: valid until the cell is next changed.
    std::string_view GetCell(std::int32_t row, std::int32_t column) const;

    // Whether a cell exists at (row, column); never creates one.
    bool HasCell(std::int32_t row, std::int32_t column) const;

    // Number of cells that exist in column 0, whatever their rows.
    void GetRowCount(std::int32_t& count) const { count = m_rowCount; }
    std::int32_t GetRowCount() const { return m_rowCount; }

    // 1 + the last row index read or written (blank rows included), for walking
    // rows to the end where some may have no column-0 cell.
    std::int32_t GetRowEnd() const { return static_cast<std::int32_t>(m_rows.size()); }

    // 1 + the highest column index with a cell in that row; 0 for a row without cells.
    void GetColumnCount(std::int32_t row, std::int32_t& count) const { count = GetColumnCount(row); }
    std::int32_t GetColumnCount(std::int32_t row) const;

private:
    // A cell read from a file points into the file's bytes, kept by the table, and
    // becomes a string of its own only when a caller asks for a modifiable one.
    struct CellSlot {
        const char* view = nullptr;
        std::uint32_t size = 0;  // view length, or index into m_owned
        std::uint8_t kind = kAbsent;
    };
    static constexpr std::uint8_t kAbsent = 0;
    static constexpr std::uint8_t kView = 1;
    static constexpr std::uint8_t kOwned = 2;

    // Every row's columns 0 .. kDenseColumns-1 are a run of slots in the one flat
    // array m_cells (one allocation for the whole table, not one per row). The
    // last run grows in place; an earlier row that outgrows its run moves to the
    // array's end.
    // Any other column (negative or far away) lives in an ordered side map, so a
    // stray address never reserves a huge run.
    struct Row {
        std::size_t first = 0;       // m_cells index of column 0
        std::uint32_t width = 0;     // columns in use
        std::uint32_t capacity = 0;  // slots reserved from first, all initialised
        // Made only when a row has such a column, which real files never do.
        std::unique_ptr<std::map<std::int32_t, std::string>> sparse;
    };
    static constexpr std::int32_t kDenseColumns = 4096;
    // Rows may grow the row vector by at most this much in one step; rows
    // further out (and negative rows) go to the side map until the vector reaches them.
    static constexpr std::int32_t kDenseRowSlack = 1 << 16;

    Row* FindRow(std::int32_t row);
    const Row* FindRow(std::int32_t row) const;
    Row& GetOrCreateRow(std::int32_t row);
    CellSlot& DenseSlot(Row& r, std::int32_t column);
    void GrowRow(Row& r, std::uint32_t width);
    std::string_view SlotText(const CellSlot& slot) const;
    void Store(Row& r, std::int32_t row, std::int32_t column, const char* text, std::size_t size);
    void ReserveFor(const char* begin, const char* end, char delimiter);
    void Parse(std::unique_ptr<char[]> bytes, std::size_t size, char delimiter, std::int32_t maxRows, RowStop* stop);

    std::vector<Row> m_rows;
    std::map<std::int32_t, Row> m_farRows;
    std::vector<CellSlot> m_cells;
    std::deque<std::string> m_owned;
    std::vector<std::shared_ptr<char[]>> m_fileBytes;
    // Texts given with SetCell, one after another; a full block is never moved, so
    // cells point into it like cells read from a file.
    char* m_textFree = nullptr;
    std::size_t m_textFreeBytes = 0;
    std::int32_t m_rowCount = 0;
    bool m_endsInsideRow = false;
};

}  // namespace provisio
