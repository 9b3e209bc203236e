// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PantryFile.h"

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "document/CatalogFile.h"
#include "document/FileDamage.h"
#include "document/FileDate.h"
#include "document/FileSaver.h"
#include "document/PlanDocument.h"
#include "document/StockHistory.h"
#include "model/Clock.h"
#include "storage/DelimitedTable.h"
#include "storage/DelimitedTextWriter.h"
#include "storage/TextNumber.h"

namespace provisio {

namespace {

constexpr char kDelimiter = ',';
constexpr std::int32_t kMinRows = 10;
constexpr std::int32_t kGoalRow = 4;
constexpr std::int32_t kFirstMemberRow = 7;

// Foodstuffs of the first catalog whose quantity is needed once per goal period;
// version 1 files counted them per year.
constexpr std::int32_t kVersion1GoalPeriodIds[] = {33045, 33081, 33090, 33091, 33092, 33093, 33095, 33096, 33097,
                                                   33098, 33099, 33100, 33102, 33104, 33105, 33108, 33109, 33112,
                                                   33114, 33115, 33116, 33119, 33120, 33121, 33122};

// The text of a cell without creating it (a created column-0 cell would count as a row).
const std::string& Text(DelimitedTable& table, std::int32_t row, std::int32_t column)
{
    static const std::string empty;
    return table.HasCell(row, column) ? table.Cell(row, column) : empty;
}

// The same text read in place, without making the cell a string of its own: for
// the purchase rows, of which a plan may hold hundreds of thousands.
std::string_view View(const DelimitedTable& table, std::int32_t row, std::int32_t column)
{
    return table.GetCell(row, column);
}

// The row that opens the history: its marker alone (an item row names an id).
bool IsHistoryRow(const DelimitedTable& table, std::int32_t row)
{
    if (View(table, row, 0) != StockHistory::kMarker)
        return false;
    for (std::int32_t c = 1; c < table.GetColumnCount(row); ++c)
        if (!View(table, row, c).empty())
            return false;
    return true;
}

bool IsSectionRow(const DelimitedTable& table, std::int32_t row)
{
    const std::string_view c0 = View(table, row, 0);
    return !c0.empty() && c0[0] == '[';
}

// "%lf": six decimals, always with a point, whatever the process locale is.
std::string FormatFactor(double value)
{
    return DecimalToText(value, 6);
}

}  // namespace

void PantryFile::WriteTable(const PlanDocument& doc, CellWriter& table)
{
    WriteTable(doc, table, true);
}

void PantryFile::WriteTable(const PlanDocument& doc, CellWriter& table, bool withHistory)
{
    // Sized up front: a large plan has hundreds of thousands of cells.
    const Pantry& pantry = doc.GetPantry();
    std::size_t purchases = 0;
    for (std::size_t i = 0; const PantryItem* item = pantry.GetItemAt(i); ++i)
        purchases += item->GetPurchaseCount();
    const std::size_t members = doc.GetFamily().GetMemberCount();
    const auto aisles = static_cast<std::size_t>(doc.GetMarket().GetAisleCount());
    const auto foods = static_cast<std::size_t>(doc.GetMarket().GetFoodstuffCount());
    table.Reserve(16 + members + aisles + foods + pantry.GetItemCount() + purchases,
                  32 + members * 5 + aisles * 2 + foods * 11 + pantry.GetItemCount() * 2 + purchases * 3);

    const Goal& goal = doc.GetGoal();
    table.SetCell(0, 0, "[Version]");
    table.SetCell(1, 0, IntToText(doc.GetMarket().m_version));
    table.SetCell(2, 0, "[Goal]");
    table.SetCell(3, 0, "Weeks");
    table.SetCell(3, 1, "Have By");
    table.SetCell(3, 2, "Purchase Every");
    table.SetCell(3, 3, "Shown Priorities");
    table.SetCell(kGoalRow, 0, IntToText(goal.m_weeks));
    table.SetCell(kGoalRow, 1, goal.m_haveBy.Format());
    table.SetCell(kGoalRow, 2, IntToText(goal.m_interval));
    table.SetCell(kGoalRow, 3, IntToText(doc.GetShownPriorities()));
    table.SetCell(5, 0, "[Family]");
    table.SetCell(6, 0, "ID");
    table.SetCell(6, 1, "Name");
    table.SetCell(6, 2, "Gender");
    table.SetCell(6, 3, "Birthday");
    table.SetCell(6, 4, "Factor");

    std::int32_t row = kFirstMemberRow;
    const Family& family = doc.GetFamily();
    for (std::size_t i = 0; i < family.GetMemberCount(); ++i, ++row) {
        const FamilyMember* m = family.GetMemberAt(i);
        table.SetCell(row, 0, IntToText(m->m_id));
        table.SetCell(row, 1, m->m_name);
        table.SetCell(row, 2, m->m_gender != 0 ? "F" : "M");
        table.SetCell(row, 3, m->m_birthday.Format());
        table.SetCell(row, 4, m->m_customFactor ? FormatFactor(m->m_factor) : std::string());
    }

    CatalogFile::WriteSections(doc.GetMarket(), table, row);

    table.SetCell(row++, 0, "[Pantry]");
    for (std::size_t i = 0; const PantryItem* item = pantry.GetItemAt(i); ++i) {
        table.SetCell(row, 0, "[Item]");
        table.SetCell(row, 1, IntToText(item->m_id));
        ++row;
        for (std::size_t k = 0; const Purchase* p = item->GetPurchaseAt(k); ++k, ++row) {
            table.SetCell(row, 0, p->m_purchased.Format());
            table.SetCell(row, 1, p->m_expires.IsValid() ? p->m_expires.Format() : std::string());
            // Written as the signed value it reads back as, so every quantity round-trips.
            table.SetCell(row, 2, IntToText(static_cast<std::int32_t>(p->m_quantity)));
            // Only a known price is written, so a plan without prices keeps its bytes.
            if (p->m_pricePaid)
                table.SetCell(row, 3, IntToText(static_cast<std::int32_t>(*p->m_pricePaid)));
        }
    }
    if (withHistory)
        doc.GetStockHistory().WriteSection(table, row);
}

std::string PantryFile::ToText(const PlanDocument& doc)
{
    // Straight to text: a table of a large plan would hold every cell a second time.
    DelimitedTextWriter writer(kDelimiter);
    WriteTable(doc, writer, false);
    std::string text = writer.TakeText();
    doc.GetStockHistory().AppendSectionText(text);
    return text;
}

bool PantryFile::ReadTable(DelimitedTable& table, PlanDocument& doc, FileDamage* pDamage)
{
    const std::int32_t n = table.GetRowCount();
    if (n < kMinRows)
        return false;

    Market& market = doc.GetMarket();
    market.m_version = TextToInt(Text(table, 1, 0));

    Goal& goal = doc.GetGoal();
    doc.SetShownPriorities(TextToInt(Text(table, kGoalRow, 3)));
    goal.m_weeks = TextToInt(Text(table, kGoalRow, 0));
    goal.SetHaveBy(FileDateOr(Text(table, kGoalRow, 1), Clock::Now()));
    goal.m_interval = TextToInt(Text(table, kGoalRow, 2));

    std::int32_t row = kFirstMemberRow;
    for (; row < n && !IsSectionRow(table, row); ++row) {
        const std::string& gender = Text(table, row, 2);
        auto member = std::make_unique<FamilyMember>(Text(table, row, 1), !gender.empty() && gender[0] == 'M' ? 0 : 1,
                                                     FileDateOr(Text(table, row, 3), Clock::Now()));
        member->m_id = TextToInt(Text(table, row, 0));
        if (const std::string& factor = Text(table, row, 4); !factor.empty()) {
            member->m_customFactor = true;
            member->m_factor = TextToDecimal(factor);
        }
        doc.GetFamily().AddMember(std::move(member));
    }

    // Row `row` holds "[Isles]", the next its header.
    const bool catalogRead = row < n;
    std::int32_t pantryRow = row + 2;
    CatalogFile::ReadSections(market, table, pantryRow);
    // The catalog reader leaves the row where it started when no section follows
    // the foodstuffs; a section it stops at lies at least two rows further.
    if (pDamage != nullptr)
        pDamage->m_noPantrySection = catalogRead && pantryRow == row + 2;

    // Every foodstuff gets an item. In ascending identifier order each one goes at
    // the end of the pantry's ordered list instead of into its middle.
    Pantry& pantry = doc.GetPantry();
    std::vector<std::int32_t> ids;
    ids.reserve(static_cast<std::size_t>(market.GetFoodstuffCount()));
    for (const auto& aisle : market.Aisles())
        for (const auto& food : aisle->Foodstuffs())
            ids.push_back(food->m_id);
    std::sort(ids.begin(), ids.end());
    for (const std::int32_t id : ids)
        pantry.GetOrCreate(id);

    PantryItem* current = nullptr;
    for (row = pantryRow + 1; row < n; ++row) {
        if (IsHistoryRow(table, row)) {
            doc.GetStockHistory().ReadRows(table, row);
            break;
        }
        if (IsSectionRow(table, row)) {
            const std::int32_t id = TextToInt(View(table, row, 1));
            PantryItem& item = pantry.GetOrCreate(id);
            current = id != 0 ? &item : nullptr;
            continue;
        }
        if (current == nullptr)
            continue;
        const Date purchased = FileDateOr(View(table, row, 0), Clock::Now());
        const Date expires = FileDateOr(View(table, row, 1), Date::Null());
        const auto quantity = static_cast<std::uint32_t>(TextToInt(View(table, row, 2)));
        std::optional<std::uint32_t> price;
        if (const std::string_view cell = View(table, row, 3); !cell.empty())
            price = static_cast<std::uint32_t>(TextToInt(cell));
        // Appended, so a plan reads back in the order it was saved.
        current->AppendPurchase(Purchase(purchased, quantity, expires, price));
    }

    if (market.m_version == 1) {
        for (const std::int32_t id : kVersion1GoalPeriodIds)
            if (Aisle* aisle = market.FindAisleOfFoodstuff(id))
                if (Foodstuff* food = aisle->FindFoodstuff(id))
                    food->m_time = Foodstuff::TIME_GOAL_PERIOD;
        market.m_version = kCurrentVersion;
    } else if (market.m_version == 2) {
        market.m_version = kCurrentVersion;
    }
    return true;
}

bool PantryFile::Save(const PlanDocument& doc, const std::string& strPath, std::string& strReason)
{
    return FileSaver::Save(strPath, ToText(doc), strReason);
}

bool PantryFile::Load(PlanDocument& doc, const std::string& strPath, std::string& strReason, FileDamage* pDamage)
{
    struct stat st {};
    if (::stat(strPath.c_str(), &st) != 0) {
        strReason = strPath + ": cannot be read: " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        strReason = strPath + ": is a directory";
        return false;
    }
    DelimitedTable table;
    errno = 0;
    // The history is read when first needed: it may be most of the file.
    DelimitedTable::RowStop history;
    history.marker = StockHistory::kMarker;
    if (table.Read(strPath, kDelimiter, history) != 0) {
        const int err = errno;
        strReason = strPath + ": cannot be read";
        if (err != 0)
            strReason += std::string(": ") + std::strerror(err);
        return false;
    }
    FileDamage damage;
    if (!ReadTable(table, doc, &damage)) {
        strReason = strPath + ": is not a pantry file";
        return false;
    }
    if (history.found) {
        const std::string_view rest = history.rest;
        damage.m_endsInsideRow = !rest.empty() && rest.back() != '\n' && rest.back() != '\r';
        doc.GetStockHistory().SetFileRows(std::move(history.owner), rest);
    } else {
        damage.m_endsInsideRow = table.EndsInsideRow();
    }
    if (pDamage != nullptr)
        *pDamage = damage;
    return true;
}

FileDamage PantryFile::Inspect(const std::string& strPath)
{
    PlanDocument scratch;
    std::string reason;
    FileDamage damage;
    if (!Load(scratch, strPath, reason, &damage))
        return FileDamage();
    return damage;
}

}  // namespace provisio
