#pragma once
// The one file-format engine: a sparse grid of byte-string cells read from and
// written to delimited text (double-quote quoting, rows ended by CR LF). Every
// data file and every report export goes through it. It knows nothing of
// sections; callers lay records out row by row.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CDelimitedTable {
public:
    CDelimitedTable() = default;
    CDelimitedTable(const CDelimitedTable&) = delete;
    CDelimitedTable& operator=(const CDelimitedTable&) = delete;
    virtual ~CDelimitedTable();

    // Reads the file at path into the table; cells already present stay unless
    // overwritten. A negative maxRows means no limit. Returns 0 when the file was
    // read, 1 when it could not be opened (the table is then unchanged).
    // Rows end with CR, with CR LF, or with a lone LF; a cell still in progress
    // when the file ends is kept.
    int Read(const std::string& path, char delimiter, std::int32_t maxRows = -1);

    // Writes rows 0 .. GetRowCount()-1 to path, replacing any existing file.
    // Cells holding a double quote, the delimiter, CR or LF are quoted, so every
    // written table reads back to the same cells. Returns 0 on success, 1 when the
    // file could not be created or written.
    int Write(const std::string& path, char delimiter) const;

    // The same text Write would put in a file.
    std::string ToText(char delimiter) const;

    // The cell's text, created empty when it did not exist yet.
    std::string& Cell(std::int32_t row, std::int32_t column);

    // The cell's text, or the empty text when it does not exist; never creates one.
    const std::string& GetCell(std::int32_t row, std::int32_t column) const;

    // Whether a cell exists at (row, column); never creates one.
    bool HasCell(std::int32_t row, std::int32_t column) const;

    // Number of cells that exist in column 0, whatever their rows.
    void GetRowCount(std::int32_t& count) const { count = m_nRowCount; }
    std::int32_t GetRowCount() const { return m_nRowCount; }

    // 1 + the highest column index with a cell in that row; 0 for a row without cells.
    void GetColumnCount(std::int32_t row, std::int32_t& count) const { count = GetColumnCount(row); }
    std::int32_t GetColumnCount(std::int32_t row) const;

private:
    struct CellSlot {
        std::string text;
        bool exists = false;
    };
    // Columns 0 .. kDenseColumns-1 live in a vector (constant-time access); any
    // other column (negative or far away) in an ordered side map, so a stray
    // address never allocates a huge vector.
    struct Row {
        std::vector<CellSlot> dense;
        // Made only when a row has such a column, which real files never do.
        std::unique_ptr<std::map<std::int32_t, std::string>> sparse;
    };
    static constexpr std::int32_t kDenseColumns = 4096;
    // Rows may grow the dense vector by at most this much in one step; rows
    // further out (and negative rows) go to the side map until the vector reaches them.
    static constexpr std::int32_t kDenseRowSlack = 1 << 16;

    Row* FindRow(std::int32_t row);
    const Row* FindRow(std::int32_t row) const;
    Row& GetOrCreateRow(std::int32_t row);
    std::string& CellInRow(Row& r, std::int32_t column);
    void Store(std::int32_t row, std::int32_t column, std::string& text);

    std::vector<Row> m_rows;
    std::map<std::int32_t, Row> m_farRows;
    std::int32_t m_nRowCount = 0;
    std::size_t m_nWidthHint = 0;
};
