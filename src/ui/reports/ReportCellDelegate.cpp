// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportCellDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace provisio {

bool ReportCellDelegate::IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return index.isValid() && sizeHint(option, index).width() > option.rect.width();
}

bool ReportCellDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (!pEvent || pEvent->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(pEvent, pView, option, index);
    const QString strText = index.data(Qt::DisplayRole).toString();
    if (IsCut(option, index) && !strText.isEmpty())
        QToolTip::showText(pEvent->globalPos(), strText, pView, option.rect);
    else
        QToolTip::hideText();
    return true;
}

}  // namespace provisio
