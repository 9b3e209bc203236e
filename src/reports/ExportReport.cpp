// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ExportReport.h"

#include <string>
#include <utility>
#include <vector>

#include "document/FileSaver.h"
#include "model/Clock.h"
#include "reports/ReportRows.h"
#include "storage/DelimitedTable.h"

namespace provisio {

namespace {
constexpr char kTab = '\t';
}

void ExportReport::FillTable(const ReportRows& rows, DelimitedTable& table)
{
    // r is the next free row; each optional row advances it only when written, so the header row
    // lands right after the last one present.
    std::int32_t r = 0;
    table.Cell(r++, 0) = std::string(rows.GetExportTitle());
    // The date is read at export time, not when the rows were built.
    table.Cell(r++, 0) = rows.GetExportDateText(Clock::Now());
    if (std::string note = rows.GetExportNote(); !note.empty())
        table.Cell(r++, 0) = std::move(note);
    if (rows.HasExportSortRow())
        table.Cell(r++, 0) = rows.GetStatusText();
    if (std::string note = rows.GetExportSortNote(); !note.empty())
        table.Cell(r++, 0) = std::move(note);
    const auto& headers = rows.GetExportHeaders();
    for (std::size_t c = 0; c < headers.size(); ++c)
        table.Cell(r, static_cast<std::int32_t>(c)) = std::string(headers[c]);
    ++r;
    // The tick boxes are for the window and the paper; the file has one cell per header.
    std::vector<int> columns;
    // Collects report column indices, skipping the tick column, until there is one per header:
    // tick column 0 with three headers gives 1, 2, 3; a tick column past them gives 0, 1, 2.
    for (int c = 0; columns.size() < headers.size(); ++c)
        if (c != rows.GetTickColumn())
            columns.push_back(c);
    // i and r advance together, so report row i lands on table row r.
    for (std::size_t i = 0; i < rows.GetRowCount(); ++i, ++r)
        for (std::size_t c = 0; c < columns.size(); ++c)
            table.Cell(r, static_cast<std::int32_t>(c)) = rows.GetCell(i, columns[c]);
    // Written after the last data row, and only when the report supplies one.
    if (std::string closing = rows.GetExportClosingRow(); !closing.empty())
        table.Cell(r++, 0) = std::move(closing);
}

std::string ExportReport::ToBytes(const ReportRows& rows)
{
    DelimitedTable table;
    FillTable(rows, table);
    // Tab is the delimiter between cells.
    return table.ToText(kTab);
}

bool ExportReport::WriteFile(const ReportRows& rows, const std::string& strPath, std::string& strReason)
{
    // Cleared first so text from an earlier failure does not remain after a successful save.
    strReason.clear();
    return FileSaver::Save(strPath, ToBytes(rows), strReason);
}

}  // namespace provisio
