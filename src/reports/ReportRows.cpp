// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportRows.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "reports/ForecastRows.h"
#include "reports/HistoryRows.h"
#include "reports/PantryListRows.h"
#include "reports/ProgressRows.h"
#include "reports/ReportCells.h"
#include "reports/ReportRowEdits.h"
#include "reports/RotationRows.h"
#include "reports/ShoppingListRows.h"
#include "reports/ShoppingTripRows.h"
#include "reports/SummaryRows.h"

namespace provisio {

ReportRows::ReportRows(const PlanDocument& doc, const ReportDefinition& def)
    : m_doc(doc)
    , m_def(def)
    , m_keys(def.m_keyNames)
    , m_groupCounts(doc.GetFamily())
{
    // Every sortable report opens ordered by Aisle, then Item.
    m_keys.SetKeys({0, 1});
}

ReportRows::~ReportRows() = default;

// The nine stock columns go in front of the report's own columns. Their key names and export
// headers are inserted at the same indices, so key code n still names column n. For example, own
// columns [Vendor] come out as Aisle..Life at 0..8 and Vendor at 9.
ReportDefinition ReportRows::WithStockColumns(ReportDefinition own)
{
    struct StockColumn {
        ReportColumn column;
        std::string_view keyName;
        std::string_view exportHeader;
    };
    static constexpr StockColumn kStock[] = {
        {{"Aisle", ReportAlign::Left, 65}, "Aisle", "Aisle"},
        {{"Item", ReportAlign::Left, 150}, "Item", "Item"},
        {{"Unit", ReportAlign::Left, 50}, "Unit", "Unit"},
        {{"Qty", ReportAlign::Center, 36}, "Quantity", "Qty"},
        {{"%", ReportAlign::Center, 36}, "Percent", "%"},
        {{"Goal", ReportAlign::Center, 36}, "Goal", "Goal"},
        {{"Lack", ReportAlign::Center, 36}, "Lack", "Lack"},
        {{"Cost", ReportAlign::Right, 60, ReportCellKind::Money}, "Cost", "Cost"},
        {{"Life", ReportAlign::Right, 50, ReportCellKind::ShelfLife}, "Life", "Life"},
    };
    ReportDefinition def = std::move(own);
    // at advances with each insert, so the stock columns keep kStock's order instead of landing
    // reversed at index 0.
    for (std::ptrdiff_t at = 0; const StockColumn& stock : kStock) {
        def.m_columns.insert(def.m_columns.begin() + at, stock.column);
        def.m_keyNames.insert(def.m_keyNames.begin() + at, stock.keyName);
        def.m_exportHeaders.insert(def.m_exportHeaders.begin() + at, stock.exportHeader);
        ++at;
    }
    return def;
}

ReportRow ReportRows::StockRow(const Aisle& aisle, const Foodstuff& food, const FoodstuffFigures& fig)
{
    const std::uint64_t required = fig.m_required;
    const std::uint64_t have = fig.m_have;

    ReportRow row;
    row.m_id = food.m_id;
    row.m_priority = food.m_priority;
    // Day 0 and purchase 0: a stock row is placed by its aisle and foodstuff identifiers alone.
    row.m_place = {0, aisle.m_id, food.m_id, 0};
    // The plan's texts, the six figures and the three cells a report adds.
    row.ReserveText(aisle.m_name.size() + food.m_name.size() + food.m_unit.size() + food.m_vendor.size() + 64);
    row.AddCell(aisle.m_name);
    // Each cell is followed by its sort value, so value k belongs to column k, as the key codes
    // require.
    row.AddCellTextValue();
    row.AddCell(food.m_name);
    row.AddCellTextValue();
    row.AddCell(food.m_unit);
    row.AddCellTextValue();
    row.AddCell(ReportCountText(have));
    row.AddValue(ReportSortValue::OfCount(have));
    row.AddCell(ReportPercentText(have, required));
    // The sort key is the uncapped percentage while the cell caps at "100", so 250% sorts above
    // 100%.
    row.AddValue(ReportSortValue::OfCount(ReportPercentValue(have, required)));
    row.AddCell(ReportCountText(required));
    row.AddValue(ReportSortValue::OfCount(required));
    row.AddCell(ReportLackText(fig.m_lacking));
    row.AddValue(ReportSortValue::OfCount(fig.m_lacking));
    row.AddCell(ReportDollarText(fig.m_lackingValue));
    row.AddValue(ReportSortValue::OfCount(fig.m_lackingValue));
    row.AddCell(ReportShelfLifeText(food.m_shelfLife));
    // Shelf life is signed, hence OfSigned rather than OfCount.
    row.AddValue(ReportSortValue::OfSigned(food.m_shelfLife));
    return row;
}

std::unique_ptr<ReportRows> ReportRows::Create(ReportWindowKind kind, const PlanDocument& doc)
{
    switch (kind) {
    case ReportWindowKind::Summary: return std::make_unique<SummaryRows>(doc);
    case ReportWindowKind::ShoppingList: return std::make_unique<ShoppingListRows>(doc);
    case ReportWindowKind::PantryList: return std::make_unique<PantryListRows>(doc);
    case ReportWindowKind::Rotation: return std::make_unique<RotationRows>(doc);
    case ReportWindowKind::Forecast: return std::make_unique<ForecastRows>(doc);
    case ReportWindowKind::Progress: return std::make_unique<ProgressRows>(doc);
    case ReportWindowKind::History: return std::make_unique<HistoryRows>(doc);
    case ReportWindowKind::ShoppingTrip: return std::make_unique<ShoppingTripRows>(doc);
    }
    // Reached only for a value outside the listed kinds; the caller then gets nullptr.
    return nullptr;
}

const ReportDefinition& ReportRows::DefinitionOf(ReportWindowKind kind)
{
    switch (kind) {
    case ReportWindowKind::Summary: return SummaryRows::Definition();
    case ReportWindowKind::ShoppingList: return ShoppingListRows::Definition();
    case ReportWindowKind::PantryList: return PantryListRows::Definition();
    case ReportWindowKind::Rotation: return RotationRows::Definition();
    case ReportWindowKind::Forecast: return ForecastRows::Definition();
    case ReportWindowKind::Progress: return ProgressRows::Definition();
    case ReportWindowKind::History: return HistoryRows::Definition();
    case ReportWindowKind::ShoppingTrip: return ShoppingTripRows::Definition();
    }
    // An unlisted kind falls back to the Summary's definition.
    return SummaryRows::Definition();
}

bool ReportRows::RebuildsOn(const UpdateHint* pHint)
{
    // A null hint, or a hint that only changes the selection, leaves the rows alone.
    return pHint != nullptr && pHint->m_type != HintType::Select;
}

const ReportRow& ReportRows::Row(std::size_t row) const
{
    static const ReportRow kNone;
    // A row number out of range reads as one shared empty row, so GetCell gives empty text and
    // GetRowId gives 0.
    return row < m_rows.size() ? m_rows[row] : kNone;
}

std::string_view ReportRows::GetCell(std::size_t row, int column) const
{
    return Row(row).GetCell(column);
}

std::int32_t ReportRows::GetRowId(std::size_t row) const
{
    return Row(row).m_id;
}

void ReportRows::Build(std::vector<ReportRow>& rows)
{
    // The default walk calls BuildFoodstuff for each foodstuff in catalog order, appending to
    // rows.
    for (const auto& pAisle : m_doc.GetMarket().Aisles())
        for (const auto& pFood : pAisle->Foodstuffs())
            BuildFoodstuff(*pAisle, *pFood, rows);
}

FoodstuffFigures ReportRows::FiguresOf(const Foodstuff& food)
{
    // The figures are those of the foodstuff the plan finds by this identifier, which
    // is another only in a damaged file that gives two aisles the same one.
    const Foodstuff& owner = *m_doc.GetMarket().FindFoodstuff(food);
    return m_doc.FiguresOf(owner, GroupCount(owner.m_group));
}

void ReportRows::Refill()
{
    // The cached group counts are dropped and the plan state is captured before building, so
    // Follow later compares against the state these rows were built from.
    m_groupCounts.Forget();
    m_state = ReportPlanState::Of(m_doc);
    m_rows.clear();
    Build(m_rows);
    Sort();
}

bool ReportRows::Precedes(const ReportRow& a, const ReportRow& b) const
{
    const int c = m_keys.Compare(a, b);
    if (c != 0)
        return c < 0;
    // Rows equal under every key fall back to place, so rows with distinct places always have a
    // definite order.
    return a.m_place < b.m_place;
}

void ReportRows::Sort()
{
    SortRows(m_rows);
    // OnRowsOrdered sees the rows in their final order; IndexRowIds then rebuilds m_rowIds, which
    // must match m_rows position by position.
    OnRowsOrdered(m_rows);
    IndexRowIds();
}

void ReportRows::IndexRowIds()
{
    m_rowIds.clear();
    m_rowIds.reserve(m_rows.size());
    // Invariant: m_rowIds[i] == m_rows[i].m_id; RebuildFoodstuff scans m_rowIds to find a
    // foodstuff's rows.
    for (const ReportRow& row : m_rows)
        m_rowIds.push_back(row.m_id);
}

void ReportRows::SortRows(std::vector<ReportRow>& rows) const
{
    // Ties go by place, which is build order: the order of a stable sort from build
    // order, whatever order was shown before. Stable as well, for a report whose
    // rows leave their places unset. The sort moves indices, and each row moves
    // once at the end.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this, &rows](std::size_t a, std::size_t b) { return Precedes(rows[a], rows[b]); });
    std::vector<ReportRow> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

void ReportRows::RefillTelling(ReportRowEdits* pEdits)
{
    // BeginReset comes before the refill and EndReset after it, as ReportRowEdits requires; a null
    // pEdits means nobody is told.
    if (pEdits != nullptr)
        pEdits->BeginReset();
    Refill();
    if (pEdits != nullptr)
        pEdits->EndReset();
}

void ReportRows::Follow(const UpdateHint* pHint, ReportRowEdits* pEdits)
{
    if (!RebuildsOn(pHint))
        return;
    // When RowsStandAlone is false, every hint that rebuilds refills the whole report.
    if (!RowsStandAlone())
        return RefillTelling(pEdits);
    m_groupCounts.Forget();
    const ReportPlanState now = ReportPlanState::Of(m_doc);
    // A changed day, midnight flag, goal period or group count touches every row. Only a state
    // equal apart from the shown priorities takes the incremental paths below.
    if (!now.SameApartFromShown(m_state))
        return RefillTelling(pEdits);
    // The old mask is saved before m_state is overwritten, and each case below compares it with
    // the new one.
    const std::int32_t nOldShown = m_state.GetShownPriorities();
    m_state = now;
    const Market& market = m_doc.GetMarket();
    switch (pHint->m_type) {
    case HintType::ItemAdded:
    case HintType::ItemChanged:
    case HintType::ItemDeleted:  // still in the catalog: its rows stay as they are built
    case HintType::ItemMoved:
        // A mask change arriving with an item hint is not handled one foodstuff at a time, so the
        // whole report refills.
        if (nOldShown != now.GetShownPriorities())
            return RefillTelling(pEdits);
        return RebuildFoodstuff(pHint->m_id, pEdits);
    case HintType::NameChanged:
        // An aisle's name is in every row of its foodstuffs.
        if (market.FindAisle(pHint->m_id) != nullptr || nOldShown != now.GetShownPriorities())
            return RefillTelling(pEdits);
        // No aisle has this identifier, so it is taken as a foodstuff's, and only that foodstuff's
        // rows are rebuilt.
        return RebuildFoodstuff(pHint->m_id, pEdits);
    case HintType::AisleAdded: {
        // A new aisle holds nothing yet; one that comes back with foodstuffs rebuilds.
        const Aisle* pAisle = market.FindAisle(pHint->m_id);
        if (pAisle == nullptr || pAisle->GetFoodstuffCount() != 0 || nOldShown != now.GetShownPriorities())
            return RefillTelling(pEdits);
        // An existing, empty aisle under an unchanged mask adds no rows, so nothing is told.
        return;
    }
    case HintType::PrioritiesChanged: return FollowShownPriorities(nOldShown, pEdits);
    // Any other hint refills the whole report.
    default: return RefillTelling(pEdits);
    }
}

void ReportRows::RebuildFoodstuff(std::int32_t nID, ReportRowEdits* pEdits)
{
    std::vector<ReportRow> fresh;
    const Market& market = m_doc.GetMarket();
    // Every aisle holding the identifier contributes rows, since the plan can list one foodstuff
    // identifier under more than one aisle.
    for (Aisle* pAisle : market.AislesOfFoodstuff(nID))
        if (const Foodstuff* pFood = pAisle->FindFoodstuff(nID))
            BuildFoodstuff(*pAisle, *pFood, fresh);
    // If the report cannot rebuild one foodstuff, the rows just built are discarded and the whole
    // report refills.
    if (!CanRebuildOneFoodstuff())
        return RefillTelling(pEdits);
    // Sorted so that the insertions below go in ascending order.
    SortRows(fresh);

    std::vector<std::size_t> old;
    // The positions come out ascending, which the run grouping below depends on.
    for (std::size_t i = 0; i < m_rowIds.size(); ++i)
        if (m_rowIds[i] == nID)
            old.push_back(i);

    // The usual edit: one row whose new texts keep it where it was.
    if (old.size() == 1 && fresh.size() == 1) {
        const std::size_t p = old.front();
        // The new row must fall strictly after its upper neighbour and strictly before its lower
        // one; for the first or last row, only one side is checked.
        if ((p == 0 || Precedes(m_rows[p - 1], fresh.front())) &&
            (p + 1 == m_rows.size() || Precedes(fresh.front(), m_rows[p + 1]))) {
            m_rows[p] = std::move(fresh.front());
            if (pEdits != nullptr)
                pEdits->RowsChanged(p, p);
            return;
        }
    }
    // Runs of neighbouring rows go together, the last run first so the positions
    // of the others hold.
    for (std::size_t end = old.size(); end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && old[begin - 1] + 1 == old[begin])
            --begin;
        const std::size_t first = old[begin], last = old[end - 1];
        if (pEdits != nullptr)
            pEdits->BeginRemove(first, last);
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(first),
                     m_rows.begin() + static_cast<std::ptrdiff_t>(last + 1));
        m_rowIds.erase(m_rowIds.begin() + static_cast<std::ptrdiff_t>(first),
                       m_rowIds.begin() + static_cast<std::ptrdiff_t>(last + 1));
        if (pEdits != nullptr)
            pEdits->EndRemove();
        end = begin;
    }
    for (ReportRow& row : fresh) {
        // upper_bound puts the row after every row that does not follow it, which with distinct
        // places is its one sorted position. Each insert is reported at the position it then
        // takes.
        const auto it = std::upper_bound(m_rows.begin(), m_rows.end(), row,
                                         [this](const ReportRow& a, const ReportRow& b) { return Precedes(a, b); });
        const auto at = static_cast<std::size_t>(it - m_rows.begin());
        if (pEdits != nullptr)
            pEdits->BeginInsert(at, at);
        // m_rowIds is kept in step with m_rows, so the invariant holds without calling
        // IndexRowIds.
        m_rowIds.insert(m_rowIds.begin() + static_cast<std::ptrdiff_t>(at), row.m_id);
        m_rows.insert(it, std::move(row));
        if (pEdits != nullptr)
            pEdits->EndInsert();
    }
}

