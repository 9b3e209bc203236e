// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports/ReportAmountBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "desktop/CurrencyDisplay.h"
#include "ui/MenuFocus.h"

namespace provisio {

QLineEdit* ReportAmountBox::MakeField(QWidget* pStrip)
{
    auto* pField = new QLineEdit(pStrip);
    pField->setObjectName(QStringLiteral("amountField"));
    // The Shopping List's wording, so both reports share its translation.
    pField->setAccessibleDescription(QCoreApplication::translate("provisio::ShoppingListView", "An amount in dollars"));
    // Wide enough for the widest amount the box expects, plus 12 units of room for the frame and
    // the text margins.
    pField->setFixedWidth(pField->fontMetrics().horizontalAdvance(QStringLiteral("$0000000.00")) + 12);
    return pField;
}

QString ReportAmountBox::ShownText(std::uint64_t cents)
{
    // The Dollar style carries the currency sign for showing; EditText's Plain style is the bare
    // number that is typed over.
    return CurrencyDisplay::Format(Money::FromCents(cents), Money::Style::Dollar);
}

QString ReportAmountBox::EditText(std::uint64_t cents)
{
    return CurrencyDisplay::Format(Money::FromCents(cents), Money::Style::Plain);
}

std::string ReportAmountBox::TakenText(const QLineEdit* pBox)
{
    // Whatever form the text is in, it is read back as Money and written in Plain style, the form
    // the core reads.
    return CurrencyDisplay::Read(pBox->text()).Format(Money::Style::Plain);
}

bool ReportAmountBox::HandleEvent(QEvent* pEvent, const std::function<void()>& onFocusIn,
                                  const std::function<void()>& onFocusOut)
{
    // Focus moves that IsMenuFocusChange reports call neither callback, so the amount is neither
    // taken nor re-shown for them.
    if (IsMenuFocusChange(pEvent))
        return false;
    switch (pEvent->type()) {
    case QEvent::FocusIn: onFocusIn(); return false;
    case QEvent::FocusOut: onFocusOut(); return false;
    case QEvent::KeyPress: {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) {
            // Enter takes the amount at once; the box keeps the focus.
            onFocusOut();
            onFocusIn();
            return true;
        }
        // Typed input is an amount: digits and a decimal point, the locale's or '.'.
        const QString strText = pKey->text();
        // Swallows a printable character that is neither a digit, '.' nor the locale's decimal
        // point: 'a' or '-' is dropped, '5' is let through, and ',' only where the locale uses it.
        // Keys with no text, such as the arrows, always pass.
        return !strText.isEmpty() && strText.at(0).isPrint() && !strText.at(0).isDigit() &&
               strText != QStringLiteral(".") && strText != QLocale().decimalPoint();
    }
    default: return false;
    }
}

bool ReportAmountBox::RevertPendingText(QLineEdit* pBox, const QString& strInUse)
{
    // Without the focus, or with nothing pending, the box is left as it is and false is returned.
    if (!pBox->hasFocus() || pBox->text() == strInUse)
        return false;
    pBox->setText(strInUse);
    // Selecting the restored text lets the next keystroke replace it whole.
    pBox->selectAll();
    return true;
}

}  // namespace provisio
