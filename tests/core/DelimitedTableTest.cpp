// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/TestPaths.h"
#include "storage/DelimitedTable.h"
#include "storage/DelimitedTextWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include "../support/TempDir.h"

using namespace provisio;

namespace {

namespace fs = std::filesystem;

const std::string kTableData = std::string(TestPaths::Data()) + "/table/";

// A scratch directory per test, removed afterwards.
class ScratchDir {
public:
    ScratchDir()
        : m_path(MakeTestDir("provisio_table"))
    {
    }
    // The destructor removes the folder whenever the test body leaves scope, including when an
    // ASSERT returns early.
    ~ScratchDir() { RemoveTestDir(m_path); }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

using CellList = std::vector<std::tuple<int, int, std::string>>;

// Every existing cell in a window around the origin, in row-major order.
CellList CellsOf(const DelimitedTable& t)
{
    // The window runs from -2 to 11 on both axes, so negative addresses are seen too. Cells
    // outside it are invisible to these comparisons. Row-major order matches the order the
    // expected CellLists are written in.
    CellList cells;
    for (int r = -2; r < 12; ++r)
        for (int c = -2; c < 12; ++c)
            if (t.HasCell(r, c))
                cells.emplace_back(r, c, t.GetCell(r, c));
    return cells;
}

// ---- Reading ---------------------------------------------------------------

struct ReadCase {
    const char* name;
    std::string bytes;
    char delimiter;
    CellList cells;
    // The bytes end before the last row's line end: the file was cut short.
    bool endsInsideRow = false;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TableRead, GivesTheseCells)
{
    const ReadCase& c = GetParam();
    ScratchDir dir;
    const std::string path = dir.File("in.txt");
    WriteBytes(path, c.bytes);

    DelimitedTable t;
    // Read returns 0 on success. A row limit of -1 reads every row, as StopsAtTheRowLimit shows.
    ASSERT_EQ(t.Read(path, c.delimiter, -1), 0);
    EXPECT_EQ(CellsOf(t), c.cells);
    // The row count must equal the number of cells in column 0. For example, "a,b," gives cells
    // (0,0) and (0,1), so one row.
    int rowsWithColumn0 = 0;
    for (const auto& cell : c.cells)
        if (std::get<1>(cell) == 0)
            ++rowsWithColumn0;
    EXPECT_EQ(t.GetRowCount(), rowsWithColumn0);
    EXPECT_EQ(t.EndsInsideRow(), c.endsInsideRow);
}

// A few cases need tracing. The bytes after a closing quote up to the next delimiter are dropped,
// so "\"abc\"def" gives "abc". A quote inside an unquoted cell is plain text. An LF directly after
// CR is skipped, but a second LF is a blank row.
const ReadCase kReadCases[] = {
    {"QuotedDelimiter", "a,\"b,c\",d\r\n", ',', {{0, 0, "a"}, {0, 1, "b,c"}, {0, 2, "d"}}},
    {"DoubledQuotes", "\"He said \"\"yes\"\"\"\r\n", ',', {{0, 0, "He said \"yes\""}}},
    {"EmptyCells", ",,\r\n", ',', {{0, 0, ""}, {0, 1, ""}, {0, 2, ""}}},
    {"BlankLineIsARow", "a\r\n\r\nb\r\n", ',', {{0, 0, "a"}, {1, 0, ""}, {2, 0, "b"}}},
    {"EmptyFile", "", ',', {}},
    {"BytesAfterClosingQuoteDropped", "\"abc\"def,x\r\n", ',', {{0, 0, "abc"}, {0, 1, "x"}}},
    {"QuoteInsideUnquotedIsText", "x\"y,\"\"\r\n", ',', {{0, 0, "x\"y"}, {0, 1, ""}}},
    {"LineEndsInsideQuotes", "\"a\r\nb\",c\r\n", ',', {{0, 0, "a\r\nb"}, {0, 1, "c"}}},
    {"CarriageReturnAloneEndsRow", "a\rb\r", ',', {{0, 0, "a"}, {1, 0, "b"}}},
    {"NoTrimming", " a , b \r\n", ',', {{0, 0, " a "}, {0, 1, " b "}}},
    {"TabDelimiter", "a,b\t\"c\td\"\r\n", '\t', {{0, 0, "a,b"}, {0, 1, "c\td"}}},
    // Files from Linux editors: a line feed alone ends a row too...
    {"LineFeedAloneEndsRow", "a,b\nc\n", ',', {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}}},
    {"LineFeedAfterDelimiter", "a,\nb\n", ',', {{0, 0, "a"}, {0, 1, ""}, {1, 0, "b"}}},
    {"LineFeedAfterClosingQuote", "\"a\"\n\"b\"\n", ',', {{0, 0, "a"}, {1, 0, "b"}}},
    // ...but the line feed of a CR LF pair is not a second row end.
    {"LineFeedAfterCrLfIsABlankRow", "a\r\n\nb\r\n", ',', {{0, 0, "a"}, {1, 0, ""}, {2, 0, "b"}}},
    {"BlankLinesInLfFile", "a\n\n\nb\n", ',', {{0, 0, "a"}, {1, 0, ""}, {2, 0, ""}, {3, 0, "b"}}},
    // A cell in progress when the file ends is kept.
    {"LastCellWithoutLineEnd", "a,b\r\nc,d", ',', {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}, {1, 1, "d"}}, true},
    {"LastQuotedCellWithoutLineEnd", "\"a,b\"", ',', {{0, 0, "a,b"}}, true},
    {"DroppedBytesAtEnd", "\"a\"xyz", ',', {{0, 0, "a"}}, true},
    // A delimiter at the very end leaves no cell in progress.
    {"TrailingDelimiterAtEnd", "a,b,", ',', {{0, 0, "a"}, {0, 1, "b"}}, true},
    // An unterminated quoted cell swallows the rest of the file and is not a cell.
    {"UnterminatedQuote", "a,\"b\r\nc,d\r\n", ',', {{0, 0, "a"}}, true},
    // Each way a file can end after its last row.
    {"EndsWithCrLf", "a,b\r\n", ',', {{0, 0, "a"}, {0, 1, "b"}}},
    {"EndsWithCrAlone", "a,b\r", ',', {{0, 0, "a"}, {0, 1, "b"}}},
    {"EndsWithLfAlone", "a,b\n", ',', {{0, 0, "a"}, {0, 1, "b"}}},
    {"EndsInsideAQuotedLineEnd", "a,\"b\r\n", ',', {{0, 0, "a"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, TableRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableReadTest, StopsAtTheRowLimit)
{
    ScratchDir dir;
    const std::string path = dir.File("in.txt");
    WriteBytes(path, "a\r\nb\r\nc\r\n");

    // Limit 0 reads nothing. Limit 2 stops after "b". Limit 3 and no limit (-1) both give all
    // three rows.
    struct {
        int maxRows;
        CellList cells;
    } cases[] = {
        {0, {}},
        {2, {{0, 0, "a"}, {1, 0, "b"}}},
        {3, {{0, 0, "a"}, {1, 0, "b"}, {2, 0, "c"}}},
        {-1, {{0, 0, "a"}, {1, 0, "b"}, {2, 0, "c"}}},
    };
    for (const auto& c : cases) {
        DelimitedTable t;
        EXPECT_EQ(t.Read(path, ',', c.maxRows), 0);
        EXPECT_EQ(CellsOf(t), c.cells) << "max " << c.maxRows;
    }
}

TEST(TableReadTest, KeepsCellsAlreadyThereAndOverwritesReadOnes)
{
    ScratchDir dir;
    const std::string path = dir.File("in.txt");
    WriteBytes(path, "new\r\n");

    DelimitedTable t;
    // Read only writes the cells it finds: (0,0) is replaced by the file's "new", while (0,1) and
    // (5,3) survive untouched.
    t.Cell(0, 0) = "old";
    t.Cell(0, 1) = "kept";
    t.Cell(5, 3) = "kept too";
    ASSERT_EQ(t.Read(path, ',', -1), 0);
    EXPECT_EQ(CellsOf(t), (CellList{{0, 0, "new"}, {0, 1, "kept"}, {5, 3, "kept too"}}));
}

// Rows that already had cells grow past their old width while rows without any
// follow them; widening a row afterwards must not disturb its neighbours.
TEST(TableReadTest, RowsGrowAndMoveWithoutDisturbingTheirNeighbours)
{
    ScratchDir dir;
    const std::string path = dir.File("in.txt");
    WriteBytes(path, "a,b,c\r\nd\r\ne,f,g,h\r\ni,j\r\n");

    DelimitedTable t;
    t.Cell(0, 0) = "old";
    t.Cell(2, 5) = "beyond";
    ASSERT_EQ(t.Read(path, ',', -1), 0);
    // Widening row 1 to column 6 after the read, and appending to row 3's first cell, must leave
    // rows 2 and 3 intact. That includes "beyond" at (2,5), which sat past row 2's read width.
    t.Cell(1, 6) = "wide";
    t.Cell(3, 0) += "!";
    EXPECT_EQ(CellsOf(t), (CellList{{0, 0, "a"},
                                    {0, 1, "b"},
                                    {0, 2, "c"},
                                    {1, 0, "d"},
                                    {1, 6, "wide"},
                                    {2, 0, "e"},
                                    {2, 1, "f"},
                                    {2, 2, "g"},
                                    {2, 3, "h"},
                                    {2, 5, "beyond"},
                                    {3, 0, "i!"},
                                    {3, 1, "j"}}));
    // Gaps become empty cells. Row 1 is "d", five empty cells, then "wide" in column 6, and row 2
    // has one empty cell before "beyond".
    EXPECT_EQ(t.ToText(','), "a,b,c\r\nd,,,,,,wide\r\ne,f,g,h,,beyond\r\ni!,j\r\n");
}

TEST(TableReadTest, UnreadablePathReturnsOneAndLeavesTableAlone)
{
    ScratchDir dir;
    // dir.File("") names the scratch folder itself, which cannot be read as a file. Both paths
    // must return 1 and leave the existing cell.
    for (const std::string& path : {dir.File("missing.csv"), dir.File("")}) {
        DelimitedTable t;
        t.Cell(0, 0) = "x";
        EXPECT_EQ(t.Read(path, ',', -1), 1) << path;
        EXPECT_EQ(CellsOf(t), (CellList{{0, 0, "x"}}));
    }
}

TEST(TableReadTest, LinuxEditorFileReadsRowByRow)
{
    // Saved by a Linux editor: LF line ends, a quoted multi-line note, no CR anywhere.
    DelimitedTable t;
    ASSERT_EQ(t.Read(kTableData + "lf_lines.csv", ',', -1), 0);
    ASSERT_EQ(t.GetRowCount(), 4);
    EXPECT_EQ(t.GetCell(0, 0), "[Isles]");
    EXPECT_EQ(t.GetCell(2, 0), "3");
    EXPECT_EQ(t.GetCell(2, 1), "Baking, Spices");
    EXPECT_EQ(t.GetCell(3, 1), "note\nspanning lines");
    EXPECT_EQ(t.GetColumnCount(3), 2);
}

// The reader takes whole runs of bytes at a time and unescapes in place; it must
// give exactly what the byte-by-byte state machine gives, on any input.
CellList ReferenceRead(const std::string& bytes, char delimiter)
{
    // The map keeps cells ordered by (row, column), which gives the same row-major order as
    // CellsOf. A later store to the same address overwrites the earlier one.
    std::map<std::pair<int, int>, std::string> cells;
    enum { Start, Unquoted, Quoted, After } state = Start;
    int row = 0, col = 0;
    std::string buf;
    auto store = [&] { cells[{row, col}] = buf; };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // CR always ends a row. LF ends a row only when it does not directly follow a CR, so a CR
        // LF pair counts once.
        const bool lineEnd = c == '\r' || (c == '\n' && (i == 0 || bytes[i - 1] != '\r'));
        switch (state) {
        case Start:
            buf.clear();
            // This is the LF of a CR LF pair: it is skipped without starting a cell.
            if (c == '\n' && !lineEnd) {
            } else if (c == '"') {
                state = Quoted;
            } else if (c == delimiter) {
                store();
                ++col;
            } else if (lineEnd) {
                store();
                ++row;
                col = 0;
            } else {
                buf += c;
                state = Unquoted;
            }
            break;
        case Unquoted:
            if (c == delimiter) {
                store();
                ++col;
                state = Start;
            } else if (c == '\r' || c == '\n') {
                store();
                ++row;
                col = 0;
                state = Start;
            } else {
                buf += c;
            }
            break;
        case Quoted:
            if (c == '"')
                state = After;
            else
                buf += c;
            break;
        case After:
            if (c == '"') {
                buf += '"';
                state = Quoted;
            } else if (c == delimiter) {
                store();
                ++col;
                state = Start;
            } else if (c == '\r' || c == '\n') {
                store();
                ++row;
                col = 0;
                state = Start;
            } else {
                // Any other byte after a closing quote is dropped. The state stays After, so later
                // bytes up to a delimiter or line end are dropped too.
                store();
            }
            break;
        }
    }
    // At end of input, an unquoted cell or a closed quoted cell is kept. An open quote (Quoted) is
    // not a cell, and Start means the last delimiter or line end already stored everything.
    if (state == Unquoted || state == After)
        store();
    CellList out;
    for (const auto& [address, text] : cells)
        out.emplace_back(address.first, address.second, text);
    return out;
}

TEST(TableReadTest, AgreesWithTheByteByByteMachineOnRandomInput)
{
    ScratchDir dir;
    const std::string path = dir.File("fuzz.txt");
    const char alphabet[] = {'a', 'b', ',', '"', '\r', '\n', '\t', ' '};
    // The generator is a fixed-seed linear congruential one, so every run feeds the same 200
    // inputs and a failure can be found again by its round number.
    std::uint32_t state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    };
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        // Inputs are 0 to 31 bytes, so no input can reach past row or column 31. The 45 × 45
        // window below therefore sees every cell the reader makes.
        const int length = static_cast<int>(next() % 32);
        for (int i = 0; i < length; ++i)
            bytes += alphabet[next() % sizeof alphabet];
        // Every third round uses tab, so quotes around commas and around tabs are both exercised.
        const char delimiter = (round % 3 == 0) ? '\t' : ',';
        WriteBytes(path, bytes);
        DelimitedTable t;
        ASSERT_EQ(t.Read(path, delimiter, -1), 0);
        CellList got;
        for (int r = 0; r < 45; ++r)
            for (int c = 0; c < 45; ++c)
                if (t.HasCell(r, c))
                    got.emplace_back(r, c, t.GetCell(r, c));
        ASSERT_EQ(got, ReferenceRead(bytes, delimiter)) << "input #" << round;

        // Whatever was read is written so that it reads back the same.
        DelimitedTable again;
        const std::string copy = dir.File("copy.txt");
        ASSERT_EQ(t.Write(copy, delimiter), 0);
        ASSERT_EQ(again.Read(copy, delimiter, -1), 0);
        // Only the cells within the row count and each row's column count are compared. Cells in
        // rows without a column-0 cell are not written, so they cannot be expected back.
        for (int r = 0; r < t.GetRowCount(); ++r)
            for (int c = 0; c < t.GetColumnCount(r); ++c)
                ASSERT_EQ(again.GetCell(r, c), t.GetCell(r, c)) << "input #" << round;
    }
}

