// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts as the windows and printouts show and read them: in the household's
// currency with the locale's decimal separator ("12,50 €", "$12.50"). Which symbol
// and where it goes is a per-user setting whose first value comes from the locale.
// Plans keep cents and know no currency; exports and provisio-cli keep the dollar
// form of Money, which no setting changes.

#include <QLocale>
#include <QString>
#include <string>

#include "desktop/CurrencyStyle.h"
#include "model/Money.h"

namespace provisio {

class CurrencyDisplay {
public:
    // What the locale does: its currency symbol before or after the amount; "$"
    // before for a locale without a currency (the C locale).
    static CurrencyStyle FromLocale(const QLocale& locale);
    // The saved setting, or FromLocale(QLocale()) while none is saved.
    static CurrencyStyle Current();
    // Saves the setting for this and later runs.
    static void Save(const CurrencyStyle& style);
    // Forgets what was read from the settings, so the next Current() reads them again.
    static void Reload();

    // amount in the current style: Money::Style::Plain gives the bare number a box
    // holds while it is edited ("12,50"), Dollar the symbol beside the number
    // ("$12.50", "12,50 €"), SpacedDollar a blank after a leading symbol ("$ 12.50").
    static QString Format(Money amount, Money::Style style, const QLocale& locale = QLocale());
    static QString Format(Money amount, Money::Style style, const CurrencyStyle& currency, const QLocale& locale);
    // What an amount box holds, in any of the forms it was shown in, as Money::FromText
    // reads it: the current style, the bare number with the locale's or a '.' decimal
    // separator, or the dollar form ("$12.50").
    static Money Read(const QString& text, const QLocale& locale = QLocale());
    // Whether what an amount box holds is more than a plan stores in one amount.
    static bool IsBeyondStored(const QString& text, const QLocale& locale = QLocale());

    static constexpr char kSymbolKey[] = "Settings/CurrencySymbol";
    static constexpr char kPlacementKey[] = "Settings/CurrencyAfter";

private:
    // The box's text as Money reads it: no symbol, '.' for the decimal point.
    static std::string AmountText(const QString& text, const QLocale& locale);
};

}  // namespace provisio
