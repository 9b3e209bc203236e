// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecordUsageDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Prompts.h"
#include "ui/PurchaseDetailDialog.h"

RecordUsageDialog::RecordUsageDialog(Prompts& prompts, QWidget* pParent)
    : QDialog(pParent)
    , m_prompts(prompts)
    , m_pQuantity(new QLineEdit(this))
    , m_pOk(new QPushButton(QStringLiteral("OK"), this))
    , m_pCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("recordUsageDialog"));
    setWindowTitle(QStringLiteral("Record Usage"));
    m_pQuantity->setObjectName(QStringLiteral("quantity"));
    m_pOk->setObjectName(QStringLiteral("ok"));
    m_pCancel->setObjectName(QStringLiteral("cancel"));

    auto* pText = new QLabel(QStringLiteral("Enter the quantity that has been removed from storage.\n"
                                            "The earliest expiring items will be removed automatically."),
                             this);
    m_pQuantity->setFixedWidth(m_pQuantity->fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 16);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(m_pCancel);
    pButtons->addWidget(m_pOk);
    m_pOk->setDefault(true);
    m_pOk->setAutoDefault(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pText);
    pLayout->addWidget(m_pQuantity, 0, Qt::AlignHCenter);
    pLayout->addSpacing(6);
    pLayout->addLayout(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_pQuantity, m_pOk);
    setTabOrder(m_pOk, m_pCancel);
    connect(m_pOk, &QPushButton::clicked, this, &RecordUsageDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &RecordUsageDialog::reject);
}

bool RecordUsageDialog::UpdateData(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        m_pQuantity->setText(QString::number(m_nQuantity));
        return true;
    }
    std::uint32_t nQuantity = 0;
    if (!PurchaseDetailDialog::ReadQuantityBox(m_prompts, this, m_pQuantity, nQuantity))
        return false;
    m_nQuantity = nQuantity;
    return true;
}

void RecordUsageDialog::showEvent(QShowEvent* pEvent)
{
    if (!m_bInitialized) {
        m_bInitialized = true;
        UpdateData(false);
        m_pQuantity->setFocus(Qt::TabFocusReason);
        m_pQuantity->selectAll();
    }
    QDialog::showEvent(pEvent);
}

void RecordUsageDialog::accept()
{
    if (!UpdateData(true))
        return;
    QDialog::accept();
}