// ---- Counts ----------------------------------------------------------------

TEST(TableCountTest, RowCountCountsColumnZeroCellsWhereverTheyAre)
{
    DelimitedTable t;
    EXPECT_EQ(t.GetRowCount(), 0);
    t.Cell(0, 0);
    t.Cell(5, 0);
    t.Cell(3, 2);  // not in column 0
    // Row count counts cells in column 0 wherever they are, not the highest row plus one. Rows 0
    // and 5 give 2, and (3,2) adds nothing.
    EXPECT_EQ(t.GetRowCount(), 2);
    std::int32_t count = -1;
    t.GetRowCount(count);
    EXPECT_EQ(count, 2);
    t.Cell(-7, 0);
    t.Cell(2000000000, 0);
    // Rows -7 and 2000000000 each have a column-0 cell, which takes the count from 2 to 4.
    EXPECT_EQ(t.GetRowCount(), 4);
}

TEST(TableCountTest, ColumnCountIsOnePastTheHighestCell)
{
    DelimitedTable t;
    t.Cell(0, 2);
    t.Cell(1, 100000);  // far column: no crash, no huge row
    t.Cell(2, -3);
    t.Cell(3, 0);
    t.Cell(3, 2147483647);
    struct {
        std::int32_t row;
        std::int32_t count;
    } cases[] = {{0, 3}, {1, 100001}, {2, -2}, {3, 2147483647}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // Starting at -99 shows the out-parameter is always written, including 0 for rows with no
        // cells.
        std::int32_t count = -99;
        t.GetColumnCount(c.row, count);
        EXPECT_EQ(count, c.count) << "row " << c.row;
    }
    EXPECT_FALSE(t.HasCell(0, 0));
    EXPECT_FALSE(t.HasCell(0, 1));
    EXPECT_TRUE(t.HasCell(0, 2));
}

