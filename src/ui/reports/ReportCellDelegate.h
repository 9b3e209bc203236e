// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the cells of a report list as usual, in text colours that stand out from
// their ground whatever the desktop's palette; a cell whose text its column cuts
// shows the whole text in a tool tip.

#include <QStyledItemDelegate>

namespace provisio {

class ReportCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the cell's text needs more than the width it is drawn in.
    bool IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* pOption, const QModelIndex& index) const override;
};

}  // namespace provisio
