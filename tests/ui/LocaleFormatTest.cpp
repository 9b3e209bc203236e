// SPDX-License-Identifier: GPL-3.0-or-later
// Dates and decimal numbers in the windows follow the locale, in each of four: a
// date box takes the locale's own form and ISO 8601 and refuses anything else with
// a message, keeping what was typed.

#include <QLineEdit>
#include <QPushButton>

#include "LocaleTestSupport.h"
#include "UiTestSupport.h"
#include "desktop/LocaleFormat.h"
#include "ui/PurchaseDetailDialog.h"

using namespace provisio;

namespace {

class LocaleFormatTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 10, 0, 0));
        ASSERT_TRUE(m_locale.IsInForce());
    }
    void TearDown() override { Clock::Unpin(); }

    ScopedLocale m_locale{GetParam().name};
};

const Date kChristmas = Date::FromYmd(2026, 12, 25);

TEST_P(LocaleFormatTest, DatesAreWrittenAndReadInTheLocalesForm)
{
    const LocaleCase& c = GetParam();
    EXPECT_EQ(LocaleFormat::DateText(kChristmas), QString::fromUtf8(c.christmas));
    EXPECT_EQ(LocaleFormat::DateText(Date()), QString());

    const struct {
        QString typed;
        std::optional<Date> read;
    } cases[] = {
        {QString::fromUtf8(c.christmas), kChristmas},
        {QStringLiteral("  ") + QString::fromUtf8(c.christmas) + QStringLiteral(" "), kChristmas},
        {QString::fromUtf8(c.shortYear), kChristmas},
        {QStringLiteral("2026-12-25"), kChristmas},
        {LocaleFormat::DateText(Date::FromYmd(1929, 3, 5)), Date::FromYmd(1929, 3, 5)},
        // Refused: not a date, a day that does not exist, a date without its year.
        {QStringLiteral("soon"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("2026-02-30"), std::nullopt},
        {QStringLiteral("2026-13-01"), std::nullopt},
        {QString::fromUtf8(c.christmas).left(5), std::nullopt},
        {QString::fromUtf8(c.christmas) + QStringLiteral("x"), std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        const std::optional<Date> read = LocaleFormat::ReadDate(k.typed);
        ASSERT_EQ(read.has_value(), k.read.has_value());
        if (read) {
            EXPECT_EQ(*read, *k.read);
        }
    }
    // Day and month are never swapped: the 12th of March is not the 3rd of December.
    const std::optional<Date> march = LocaleFormat::ReadDate(LocaleFormat::DateText(Date::FromYmd(2027, 3, 12)));
    ASSERT_TRUE(march.has_value());
    EXPECT_EQ(*march, Date::FromYmd(2027, 3, 12));
}

TEST_P(LocaleFormatTest, FactorsUseTheLocalesDecimalSeparator)
{
    const LocaleCase& c = GetParam();
    EXPECT_EQ(LocaleFormat::DecimalText(2.75, 2), QString::fromUtf8(c.factor));
    EXPECT_DOUBLE_EQ(LocaleFormat::ReadDecimal(QString::fromUtf8(c.factor)), 2.75);
    // A point is read as a decimal point everywhere, as a person may type one.
    EXPECT_DOUBLE_EQ(LocaleFormat::ReadDecimal(QStringLiteral("1.5")), 1.5);
}

TEST_P(LocaleFormatTest, ThePurchaseDateBoxTakesTheLocalesFormAndRefusesJunkKeepingIt)
{
    const LocaleCase& c = GetParam();
    FakePrompts prompts;
    PurchaseDetailDialog dlg(prompts);
    dlg.m_months = 6;
    dlg.m_hasExpiration = true;
    dlg.m_purchaseDate = LocaleFormat::DateText(Clock::Now()).toStdString();
    dlg.m_expirationDate = LocaleFormat::DateText(Clock::Now().AddDays(182)).toStdString();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QLineEdit* pDate = dlg.GetPurchaseDateBox();
    // The box is wide enough for the longest date of the form.
    EXPECT_GE(pDate->width(), pDate->fontMetrics().horizontalAdvance(QString::fromUtf8(c.christmas)));

    // Leaving the box with the locale's form proposes the expiration from it.
    pDate->setFocus(Qt::TabFocusReason);
    pDate->selectAll();
    QTest::keyClicks(pDate, QString::fromUtf8(c.christmas));
    QTest::keyClick(pDate, Qt::Key_Tab);
    EXPECT_TRUE(prompts.m_errors.isEmpty()) << prompts.m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dlg.GetExpirationBox()->text(), LocaleFormat::DateText(kChristmas.AddDays(182)));

    // Junk is refused with the message, and stays in the box for the person to correct.
    pDate->setFocus(Qt::TabFocusReason);
    pDate->selectAll();
    QTest::keyClicks(pDate, QStringLiteral("31/31/2026"));
    QTest::mouseClick(dlg.GetOkButton(), Qt::LeftButton);
    ASSERT_FALSE(prompts.m_errors.isEmpty());
    EXPECT_EQ(prompts.m_errors.last(), LocaleFormat::InvalidDateMessage());
    EXPECT_TRUE(prompts.m_errors.last().contains(QString::fromUtf8(c.christmas)));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(pDate->text(), QStringLiteral("31/31/2026"));
    EXPECT_EQ(QApplication::focusWidget(), pDate);

    // ISO is taken in every locale and shown back in the locale's form.
    pDate->selectAll();
    QTest::keyClicks(pDate, QStringLiteral("2026-12-25"));
    QTest::keyClicks(dlg.GetQuantityBox(), QStringLiteral("3"));
    QTest::mouseClick(dlg.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const std::optional<Date> stored = LocaleFormat::ReadDate(QString::fromStdString(dlg.m_purchaseDate));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, kChristmas);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleFormatTest, ::testing::ValuesIn(kLocaleCases), LocaleCaseName);

}  // namespace