TEST(TableCountTest, FarRowsJoinTheGridWhenItGrowsToThem)
{
    DelimitedTable t;
    t.Cell(1000000, 1) = "far";
    for (int r = 0; r <= 1000000; r += 50000)
        t.Cell(r, 0) = "near";
    t.Cell(1000000, 0) = "far0";
    EXPECT_EQ(t.GetCell(1000000, 1), "far");
    EXPECT_EQ(t.GetCell(1000000, 0), "far0");
    EXPECT_EQ(t.GetColumnCount(1000000), 2);
    // The loop touches rows 0, 50000, …, 1000000, which is 21 rows. It already covers row 1000000,
    // so "far0" in that row adds no further row.
    EXPECT_EQ(t.GetRowCount(), 21);
}

// ---- Writing ---------------------------------------------------------------

struct WriteCase {
    const char* name;
    CellList cells;
    char delimiter;
    std::string bytes;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(TableWrite, WritesTheseBytes)
{
    const WriteCase& c = GetParam();
    ScratchDir dir;
    const std::string path = dir.File("out.txt");
    // Old content is there first, so the test shows Write replaces the file instead of appending
    // to it.
    WriteBytes(path, "old content that must go away entirely\r\n");

    DelimitedTable t;
    for (const auto& [r, col, text] : c.cells)
        t.Cell(r, col) = text;
    ASSERT_EQ(t.Write(path, c.delimiter), 0);
    EXPECT_EQ(ReadBytes(path), c.bytes);
    // ToText must give exactly the bytes Write put in the file.
    EXPECT_EQ(t.ToText(c.delimiter), c.bytes);

    // Text made straight from the same cells in reading order is the same where
    // the rows run from 0 without a gap and each has a first cell (the table
    // writes only as many rows as there are first cells).
    std::set<int> rows;
    std::set<int> rowsWithFirstCell;
    for (const auto& [r, col, text] : c.cells) {
        rows.insert(r);
        if (col == 0)
            rowsWithFirstCell.insert(r);
    }
    // The check holds only when the rows are 0..n−1. For example, OnlyRowsBelowTheRowCount has
    // rows {0,5}: 5 is not below 2, so it is skipped. RowWithoutColumnZero has first cells only in
    // {0,2} of {0,1,2}, so it is skipped too.
    if (rows == rowsWithFirstCell && (rows.empty() || *rows.rbegin() < static_cast<int>(rows.size()))) {
        DelimitedTextWriter writer(c.delimiter);
        for (const auto& [r, col, text] : c.cells)
            writer.SetCell(r, col, text);
        EXPECT_EQ(writer.TakeText(), c.bytes);
    }
}

// In RowWithoutColumnZero, rows 0 and 2 have first cells, so the row count is 2. Rows 0 and 1 are
// written ("a", then ",b"), and "c" in row 2 is left out. EmptyRowCell shows an empty first cell
// writes as a blank line.
const WriteCase kWriteCases[] = {
    {"QuotesAndDelimiter", {{0, 0, "ab\"c"}, {0, 1, "a,b"}}, ',', "\"ab\"\"c\",\"a,b\"\r\n"},
    {"PlainCells", {{0, 0, "a"}, {0, 1, "b c"}, {1, 0, "7"}}, ',', "a,b c\r\n7\r\n"},
    {"TabQuotesTabsNotCommas", {{0, 0, "a,b"}, {0, 1, "c\td"}}, '\t', "a,b\t\"c\td\"\r\n"},
    {"GapsBecomeEmptyCells", {{0, 0, "a"}, {0, 3, "d"}}, ',', "a,,,d\r\n"},
    {"TrailingEmptyCellsWritten", {{0, 0, "a"}, {0, 2, ""}}, ',', "a,,\r\n"},
    {"EmptyRowCell", {{0, 0, ""}, {1, 0, "b"}}, ',', "\r\nb\r\n"},
    // Row count 2 (cells in column 0 of rows 0 and 5): row 1 has no cells and
    // writes nothing, row 5 is beyond the count.
    {"OnlyRowsBelowTheRowCount", {{0, 0, "a"}, {5, 0, "f"}}, ',', "a\r\n"},
    {"RowWithoutColumnZero", {{0, 0, "a"}, {1, 1, "b"}, {2, 0, "c"}}, ',', "a\r\n,b\r\n"},
    // Line breaks inside a cell are quoted so the row does not split on reading.
    {"CarriageReturnQuoted", {{0, 0, "a\rb"}, {0, 1, "x"}}, ',', "\"a\rb\",x\r\n"},
    {"LineFeedQuoted", {{0, 0, "a\nb"}}, ',', "\"a\nb\"\r\n"},
    {"EmptyTable", {}, ',', ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, TableWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableWriteTest, EveryCellTextReadsBackUnchanged)
{
    // The texts cover quotes at either end, embedded CR, LF and CR LF, both delimiters,
    // surrounding spaces, non-ASCII text and arbitrary high bytes.
    const std::vector<std::string> texts = {
        "",         "plain",   "a,b",           "\"",   "\"\"", "\"lead",   "trail\"",
        "x\"y",     "a\tb",    "line\r\nbreak", "cr\r", "\nlf", " spaced ", "Crème brûlée",
        "\xff\xfe", "[Isles]", "a,\"b\"\r\n,c",
    };
    for (char delimiter : {',', '\t'}) {
        ScratchDir dir;
        const std::string path = dir.File(delimiter == ',' ? "c.csv" : "t.txt");
        DelimitedTable out;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // "row" in column 0 makes every row count. The texts sit in columns 1 and 2 in
            // opposite order, so each text is written next to a different neighbour.
            out.Cell(static_cast<int>(i), 0) = "row";
            out.Cell(static_cast<int>(i), 1) = texts[i];
            out.Cell(static_cast<int>(i), 2) = texts[texts.size() - 1 - i];
        }
        ASSERT_EQ(out.Write(path, delimiter), 0);
        DelimitedTable in;
        ASSERT_EQ(in.Read(path, delimiter, -1), 0);
        ASSERT_EQ(in.GetRowCount(), static_cast<int>(texts.size()));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int r = static_cast<int>(i);
            // Three columns come back even where the last cell is empty, so trailing empty cells
            // survive the round trip.
            EXPECT_EQ(in.GetColumnCount(r), 3);
            EXPECT_EQ(in.GetCell(r, 1), texts[i]) << "row " << r;
            EXPECT_EQ(in.GetCell(r, 2), texts[texts.size() - 1 - i]) << "row " << r;
        }
    }
}

