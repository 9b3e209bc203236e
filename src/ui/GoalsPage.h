// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Goal" page of the Setup dialog: how long the storage must last (a count and
// a unit), the goal date (picked on a calendar) and the purchase interval, with
// the cost of everything lacking and the budget per interval recomputed at once
// from the values on the page. Nothing reaches the document's goal before OK.
//
// GoalsDatePage is the same page with a date text box in place of the calendar;
// it overrides the few date hooks below.

#include <QWidget>
#include <cstdint>

#include "model/Date.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace provisio {

class Calendar;
class Prompts;
class PlanDocument;

class GoalsPage : public QWidget {
    Q_OBJECT
public:
    // What an empty (or too large) count gets: the standard message of a number
    // field that holds no number.
    static const char* const kInvalidNumber;

    // pPrompts shows the invalid-number message; without it a message box does.
    GoalsPage(PlanDocument& doc, Prompts* pPrompts, QWidget* pParent = nullptr);

    // Builds the controls and shows the document's goal: 52 weeks when no period
    // is set yet, "Bi-Weekly" when no interval is. False when the date control
    // cannot be made; the page is then to be discarded.
    bool Create();

    // The cost of everything lacking for the page's period and the budget per
    // interval up to the page's goal date, from the values last read from the
    // controls; then shows those values in the controls again.
    void RecomputeSummary();

    // bKeep: reads the controls and stores period, interval and goal date in the
    // document's goal. Otherwise nothing is written. The page is hidden either way
    // and is to be destroyed by its owner.
    void ApplyPage(bool bKeep);

    // The values as last read from the controls.
    std::uint32_t GetCount() const { return m_count; }
    int GetUnit() const { return m_unit; }
    int GetInterval() const { return m_interval; }

    QLineEdit* GetCountBox() const { return m_countBox; }
    QComboBox* GetUnitList() const { return m_unitBox; }
    QComboBox* GetIntervalList() const { return m_intervalBox; }
    QLabel* GetTotalText() const { return m_total; }
    QLabel* GetBudgetText() const { return m_budgetLabel; }
    // The calendar; null on the date-box form.
    Calendar* GetCalendar() const { return m_calendar; }
    // Set once the page has shown the goal; the calendar's month changes count
    // from then on.
    bool IsInitialized() const { return m_initialized; }

protected:
    // ---- The goal date, which the two forms enter differently.
    // Makes the control that sits beside the goal-date text; null when it fails.
    virtual QWidget* CreateDateControl();
    // Shows the goal date when the page opens.
    virtual void ShowGoalDate(const Date& date);
    // The goal date the page currently holds.
    virtual Date ReadGoalDate() const;
    // Reads the date control into the page's values / shows them in it.
    virtual void TransferDate() {}
    virtual void ShowDate() {}

    // Reads every control into the page's values. A count box without a number is
    // refused with the invalid-number message and the count keeps its last value;
    // false then.
    bool Transfer();
    // Shows the page's values in the controls.
    void ShowMembers();
    // Today at midnight: the goal date of a plan that has none.
    static Date Today();
    // Refuses what the date box holds with the invalid-date message.
    void ShowInvalidDate();

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

    PlanDocument& m_doc;

private:
    QGroupBox* BuildGoalsBox(QWidget* pDateControl);
    QGroupBox* BuildSummaryBox();
    void ConnectControls(QWidget* pDateControl);
    // The document's goal in the boxes, with defaults for what is not set.
    void ShowGoal();
    void OnUnitChosen();
    void OnIntervalChosen();
    void OnCalendarMonthChanged();
    void ShowInvalidNumber();
    void ShowError(const QString& strText);

    Prompts* m_prompts;
    std::uint32_t m_count = 0;
    int m_unit = 0;
    int m_interval = 0;
    bool m_initialized = false;
    bool m_created = false;

    QLineEdit* m_countBox = nullptr;
    QComboBox* m_unitBox = nullptr;
    QComboBox* m_intervalBox = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_budgetLabel = nullptr;
    Calendar* m_calendar = nullptr;
};

}  // namespace provisio
