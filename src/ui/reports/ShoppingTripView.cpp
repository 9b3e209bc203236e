// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ShoppingTripView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "document/PlanDocument.h"
#include "model/Money.h"
#include "reports/ShoppingTripRows.h"
#include "ui/Prompts.h"
#include "ui/TripPurchaseDialog.h"
#include "ui/reports/ReportAmountBox.h"
#include "ui/reports/ReportListModel.h"

namespace provisio {

// Builds the strip above the list (label, amount field, "Plan's Budget", a stretch, then "Record
// Purchases…" at the far right) and the summary strip below it. It then wires the list's tick and
// cell-edit signals and fills the field and the summary from the current rows. Only after that do
// the amount field's focus events and the two buttons start reaching this view.
ShoppingTripView::ShoppingTripView(PlanDocument& doc, Prompts& prompts, QWidget* pParent)
    : ReportView(doc, prompts, std::make_unique<ShoppingTripRows>(doc), pParent)
{
    setObjectName(QStringLiteral("shoppingTripView"));
    QWidget* pStrip = AddStrip();
    auto* pLayout = new QHBoxLayout(pStrip);
    pLayout->setContentsMargins(8, 3, 8, 3);
    pLayout->setSpacing(8);
    auto* pLabel = new QLabel(tr("Budget for this trip:"), pStrip);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amountBox = ReportAmountBox::MakeField(pStrip);
    pLabel->setBuddy(m_amountBox);
    m_planBudgetButton = new QPushButton(tr("Plan's Budget"), pStrip);
    m_planBudgetButton->setObjectName(QStringLiteral("planBudgetButton"));
    // Neither button acts as an auto-default. Enter pressed in the list is handled by eventFilter,
    // which calls OnRecordPurchases.
    m_planBudgetButton->setAutoDefault(false);
    m_recordButton = new QPushButton(tr("Record Purchases…"), pStrip);
    m_recordButton->setObjectName(QStringLiteral("recordPurchasesButton"));
    m_recordButton->setAutoDefault(false);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_amountBox);
    pLayout->addWidget(m_planBudgetButton);
    pLayout->addStretch(1);
    pLayout->addWidget(m_recordButton);

    QWidget* pBelow = AddStripBelow();
    auto* pBelowLayout = new QHBoxLayout(pBelow);
    pBelowLayout->setContentsMargins(8, 3, 8, 3);
    m_summaryLabel = new QLabel(pBelow);
    m_summaryLabel->setObjectName(QStringLiteral("tripSummary"));
    pBelowLayout->addWidget(m_summaryLabel, 1);

    // The ticks and quantities are the person's: a cell is edited with F2 or a click
    // on the selected cell, since a double-click shows the foodstuff.
    GetList()->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The list's key presses pass through eventFilter, where Return or Enter records the ticked
    // purchases.
    GetList()->installEventFilter(this);
    // A tick is stored in the rows without ChangeRows, so the list is not rebuilt. Only the tick
    // cell of that row is announced as changed, and only for CheckStateRole.
    connect(GetModel(), &ReportListModel::TickToggled, this, [this](int row, bool bTicked) {
        TripRows().SetTicked(static_cast<std::size_t>(row), bTicked);
        const QModelIndex index = GetModel()->index(row, GetTripRows().GetTickColumn());
        emit GetModel()->dataChanged(index, index, {Qt::CheckStateRole});
    });
    // After the editor has closed: the rows are rebuilt, which the editor must not see.
    connect(GetModel(), &ReportListModel::CellEdited, this, &ShoppingTripView::OnQuantityEdited, Qt::QueuedConnection);

    // RefreshControls puts the budget in the field. OnRowsChanged then fills the summary label
    // from the same rows.
    RefreshControls();
    OnRowsChanged();
    // From here on, the field's focus-in and focus-out reach OnAmountFocusIn and OnAmountFocusOut
    // through eventFilter and ReportAmountBox::HandleEvent.
    m_amountBox->installEventFilter(this);
    connect(m_planBudgetButton, &QPushButton::clicked, this, &ShoppingTripView::OnPlanBudget);
    connect(m_recordButton, &QPushButton::clicked, this, [this] { OnRecordPurchases(); });
}

// The cast holds because the constructor gives ReportView a ShoppingTripRows; TripRows below
// relies on the same fact.
const ShoppingTripRows& ShoppingTripView::GetTripRows() const
{
    return static_cast<const ShoppingTripRows&>(GetRows());
}

ShoppingTripRows& ShoppingTripView::TripRows()
{
    return static_cast<ShoppingTripRows&>(Rows());
}

void ShoppingTripView::RefreshControls()
{
    // While the field has the focus, the person's typing is left alone. OnAmountFocusOut sets the
    // text again once the focus leaves.
    if (!m_amountBox->hasFocus())
        m_amountBox->setText(ReportAmountBox::ShownText(GetTripRows().GetBudget()));
}

void ShoppingTripView::OnRowsChanged()
{
    // The plan's budget moves with the plan while no other amount was typed.
    RefreshControls();
    m_summaryLabel->setText(SummaryText());
}

