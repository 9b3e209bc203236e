// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Purchase Detail": the date of a purchase, the expiration date of the goods and
// the quantity bought, for a new purchase or a change to one. The caller sets the
// members, runs the dialog and, after OK, reads them back and converts the date
// texts itself. Leaving the purchase-date box proposes the expiration date from the
// foodstuff's shelf life.

#include <QDialog>
#include <cstdint>
#include <string>

#include "model/Date.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace provisio {

class Prompts;

class PurchaseDetailDialog : public QDialog {
    Q_OBJECT
public:
    // The platform's standard refusal of a quantity that is not an unsigned whole number.
    static const QString kInvalidNumber;

    // The invalid-number message is shown through prompts.
    explicit PurchaseDetailDialog(Prompts& prompts, QWidget* pParent = nullptr);

    // Boxes -> members when bSaveAndValidate (false, after the message, when the
    // quantity is refused); members -> boxes otherwise.
    bool UpdateData(bool bSaveAndValidate);

    // An unsigned 32-bit whole number, blanks around it allowed.
    static bool ReadQuantity(const QString& strText, std::uint32_t& nQuantity);
    // On OK: a purchase or a usage of nothing is a slip of the keys (Tab past the
    // quantity, Enter), refused as a fraction is. True when refused, after the
    // message, with the focus back in pBox.
    static bool RefuseZero(Prompts& prompts, QWidget* pDialog, QLineEdit* pBox, std::uint32_t nQuantity);
    // What a quantity box says to a number larger than a plan can hold, naming the largest.
    static QString TooLargeQuantityMessage();
    // The quantity in pBox; when it is refused, shows the invalid-number message (or,
    // for a number too large, TooLargeQuantityMessage) over pDialog, puts the focus
    // back in the box with its text selected and returns false.
    static bool ReadQuantityBox(Prompts& prompts, QWidget* pDialog, QLineEdit* pBox, std::uint32_t& nQuantity);
    // The date in pBox, as LocaleFormat::ReadDate reads it; when it is refused,
    // shows the invalid-date message over pDialog, puts the focus back in the box
    // with its text (kept as typed) selected and returns false.
    static bool ReadDateBox(Prompts& prompts, QWidget* pDialog, QLineEdit* pBox, Date& date);
    // The proposed expiration for goods bought on dtFrom that keep nMonths months:
    // nMonths x 365 / 12 days later. A date beyond the calendar's reach gives the
    // null date (the goods are taken as not expiring).
    static Date ProposeExpiration(const Date& dtFrom, std::int32_t nMonths);

    QLineEdit* GetPurchaseDateBox() const { return m_purchaseDateBox; }
    QLineEdit* GetExpirationBox() const { return m_expiration; }
    QLineEdit* GetQuantityBox() const { return m_quantityBox; }
    QLineEdit* GetPriceBox() const { return m_priceBox; }
    QCheckBox* GetMakeUnitCostBox() const { return m_makeUnitCostBox; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

    // Whether the expiration box is editable and proposed from the purchase date.
    bool m_hasExpiration = false;
    // The foodstuff's shelf life in months.
    std::int32_t m_months = 0;
    std::uint32_t m_quantity = 0;
    // The dates as the boxes show them, in the user's locale. OK refuses a purchase
    // date that is not one, and an expiration date that is neither one nor empty.
    std::string m_purchaseDate;
    std::string m_expirationDate;
    // What a unit cost, in cents (the box reads money as the unit cost box does),
    // and whether it becomes the foodstuff's unit cost.
    std::uint32_t m_priceCents = 0;
    bool m_makeUnitCost = false;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnPurchaseDateLeft();

    Prompts& m_prompts;
    QLineEdit* m_purchaseDateBox;
    QLineEdit* m_expiration;
    QLineEdit* m_quantityBox;
    QLineEdit* m_priceBox;
    QCheckBox* m_makeUnitCostBox;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_initialized = false;
};

}  // namespace provisio
