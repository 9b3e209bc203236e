// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportListModel.h"

#include "desktop/AppTranslations.h"
#include "desktop/CurrencyDisplay.h"
#include "desktop/LocaleFormat.h"
#include "desktop/ShelfLifeText.h"
#include "model/Date.h"
#include "model/Money.h"
#include "reports/ReportRows.h"
#include "storage/TextNumber.h"

namespace provisio {

Qt::Alignment ReportListModel::AlignmentOf(ReportAlign align)
{
    switch (align) {
    case ReportAlign::Left: return Qt::AlignLeft;
    case ReportAlign::Center: return Qt::AlignHCenter;
    case ReportAlign::Right: return Qt::AlignRight;
    }
    // Reached only for a value that matches none of the named alignments.
    return Qt::AlignLeft;
}

ReportListModel::ReportListModel(const ReportRows& rows, QObject* pParent)
    : QAbstractTableModel(pParent)
    , m_rows(rows)
{
}

int ReportListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.GetRowCount());
}

int ReportListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.GetColumnCount();
}

QString ReportListModel::CellText(const ReportRows& rows, std::size_t row, int column)
{
    // The cells hold the export's English text, which is changed here into the user's language and
    // locale.
    const std::string_view cell = rows.GetCell(row, column);
    // The cells hold the export's English text; the window and the printout say
    // the same in the user's language and locale.
    switch (rows.GetColumn(column).m_kind) {
    case ReportCellKind::Text: break;
    case ReportCellKind::Money:
        // Only a cell starting with '$' is a money value, e.g. "$752.45" is read from "752.45" and
        // shown in the household's currency; anything else is shown as it stands.
        if (!cell.empty() && cell.front() == '$')
            return CurrencyDisplay::Format(Money::FromText(cell.substr(1)), Money::Style::Dollar);
        break;
    case ReportCellKind::Date: {
        Date date;
        // A date that does not parse falls through to the raw text.
        if (Date::Parse(cell, date))
            return LocaleFormat::DateText(date);
        break;
    }
    case ReportCellKind::ShelfLife: return ShelfLifeText::CellText(cell);
    case ReportCellKind::Factor:
        // An empty factor cell stays empty.
        if (!cell.empty())
            return LocaleFormat::FactorText(TextToDecimal(cell));
        break;
    case ReportCellKind::Priority: return AppTranslations::CoreText(cell);
    }
    // Text cells and every case that fell through: the raw UTF-8 text.
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const
{
    // Any index outside the current rows and columns gives an empty value.
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= m_rows.GetRowCount() || index.column() >= m_rows.GetColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return CellText(m_rows, row, index.column());
    case Qt::EditRole:
        // Only the editable column gives an edit value, so the editor starts with the text shown.
        return index.column() == m_rows.GetEditableColumn() ? CellText(m_rows, row, index.column()) : QVariant();
    case Qt::CheckStateRole:
        if (index.column() != m_rows.GetTickColumn())
            return {};
        // Only the tick column has a check state; the others return none.
        return m_rows.IsTicked(row) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        // Every cell is centred vertically, on top of its column's horizontal alignment.
        return QVariant::fromValue(AlignmentOf(m_rows.GetColumn(index.column()).m_align) | Qt::AlignVCenter);
    // The row id is offered on every column.
    case kRowIdRole: return m_rows.GetRowId(row);
    default: return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the columns are left to the base.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_rows.GetColumnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ReportColumn& column = m_rows.GetColumn(section);
    switch (role) {
    case Qt::DisplayRole: return AppTranslations::CoreText(column.m_header);
    case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(column.m_align) | Qt::AlignVCenter);
    default: return {};
    }
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    // Flags are only added to the base's, never taken away.
    if (index.column() == m_rows.GetTickColumn())
        flags |= Qt::ItemIsUserCheckable;
    if (index.column() == m_rows.GetEditableColumn())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ReportListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Rows outside the current ones are refused.
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= m_rows.GetRowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == m_rows.GetTickColumn()) {
        // The rows are not changed here; the tick shown afterwards comes from IsTicked once the
        // rows have taken the change.
        emit TickToggled(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole && index.column() == m_rows.GetEditableColumn()) {
        // The row's id goes with the text, so the edit can be matched to its foodstuff.
        emit CellEdited(index.row(), m_rows.GetRowId(static_cast<std::size_t>(index.row())), value.toString());
        return true;
    }
    return false;
}

void ReportListModel::Change(const std::function<void()>& change)
{
    // Reset brackets the whole change, so the list reads the rows only before and after it.
    beginResetModel();
    change();
    endResetModel();
}

void ReportListModel::BeginReset()
{
    beginResetModel();
}

void ReportListModel::EndReset()
{
    endResetModel();
}

void ReportListModel::BeginRemove(std::size_t first, std::size_t last)
{
    // first and last are inclusive, as Qt expects.
    beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
}

void ReportListModel::EndRemove()
{
    endRemoveRows();
}

void ReportListModel::BeginInsert(std::size_t first, std::size_t last)
{
    beginInsertRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
}

void ReportListModel::EndInsert()
{
    endInsertRows();
}

void ReportListModel::RowsChanged(std::size_t first, std::size_t last)
{
    // The whole width of each row is repainted, from column 0 to the last, for its display text
    // only.
    emit dataChanged(index(static_cast<int>(first), 0), index(static_cast<int>(last), columnCount() - 1),
                     {Qt::DisplayRole});
}

void ReportListModel::BeginRearrange()
{
    // A rearrangement is a full reset; the dropped and arrived lists are not looked at.
    beginResetModel();
}

void ReportListModel::EndRearrange(const std::vector<std::size_t>& /*dropped*/,
                                   const std::vector<std::size_t>& /*arrived*/)
{
    endResetModel();
}

}  // namespace provisio
