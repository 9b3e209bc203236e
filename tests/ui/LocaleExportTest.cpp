// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program under each of four locales: the report windows show dates,
// factors and amounts the locale's way, while the windows' exports and a save are
// the very bytes the English program writes.

#include <QFile>
#include <QFileInfo>

#include "LocaleTestSupport.h"
#include "ReportTestSupport.h"
#include "desktop/CurrencyDisplay.h"
#include "desktop/LocaleFormat.h"
#include "ui/reports/ShoppingTripView.h"

using namespace provisio;

namespace {

class LocaleExportTest : public ReportWindowTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_locale.IsInForce());
        ReportWindowTest::SetUp();
    }

    // A scratch copy of a test plan, opened in a pantry window.
    PlanDocument& OpenCopy(const char* relative)
    {
        const QString strCopy = m_dir.filePath(QFileInfo(QString::fromLatin1(relative)).fileName());
        EXPECT_TRUE(QFile::copy(QString::fromUtf8(TestPaths::Data()) + QLatin1Char('/') + QString::fromLatin1(relative),
                                strCopy));
        QFile::setPermissions(strCopy, QFile::ReadOwner | QFile::WriteOwner);
        PlanDocument* pDoc = m_main->OpenDocumentFile(strCopy);
        EXPECT_NE(pDoc, nullptr) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
        return *pDoc;
    }
    QByteArray Export(ReportWindowKind kind, const char* name)
    {
        OpenReport(kind);
        m_prompts.m_saveName = m_dir.filePath(QString::fromLatin1(name));
        Commands().exportReport->trigger();
        return ReadFile(m_prompts.m_saveName);
    }
    static QByteArray Expected(const char* relative)
    {
        return ReadFile(QString::fromUtf8(TestPaths::Data()) + QLatin1Char('/') + QString::fromLatin1(relative));
    }

    ScopedLocale m_locale{GetParam().name};
};

TEST_P(LocaleExportTest, WindowExportsAndASaveAreTheEnglishBytes)
{
    // The Summary holds a factor of 2.75 and amounts in every row.
    OpenCopy("reports/plan.pvo");
    EXPECT_EQ(Export(ReportWindowKind::Summary, "Summary.txt"), Expected("reports/summary.txt"));
    EXPECT_EQ(Export(ReportWindowKind::ShoppingList, "Shopping List.txt"), Expected("reports/shopping.txt"));
    // The trip's totals are amounts too; at the plan's budget it buys everything.
    OpenCopy("reports/trip.pvo");
    EXPECT_EQ(Export(ReportWindowKind::ShoppingTrip, "Shopping Trip.txt"), Expected("reports/trip.txt"));

    // A plan whose member has the custom factor 1.25, saved from its window.
    PlanDocument& written = OpenCopy("pantry/written.pvo");
    written.SetModifiedFlag(true);
    Commands().save->trigger();
    EXPECT_TRUE(m_prompts.m_errors.isEmpty()) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(written.IsModified());
    EXPECT_EQ(ReadFile(m_dir.filePath(QStringLiteral("written.pvo"))), Expected("pantry/written.pvo"));
}

TEST_P(LocaleExportTest, ReportWindowsShowTheLocalesFactorsDatesAndMoney)
{
    const LocaleCase& c = GetParam();
    CurrencyDisplay::Reload();
    NewPlan();
    const ReportView& summary = *OpenReport(ReportWindowKind::Summary).GetView();
    // Honey's lacking cost, and every factor of one person.
    EXPECT_TRUE(Column(summary, 7).contains(QString::fromUtf8(c.money)))
        << Column(summary, 7).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Column(summary, 9).contains(LocaleFormat::DecimalText(1.0, 2)));
    const ReportView& rotation = *OpenReport(ReportWindowKind::Rotation).GetView();
    const QStringList expires = Column(rotation, 0);
    ASSERT_FALSE(expires.isEmpty());
    EXPECT_EQ(expires.front(), LocaleFormat::DateText(Clock::Now().AddDays(-7)));

    // The trip's budget box takes the amount in the form it shows, and the box and
    // the running total show the household's currency.
    auto* pTrip = qobject_cast<ShoppingTripView*>(OpenReport(ReportWindowKind::ShoppingTrip).GetView());
    ASSERT_NE(pTrip, nullptr);
    const QString money = QString::fromUtf8(c.money);
    FocusIn(pTrip->GetAmountField());
    EXPECT_EQ(pTrip->GetAmountField()->text(), CurrencyDisplay::Format(Money::FromCents(85050), Money::Style::Plain));
    pTrip->GetAmountField()->setText(money);
    FocusOut(pTrip->GetAmountField());
    EXPECT_EQ(pTrip->GetAmountField()->text(), money);
    EXPECT_TRUE(pTrip->GetSummaryLabel()->text().contains(QStringLiteral(" of %1; ").arg(money)))
        << pTrip->GetSummaryLabel()->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleExportTest, ::testing::ValuesIn(kLocaleCases), LocaleCaseName);

}  // namespace