// Chooses the "over" wording when GetOver is above zero and the "left" wording otherwise. The
// count fills %1, and the single three-argument arg fills %2 to %4 with spent, budget and the over
// or left amount.
QString ShoppingTripView::SummaryText() const
{
    const ShoppingTripRows& rows = GetTripRows();
    const auto count = static_cast<int>(rows.GetRowCount());
    if (rows.GetOver() > 0)
        return tr("%1 items for %2 of %3; %4 over.")
            .arg(count)
            .arg(ReportAmountBox::ShownText(rows.GetSpent()), ReportAmountBox::ShownText(rows.GetBudget()),
                 ReportAmountBox::ShownText(rows.GetOver()));
    return tr("%1 items for %2 of %3; %4 left.")
        .arg(count)
        .arg(ReportAmountBox::ShownText(rows.GetSpent()), ReportAmountBox::ShownText(rows.GetBudget()),
             ReportAmountBox::ShownText(rows.GetLeft()));
}

QString ShoppingTripView::GetPrintHeading() const
{
    return SummaryText();
}

void ShoppingTripView::OnAmountFocusIn()
{
    // While focused, the field shows the budget in its edit form, without the currency sign.
    ShowSelected(m_amountBox, ReportAmountBox::EditText(GetTripRows().GetBudget()));
}

void ShoppingTripView::OnAmountFocusOut()
{
    // Focus can leave the field while the window is closing. At that point no document remains and
    // the rows must not be changed.
    if (!GetDocument())
        return;  // the window is closing
    const std::string strText = ReportAmountBox::TakenText(m_amountBox);
    // The typed text is entered only when its stored cents differ from the budget. Leaving the
    // field unchanged therefore neither rebuilds the rows nor enters an amount.
    if (Money::FromText(strText).StoredCents() != GetTripRows().GetBudget()) {
        WaitCursor wait;
        ChangeRows([this, &strText] { TripRows().EnterAmount(strText); });
    }
    // Whatever was typed, including text that was not taken, is replaced by the budget now in use,
    // in its shown form.
    m_amountBox->setText(ReportAmountBox::ShownText(GetTripRows().GetBudget()));
}

void ShoppingTripView::OnPlanBudget()
{
    WaitCursor wait;
    ChangeRows([this] { TripRows().UsePlanBudget(); });
    m_amountBox->setText(ReportAmountBox::ShownText(GetTripRows().GetBudget()));
}

void ShoppingTripView::OnQuantityEdited(int row, int id, const QString& strText)
{
    // The queued connection runs this after the editor has closed. By then the rows may have been
    // rebuilt, so both the row number and its id must still match.
    if (!GetDocument() || row < 0 || GetTripRows().GetRowId(static_cast<std::size_t>(row)) != id)
        return;  // the rows changed under the edit
    const auto at = static_cast<std::size_t>(row);
    // Read before ChangeRows so the error message gives the bound for the row that was edited. For
    // example, 6 lacking gives "Enter a whole number from 1 to 6."
    const std::uint64_t nLacking = GetTripRows().GetLacking(at);
    bool bTaken = false;
    // bTaken is captured by reference to learn, after the rebuild, whether SetEditedQuantity
    // accepted the text.
    ChangeRows([this, at, &strText, &bTaken] { bTaken = TripRows().SetEditedQuantity(at, strText.toStdString()); });
    if (!bTaken)
        GetPrompts().ShowError(this, tr("Enter a whole number from 1 to %1.").arg(nLacking));
}

// Nothing is asked or recorded without a document or without at least one ticked row. A cancelled
// dialog records nothing. Otherwise the purchases dated by the dialog are recorded as one step,
// and then the marks are cleared.
bool ShoppingTripView::OnRecordPurchases()
{
    PlanDocument* pDoc = GetDocument();
    if (!pDoc)
        return false;
    const ShoppingTripRows& rows = GetTripRows();
    if (rows.GetTickedCount() == 0) {
        GetPrompts().ShowError(this, tr("Tick the rows you bought in the Bought column first."));
        return false;
    }
    TripPurchaseDialog dialog(GetPrompts(), this);
    dialog.SetTicked(static_cast<int>(rows.GetTickedCount()), ReportAmountBox::ShownText(rows.GetTickedCost()));
    if (GetPrompts().RunModal(dialog) != QDialog::Accepted)
        return false;
    const auto purchases = rows.GetPurchases(dialog.GetPurchaseDate());
    // This view rebuilds once below rather than once for every foodstuff's hint.
    pDoc->GetEditor().RecordPurchases(this, purchases, kStepName);
    WaitCursor wait;
    // With the purchases recorded, the ticks are cleared and the rows rebuilt once.
    ChangeRows([this] { TripRows().ClearMarks(); });
    return true;
}

bool ShoppingTripView::RevertPendingEdit()
{
    // The edit form of the budget the list uses is what the field goes back to.
    return ReportAmountBox::RevertPendingText(m_amountBox, ReportAmountBox::EditText(GetTripRows().GetBudget()));
}

bool ShoppingTripView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // When HandleEvent consumes an event of the amount field, this returns true and the field does
    // not see it.
    if (pWatched == m_amountBox && ReportAmountBox::HandleEvent(
                                       pEvent, [this] { OnAmountFocusIn(); }, [this] { OnAmountFocusOut(); }))
        return true;
    if (pWatched == GetList() && pEvent->type() == QEvent::KeyPress) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        // While a Qty cell is edited its editor has the keys, so Enter here is the list's.
        if (pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) {
            // Returning true keeps the list from also acting on the Enter key.
            OnRecordPurchases();
            return true;
        }
    }
    return ReportView::eventFilter(pWatched, pEvent);
}

}  // namespace provisio
