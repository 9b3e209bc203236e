// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalog on disk: its [Isles] and [Foodstuff] sections, which every pantry
// file embeds (PantryFile), and the catalog file "supermarket.pvm" that holds them
// after a version row and that a new plan copies.
//
// In a pantry file's table:
//     std::int32_t row = ...;                          // writing: the row for "[Isles]"
//     CatalogFile::WriteSections(market, t, row);     // row is now the first row after the catalog
//     ...
//     std::int32_t row = ...;                          // reading: the first aisle row, i.e. the
//     CatalogFile::ReadSections(market, t, row);      //   row after the [Isles] marker and header
//     // row now indexes the next section's marker ("[Pantry]"), or is unchanged
//     // when the foodstuff rows ran to the end of the table.
// The catalog file is: "[Version]", the version number, then the two sections.

#include <cstdint>
#include <string>

namespace provisio {

class CellWriter;
class DelimitedTable;
class Market;

class CatalogFile {
public:
    // The name of the catalog template, looked for in the working directory first.
    static constexpr const char* kTemplateFileName = "supermarket.pvm";

    // Writes "[Isles]", its header, one row per aisle but the top level, then
    // "[Foodstuff]", its header and one row per foodstuff, from row nRow on. On
    // return nRow is the first row after the last row written.
    static void WriteSections(const Market& market, CellWriter& table, std::int32_t& nRow);
    // Reads aisle rows from nRow (the first row after the [Isles] header) up to the
    // next row whose column 0 begins with "[", skips that marker and the header after
    // it, then reads foodstuff rows up to the next such row, whose index is left in
    // nRow; nRow is unchanged when the rows run out first. Aisle rows whose
    // identifier is already present (0 included) are ignored; a foodstuff whose
    // "Aisle" names no aisle of the catalog goes to the top level.
    static void ReadSections(Market& market, const DelimitedTable& table, std::int32_t& nRow);

    // Reads the catalog file (by default kTemplateFileName in the working directory)
    // into the catalog: version from row 1, sections from row 4. A missing file
    // leaves the catalog as it is, with version 0. Returns true when the file was read.
    static bool Load(Market& market);
    static bool Load(Market& market, const std::string& strPath);
    // Writes the catalog as a catalog file. Returns true on success.
    static bool Save(const Market& market, const std::string& strPath);
};

}  // namespace provisio
