// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Shopping List window's view: every lacking foodstuff of a shown priority with
// the quantity to buy. Above the list, "Show Items I can buy with:" an amount, "or"
// the check box "Show Everything Lacking" (checked at first, which disables the
// amount). The amount shows as "100.00" while it is edited and "$100.00" otherwise
// (in the user's currency and locale); a new amount, or a click on the check box,
// rebuilds the list.

#include "ui/reports/ReportView.h"

class QCheckBox;
class QLineEdit;

namespace provisio {

class ShoppingListRows;

class ShoppingListView : public ReportView {
    Q_OBJECT
public:
    ShoppingListView(PlanDocument& doc, Prompts& prompts, QWidget* pParent = nullptr);

    QLineEdit* GetAmountField() const { return m_amountBox; }
    QCheckBox* GetShowAllBox() const { return m_showAllBox; }
    const ShoppingListRows& GetShoppingRows() const;

    // The amount field gained or lost the keyboard focus.
    void OnAmountFocusIn();
    void OnAmountFocusOut();
    // Edit > Undo with an amount typed and not yet taken: the field shows the amount
    // the list uses again.
    bool RevertPendingEdit() override;
    // The check box was clicked.
    void OnShowAllClicked(bool bChecked);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void RefreshControls() override;

private:
    ShoppingListRows& ShoppingRows();

    QLineEdit* m_amountBox = nullptr;
    QCheckBox* m_showAllBox = nullptr;
};

}  // namespace provisio
