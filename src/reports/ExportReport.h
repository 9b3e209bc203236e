// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report's rows as a tab-delimited text file, as File > Export and provisio-cli
// export write it:
//     row 0   the report's title cell ("Pantry List")
//     row 1   today's date ("3/5/1999"; the Rotation: "March 5, 1999")
//     then    the report's note, when it has one ("Would spoil: $12.34")
//     then    "Sorted: " and the key names (sortable reports only)
//     then    the export header row and one row per report row in display order,
//             every cell exactly as the list shows it
// Rows end with CR LF; a cell holding a double quote or a tab (or a line break) is
// quoted with inner quotes doubled; everything else is written as it is.
//
// Typical use by a report window:
//     std::string strReason;
//     if (!ExportReport::WriteFile(rows, chosenPath, strReason)) show strReason;

#include <string>

namespace provisio {

class DelimitedTable;
class ReportRows;

class ExportReport {
public:
    // Fills an empty table with the export of rows, dated Clock::Now().
    static void FillTable(const ReportRows& rows, DelimitedTable& table);
    // The bytes of the export file (for standard output).
    static std::string ToBytes(const ReportRows& rows);
    // Writes the export to strPath, replacing the file safely (the previous file
    // stays intact when the write fails). Returns false with a one-line reason
    // naming the file in strReason when it cannot be written.
    static bool WriteFile(const ReportRows& rows, const std::string& strPath, std::string& strReason);
};

}  // namespace provisio
