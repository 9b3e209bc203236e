// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PurchaseDetailDialog.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "model/Clock.h"
#include "model/InputMessages.h"
#include "model/ShelfLife.h"
#include "ui/Prompts.h"

const QString PurchaseDetailDialog::kInvalidNumber = QString::fromUtf8(kInvalidNumberMessage);

PurchaseDetailDialog::PurchaseDetailDialog(Prompts& prompts, QWidget* pParent)
    : QDialog(pParent)
    , m_prompts(prompts)
    , m_pPurchaseDate(new QLineEdit(this))
    , m_pExpiration(new QLineEdit(this))
    , m_pQuantity(new QLineEdit(this))
    , m_pOk(new QPushButton(QStringLiteral("OK"), this))
    , m_pCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("purchaseDetailDialog"));
    setWindowTitle(QStringLiteral("Purchase Detail"));
    m_pPurchaseDate->setObjectName(QStringLiteral("purchaseDate"));
    m_pExpiration->setObjectName(QStringLiteral("expirationDate"));
    m_pQuantity->setObjectName(QStringLiteral("quantity"));
    m_pOk->setObjectName(QStringLiteral("ok"));
    m_pCancel->setObjectName(QStringLiteral("cancel"));

    auto* pIntro = new QLabel(QStringLiteral("Enter or change the details of the purchase:"), this);
    auto* pForm = new QFormLayout;
    pForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    const int nDateWidth = m_pPurchaseDate->fontMetrics().horizontalAdvance(QStringLiteral("12/31/20000")) + 16;
    m_pPurchaseDate->setFixedWidth(nDateWidth);
    m_pExpiration->setFixedWidth(nDateWidth);
    m_pQuantity->setFixedWidth(nDateWidth * 2 / 3);
    pForm->addRow(QStringLiteral("Date of purchase:"), m_pPurchaseDate);
    pForm->addRow(QStringLiteral("Expiration date of goods:"), m_pExpiration);
    pForm->addRow(QStringLiteral("Quantity purchased:"), m_pQuantity);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(m_pCancel);
    pButtons->addWidget(m_pOk);
    m_pOk->setDefault(true);
    m_pOk->setAutoDefault(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pIntro);
    pLayout->addLayout(pForm);
    pLayout->addSpacing(6);
    pLayout->addLayout(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_pQuantity, m_pPurchaseDate);
    setTabOrder(m_pPurchaseDate, m_pExpiration);
    setTabOrder(m_pExpiration, m_pOk);
    setTabOrder(m_pOk, m_pCancel);

    connect(m_pOk, &QPushButton::clicked, this, &PurchaseDetailDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &PurchaseDetailDialog::reject);
    m_pPurchaseDate->installEventFilter(this);
}

bool PurchaseDetailDialog::ReadQuantity(const QString& strText, std::uint32_t& nQuantity)
{
    const QString strTrimmed = strText.trimmed();
    if (strTrimmed.isEmpty() || strTrimmed.size() > 10)
        return false;
    std::uint64_t n = 0;
    for (QChar c : strTrimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + static_cast<std::uint64_t>(c.unicode() - '0');
    }
    if (n > std::numeric_limits<std::uint32_t>::max())
        return false;
    nQuantity = static_cast<std::uint32_t>(n);
    return true;
}

bool PurchaseDetailDialog::ReadQuantityBox(Prompts& prompts, QWidget* pDialog, QLineEdit* pBox,
                                         std::uint32_t& nQuantity)
{
    if (ReadQuantity(pBox->text(), nQuantity))
        return true;
    prompts.ShowError(pDialog, kInvalidNumber);
    pBox->setFocus(Qt::OtherFocusReason);
    pBox->selectAll();
    return false;
}

Date PurchaseDetailDialog::ProposeExpiration(const Date& dtFrom, std::int32_t nMonths)
{
    return ExpirationAfter(dtFrom, nMonths);
}

bool PurchaseDetailDialog::UpdateData(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        m_pPurchaseDate->setText(QString::fromStdString(m_strPurchaseDate));
        m_pExpiration->setText(QString::fromStdString(m_strExpirationDate));
        m_pQuantity->setText(QString::number(m_nQuantity));
        return true;
    }
    std::uint32_t nQuantity = 0;
    if (!ReadQuantityBox(m_prompts, this, m_pQuantity, nQuantity))
        return false;
    m_nQuantity = nQuantity;
    m_strPurchaseDate = m_pPurchaseDate->text().toStdString();
    m_strExpirationDate = m_pExpiration->text().toStdString();
    return true;
}

void PurchaseDetailDialog::showEvent(QShowEvent* pEvent)
{
    if (!m_bInitialized) {
        m_bInitialized = true;
        UpdateData(false);
        m_pExpiration->setEnabled(m_bHasExpiration);
        m_pQuantity->setFocus(Qt::TabFocusReason);
        m_pQuantity->selectAll();
    }
    QDialog::showEvent(pEvent);
}

void PurchaseDetailDialog::accept()
{
    if (!UpdateData(true))
        return;
    QDialog::accept();
}

bool PurchaseDetailDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pPurchaseDate && pEvent->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(pEvent)->reason();
        // A context menu or another application taking over does not leave the box.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible())
            OnPurchaseDateLeft();
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void PurchaseDetailDialog::OnPurchaseDateLeft()
{
    if (!m_bHasExpiration)
        return;
    if (!UpdateData(true))
        return;
    Date dtPurchased;
    if (!Date::Parse(m_strPurchaseDate, dtPurchased))
        dtPurchased = Clock::Now().DatePart();
    m_strPurchaseDate = dtPurchased.Format();
    m_strExpirationDate = ProposeExpiration(dtPurchased, m_nMonths).Format();
    UpdateData(false);
}
