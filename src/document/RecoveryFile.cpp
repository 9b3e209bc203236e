// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecoveryFile.h"

#include <algorithm>
#include <cstdlib>

#include "document/FileSaver.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "storage/DelimitedTable.h"
#include "storage/TextNumber.h"

namespace provisio {

namespace {

constexpr char kDelimiter = ',';
constexpr const char* kMarker = "Recovery";

// Row-0 cells of the header, from column 1 on; ToText writes and ReadHeaderCells reads them by
// these names, so their order is the file format.
enum Column {
    kMarkerColumn = 1,
    kPathColumn,
    kWrittenColumn,
    kTitleColumn,
    kKnownColumn,
    kSizeColumn,
    kTimeColumn,
    kChecksumColumn
};

std::string Number(std::uint64_t n)
{
    return std::to_string(n);
}

// Earlier versions wrote the time with printf, which under a locale such as
// es_ES put a comma where the decimal point goes; read that the same way, so a
// recovery file keeps its instant whichever language wrote or reads it.
double WrittenDays(std::string written)
{
    // For example "45123,25" becomes "45123.25" before parsing; a dot-written value passes
    // unchanged.
    std::replace(written.begin(), written.end(), ',', '.');
    return TextToDecimal(written);
}

bool ReadHeaderCells(const DelimitedTable& table, RecoveryFile::Header& header)
{
    // Without the marker the file is rejected before any header field is written.
    if (table.GetCell(0, kMarkerColumn) != kMarker)
        return false;
    header.m_planPath = std::string(table.GetCell(0, kPathColumn));
    header.m_title = std::string(table.GetCell(0, kTitleColumn));
    const std::string written(table.GetCell(0, kWrittenColumn));
    // An empty cell means no time was recorded and gives a null date rather than day zero.
    header.m_written = written.empty() ? Date::Null() : Date::FromDays(WrittenDays(written));
    // Reset first, so the stamp stays default-constructed unless the known flag is exactly "1".
    header.m_planStamp = FileStamp();
    if (table.GetCell(0, kKnownColumn) == "1") {
        const std::string size(table.GetCell(0, kSizeColumn));
        const std::string time(table.GetCell(0, kTimeColumn));
        const std::string sum(table.GetCell(0, kChecksumColumn));
        // strtoull and strtoll return 0 for a cell without digits, so a damaged number reads as
        // zero rather than failing the header.
        header.m_planStamp =
            FileStamp::FromParts(std::strtoull(size.c_str(), nullptr, 10), std::strtoll(time.c_str(), nullptr, 10),
                                 std::strtoull(sum.c_str(), nullptr, 10));
    }
    return true;
}

}  // namespace

std::string RecoveryFile::ToText(const PlanDocument& doc, const Date& dtWritten)
{
    DelimitedTable table;
    // The header cells are set after the plan table is written, so they replace whatever
    // WriteTable put in those row-0 columns.
    PantryFile::WriteTable(doc, table);
    const FileStamp& stamp = doc.GetFileStamp();
    table.Cell(0, kMarkerColumn) = kMarker;
    table.Cell(0, kPathColumn) = doc.GetPathName();
    // Nine decimals of a day resolve about 86 microseconds (86400 s × 1e-9).
    table.Cell(0, kWrittenColumn) = DecimalToText(dtWritten.Days(), 9);
    table.Cell(0, kTitleColumn) = doc.GetTitle();
    // Size, time and checksum are written even for an unknown stamp; the reader ignores them
    // unless this flag is "1".
    table.Cell(0, kKnownColumn) = stamp.IsKnown() ? "1" : "0";
    table.Cell(0, kSizeColumn) = Number(stamp.Size());
    table.Cell(0, kTimeColumn) = std::to_string(stamp.ModifiedNs());
    table.Cell(0, kChecksumColumn) = Number(stamp.GetChecksum());
    return table.ToText(kDelimiter);
}

std::unique_ptr<PlanDocument> RecoveryFile::Snapshot(const PlanDocument& doc)
{
    // The copy is rebuilt part by part: family members through Clone, the market through Copy,
    // pantry purchases re-appended, the stock history assigned.
    auto pCopy = std::make_unique<PlanDocument>();
    pCopy->SetPathName(doc.GetPathName());
    pCopy->SetTitle(doc.GetTitle());
    pCopy->SetFileStamp(doc.GetFileStamp());
    pCopy->GetGoal() = doc.GetGoal();
    pCopy->SetShownPriorities(doc.GetShownPriorities());
    // Each loop ends at the first index for which the getter returns null.
    for (std::size_t i = 0; const FamilyMember* pMember = doc.GetFamily().GetMemberAt(i); ++i)
        pCopy->GetFamily().AddMember(pMember->Clone());
    pCopy->GetMarket().Copy(doc.GetMarket());
    // Items in ascending order and purchases appended keep both orders as they are.
    Pantry& pantry = pCopy->GetPantry();
    for (std::size_t i = 0; const PantryItem* pItem = doc.GetPantry().GetItemAt(i); ++i) {
        PantryItem& item = pantry.GetOrCreate(pItem->m_id);
        for (std::size_t k = 0; const Purchase* p = pItem->GetPurchaseAt(k); ++k)
            item.AppendPurchase(*p);
    }
    pCopy->GetStockHistory() = doc.GetStockHistory();
    return pCopy;
}

bool RecoveryFile::Save(const PlanDocument& doc, const std::string& strPath, const Date& dtWritten,
                        std::string& strReason)
{
    // The text is built in full first; any failure to write it is reported through strReason.
    return FileSaver::Save(strPath, ToText(doc, dtWritten), strReason);
}

bool RecoveryFile::ReadHeader(const std::string& strPath, Header& header)
{
    DelimitedTable table;
    // Only row 0 is consulted here; Load passes -1 for this argument and also parses the plan.
    if (table.Read(strPath, kDelimiter, 1) != 0)
        return false;
    return ReadHeaderCells(table, header);
}

bool RecoveryFile::Load(const std::string& strPath, PlanDocument& doc, Header& header, std::string& strReason)
{
    DelimitedTable table;
    if (table.Read(strPath, kDelimiter, -1) != 0) {
        strReason = strPath + ": cannot be read";
        return false;
    }
    // The header is checked first, so a file without the marker is refused before PantryFile reads
    // it; both failures give the same reason.
    if (!ReadHeaderCells(table, header) || !PantryFile::ReadTable(table, doc)) {
        strReason = strPath + ": is not a recovery file";
        return false;
    }
    return true;
}

}  // namespace provisio
