// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Goal" page of the Setup dialog with a date text box instead of the
// calendar; everything else behaves as on GoalsPage. Leaving the box shows its
// date in the locale's form and recomputes the figures; text that is no date is
// refused with a message and left as typed, and the page keeps its last date.

#include <QString>

#include "ui/GoalsPage.h"

namespace provisio {

class GoalsDatePage : public GoalsPage {
    Q_OBJECT
public:
    GoalsDatePage(PlanDocument& doc, Prompts* pPrompts, QWidget* pParent = nullptr);

    QLineEdit* GetDateBox() const { return m_dateBox; }

protected:
    QWidget* CreateDateControl() override;
    void ShowGoalDate(const Date& date) override;
    Date ReadGoalDate() const override;
    void TransferDate() override;
    void ShowDate() override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnDateBoxLeft();

    QString m_dateText;
    // The last text of the box that was a date, as a date.
    Date m_lastDate;
    QLineEdit* m_dateBox = nullptr;
};

}  // namespace provisio
