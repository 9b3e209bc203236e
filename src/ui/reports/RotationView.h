// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Rotation window's view: single purchases in order of expiration, up to a
// number of coming months entered above the list ("Show items that expire in the
// number of coming months:", 1 at first). Leaving the field rebuilds the list; a
// text that is not a whole number is refused with a message and the months stay.
// The order is fixed: no Sort menu, no clickable headers, no "Sorted: " text.

#include "ui/reports/ReportView.h"

class QLineEdit;

namespace provisio {

class RotationRows;

class RotationView : public ReportView {
    Q_OBJECT
public:
    RotationView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);

    QLineEdit* GetMonthsField() const { return m_monthsBox; }
    const RotationRows& GetRotationRows() const;

    // The months field lost the keyboard focus (or Enter was pressed in it).
    void OnMonthsFocusOut();
    // Edit > Undo with a number typed and not yet taken: the field shows the months
    // the list uses again.
    bool RevertPendingEdit() override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    RotationRows& EditableRotationRows();

    QLineEdit* m_monthsBox = nullptr;
};

}  // namespace provisio
