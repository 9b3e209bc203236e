// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportCellDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

#include "ui/ColorContrast.h"

namespace provisio {

void ReportCellDelegate::initStyleOption(QStyleOptionViewItem* pOption, const QModelIndex& index) const
{
    // The base fills in the option first; only its text colours are then adjusted.
    QStyledItemDelegate::initStyleOption(pOption, index);
    // Some desktop themes pair a mid-tone highlight with white text; the rows stay readable.
    QPalette& palette = pOption->palette;
    // Only the Active and Inactive groups are adjusted; disabled colours stay as the style gives
    // them.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Each text colour is measured against the ground it is drawn on: plain text against Base,
        // highlighted text against Highlight, and where the kTextContrast contrast is not reached,
        // ReadableColor picks its replacement.
        palette.setColor(
            group, QPalette::Text,
            ReadableColor(palette.color(group, QPalette::Text), {palette.color(group, QPalette::Base)}, kTextContrast));
        palette.setColor(group, QPalette::HighlightedText,
                         ReadableColor(palette.color(group, QPalette::HighlightedText),
                                       {palette.color(group, QPalette::Highlight)}, kTextContrast));
    }
}

bool ReportCellDelegate::IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // An invalid index is never cut; otherwise the text's preferred width is compared with the
    // width of the cell's rectangle.
    return index.isValid() && sizeHint(option, index).width() > option.rect.width();
}

bool ReportCellDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // Only tool-tip events are handled here; all others go to the base.
    if (!pEvent || pEvent->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(pEvent, pView, option, index);
    const QString strText = index.data(Qt::DisplayRole).toString();
    // A whole cell is shown only when it is cut and not empty; otherwise any tip still showing is
    // hidden. True is returned either way, so the base never shows a tip of its own.
    if (IsCut(option, index) && !strText.isEmpty())
        QToolTip::showText(pEvent->globalPos(), strText, pView, option.rect);
    else
        QToolTip::hideText();
    return true;
}

}  // namespace provisio
