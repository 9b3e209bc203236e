// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CatalogFile.h"

#include <memory>
#include <string_view>

#include "model/Market.h"
#include "storage/DelimitedTable.h"
#include "storage/TextNumber.h"

namespace provisio {

namespace {

// The column order here is the order WriteSections writes and ReadSections reads.
const char* const kFoodstuffHeader[] = {"Id",   "Name",    "Aisle",  "Unit",     "Time", "Qty",
                                        "Cost", "Expires", "Vendor", "Priority", "Group"};

}  // namespace

// ---- File sections ---------------------------------------------------------

void CatalogFile::WriteSections(const Market& market, CellWriter& table, std::int32_t& nRow)
{
    std::int32_t r = nRow;
    table.SetCell(r, 0, "[Isles]");
    ++r;
    table.SetCell(r, 0, "Id");
    table.SetCell(r, 1, "Name");
    ++r;
    for (const auto& a : market.Aisles()) {
        // The top level gets no aisle row. Its foodstuffs are still written below, with 0 in the
        // Aisle column.
        if (a->m_id == 0)
            continue;
        table.SetCell(r, 0, IntToText(a->m_id));
        table.SetCell(r, 1, a->m_name);
        ++r;
    }
    table.SetCell(r, 0, "[Foodstuff]");
    ++r;
    // 11 is the number of names in kFoodstuffHeader.
    for (std::int32_t c = 0; c < 11; ++c)
        table.SetCell(r, c, kFoodstuffHeader[c]);
    ++r;
    // Each aisle's foodstuffs are written together, under that aisle's identifier.
    for (const auto& a : market.Aisles()) {
        for (const auto& f : a->Foodstuffs()) {
            table.SetCell(r, 0, IntToText(f->m_id));
            table.SetCell(r, 1, f->m_name);
            table.SetCell(r, 2, IntToText(a->m_id));
            table.SetCell(r, 3, f->m_unit);
            table.SetCell(r, 4, IntToText(f->m_time));
            // Unsigned fields go out as "%d" of their bits and come back the same.
            table.SetCell(r, 5, IntToText(static_cast<std::int32_t>(f->m_quantity)));
            // A cost of 3000000000 is written as -1294967296, and ReadSections casts it back to
            // 3000000000.
            table.SetCell(r, 6, IntToText(static_cast<std::int32_t>(f->m_cost)));
            table.SetCell(r, 7, IntToText(f->m_shelfLife));
            table.SetCell(r, 8, f->m_vendor);
            table.SetCell(r, 9, IntToText(f->m_priority));
            table.SetCell(r, 10, IntToText(f->m_group));
            ++r;
        }
    }
    nRow = r;
}

void CatalogFile::ReadSections(Market& market, const DelimitedTable& table, std::int32_t& nRow)
{
    const std::int32_t n = table.GetRowCount();
    std::int32_t r = nRow;
    // Starting at or past the end reads nothing and leaves nRow as it was.
    if (r >= n)
        return;
    // Only the first character is checked. Any row whose column 0 starts with '[' ends a section.
    auto isMarker = [&](std::int32_t row) {
        const std::string_view c0 = table.GetCell(row, 0);
        return !c0.empty() && c0[0] == '[';
    };

    // Aisle rows up to the next marker, whatever section it names.
    for (;; ++r) {
        if (r >= n)
            return;  // no marker: no foodstuffs
        if (isMarker(r))
            break;
        market.AddAisle(std::make_unique<Aisle>(TextToInt(table.GetCell(r, 0)), std::string(table.GetCell(r, 1))));
    }

    // Skip the marker and the header after it.
    r += 2;
    Aisle* top = market.GetTopLevel();
    // When the rows run out, the loop ends without writing nRow.
    for (; r < n; ++r) {
        if (isMarker(r)) {
            nRow = r;
            return;
        }
        auto f = std::make_unique<Foodstuff>(TextToInt(table.GetCell(r, 0)));
        f->m_name = table.GetCell(r, 1);
        f->m_unit = table.GetCell(r, 3);
        f->m_time = TextToInt(table.GetCell(r, 4));
        // These casts undo the signed form that WriteSections wrote.
        f->m_quantity = static_cast<std::uint32_t>(TextToInt(table.GetCell(r, 5)));
        f->m_cost = static_cast<std::uint32_t>(TextToInt(table.GetCell(r, 6)));
        f->m_shelfLife = TextToInt(table.GetCell(r, 7));
        f->m_vendor = table.GetCell(r, 8);
        f->m_priority = TextToInt(table.GetCell(r, 9));
        f->m_group = TextToInt(table.GetCell(r, 10));
        // A row naming no aisle of the catalog is kept at the top level.
        Aisle* aisle = market.FindAisle(TextToInt(table.GetCell(r, 2)));
        (aisle ? aisle : top)->AddFoodstuff(std::move(f));
    }
}

// ---- The catalog file ------------------------------------------------------

bool CatalogFile::Load(Market& market)
{
    return Load(market, kTemplateFileName);
}

bool CatalogFile::Load(Market& market, const std::string& strPath)
{
    DelimitedTable table;
    // A failed read does not stop the parse. The version and sections are still taken from
    // whatever the table holds, and only the return value reports the failure.
    const bool read = table.Read(strPath, ',', -1) == 0;
    market.m_version = TextToInt(table.GetCell(1, 0));
    // Rows 0 and 1 hold the version, row 2 holds "[Isles]" and row 3 its header, so the aisles
    // start at row 4. Save writes the sections from row 2.
    std::int32_t row = 4;
    ReadSections(market, table, row);
    return read;
}

bool CatalogFile::Save(const Market& market, const std::string& strPath)
{
    DelimitedTable table;
    table.SetCell(0, 0, "[Version]");
    table.SetCell(1, 0, IntToText(market.m_version));
    std::int32_t row = 2;
    WriteSections(market, table, row);
    // Write returns 0 on success.
    return table.Write(strPath, ',') == 0;
}

}  // namespace provisio
