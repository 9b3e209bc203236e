// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportRows.h"

#include <algorithm>
#include <numeric>

#include "document/PvoDoc.h"
#include "document/PvoHint.h"
#include "reports/ReportCells.h"
#include "reports/ReportForecastRows.h"
#include "reports/ReportInventoryRows.h"
#include "reports/ReportProgressRows.h"
#include "reports/ReportRotationRows.h"
#include "reports/ReportShoppingRows.h"
#include "reports/ReportSummaryRows.h"

ReportRows::ReportRows(const CPvoDoc& doc, const ReportDefinition& def)
    : m_doc(doc), m_def(def), m_keys(def.m_keyNames) {
    // Every sortable report opens ordered by Aisle, then Item.
    m_keys.SetKeys({0, 1});
}

ReportRows::~ReportRows() = default;

ReportRow ReportRows::StockRow(const CAisle& aisle, const CFoodstuff& food, const CFoodstuffFigures& fig) {
    const std::uint64_t required = fig.m_nRequired;
    const std::uint64_t have = fig.m_nHave;

    ReportRow row;
    row.m_nID = food.m_nID;
    row.m_cells = {aisle.m_strName,
                   food.m_strName,
                   food.m_strUnit,
                   ReportCountText(have),
                   ReportPercentText(have, required),
                   ReportCountText(required),
                   ReportLackText(fig.m_nLacking),
                   ReportDollarText(fig.m_nLackingValue),
                   ReportShelfLifeText(food.m_nShelfLife)};
    row.m_values = {aisle.m_strName,
                    food.m_strName,
                    food.m_strUnit,
                    have,
                    ReportPercentValue(have, required),
                    required,
                    fig.m_nLacking,
                    fig.m_nLackingValue,
                    std::int64_t{food.m_nShelfLife}};
    return row;
}

std::unique_ptr<ReportRows> ReportRows::Create(ReportWindowKind kind, const CPvoDoc& doc) {
    switch (kind) {
    case ReportWindowKind::Summary: return std::make_unique<ReportSummaryRows>(doc);
    case ReportWindowKind::ShoppingList: return std::make_unique<ReportShoppingRows>(doc);
    case ReportWindowKind::PantryList: return std::make_unique<ReportInventoryRows>(doc);
    case ReportWindowKind::Rotation: return std::make_unique<ReportRotationRows>(doc);
    case ReportWindowKind::Forecast: return std::make_unique<ReportForecastRows>(doc);
    case ReportWindowKind::Progress: return std::make_unique<ReportProgressRows>(doc);
    }
    return nullptr;
}

const ReportDefinition& ReportRows::DefinitionOf(ReportWindowKind kind) {
    switch (kind) {
    case ReportWindowKind::Summary: return ReportSummaryRows::Definition();
    case ReportWindowKind::ShoppingList: return ReportShoppingRows::Definition();
    case ReportWindowKind::PantryList: return ReportInventoryRows::Definition();
    case ReportWindowKind::Rotation: return ReportRotationRows::Definition();
    case ReportWindowKind::Forecast: return ReportForecastRows::Definition();
    case ReportWindowKind::Progress: return ReportProgressRows::Definition();
    }
    return ReportSummaryRows::Definition();
}

bool ReportRows::RebuildsOn(const CPvoHint* pHint) {
    return pHint != nullptr && pHint->m_nType != CPvoHint::HINT_SELECT;
}

const ReportRow& ReportRows::Row(std::size_t row) const {
    static const ReportRow kNone;
    return row < m_order.size() ? m_rows[m_order[row]] : kNone;
}

const std::string& ReportRows::GetCell(std::size_t row, int column) const {
    static const std::string kEmpty;
    const auto& cells = Row(row).m_cells;
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) return kEmpty;
    return cells[static_cast<std::size_t>(column)];
}

std::int32_t ReportRows::GetRowId(std::size_t row) const { return Row(row).m_nID; }

void ReportRows::Refill() {
    m_rows.clear();
    Build(m_rows);
    Sort();
}

void ReportRows::Sort() {
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    if (!IsSortable()) return;
    // Always from build order, so ties come out in catalog order whatever was shown.
    std::stable_sort(m_order.begin(), m_order.end(), [this](std::size_t a, std::size_t b) {
        return m_keys.Compare(m_rows[a].m_values, m_rows[b].m_values) < 0;
    });
}

bool ReportRows::SortBy(int index) {
    if (index < 0 || index >= GetSortMenuCount()) return false;
    m_keys.SetKeys(m_def.m_sortMenu[static_cast<std::size_t>(index)].m_keys);
    m_nMenuSort = index;
    Sort();
    return true;
}

void ReportRows::OnColumnClick(int column) {
    if (!IsSortable() || column < 0 || column >= static_cast<int>(m_def.m_keyNames.size())) return;
    if (m_nMenuSort >= 0) m_keys.SetKeys({column});
    else m_keys.Push(column);
    m_nMenuSort = -1;
    Sort();
}

bool ReportRows::AssignSortKeys(const std::vector<ReportSortKey>& keys) {
    if (!IsSortable() || !m_keys.Assign(keys)) return false;
    m_nMenuSort = -1;
    Sort();
    return true;
}

std::string ReportRows::GetStatusText() const {
    if (!IsSortable()) return {};
    return "Sorted: " + m_keys.GetText();
}

std::string ReportRows::GetPrintSubtitle() const { return m_doc.GetTitle(); }

std::string ReportRows::GetPrintFooter() const { return m_def.m_bFooterShowsSort ? GetStatusText() : std::string(); }

std::string ReportRows::GetExportDateText(const CDate& date) const {
    return m_def.m_bLongExportDate ? ReportLongDateText(date) : ReportShortDateText(date);
}
