// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts in the windows: the household's currency, first taken from the locale and
// then chosen in the Preferences dialog; what an amount box takes back; and the
// dollar form of exports that no choice changes.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "LocaleTestSupport.h"
#include "UiTestSupport.h"
#include "desktop/CurrencyDisplay.h"
#include "desktop/LocaleFormat.h"
#include "reports/ReportCells.h"
#include "ui/PreferencesDialog.h"

using namespace provisio;

namespace {

// Forgets any saved choice, before and after, so that each test starts from the locale.
void ForgetSavedCurrency()
{
    QSettings settings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
    settings.remove(QString::fromLatin1(CurrencyDisplay::kSymbolKey));
    settings.remove(QString::fromLatin1(CurrencyDisplay::kPlacementKey));
    settings.sync();
    CurrencyDisplay::Reload();
}

class CurrencyDisplayTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_locale.IsInForce());
        ForgetSavedCurrency();
    }
    void TearDown() override { ForgetSavedCurrency(); }

    ScopedLocale m_locale{GetParam().name};
};

TEST_P(CurrencyDisplayTest, TheLocalesCurrencyUntilAnotherIsChosen)
{
    const LocaleCase& c = GetParam();
    const Money amount = Money::FromCents(75000);
    EXPECT_EQ(CurrencyDisplay::Format(amount, Money::Style::Dollar), QString::fromUtf8(c.money));
    // The export's cell is the dollar form whatever the windows show.
    EXPECT_EQ(ReportDollarText(75000), "$750.00");

    // Every form the box showed reads back as the same amount, and so do the bare
    // number with either separator and the dollar form.
    const QString shown[] = {
        CurrencyDisplay::Format(amount, Money::Style::Dollar),
        CurrencyDisplay::Format(amount, Money::Style::SpacedDollar),
        CurrencyDisplay::Format(amount, Money::Style::Plain),
        QStringLiteral("750.00"),
        QStringLiteral("$750.00"),
        QStringLiteral(" 750 "),
    };
    for (const QString& text : shown)
        EXPECT_EQ(CurrencyDisplay::Read(text), amount) << text.toStdString();
    EXPECT_EQ(CurrencyDisplay::Read(QStringLiteral("12") + LocaleFormat::Effective(QLocale()).decimalPoint() +
                                    QStringLiteral("505")),
              Money::FromCents(1251));
}

TEST_P(CurrencyDisplayTest, PreferencesShowTheChoiceAndSaveItForLaterRuns)
{
    PreferencesDialog dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.GetStyle(), CurrencyDisplay::FromLocale(QLocale()));
    EXPECT_EQ(dlg.GetSample()->text(), CurrencyDisplay::Format(Money::FromCents(123450), Money::Style::Dollar));

    // Digits cannot be typed into the symbol: they would be read as the amount's.
    dlg.GetSymbolBox()->clear();
    QTest::keyClicks(dlg.GetSymbolBox(), QStringLiteral("CHF9"));
    EXPECT_EQ(dlg.GetSymbolBox()->text(), QStringLiteral("CHF"));
    dlg.GetPlacementChoice()->setCurrentIndex(1);
    const QString sample = dlg.GetSample()->text();
    EXPECT_TRUE(sample.endsWith(QStringLiteral("\u00A0CHF"))) << sample.toStdString();
    QTest::mouseClick(dlg.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // A later run reads the choice from the settings.
    CurrencyDisplay::Reload();
    const CurrencyStyle chosen{QStringLiteral("CHF"), CurrencyStyle::Placement::After};
    EXPECT_EQ(CurrencyDisplay::Current(), chosen);
    EXPECT_EQ(CurrencyDisplay::Read(CurrencyDisplay::Format(Money::FromCents(1250), Money::Style::Dollar)),
              Money::FromCents(1250));

    // The language's own comes back with one click, and Cancel keeps the saved choice.
    PreferencesDialog again;
    EXPECT_EQ(again.GetStyle(), chosen);
    QTest::mouseClick(again.GetDefaultButton(), Qt::LeftButton);
    EXPECT_EQ(again.GetStyle(), CurrencyDisplay::FromLocale(QLocale()));
    again.reject();
    EXPECT_EQ(CurrencyDisplay::Current(), chosen);
}

INSTANTIATE_TEST_SUITE_P(Locales, CurrencyDisplayTest, ::testing::ValuesIn(kLocaleCases), LocaleCaseName);

}  // namespace
