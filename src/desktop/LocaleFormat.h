// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates and decimal numbers as the windows and printouts show and read them: in the
// user's locale. Files, exports and provisio-cli never come here; they keep the
// core's own forms (Date::Format, DecimalToText), which no locale changes.

#include <QLocale>
#include <QString>

#include <optional>

#include "model/Date.h"

namespace provisio {

class LocaleFormat {
public:
    // The locale's short date form with a four-digit year ("M/d/yyyy" in the
    // United States, "d/M/yyyy" in Spain, "dd.MM.yyyy" in Germany): a two-digit
    // year would leave a birthday a century in doubt. The C locale counts as
    // American English, the language the program is written in.
    static QString DateFormat(const QLocale& locale = QLocale());
    // A date in that form; empty for a null or invalid date.
    static QString DateText(const Date& date, const QLocale& locale = QLocale());
    // A date with its month's name and no weekday ("March 5, 1999", "5 de marzo de 1999").
    static QString LongDateText(const Date& date, const QLocale& locale = QLocale());
    // What a date box accepts: the locale's short form with a four- or two-digit
    // year and with or without leading zeros, or ISO 8601 ("2026-12-25"). Where the
    // locale writes the month first, also everything Date::Parse reads ("March 7,
    // 1999"), as the program always has. Nothing for any other text, and for a
    // date that does not exist.
    static std::optional<Date> ReadDate(const QString& text, const QLocale& locale = QLocale());
    // The message that refuses what a date box holds, with an example of each
    // form it accepts ("... 25/12/2026 or 2026-12-25").
    static QString InvalidDateMessage(const QLocale& locale = QLocale());

    // value with that many decimals and the locale's decimal separator, without
    // group separators ("2,75").
    static QString DecimalText(double value, int decimals, const QLocale& locale = QLocale());
    // A factor, or a group's sum of them, with the decimals the reports give it.
    static QString FactorText(double factor, const QLocale& locale = QLocale());
    // The decimal number a box holds, written with the locale's decimal separator
    // or with '.', as TextToDecimal reads it.
    static double ReadDecimal(const QString& text, const QLocale& locale = QLocale());
    // The locale with the C locale taken as American English.
    static QLocale Effective(const QLocale& locale);
};

}  // namespace provisio
