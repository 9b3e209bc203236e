// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of one report over one plan, in display order, with everything a view
// needs to show them: columns, cell texts, the foodstuff of each row, the sort
// order and the Sort menu state, the status text, and the texts of the printout
// and the export. A report window, its printout, its export and provisio-cli all
// read the same object, so they never disagree.
//
// A list view is a thin layer over it:
//     auto pRows = ReportRows::Create(ReportWindowKind::Summary, doc);  // built, Aisle, Item
//     for (int c = 0; c < pRows->GetColumnCount(); ++c) insert pRows->GetColumn(c);
//     for (std::size_t r = 0; r < pRows->GetRowCount(); ++r)
//         add a row of pRows->GetCell(r, c), with pRows->GetRowId(r) as its data;
//     view's OnUpdate(sender, hint):  pRows->Follow(hint, listEdits);  // only the rows that moved
//     Sort menu item i:               pRows->SortBy(i); reload; check item GetMenuSort()
//     header click on column c:       if (pRows->IsSortable()) { pRows->OnColumnClick(c); reload; }
//     status bar:                     pRows->GetStatusText()
//     double-click on row r:          doc.UpdateAllViews(nullptr, HintType::Select, pRows->GetRowId(r))
// The object holds a reference to the document, which must outlive it. Rows are
// rebuilt by Refill (and by the Shopping List's and Rotation's own inputs) and
// follow announced changes through Follow; sorting never rebuilds them.
//
// Sorting is stable from build order: rows equal in every key keep the order in
// which the report built them (catalog order), whatever order was shown before.
// Follow keeps exactly that order: after it the rows are those Refill would give.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/ReportWindowKind.h"
#include "model/GroupCounts.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportPlanState.h"
#include "reports/ReportRow.h"
#include "reports/ReportSortKeys.h"

namespace provisio {

class Aisle;
class Date;
class Foodstuff;
class FoodstuffFigures;
class PlanDocument;
class UpdateHint;
class ReportRowEdits;

class ReportRows {
public:
    virtual ~ReportRows();
    ReportRows(const ReportRows&) = delete;
    ReportRows& operator=(const ReportRows&) = delete;

    // A report of that kind as it opens (order Aisle, Item; Shopping List showing
    // everything lacking; Rotation over 1 month), already built from doc.
    static std::unique_ptr<ReportRows> Create(ReportWindowKind kind, const PlanDocument& doc);

    // The fixed parts of a report of that kind (columns, key names, Sort menu, texts).
    static const ReportDefinition& DefinitionOf(ReportWindowKind kind);

    // Whether an announced change calls for a rebuild: every hint but HintType::Select.
    // A broadcast without a hint object asks for a repaint only.
    static bool RebuildsOn(const UpdateHint* pHint);

    ReportWindowKind GetKind() const { return m_def.m_kind; }
    const ReportDefinition& GetDefinition() const { return m_def; }
    const PlanDocument& GetDocument() const { return m_doc; }

    // ---- Columns.
    int GetColumnCount() const { return static_cast<int>(m_def.m_columns.size()); }
    const ReportColumn& GetColumn(int column) const { return m_def.m_columns.at(static_cast<std::size_t>(column)); }

    // ---- Rows, in display (sorted) order.
    std::size_t GetRowCount() const { return m_rows.size(); }
    // The text of a cell; empty outside the table. Valid until the rows change.
    std::string_view GetCell(std::size_t row, int column) const;
    // The foodstuff id of the row (0 outside the table).
    std::int32_t GetRowId(std::size_t row) const;
    // The column of tick boxes the person ticks off in the window and on paper (its
    // cells are empty, and the export leaves it out); -1 for none.
    virtual int GetTickColumn() const { return -1; }
    virtual bool IsTicked(std::size_t /*row*/) const { return false; }
    // The column whose cells the person may edit in the window; -1 for none.
    virtual int GetEditableColumn() const { return -1; }

    // Rebuilds every row from the document, then sorts them with the current keys.
    void Refill();
    // Follows an announced change so that the rows end as Refill would leave them,
    // doing only the work the change needs: a change of one foodstuff (added,
    // changed, renamed, moved, about to be deleted) rebuilds that foodstuff's rows
    // and puts them at their sorted places; a Show command adds or drops the rows of
    // the priorities it showed or hid; anything else, or a change of what every row
    // depends on (ReportPlanState), rebuilds all rows. Each change of the rows is
    // told to pEdits (may be null) as it happens. Does nothing for a hint that
    // RebuildsOn refuses.
    void Follow(const UpdateHint* pHint, ReportRowEdits* pEdits = nullptr);

    // ---- Order (Summary, Shopping List, Pantry List; the Rotation has a fixed order
    // and all of these do nothing there).
    bool IsSortable() const { return !m_def.m_keyNames.empty(); }
    const ReportSortKeys& GetSortKeys() const { return m_keys; }
    // The index of the Sort menu command in force; -1 after a header click or a
    // direct Assign. 0 when the report opens.
    int GetMenuSort() const { return m_menuSort; }
    int GetSortMenuCount() const { return static_cast<int>(m_def.m_sortMenu.size()); }
    // The Sort menu command with that index; returns false (and does nothing) for an
    // index the menu does not have.
    bool SortBy(int index);
    // A click on the header of that column: after a menu command (or the opening)
    // the order becomes that column alone, else the column is pushed (a second
    // click on the primary key reverses it). No Sort menu item is in force after.
    void OnColumnClick(int column);
    // Keys with directions, as the command line's --sort gives them; no menu item in
    // force after. False (nothing changes) for an unknown or repeated key.
    bool AssignSortKeys(const std::vector<ReportSortKey>& keys);
    // "Sorted: " and the key names ("Sorted: Aisle, Item"); empty for the Rotation.
    std::string GetStatusText() const;

