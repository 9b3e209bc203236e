// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CurrencyDisplay.h"

#include <QRegularExpression>
#include <QSettings>

#include <optional>

#include "desktop/LocaleFormat.h"

namespace provisio {

namespace {

QSettings Store()
{
    return QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
}

// The setting once the user has chosen; nothing until then, so that a start
// without a choice writes nothing to the settings file. Read once: a report asks
// for every amount cell it paints.
struct SavedStyle {
    bool m_loaded = false;
    std::optional<CurrencyStyle> m_style;
};

SavedStyle& Cache()
{
    static SavedStyle saved;
    return saved;
}

const std::optional<CurrencyStyle>& Saved()
{
    SavedStyle& saved = Cache();
    if (!saved.m_loaded) {
        saved.m_loaded = true;
        saved.m_style.reset();
        const QSettings settings = Store();
        const QString symbolKey = QString::fromLatin1(CurrencyDisplay::kSymbolKey);
        if (settings.contains(symbolKey)) {
            const bool after = settings.value(QString::fromLatin1(CurrencyDisplay::kPlacementKey)).toBool();
            saved.m_style = CurrencyStyle{settings.value(symbolKey).toString(),
                                          after ? CurrencyStyle::Placement::After : CurrencyStyle::Placement::Before};
        }
    }
    return saved.m_style;
}

constexpr char kDollar[] = "$";
// Between the number and a symbol after it, so that a line break never parts them.
constexpr QChar kNoBreakSpace(0x00A0);

}  // namespace

CurrencyStyle CurrencyDisplay::FromLocale(const QLocale& locale)
{
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (locale.language() == QLocale::C || symbol.isEmpty())
        return {QString::fromLatin1(kDollar), CurrencyStyle::Placement::Before};
    const QString sample = locale.toCurrencyString(1.0);
    return {symbol, sample.startsWith(symbol) ? CurrencyStyle::Placement::Before : CurrencyStyle::Placement::After};
}

CurrencyStyle CurrencyDisplay::Current()
{
    const std::optional<CurrencyStyle>& saved = Saved();
    if (saved)
        return *saved;
    // Asked for every amount cell a report paints: the locale's style is worked out
    // again only when the default locale changes.
    static QLocale cachedLocale;
    static CurrencyStyle cachedStyle = FromLocale(cachedLocale);
    const QLocale locale;
    if (locale != cachedLocale) {
        cachedLocale = locale;
        cachedStyle = FromLocale(locale);
    }
    return cachedStyle;
}

void CurrencyDisplay::Save(const CurrencyStyle& style)
{
    QSettings settings = Store();
    settings.setValue(QString::fromLatin1(kSymbolKey), style.m_symbol);
    settings.setValue(QString::fromLatin1(kPlacementKey), style.m_placement == CurrencyStyle::Placement::After);
    Cache() = {true, style};
}

void CurrencyDisplay::Reload()
{
    Cache().m_loaded = false;
}

QString CurrencyDisplay::Format(Money amount, Money::Style style, const QLocale& locale)
{
    return Format(amount, style, Current(), locale);
}

QString CurrencyDisplay::Format(Money amount, Money::Style style, const CurrencyStyle& currency, const QLocale& locale)
{
    // The core's own digits, every one exact, with the locale's separator put in.
    QString number = QString::fromStdString(amount.Format(Money::Style::Plain));
    number.replace(QLatin1Char('.'), LocaleFormat::Effective(locale).decimalPoint());
    if (style == Money::Style::Plain)
        return number;
    if (currency.m_placement == CurrencyStyle::Placement::After)
        return number + kNoBreakSpace + currency.m_symbol;
    return currency.m_symbol + (style == Money::Style::SpacedDollar ? QStringLiteral(" ") : QString()) + number;
}

Money CurrencyDisplay::Read(const QString& text, const QLocale& locale)
{
    return Money::FromText(AmountText(text, locale));
}

bool CurrencyDisplay::IsBeyondStored(const QString& text, const QLocale& locale)
{
    return Money::IsBeyondStored(AmountText(text, locale));
}

std::string CurrencyDisplay::AmountText(const QString& text, const QLocale& locale)
{
    QString number = text;
    // A symbol with a digit in it (a setting written by hand) would take digits
    // out of the amount; only a symbol without one is taken away.
    const QString symbol = Current().m_symbol;
    static const QRegularExpression kDigit(QStringLiteral("[0-9]"));
    if (!symbol.isEmpty() && !symbol.contains(kDigit))
        number.remove(symbol);
    number.remove(QString::fromLatin1(kDollar));
    number.remove(kNoBreakSpace);
    number = number.trimmed();
    number.replace(LocaleFormat::Effective(locale).decimalPoint(), QStringLiteral("."));
    return number.toStdString();
}

}  // namespace provisio
