// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ShoppingListView.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "desktop/CurrencyDisplay.h"
#include "model/Money.h"
#include "reports/ShoppingListRows.h"
#include "ui/reports/ReportAmountBox.h"

namespace provisio {

// Builds the ShoppingListRows for the document and hands it to ReportView; the strip holds the
// amount field, an "or" label and the Show Everything Lacking box.
ShoppingListView::ShoppingListView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<ShoppingListRows>(doc), pParent)
{
    setObjectName(QStringLiteral("shoppingListView"));
    QWidget* pStrip = AddStrip();
    auto* pLayout = new QHBoxLayout(pStrip);
    pLayout->setContentsMargins(8, 3, 8, 3);
    pLayout->setSpacing(8);

    auto* pLabel = new QLabel(tr("Show Items I can buy with:"), pStrip);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amountBox = ReportAmountBox::MakeField(pStrip);
    pLabel->setBuddy(m_amountBox);
    auto* pOr = new QLabel(tr("or"), pStrip);
    m_showAllBox = new QCheckBox(tr("Show Everything Lacking"), pStrip);
    m_showAllBox->setObjectName(QStringLiteral("showAllBox"));
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_amountBox);
    pLayout->addWidget(pOr);
    pLayout->addWidget(m_showAllBox);
    pLayout->addStretch(1);

    // The controls start with the rows' budget, show-all state and whether the amount may be
    // edited.
    RefreshControls();
    m_amountBox->installEventFilter(this);
    // clicked, unlike toggled, comes only from the person, so setChecked in RefreshControls never
    // rebuilds the rows.
    connect(m_showAllBox, &QCheckBox::clicked, this, &ShoppingListView::OnShowAllClicked);
}

const ShoppingListRows& ShoppingListView::GetShoppingRows() const
{
    return static_cast<const ShoppingListRows&>(GetRows());
}

ShoppingListRows& ShoppingListView::ShoppingRows()
{
    return static_cast<ShoppingListRows&>(Rows());
}

void ShoppingListView::RefreshControls()
{
    // ReportView also calls this before a header click takes effect, so the controls match the
    // rows being reordered.
    m_amountBox->setText(ReportAmountBox::ShownText(GetShoppingRows().GetBudget()));
    m_showAllBox->setChecked(GetShoppingRows().GetShowAll());
    m_amountBox->setEnabled(GetShoppingRows().IsAmountEnabled());
}

void ShoppingListView::OnAmountFocusIn()
{
    // On entry the field swaps the shown form for the edit form of the budget, wholly selected.
    ShowSelected(m_amountBox, ReportAmountBox::EditText(GetShoppingRows().GetBudget()));
}

void ShoppingListView::OnAmountFocusOut()
{
    if (!GetDocument())
        return;  // the window is closing
    // The amount as typed in any form the box shows, handed on in the core's own.
    const std::string strText = ReportAmountBox::TakenText(m_amountBox);
    // A text that comes to the budget already stored skips the costly rebuild.
    if (Money::FromText(strText).StoredCents() == GetShoppingRows().GetBudget()) {
        // Nothing changed: only the currency sign comes back.
        ShoppingRows().EnterAmount(strText);
    } else {
        WaitCursor wait;
        ChangeRows([this, &strText] { ShoppingRows().EnterAmount(strText); });
    }
    // Whatever happened, the field ends with the budget the rows now hold, in the shown form.
    m_amountBox->setText(ReportAmountBox::ShownText(GetShoppingRows().GetBudget()));
}

void ShoppingListView::OnShowAllClicked(bool bChecked)
{
    // The field is disabled at once for the rebuild; afterwards the rows decide through
    // IsAmountEnabled.
    m_amountBox->setEnabled(!bChecked);
    WaitCursor wait;
    ChangeRows([this, bChecked] { ShoppingRows().SetShowAll(bChecked); });
    m_amountBox->setEnabled(GetShoppingRows().IsAmountEnabled());
}

bool ShoppingListView::RevertPendingEdit()
{
    // The field reverts to the edit form, as shown while it has the focus.
    return ReportAmountBox::RevertPendingText(m_amountBox, ReportAmountBox::EditText(GetShoppingRows().GetBudget()));
}

bool ShoppingListView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // HandleEvent gets the focus-in and focus-out handlers, and a true result means it consumed
    // the event.
    if (pWatched == m_amountBox && ReportAmountBox::HandleEvent(
                                       pEvent, [this] { OnAmountFocusIn(); }, [this] { OnAmountFocusOut(); }))
        return true;
    return ReportView::eventFilter(pWatched, pEvent);
}

}  // namespace provisio
