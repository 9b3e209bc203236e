// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .pvo pantry file: one comma-delimited table holding, at fixed row positions,
// the version, the goal, the family, the plan's own catalog and the purchases.
//
//   row 0  [Version]            row 1  version number
//   row 2  [Goal]               row 3  Weeks,Have By,Purchase Every,Shown Priorities
//   row 4  weeks,goal date,interval,shown-priorities mask
//   row 5  [Family]             row 6  ID,Name,Gender,Birthday,Factor
//   row 7… one row per member: id,name,M|F,birthday,factor ("%lf") or empty
//   then   [Isles]… and [Foodstuff]… (CatalogFile::WriteSections)
//   then   [Pantry], and per pantry item "[Item],id" followed by one row per
//          purchase in list order: purchase date,expiration date or empty,quantity
//          and, when known, the price paid per unit in cents
//   then   the stock history, when there is one (StockHistory)
//
// Reading goes by positions only: no marker or header text is compared but the
// history's, which an item row could otherwise not be told from.

#include <string>

namespace provisio {

class CellWriter;
class DelimitedTable;
class FileDamage;
class PlanDocument;

class PantryFile {
public:
    // The current file version; versions 1 and 2 are raised to it when read.
    static constexpr int kCurrentVersion = 3;

    // Lays the plan out, row by row, in an empty table or text writer.
    static void WriteTable(const PlanDocument& doc, CellWriter& table);
    // The bytes of the file for the plan.
    static std::string ToText(const PlanDocument& doc);
    // Fills a freshly constructed document from a table read from a file. False
    // (the document partly filled, to be discarded) when the table has fewer than
    // 10 rows. Unreadable numbers read as 0, unreadable dates as now (a purchase's
    // expiration as "never"); each item's purchases keep the order of their rows.
    // With pDamage, also says whether a catalog was read without a pantry section
    // after it (what the table says of its own end is the caller's to add).
    static bool ReadTable(DelimitedTable& table, PlanDocument& doc, FileDamage* pDamage = nullptr);

    // Writes the plan to strPath through FileSaver. False with a one-line reason
    // naming the file when it cannot be written.
    static bool Save(const PlanDocument& doc, const std::string& strPath, std::string& strReason);
    // Reads strPath into a freshly constructed document. False with a one-line
    // reason naming the file when it cannot be read or is not a pantry file. With
    // pDamage, also whether the file looks cut short; what is read does not depend on it.
    static bool Load(PlanDocument& doc, const std::string& strPath, std::string& strReason,
                     FileDamage* pDamage = nullptr);
    // Whether the file at strPath looks cut short (nothing when it cannot be read or
    // is not a pantry file), for a file the program is not opening itself.
    static FileDamage Inspect(const std::string& strPath);

private:
    static void WriteTable(const PlanDocument& doc, CellWriter& table, bool withHistory);
};

}  // namespace provisio
