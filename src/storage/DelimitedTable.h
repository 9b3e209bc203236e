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

    // The same bytes Write would put in a file.
    std::string ToText(char delimiter) const;

    // The cell's text for reading and assigning, created empty when it did not exist.
    std::string& Cell(std::int32_t row, std::int32_t column);

    // The cell's text, or the empty text when it does not exist; never creates a
    // cell. The fast way to read a table: valid until the cell is next changed.
    std::string_view GetCell(std::int32_t row, std::int32_t column) const;

    // Whether a cell exists at (row, column); never creates one.
    bool HasCell(std::int32_t row, std::int32_t column) const;

    // Number of cells that exist in column 0, whatever their rows.
    void GetRowCount(std::int32_t& count) const { count = m_nRowCount; }
    std::int32_t GetRowCount() const { return m_nRowCount; }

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
    CellSlot* DenseSlot(Row& r, std::int32_t column);
    std::string_view SlotText(const CellSlot& slot) const;
    void Store(std::int32_t row, std::int32_t column, const char* text, std::size_t size);

    std::vector<Row> m_rows;
    std::map<std::int32_t, Row> m_farRows;
    std::deque<std::string> m_owned;
    std::vector<std::unique_ptr<std::string>> m_fileBytes;
    std::int32_t m_nRowCount = 0;
    std::size_t m_nWidthHint = 0;
};
