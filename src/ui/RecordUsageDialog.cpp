// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecordUsageDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Prompts.h"
#include "ui/PurchaseDetailDialog.h"

namespace provisio {

// Purpose changes only the title, the prompt and the accessible name; the quantity is read and
// checked the same way in both cases.
RecordUsageDialog::RecordUsageDialog(Prompts& prompts, QWidget* pParent, Purpose purpose)
    : QDialog(pParent)
    , m_prompts(prompts)
    , m_quantityBox(new QLineEdit(this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("recordUsageDialog"));
    const bool bThrowAway = purpose == Purpose::ThrowAway;
    setWindowTitle(bThrowAway ? tr("Throw Away") : tr("Record Usage"));
    m_quantityBox->setObjectName(QStringLiteral("quantity"));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel->setObjectName(QStringLiteral("cancel"));

    auto* pText = new QLabel(bThrowAway ? tr("Enter the &quantity that has been thrown away.\n"
                                             "The earliest expiring items will be removed automatically.")
                                        : tr("Enter the &quantity that has been removed from storage.\n"
                                             "The earliest expiring items will be removed automatically."),
                             this);
    // The buddy lets the &q mnemonic in the label move the focus to the box.
    pText->setBuddy(m_quantityBox);
    m_quantityBox->setAccessibleName(bThrowAway ? tr("Quantity thrown away") : tr("Quantity used"));
    m_quantityBox->setAccessibleDescription(tr("A whole number of units"));
    m_quantityBox->setToolTip(tr("How many units were taken out of storage, a whole number"));
    // The width fits the largest unsigned 32-bit number, which is the top of the range
    // ReadQuantity accepts, plus 16 pixels for the frame.
    m_quantityBox->setFixedWidth(m_quantityBox->fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 16);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(m_cancel);
    pButtons->addWidget(m_ok);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pText);
    pLayout->addWidget(m_quantityBox, 0, Qt::AlignHCenter);
    pLayout->addSpacing(6);
    pLayout->addLayout(pButtons);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_quantityBox, m_ok);
    setTabOrder(m_ok, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &RecordUsageDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &RecordUsageDialog::reject);
}

// Members to box: the number is written as plain digits. Box to members: the value is read into a
// local first, so m_quantity keeps its earlier value when the box is refused; ReadQuantityBox has
// already shown the message and refocused the box by then.
bool RecordUsageDialog::UpdateData(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        m_quantityBox->setText(QString::number(m_quantity));
        return true;
    }
    std::uint32_t nQuantity = 0;
    if (!PurchaseDetailDialog::ReadQuantityBox(m_prompts, this, m_quantityBox, nQuantity))
        return false;
    m_quantity = nQuantity;
    return true;
}

void RecordUsageDialog::showEvent(QShowEvent* pEvent)
{
    // Only the first show fills the box, so a caller can set m_quantity before running the dialog,
    // and a hide followed by a show keeps what was typed. Selecting all makes typing replace the
    // number.
    if (!m_initialized) {
        m_initialized = true;
        UpdateData(false);
        m_quantityBox->setFocus(Qt::TabFocusReason);
        m_quantityBox->selectAll();
    }
    QDialog::showEvent(pEvent);
}

void RecordUsageDialog::accept()
{
    // The order matters: RefuseZero tests m_quantity, which UpdateData(true) has just stored.
    // Either refusal returns without closing, so the user can try again. For example, "0" reads as
    // a valid number but RefuseZero refuses it.
    if (!UpdateData(true) || PurchaseDetailDialog::RefuseZero(m_prompts, this, m_quantityBox, m_quantity))
        return;
    QDialog::accept();
}

}  // namespace provisio
