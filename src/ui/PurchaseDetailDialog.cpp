// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PurchaseDetailDialog.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>

#include "desktop/AppTranslations.h"
#include "desktop/CurrencyDisplay.h"
#include "desktop/LocaleFormat.h"
#include "model/InputMessages.h"
#include "model/ShelfLife.h"
#include "storage/TextNumber.h"
#include "ui/BoxToolTips.h"
#include "ui/Prompts.h"

namespace provisio {

// The core's invalid-number message, untranslated. The dialog's own errors show it through
// AppTranslations::CoreText.
const QString PurchaseDetailDialog::kInvalidNumber = QString::fromUtf8(kInvalidNumberMessage);

// The boxes are filled from the fields only at the first show, so the caller sets the fields,
// m_hasExpiration and m_months before showing the dialog.
PurchaseDetailDialog::PurchaseDetailDialog(Prompts& prompts, QWidget* pParent)
    : QDialog(pParent)
    , m_prompts(prompts)
    , m_purchaseDateBox(new QLineEdit(this))
    , m_expiration(new QLineEdit(this))
    , m_quantityBox(new QLineEdit(this))
    , m_priceBox(new QLineEdit(this))
    , m_makeUnitCostBox(new QCheckBox(tr("Make this the unit cost"), this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("purchaseDetailDialog"));
    setWindowTitle(tr("Purchase Detail"));
    m_purchaseDateBox->setObjectName(QStringLiteral("purchaseDate"));
    m_expiration->setObjectName(QStringLiteral("expirationDate"));
    m_quantityBox->setObjectName(QStringLiteral("quantity"));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_purchaseDateBox->setToolTip(BoxToolTips::WithDateExamples(tr("The day the goods were bought, as %1 or %2")));
    m_expiration->setToolTip(
        BoxToolTips::WithDateExamples(tr("The day the goods expire, as %1 or %2; empty when they do not expire")));
    m_quantityBox->setToolTip(tr("How many units were bought, a whole number"));
    m_priceBox->setToolTip(tr("What one unit cost on this purchase, in money; empty when not known"));
    m_makeUnitCostBox->setToolTip(tr("Also make this price the foodstuff's unit cost"));

    auto* pIntro = new QLabel(tr("Enter or change the details of the purchase:"), this);
    auto* pForm = new QFormLayout;
    pForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The widest date of the locale's form, and room for one more digit.
    const int nDateWidth = m_purchaseDateBox->fontMetrics().horizontalAdvance(
                               LocaleFormat::DateText(Date::FromYmd(2028, 12, 28)) + QLatin1Char('0')) +
                           16;
    // Both date boxes share one width: the locale's text of a late, two-digit day and month, one
    // extra digit, and 16 pixels for frame and margins.
    m_purchaseDateBox->setFixedWidth(nDateWidth);
    m_expiration->setFixedWidth(nDateWidth);
    // Narrower than the dates, but never too narrow for the largest quantity.
    m_quantityBox->setFixedWidth(std::max(
        nDateWidth * 2 / 3, m_quantityBox->fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 16));
    pForm->addRow(tr("&Date of purchase:"), m_purchaseDateBox);
    pForm->addRow(tr("&Expiration date of goods:"), m_expiration);
    pForm->addRow(tr("&Quantity purchased:"), m_quantityBox);
    m_priceBox->setObjectName(QStringLiteral("pricePaid"));
    m_makeUnitCostBox->setObjectName(QStringLiteral("makeUnitCost"));
    // Two-thirds of the date width, with no check against the amount's length.
    m_priceBox->setFixedWidth(nDateWidth * 2 / 3);
    pForm->addRow(tr("&Price paid per unit:"), m_priceBox);
    // An empty label keeps the check box in the field column, under the price.
    pForm->addRow(QString(), m_makeUnitCostBox);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(m_cancel);
    pButtons->addWidget(m_ok);
    m_ok->setDefault(true);
    // Enter accepts through accept(), so it runs the same checks as a click.
    m_ok->setAutoDefault(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pIntro);
    pLayout->addLayout(pForm);
    pLayout->addSpacing(6);
    pLayout->addLayout(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    // The quantity first: it is what a person always changes.
    setTabOrder(m_quantityBox, m_purchaseDateBox);
    // The chain runs quantity, purchase date, expiration, price, check box, OK, Cancel.
    setTabOrder(m_purchaseDateBox, m_expiration);
    setTabOrder(m_expiration, m_priceBox);
    setTabOrder(m_priceBox, m_makeUnitCostBox);
    setTabOrder(m_makeUnitCostBox, m_ok);
    setTabOrder(m_ok, m_cancel);

    // Cancel rejects without reading the boxes, so the fields keep their opening values.
    connect(m_ok, &QPushButton::clicked, this, &PurchaseDetailDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &PurchaseDetailDialog::reject);
    // Leaving the purchase date box proposes an expiration (see eventFilter).
    m_purchaseDateBox->installEventFilter(this);
}

// ReadWholeCount decides which digits and range are accepted. On refusal nQuantity is left
// unchanged.
bool PurchaseDetailDialog::ReadQuantity(const QString& strText, std::uint32_t& nQuantity)
{
    // Blanks around the number are the box's, Unicode ones included; the number is the core's.
    const std::optional<std::uint32_t> n = ReadWholeCount(strText.trimmed().toStdString());
    if (!n)
        return false;
    nQuantity = *n;
    return true;
}

QString PurchaseDetailDialog::TooLargeQuantityMessage()
{
    // The limit shown is 4294967295, the largest std::uint32_t.
    return tr("A quantity can be at most %1.").arg(std::numeric_limits<std::uint32_t>::max());
}

bool PurchaseDetailDialog::ReadQuantityBox(Prompts& prompts, QWidget* pDialog, QLineEdit* pBox,
                                           std::uint32_t& nQuantity)
{
    if (ReadQuantity(pBox->text(), nQuantity))
        return true;
    const std::string strDigits = pBox->text().trimmed().toStdString();
    // The limit message appears only for plain ASCII digits beyond the range: "4294967296" gets
    // it, while "12a" or an empty box get the invalid-number message.
    const bool bTooLarge = !strDigits.empty() && IsCountBeyondRange(strDigits) &&
                           strDigits.find_first_not_of("0123456789") == std::string::npos;
    prompts.ShowError(pDialog,
                      bTooLarge ? TooLargeQuantityMessage() : AppTranslations::CoreText(kInvalidNumberMessage));
    // Focus returns to the box with its text selected, so typing replaces the bad value.
    pBox->setFocus(Qt::OtherFocusReason);
    pBox->selectAll();
    return false;
}

bool PurchaseDetailDialog::ReadDateBox(Prompts& prompts, QWidget* pDialog, QLineEdit* pBox, Date& date)
{
    // Which texts count as dates is LocaleFormat's to decide; a failure takes the same path as
    // ReadQuantityBox.
    if (const std::optional<Date> read = LocaleFormat::ReadDate(pBox->text())) {
        date = *read;
        return true;
    }
    prompts.ShowError(pDialog, LocaleFormat::InvalidDateMessage());
    pBox->setFocus(Qt::OtherFocusReason);
    pBox->selectAll();
    return false;
}

Date PurchaseDetailDialog::ProposeExpiration(const Date& dtFrom, std::int32_t nMonths)
{
    return ExpirationAfter(dtFrom, nMonths);
}

// false copies the fields into the boxes and always succeeds. true checks the quantity, the
// purchase date and then the expiration, stopping at the first failure after its error box. The
// fields are written only after every check passes.
bool PurchaseDetailDialog::UpdateData(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        m_purchaseDateBox->setText(QString::fromStdString(m_purchaseDate));
        m_expiration->setText(QString::fromStdString(m_expirationDate));
        m_quantityBox->setText(QString::number(m_quantity));
        m_priceBox->setText(CurrencyDisplay::Format(Money::FromCents(m_priceCents), Money::Style::Plain));
        m_makeUnitCostBox->setChecked(m_makeUnitCost);
        return true;
    }
    std::uint32_t nQuantity = 0;
    if (!ReadQuantityBox(m_prompts, this, m_quantityBox, nQuantity))
        return false;
    Date date;
    if (!ReadDateBox(m_prompts, this, m_purchaseDateBox, date))
        return false;
    // An empty expiration box keeps the expiration the dialog was opened with.
    if (m_hasExpiration && !m_expiration->text().trimmed().isEmpty() &&
        !ReadDateBox(m_prompts, this, m_expiration, date))
        return false;
    m_quantity = nQuantity;
    // The date boxes' text is stored as typed, not rewritten in the locale's form.
    m_purchaseDate = m_purchaseDateBox->text().toStdString();
    m_expirationDate = m_expiration->text().toStdString();
    // The price is stored without a check; what a text that is no amount yields is
    // CurrencyDisplay::Read's to decide.
    m_priceCents = CurrencyDisplay::Read(m_priceBox->text()).StoredCents();
    m_makeUnitCost = m_makeUnitCostBox->isChecked();
    return true;
}

void PurchaseDetailDialog::showEvent(QShowEvent* pEvent)
{
    // Only the first show fills the boxes, so a dialog shown again keeps what was typed. Goods
    // that do not expire get a disabled expiration box.
    if (!m_initialized) {
        m_initialized = true;
        UpdateData(false);
        m_expiration->setEnabled(m_hasExpiration);
        m_quantityBox->setFocus(Qt::TabFocusReason);
        m_quantityBox->selectAll();
    }
    QDialog::showEvent(pEvent);
}

bool PurchaseDetailDialog::RefuseZero(Prompts& prompts, QWidget* pDialog, QLineEdit* pBox, std::uint32_t nQuantity)
{
    // Returns true when zero was refused, after the invalid-number error; any other quantity
    // passes with false.
    if (nQuantity != 0)
        return false;
    prompts.ShowError(pDialog, AppTranslations::CoreText(kInvalidNumberMessage));
    pBox->setFocus(Qt::OtherFocusReason);
    pBox->selectAll();
    return true;
}

void PurchaseDetailDialog::accept()
{
    // The zero check runs on the stored quantity, so a refused zero is already in m_quantity when
    // the dialog stays open.
    if (!UpdateData(true) || RefuseZero(m_prompts, this, m_quantityBox, m_quantity))
        return;
    QDialog::accept();
}

bool PurchaseDetailDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_purchaseDateBox && pEvent->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(pEvent)->reason();
        // A context menu or another application taking over does not leave the box.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible())
            OnPurchaseDateLeft();
    }
    // The event always goes on to the base filter; this filter never swallows it.
    return QDialog::eventFilter(pWatched, pEvent);
}

void PurchaseDetailDialog::OnPurchaseDateLeft()
{
    // Goods without an expiration get no proposal.
    if (!m_hasExpiration)
        return;
    // Checks and stores every box first, so a bad quantity shows its error here too, and no
    // proposal is made.
    if (!UpdateData(true))
        return;
    Date dtPurchased;
    if (!ReadDateBox(m_prompts, this, m_purchaseDateBox, dtPurchased))
        return;
    // The purchase date is written back in the locale's own form, and the expiration is set
    // m_months after it. UpdateData(false) then puts both into the boxes.
    m_purchaseDate = LocaleFormat::DateText(dtPurchased).toStdString();
    m_expirationDate = LocaleFormat::DateText(ProposeExpiration(dtPurchased, m_months)).toStdString();
    UpdateData(false);
}

}  // namespace provisio
