// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of one report as a table model for the report window's list: cell
// texts, column headers and alignments, and each row's foodstuff id. It owns
// nothing; the rows object it shows belongs to the report view.

#include <QAbstractTableModel>
#include <functional>

#include "reports/ReportColumn.h"
#include "reports/ReportRowEdits.h"

namespace provisio {

class ReportRows;

class ReportListModel : public QAbstractTableModel, public ReportRowEdits {
    Q_OBJECT
public:
    // The role under which a row's cells give the foodstuff id of the row.
    static constexpr int kRowIdRole = Qt::UserRole;

    explicit ReportListModel(const ReportRows& rows, QObject* pParent = nullptr);

    // A column's alignment as the list and the printout both draw it.
    static Qt::Alignment AlignmentOf(ReportAlign align);
    // A cell's text as the list and the printout show it: the plan's own words as
    // they are, a priority's name in the language in use.
    static QString CellText(const ReportRows& rows, std::size_t row, int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A report's tick boxes can be ticked and its editable cells edited; the model
    // changes nothing itself but tells the view, which asks the rows.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Runs a change of the rows (a rebuild or a new order) as a reset of the model,
    // so that the list never looks at rows half changed.
    void Change(const std::function<void()>& change);

    // Row by row as the rows follow a change (ReportRows::Follow), so the list
    // moves and repaints only the rows concerned.
    void BeginReset() override;
    void EndReset() override;
    void BeginRemove(std::size_t first, std::size_t last) override;
    void EndRemove() override;
    void BeginInsert(std::size_t first, std::size_t last) override;
    void EndInsert() override;
    void RowsChanged(std::size_t first, std::size_t last) override;
    // A reset: told run by run, thousands of scattered rows would cost the list
    // far more than laying itself out once.
    void BeginRearrange() override;
    void EndRearrange(const std::vector<std::size_t>& dropped, const std::vector<std::size_t>& arrived) override;

signals:
    // The person ticked or cleared the tick box of that row.
    void TickToggled(int row, bool ticked);
    // The person typed this into the editable cell of that row (of that foodstuff).
    void CellEdited(int row, int id, const QString& text);

private:
    const ReportRows& m_rows;
};

}  // namespace provisio
