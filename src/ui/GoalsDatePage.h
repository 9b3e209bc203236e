// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Goal" page of the Setup dialog with a date text box instead of the
// calendar; everything else behaves as on GoalsPage. Leaving the box turns its
// text into a date (today when it is not one) and recomputes the figures.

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
    QLineEdit* m_dateBox = nullptr;
};

}  // namespace provisio
