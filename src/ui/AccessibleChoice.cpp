// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleChoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace provisio {

AccessibleChoice::AccessibleChoice(QComboBox* pChoice)
    : QAccessibleWidget(pChoice, QAccessible::ComboBox)
{
}

QComboBox* AccessibleChoice::Choice() const
{
    // The widget is always the combo box given to the constructor.
    return static_cast<QComboBox*>(widget());
}

QString AccessibleChoice::text(QAccessible::Text t) const
{
    if (t != QAccessible::Value)
        return QAccessibleWidget::text(t);
    QComboBox* pChoice = Choice();
    // An editable box reports what is typed in its line edit, which may match no entry of the
    // list.
    return pChoice->isEditable() && pChoice->lineEdit() ? pChoice->lineEdit()->text() : pChoice->currentText();
}

QAccessible::State AccessibleChoice::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = Choice()->isEditable();
    state.expandable = true;
    // Expanded only while the drop-down list is on screen.
    state.expanded = Choice()->view() && Choice()->view()->isVisible();
    return state;
}

}  // namespace provisio
