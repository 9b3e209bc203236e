// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/LocaleFormat.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

#include "model/FamilyMember.h"
#include "storage/TextNumber.h"

namespace provisio {

namespace {

// The ISO form with single-letter fields, so "2026-12-25" and "2026-3-5" are both read. It is
// tried after the locale's own forms.
constexpr char kIsoFormat[] = "yyyy-M-d";
// A two-digit year is read as Date::Parse reads one: 00-29 are 20xx, 30-99 19xx.
constexpr int kFirstCenturyYear = 1930;

// Leading zeros are optional when reading: "5.3.2026" is as clear as "05.03.2026".
QString WithoutLeadingZeros(QString format)
{
    // "dd.MM.yyyy" becomes "d.M.yyyy". A one-letter field still reads two digits, so the form
    // without leading zeros takes both kinds of text.
    format.replace(QStringLiteral("dd"), QStringLiteral("d"));
    format.replace(QStringLiteral("MM"), QStringLiteral("M"));
    return format;
}

std::optional<Date> FromQDate(const QDate& date)
{
    // Text that did not match the format yields an invalid QDate. A day that QDate accepts but
    // Date::FromYmd rejects also yields nothing.
    if (!date.isValid())
        return std::nullopt;
    const Date result = Date::FromYmd(date.year(), date.month(), date.day());
    return result.IsValid() ? std::optional<Date>(result) : std::nullopt;
}

bool WritesMonthFirst(const QString& format)
{
    // Both "M/d/yyyy" and "MM/dd/yyyy" count as month-first once their leading zeros are dropped.
    // Every other order answers false.
    return WithoutLeadingZeros(format) == QStringLiteral("M/d/yyyy");
}

}  // namespace

QLocale LocaleFormat::Effective(const QLocale& locale)
{
    // The C locale turns into en_US, which gives '.' as the decimal point and "M/d/yyyy" for
    // dates.
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

QString LocaleFormat::DateFormat(const QLocale& locale)
{
    QString format = Effective(locale).dateFormat(QLocale::ShortFormat);
    // Only a format with no four-digit year is widened: "M/d/yy" becomes "M/d/yyyy". The check
    // keeps "yyyy" from becoming "yyyyyyyy".
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString LocaleFormat::DateText(const Date& date, const QLocale& locale)
{
    if (!date.IsValid())
        return {};
    // The date passes to QDate field by field and is written in DateFormat(locale), which applies
    // Effective on its own.
    return Effective(locale).toString(QDate(date.Year(), date.Month(), date.Day()), DateFormat(locale));
}

QString LocaleFormat::LongDateText(const Date& date, const QLocale& locale)
{
    if (!date.IsValid())
        return {};
    const QLocale effective = Effective(locale);
    QString format = effective.dateFormat(QLocale::LongFormat);
    // Only a weekday at the very start is removed, with the commas and blanks after it: "dddd,
    // MMMM d, yyyy" becomes "MMMM d, yyyy".
    static const QRegularExpression kWeekday(QStringLiteral("^dddd[,\\s]*"));
    format.remove(kWeekday);
    return effective.toString(QDate(date.Year(), date.Month(), date.Day()), format);
}

std::optional<Date> LocaleFormat::ReadDate(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QLocale effective = Effective(locale);
    const QString format = DateFormat(locale);
    if (auto date = FromQDate(effective.toDate(trimmed, WithoutLeadingZeros(format))))
        return date;
    QString shortYear = WithoutLeadingZeros(format);
    // This second try takes a two-digit year. For example, "5.3.26" read as 1926 lies below 1930
    // and becomes 2026, while "5.3.99" stays 1999.
    shortYear.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    QDate twoDigit = effective.toDate(trimmed, shortYear);
    if (twoDigit.isValid() && twoDigit.year() < kFirstCenturyYear)
        twoDigit = twoDigit.addYears(100);
    if (auto date = FromQDate(twoDigit))
        return date;
    if (auto date = FromQDate(QDate::fromString(trimmed, QString::fromLatin1(kIsoFormat))))
        return date;
    // Date::Parse is used only for month-first locales, and the result's DatePart() is returned.
    if (WritesMonthFirst(format)) {
        Date date;
        if (Date::Parse(trimmed.toStdString(), date) && date.IsValid())
            return date.DatePart();
    }
    return std::nullopt;
}

QString LocaleFormat::InvalidDateMessage(const QLocale& locale)
{
    // A fixed date, so the message reads the same on every run. The %2 text below is the same day
    // in ISO form.
    const Date example = Date::FromYmd(2026, 12, 25);
    //: A date box holds no date. %1 is the example in the user's own form, %2 the same date in ISO 8601.
    return QCoreApplication::translate("provisio::LocaleFormat", "Please enter a date, such as %1 or %2.")
        .arg(DateText(example, locale), QStringLiteral("2026-12-25"));
}

double LocaleFormat::ReadDecimal(const QString& text, const QLocale& locale)
{
    QString number = text.trimmed();
    // The locale's separator becomes '.', and a '.' typed by the user passes through as it is, so
    // German "2,75" becomes "2.75".
    number.replace(Effective(locale).decimalPoint(), QStringLiteral("."));
    return TextToDecimal(number.toStdString());
}

QString LocaleFormat::DecimalText(double value, int decimals, const QLocale& locale)
{
    QLocale effective = Effective(locale);
    // With no group separators, 1234.5 at two decimals gives "1234,50" in German and never
    // "1.234,50".
    effective.setNumberOptions(QLocale::OmitGroupSeparator);
    return effective.toString(value, 'f', decimals);
}

QString LocaleFormat::FactorText(double factor, const QLocale& locale)
{
    // The number of decimals comes from FamilyMember::kFactorDecimals.
    return DecimalText(factor, FamilyMember::kFactorDecimals, locale);
}

}  // namespace provisio
