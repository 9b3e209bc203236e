// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Shopping Trip window's view: what to buy on this trip within its budget.
// Above the list, "Budget for this trip:" an amount (the plan's budget per purchase
// interval until another is typed) with "Plan's Budget" to put that back, and
// "Record Purchases..."; below it, how many items the trip buys, for how much, and
// what is left. The Bought tick boxes and the Qty cells are the person's: the ticked
// rows, with their quantities, are recorded as one step that one Undo takes back.

#include "ui/reports/ReportView.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace provisio {

class ShoppingTripRows;

class ShoppingTripView : public ReportView {
    Q_OBJECT
public:
    // The name of the step the recorded trip makes (Edit > Undo Shopping Trip).
    static constexpr const char* kStepName = "Shopping Trip";

    ShoppingTripView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);

    QLineEdit* GetAmountField() const { return m_amountBox; }
    QPushButton* GetPlanBudgetButton() const { return m_planBudgetButton; }
    QPushButton* GetRecordButton() const { return m_recordButton; }
    QLabel* GetSummaryLabel() const { return m_summaryLabel; }
    const ShoppingTripRows& GetTripRows() const;

    // The budget box gained or lost the keyboard focus.
    void OnAmountFocusIn();
    void OnAmountFocusOut();
    // "Plan's Budget".
    void OnPlanBudget();
    // "Record Purchases..." (and Enter in the list): asks for the date, then records
    // one purchase per ticked row. Returns whether anything was recorded.
    bool OnRecordPurchases();

    QString GetPrintHeading() const override;
    bool RevertPendingEdit() override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void RefreshControls() override;
    void OnRowsChanged() override;

private:
    ShoppingTripRows& TripRows();
    void OnQuantityEdited(int row, int id, const QString& strText);
    // "12 items for $38.50 of $40.00; $1.50 left." in the language in use.
    QString SummaryText() const;

    QLineEdit* m_amountBox = nullptr;
    QPushButton* m_planBudgetButton = nullptr;
    QPushButton* m_recordButton = nullptr;
    QLabel* m_summaryLabel = nullptr;
};

}  // namespace provisio
