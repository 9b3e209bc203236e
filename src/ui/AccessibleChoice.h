// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A choice box as a screen reader should hear it: its name is what it chooses
// ("Priority", taken from its accessible name or its label), its value the entry
// it shows ("Survival"). Qt on Linux reports the entry as the name, so a form of
// choice boxes reads as a list of values with nothing to say what they are.

#include <QAccessibleWidget>

class QComboBox;

namespace provisio {

class AccessibleChoice : public QAccessibleWidget {
public:
    explicit AccessibleChoice(QComboBox* pChoice);
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    QComboBox* Choice() const;
};

}  // namespace provisio