TEST(TableWriteTest, CellsSetFromTextGiveTheSameBytesAsCellsAssigned)
{
    // Enough text to fill several shared blocks, one cell longer than a block, the
    // empty text, a far column, and cells changed again afterwards both ways.
    const std::string longText(100000, 'x');
    DelimitedTable assigned;
    DelimitedTable set;
    for (int r = 0; r < 3000; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Every text holds a comma and a quote, so every cell needs quoting and escaping when
            // written.
            const std::string text =
                (r == 1500 && c == 3) ? longText : "r" + std::to_string(r) + ",c\"" + std::to_string(c);
            assigned.Cell(r, c) = text;
            set.SetCell(r, c, text);
        }
    }
    for (DelimitedTable* pTable : {&assigned, &set}) {
        pTable->Cell(7, 9000) = "far";
        pTable->Cell(8, 2) = "";
    }
    set.SetCell(9, 1, "changed");
    assigned.Cell(9, 1) = "changed";
    set.Cell(10, 0) += " and more";
    assigned.Cell(10, 0) += " and more";
    // Setting an empty text on a row far past the others still creates a cell, which HasCell
    // confirms below.
    set.SetCell(5000, 4, "");
    assigned.Cell(5000, 4) = "";

    EXPECT_EQ(set.GetRowCount(), assigned.GetRowCount());
    EXPECT_EQ(set.GetCell(1500, 3), longText);
    EXPECT_EQ(set.GetCell(10, 0), "r10,c\"0 and more");
    EXPECT_TRUE(set.HasCell(5000, 4));
    EXPECT_EQ(set.ToText(','), assigned.ToText(','));
}

