// SPDX-License-Identifier: GPL-3.0-or-later
// Spanish texts are longer than English ones: under es_ES, with the Spanish
// translation, no label, button, choice or box title of the detail form (wide
// and narrow, as in a tiled window), the dialogs or the report windows is cut off.
// With PROVISIO_SCREENSHOTS naming a folder, each window is written there.

#include <QDir>
#include <QListWidget>

#include "FoodstuffFormTestSupport.h"
#include "LocaleTestSupport.h"
#include "ReportTestSupport.h"
#include "desktop/AppTranslations.h"
#include "desktop/LocaleFormat.h"
#include "ui/AboutDialog.h"
#include "ui/PreferencesDialog.h"
#include "ui/PurchaseDetailDialog.h"
#include "ui/RecordUsageDialog.h"
#include "ui/RecoveryDialog.h"
#include "ui/SetupDialog.h"

using namespace provisio;

namespace {

constexpr char kSpanish[] = "es_ES.UTF-8";

void InstallSpanish()
{
    ASSERT_TRUE(AppTranslations::Install(QLocale(QLocale::Spanish, QLocale::Spain)))
        << "no provisio_es.qm in " << AppTranslations::Folders().join(QStringLiteral(", ")).toStdString();
}

void SaveScreenshot(QWidget& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("PROVISIO_SCREENSHOTS");
    if (!dir.isEmpty())
        window.grab().toImage().save(QDir(dir).filePath(QStringLiteral("es-%1.png").arg(name)));
}

// Shows a window at its opening size and names the texts it cuts.
QStringList CutWhenShown(QWidget& window, const QString& name)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    SaveScreenshot(window, name);
    return CutTexts(window);
}

class SpanishLayoutTest : public FoodstuffFormTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_locale.IsInForce());
        InstallSpanish();
        FoodstuffFormTest::SetUp();
    }
    void TearDown() override
    {
        FoodstuffFormTest::TearDown();
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    ScopedLocale m_locale{kSpanish};
};

TEST_F(SpanishLayoutTest, TheDetailFormCutsNothingWideOrNarrow)
{
    Select(plan::kFlour);
    const int tree = m_pane->sizes().value(0);
    // Wide, and stacked as in a tiled window down to 720 pixels (narrower still, the
    // group choice's longest Spanish entry no longer fits beside the quantity).
    for (const int width : {m_form->GetWideWidth() + 40, m_form->GetWideWidth() - 1, 720}) {
        SCOPED_TRACE(width);
        m_pane->resize(tree + m_pane->handleWidth() + width, 720);
        m_pane->setSizes({tree, width});
        QApplication::processEvents();
        EXPECT_EQ(CutTexts(*m_form), QStringList());
        SaveScreenshot(*m_pane, QStringLiteral("form-%1").arg(width));
    }
}

TEST_F(SpanishLayoutTest, NoDialogCutsAText)
{
    SetupDialog setup(m_doc, nullptr, &m_prompts, [] { return Qt::KeyboardModifiers(Qt::NoModifier); });
    EXPECT_EQ(CutWhenShown(setup, QStringLiteral("setup-family")), QStringList());
    for (const int entry : {SetupDialog::ENTRY_GOAL, SetupDialog::ENTRY_VENDORS}) {
        QListWidget* pList = setup.GetPageList();
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pList->visualItemRect(pList->item(entry)).center());
        QApplication::processEvents();
        EXPECT_EQ(CutTexts(setup), QStringList()) << entry;
        SaveScreenshot(setup, QStringLiteral("setup-%1").arg(entry));
    }
    setup.reject();

    PurchaseDetailDialog purchase(m_prompts);
    purchase.m_purchaseDate = LocaleFormat::DateText(Clock::Now()).toStdString();
    EXPECT_EQ(CutWhenShown(purchase, QStringLiteral("purchase")), QStringList());
    RecordUsageDialog usage(m_prompts);
    EXPECT_EQ(CutWhenShown(usage, QStringLiteral("usage")), QStringList());
    PreferencesDialog preferences;
    EXPECT_EQ(CutWhenShown(preferences, QStringLiteral("preferences")), QStringList());
    AboutDialog about;
    EXPECT_EQ(CutWhenShown(about, QStringLiteral("about")), QStringList());
    RecoveryDialog recovery({QStringLiteral("Plan.pvo")});
    EXPECT_EQ(CutWhenShown(recovery, QStringLiteral("recovery")), QStringList());
}

class SpanishReportLayoutTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_locale.IsInForce());
        InstallSpanish();
        ReportWindowTest::SetUp();
    }
    void TearDown() override
    {
        ReportWindowTest::TearDown();
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    ScopedLocale m_locale{kSpanish};
};

TEST_F(SpanishReportLayoutTest, NoReportWindowCutsAText)
{
    NewPlan();
    for (const ReportWindowKind kind : kAllReportWindowKinds) {
        ReportSubWindow& frame = OpenReport(kind);
        QApplication::processEvents();
        EXPECT_EQ(CutTexts(frame), QStringList()) << frame.windowTitle().toStdString();
        SaveScreenshot(*m_main, QStringLiteral("report-%1").arg(static_cast<int>(kind)));
    }
}

}  // namespace
