// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TripPurchaseDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "desktop/LocaleFormat.h"
#include "model/Clock.h"
#include "ui/BoxToolTips.h"
#include "ui/Prompts.h"

namespace provisio {

// The dialog starts from today's date part. accept() replaces it only when the box holds a
// readable date.
TripPurchaseDialog::TripPurchaseDialog(Prompts& prompts, QWidget* pParent)
    : QDialog(pParent)
    , m_prompts(prompts)
    , m_purchased(Clock::Now().DatePart())
{
    setObjectName(QStringLiteral("tripPurchaseDialog"));
    setWindowTitle(tr("Record Purchases"));
    m_tickedLabel = new QLabel(this);
    m_tickedLabel->setObjectName(QStringLiteral("tickedLabel"));
    // The box opens with today's date in the locale's date format.
    m_dateBox = new QLineEdit(LocaleFormat::DateText(m_purchased), this);
    m_dateBox->setObjectName(QStringLiteral("purchaseDate"));
    m_dateBox->setToolTip(BoxToolTips::WithDateExamples(tr("The day the ticked goods were bought, as %1 or %2")));
    auto* pForm = new QFormLayout;
    pForm->addRow(tr("Date of purchase:"), m_dateBox);

    auto* pCancel = new QPushButton(tr("Cancel"), this);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pCancel);
    pButtons->addStretch(1);
    pButtons->addWidget(m_ok);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_tickedLabel);
    pLayout->addLayout(pForm);
    pLayout->addSpacing(6);
    pLayout->addLayout(pButtons);
    // The dialog takes the layout's size and cannot be resized. It also refits when SetTicked
    // changes the label's length.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &TripPurchaseDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &TripPurchaseDialog::reject);
    // The date box has the focus with its text selected, so typing replaces today's date at once.
    m_dateBox->setFocus(Qt::TabFocusReason);
    m_dateBox->selectAll();
}

void TripPurchaseDialog::SetTicked(int count, const QString& strCost)
{
    // The first arg fills %1 with the count and the second fills %2 with the cost. For example, 3
    // and "$38.50" give "Record 3 ticked items costing $38.50, bought on this date:".
    m_tickedLabel->setText(tr("Record %1 ticked items costing %2, bought on this date:").arg(count).arg(strCost));
}

void TripPurchaseDialog::accept()
{
    // The same dates, and the same refusal, as the Purchase Detail dialog's boxes.
    const std::optional<Date> purchased = LocaleFormat::ReadDate(m_dateBox->text());
    // On an unreadable date the dialog stays open, the box gets the focus back with its text
    // selected, and m_purchased keeps its earlier value.
    if (!purchased) {
        m_prompts.ShowError(this, LocaleFormat::InvalidDateMessage());
        m_dateBox->setFocus(Qt::OtherFocusReason);
        m_dateBox->selectAll();
        return;
    }
    // Only the date part of the date that was read is kept, as the constructor does with the
    // current time.
    m_purchased = purchased->DatePart();
    QDialog::accept();
}

}  // namespace provisio
