// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Receipt.h"

#include <optional>

#include "model/NameFolding.h"

namespace provisio {

namespace {

// The order must match Receipt::Column, since ColumnName and ColumnNamed turn an index into an
// enumerator and back; the names are compared with folded header text.
constexpr std::array<std::string_view, Receipt::kColumnCount> kColumnNames = {"item", "quantity", "date", "expires",
                                                                              "price"};

// line is where the row starts; a quoted cell may span line ends, so the next row's line can be
// several higher.
struct Row {
    std::int32_t line = 0;
    std::vector<std::string> cells;
    std::vector<std::string> problems;
};

// Splits the text into rows of cells in the common dialect of spreadsheets: a
// cell that starts with a double quote runs to the closing quote, may hold the
// delimiter and line ends, and spells a quote as two; rows end with LF, CR LF or CR.
// Unlike the plan files' reader, nothing odd is taken silently: a quote left open
// or text after a closing quote is a problem of its row.
std::vector<Row> SplitRows(std::string_view text, char delimiter)
{
    std::vector<Row> rows;
    // Every line end passed is counted, including those inside quoted cells, so a row's line
    // matches the line an editor shows.
    std::int32_t line = 1;
    std::size_t i = 0;
    const auto atLineEnd = [&] { return i < text.size() && (text[i] == '\r' || text[i] == '\n'); };
    // Steps over one line end (CR LF counts once) and counts it.
    const auto skipLineEnd = [&] {
        // Called only with i on a CR or LF; CR LF advances two bytes but counts one line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        ++i;
        ++line;
    };
    // A final line end leaves nothing behind it, so "a\n" gives one row; "a\n\n" gives a second
    // row with one empty cell, later skipped as blank.
    while (i < text.size()) {
        Row row;
        row.line = line;
        for (;;) {
            std::string cell;
            if (i < text.size() && text[i] == '"') {
                const std::int32_t opened = line;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    if (text[i] == '"') {
                        // A doubled quote stands for one: "say ""hi""" reads as say "hi".
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (atLineEnd()) {
                        const std::size_t from = i;
                        skipLineEnd();
                        // A line end inside quotes is kept as written, both bytes of a CR LF
                        // included.
                        cell.append(text.substr(from, i - from));
                        continue;
                    }
                    cell += text[i++];
                }
                // An unclosed quote has swallowed the rest of the text into this cell, so this row
                // is the last.
                if (!closed)
                    row.problems.push_back("the quote opened on line " + std::to_string(opened) + " is never closed");
                const std::size_t after = i;
                // Text after the closing quote is skipped up to the next delimiter: "ab"c, gives
                // the cell ab and the problem 'c'.
                while (i < text.size() && text[i] != delimiter && !atLineEnd())
                    ++i;
                if (i != after)
                    row.problems.push_back("text after the closing quote of a cell: '" +
                                           std::string(text.substr(after, i - after)) + "'");
            } else {
                // Unquoted cells keep their blanks, and a quote inside them is plain text.
                while (i < text.size() && text[i] != delimiter && !atLineEnd())
                    cell += text[i++];
            }
            row.cells.push_back(std::move(cell));
            // A delimiter at the end of a line still yields an empty cell after it: "a," gives "a"
            // and "".
            if (i < text.size() && text[i] == delimiter) {
                ++i;
                continue;
            }
            if (atLineEnd())
                skipLineEnd();
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool IsBlank(const Row& row)
{
    for (const std::string& cell : row.cells)
        if (!TrimBlanks(cell).empty())
            return false;
    // A row with a splitting problem is never blank, so its problem is not lost by skipping it.
    return row.problems.empty();
}

std::optional<Receipt::Column> ColumnNamed(const std::string& header)
{
    const std::string name = FoldName(header);
    for (std::size_t c = 0; c < kColumnNames.size(); ++c)
        if (name == kColumnNames[c])
            return static_cast<Receipt::Column>(c);
    return std::nullopt;
}

}  // namespace

std::string_view Receipt::ColumnName(Column column)
{
    // No range check: column must be one of the enumerators.
    return kColumnNames[static_cast<std::size_t>(column)];
}

bool Receipt::Parse(std::string_view text)
{
    // Everything is reset, so a failed Parse leaves no lines and no columns from an earlier call.
    m_problem.clear();
    m_lines.clear();
    m_has = {};
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // Only the first line decides the delimiter; if it is blank, a tab-separated header further
    // down is split on commas.
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    const char delimiter = firstLine.find('\t') != std::string_view::npos ? '\t' : ',';

    std::vector<Row> rows = SplitRows(text, delimiter);
    std::size_t next = 0;
    while (next < rows.size() && IsBlank(rows[next]))
        ++next;
    if (next == rows.size()) {
        m_problem = "no header row naming the columns item and quantity";
        return false;
    }
    const Row& header = rows[next++];
    std::string where = "line " + std::to_string(header.line) + ": ";
    // Only the header's first problem is reported.
    if (!header.problems.empty()) {
        m_problem = where + header.problems.front();
        return false;
    }
    // A column without a name (spreadsheets add empty ones at the end) holds nothing.
    std::vector<std::optional<Column>> columns;
    for (const std::string& name : header.cells) {
        if (TrimBlanks(name).empty()) {
            // An empty entry keeps columns aligned with cell positions.
            columns.emplace_back();
            continue;
        }
        const std::optional<Column> column = ColumnNamed(name);
        if (!column) {
            m_problem = where + "unknown column '" + name + "'; the columns are item, quantity, date, expires, price";
            return false;
        }
        // m_has serves both for HasColumn and to catch a column named twice.
        bool& has = m_has[static_cast<std::size_t>(*column)];
        if (has) {
            m_problem = where + "the column " + std::string(ColumnName(*column)) + " is named twice";
            return false;
        }
        has = true;
        columns.push_back(column);
    }
    for (const Column required : {Column::Item, Column::Quantity})
        if (!HasColumn(required)) {
            m_problem = where + "no column named " + std::string(ColumnName(required));
            return false;
        }

    for (; next < rows.size(); ++next) {
        Row& row = rows[next];
        if (IsBlank(row))
            continue;
        Line line;
        line.number = row.line;
        line.problems = std::move(row.problems);
        std::optional<std::string> strayCell;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            // Cells beyond the header or under unnamed columns are dropped, and only the first
            // non-blank one is reported. With header item,quantity the row Beans, Canned,3 puts "
            // Canned" under quantity and reports 3.
            if (c < columns.size() && columns[c])
                line.cells[static_cast<std::size_t>(*columns[c])] = std::move(row.cells[c]);
            else if (!strayCell && !TrimBlanks(row.cells[c]).empty())
                strayCell = row.cells[c];
        }
        // Most often a name with the delimiter in it that was not quoted.
        if (strayCell)
            line.problems.push_back("a cell under no named column: '" + *strayCell + "'");
        // Lines with problems are still kept and Parse still returns true; callers must check each
        // line's problems.
        m_lines.push_back(std::move(line));
    }
    return true;
}

}  // namespace provisio