    // ---- Printout (the subtitle is the document's title).
    std::string_view GetPrintTitle() const { return m_def.m_printTitle; }
    std::string GetPrintSubtitle() const;
    std::string GetPrintFooter() const;

    // ---- Export (see ExportReport).
    std::string_view GetExportFileName() const { return m_def.m_exportFileName; }
    std::string_view GetExportTitle() const { return m_def.m_exportTitle; }
    const std::vector<std::string_view>& GetExportHeaders() const { return m_def.m_exportHeaders; }
    // Whether the export has the "Sorted: " row (all but the Rotation).
    bool HasExportSortRow() const { return IsSortable(); }
    // The export's date row for that date.
    std::string GetExportDateText(const Date& date) const;
    // A one-cell row the export writes after the date ("Would spoil: $12.34");
    // empty (no such row) for most reports.
    virtual std::string GetExportNote() const { return {}; }
    // A one-cell row after the "Sorted: " row ("Budget: $40.00"), and one after the
    // last report row ("Left: $1.25"); empty (no such row) for most reports.
    virtual std::string GetExportSortNote() const { return {}; }
    virtual std::string GetExportClosingRow() const { return {}; }
    // A line printed under the title of every page; empty for most reports.
    virtual std::string GetPrintHeading() const { return {}; }

protected:
    ReportRows(const PlanDocument& doc, const ReportDefinition& def);
    // Appends every row of the report to rows, each with its place, one cell per
    // column and, in a sortable report, one value per key code. By default
    // BuildFoodstuff for every foodstuff in catalog order.
    virtual void Build(std::vector<ReportRow>& rows);
    // Appends the rows of one foodstuff in that aisle (none when the report leaves
    // it out).
    virtual void BuildFoodstuff(const Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows) = 0;
    // Whether the rows of one foodstuff can be rebuilt alone as things stand (asked
    // after BuildFoodstuff); the Rotation cannot when a purchase expires at a time of day.
    virtual bool CanRebuildOneFoodstuff() const { return true; }
    // Whether the shown priorities decide which rows there are (all but the Pantry List).
    virtual bool FollowsShownPriorities() const { return true; }
    // Whether a foodstuff's rows depend on that foodstuff alone, so that a change of
    // one can be followed row by row; when they share something (a budget), every
    // announced change rebuilds all rows.
    virtual bool RowsStandAlone() const { return true; }
    // The rows have just been put in display order (a cell may follow the order, as
    // a running total does).
    virtual void OnRowsOrdered(std::vector<ReportRow>& /*rows*/) {}
    // Sorts the built rows with the current keys; for reports that rebuild on
    // their own inputs (Shopping List) after Build.
    void Sort();
    // Puts rows in display order (the keys, then the place).
    void SortRows(std::vector<ReportRow>& rows) const;
    // A row of the Summary or the Pantry List holding the nine cells and values
    // they share (Aisle, Item, Unit, Qty, %, Goal, Lack, Cost, Life); the report
    // appends its own after them.
    static ReportRow StockRow(const Aisle& aisle, const Foodstuff& food, const FoodstuffFigures& fig);
    // The definition of a report whose rows start with StockRow's nine cells: the
    // columns, key names and export headers of those nine, then the report's own
    // as own holds them.
    static ReportDefinition WithStockColumns(ReportDefinition own);
    // Family::CountGroup, counted once per group while the rows are built or follow a change.
    double GroupCount(std::int32_t group) { return m_groupCounts.Of(group); }
    // The figures of a foodstuff with its group counted once (PlanDocument::FiguresOf).
    FoodstuffFigures FiguresOf(const Foodstuff& food);
    // The place a displayed row was built with (the default place outside the table).
    const ReportRow::Place& PlaceOf(std::size_t row) const { return Row(row).m_place; }

    const PlanDocument& m_doc;

private:
    const ReportRow& Row(std::size_t row) const;
    // The display order: the keys, then the place.
    bool Precedes(const ReportRow& a, const ReportRow& b) const;
    void RefillTelling(ReportRowEdits* pEdits);
    // Makes m_rowIds again from the rows.
    void IndexRowIds();
    void RebuildFoodstuff(std::int32_t nID, ReportRowEdits* pEdits);
    void FollowShownPriorities(std::int32_t nOldShown, ReportRowEdits* pEdits);

    const ReportDefinition& m_def;
    ReportSortKeys m_keys;
    int m_menuSort = 0;
    std::vector<ReportRow> m_rows;  // display order
    // The foodstuff of each row, position for position: a change of one foodstuff
    // finds its rows in this small array instead of reading every (large) row.
    std::vector<std::int32_t> m_rowIds;
    ReportPlanState m_state;  // as the rows were built
    GroupCounts m_groupCounts;
};

}  // namespace provisio