void ReportRows::FollowShownPriorities(std::int32_t nOldShown, ReportRowEdits* pEdits)
{
    // A report that does not follow the mask keeps its rows; m_state already holds the new mask.
    if (!FollowsShownPriorities())
        return;
    const std::int32_t nNewShown = m_state.GetShownPriorities();
    // A row's texts do not depend on the mask, only whether it is there: rows of
    // priorities now hidden go, those of priorities just shown are built and merged in.
    std::vector<std::pair<const Aisle*, const Foodstuff*>> shown;
    for (const auto& pAisle : m_doc.GetMarket().Aisles())
        for (const auto& pFood : pAisle->Foodstuffs())
            if ((pFood->m_priority & nNewShown) != 0 && (pFood->m_priority & nOldShown) == 0)
                shown.emplace_back(pAisle.get(), pFood.get());
    // Rows are large enough that growing the list row by row would cost more than
    // building them.
    std::vector<ReportRow> fresh;
    fresh.reserve(shown.size());
    for (const auto& [pAisle, pFood] : shown)
        BuildFoodstuff(*pAisle, *pFood, fresh);
    // As in RebuildFoodstuff, a report that cannot build rows singly discards them and refills.
    if (!CanRebuildOneFoodstuff())
        return RefillTelling(pEdits);
    SortRows(fresh);

    const bool bDrops = std::any_of(m_rows.begin(), m_rows.end(),
                                    [nNewShown](const ReportRow& row) { return (row.m_priority & nNewShown) == 0; });
    // When nothing arrives and nothing goes, the list is not told at all.
    if (fresh.empty() && !bDrops)
        return;
    if (pEdits != nullptr)
        pEdits->BeginRearrange();
    std::vector<ReportRow> merged;
    merged.reserve(m_rows.size() + fresh.size());
    std::vector<std::size_t> dropped;
    std::vector<std::size_t> arrived;
    arrived.reserve(fresh.size());
    auto next = fresh.begin();
    auto arrive = [&merged, &arrived](ReportRow& row) {
        arrived.push_back(merged.size());
        merged.push_back(std::move(row));
    };
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        ReportRow& row = m_rows[i];
        if ((row.m_priority & nNewShown) == 0) {
            // dropped collects old positions, which stay ascending since i only grows.
            dropped.push_back(i);
            continue;
        }
        // Both lists are in Precedes order, so this merge keeps the whole list sorted, with fresh
        // rows that precede the next kept row going first.
        while (next != fresh.end() && Precedes(*next, row))
            arrive(*next++);
        merged.push_back(std::move(row));
    }
    while (next != fresh.end())
        arrive(*next++);
    m_rows = std::move(merged);
    // m_rowIds is rebuilt whole, since positions shifted throughout the list.
    IndexRowIds();
    if (pEdits != nullptr)
        pEdits->EndRearrange(dropped, arrived);
}