TEST(TableWriteTest, CrLfFileRoundTripsByteForByte)
{
    // The fixture mixes quoting and CR LF line ends. Reading then writing it must give back
    // exactly the original bytes.
    const std::string original = ReadBytes(kTableData + "crlf_mixed.csv");
    ASSERT_FALSE(original.empty());
    DelimitedTable t;
    ASSERT_EQ(t.Read(kTableData + "crlf_mixed.csv", ',', -1), 0);
    EXPECT_EQ(t.GetCell(1, 1), "Grains, Flours \"and\" Pasta");
    EXPECT_EQ(t.ToText(','), original);
}

TEST(TableWriteTest, UncreatableFileReturnsOne)
{
    ScratchDir dir;
    DelimitedTable t;
    t.Cell(0, 0) = "a";
    // A path under folders that do not exist cannot be created. dir.File("") names the scratch
    // folder itself.
    EXPECT_EQ(t.Write(dir.File("no/such/dir/out.csv"), ','), 1);
    EXPECT_EQ(t.Write(dir.File(""), ','), 1);  // the directory itself
}

TEST(TableWriteTest, FullDeviceIsAFailure)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Write must report the failure that writing to /dev/full gives, not only a failure to open
    // the file.
    DelimitedTable t;
    t.Cell(0, 0) = std::string(100000, 'x');
    EXPECT_EQ(t.Write("/dev/full", ','), 1);
}

}  // namespace