bool ReportRows::SortBy(int index)
{
    if (index < 0 || index >= GetSortMenuCount())
        return false;
    m_keys.SetKeys(m_def.m_sortMenu[static_cast<std::size_t>(index)].m_keys);
    // m_menuSort remembers the chosen item, so a later column click starts over with that column
    // alone.
    m_menuSort = index;
    Sort();
    return true;
}

void ReportRows::OnColumnClick(int column)
{
    if (!IsSortable() || column < 0 || column >= static_cast<int>(m_def.m_keyNames.size()) ||
        m_keys.GetKeyName(column).empty())
        return;  // a column that is no key (a running total) keeps the order
    // Only after a menu sort are the keys reset to this single column; otherwise the column goes
    // to Push and the current keys stay.
    if (m_menuSort >= 0)
        m_keys.SetKeys({column});
    else
        m_keys.Push(column);
    // -1 marks that no menu item describes the current order.
    m_menuSort = -1;
    Sort();
}

bool ReportRows::AssignSortKeys(const std::vector<ReportSortKey>& keys)
{
    // On failure, no sort runs and false is returned.
    if (!IsSortable() || !m_keys.Assign(keys))
        return false;
    m_menuSort = -1;
    Sort();
    return true;
}

std::string ReportRows::GetStatusText() const
{
    if (!IsSortable())
        return {};
    // The status reads "Sorted: " followed by the keys' text; a report with a fixed order shows
    // nothing.
    return "Sorted: " + m_keys.GetText();
}

std::string ReportRows::GetPrintSubtitle() const
{
    return m_doc.GetTitle();
}

std::string ReportRows::GetPrintFooter() const
{
    // The footer is empty when the definition turns it off or when the report is not sortable.
    return m_def.m_footerShowsSort ? GetStatusText() : std::string();
}

std::string ReportRows::GetExportDateText(const Date& date) const
{
    return m_def.m_longExportDate ? ReportLongDateText(date) : ReportShortDateText(date);
}

}  // namespace provisio
