// SPDX-License-Identifier: GPL-3.0-or-later
// Spanish texts are longer than English ones: under es_ES, with the Spanish
// translation, no label, button, choice or box title of the detail form (in each
// of its shapes, and in pantry windows tiled side by side), the dialogs or the
// report windows is cut off, and the form needs no sideways scrolling.
// With PROVISIO_SCREENSHOTS naming a folder, each window is written there.

#include <QDir>
#include <QListWidget>
#include <QScrollBar>

#include "FoodstuffFormTestSupport.h"
#include "LocaleTestSupport.h"
#include "ReportTestSupport.h"
#include "desktop/AppTranslations.h"
#include "desktop/CurrencyDisplay.h"
#include "desktop/LocaleFormat.h"
#include "ui/AboutDialog.h"
#include "ui/PantryWindow.h"
#include "ui/PreferencesDialog.h"
#include "ui/PurchaseDetailDialog.h"
#include "ui/RecordUsageDialog.h"
#include "ui/RecoveryDialog.h"
#include "ui/SetupDialog.h"
#include "ui/TripPurchaseDialog.h"

using namespace provisio;

namespace {

// ScopedLocale m_locale is built from this name, and both SetUp methods assert it is in force, so
// on a machine without this locale every test fails at set-up rather than running under some other
// locale.
constexpr char kSpanish[] = "es_ES.UTF-8";

// If provisio_es.qm is not found, the failure message lists every folder AppTranslations searched.
void InstallSpanish()
{
    ASSERT_TRUE(AppTranslations::Install(QLocale(QLocale::Spanish, QLocale::Spain)))
        << "no provisio_es.qm in " << AppTranslations::Folders().join(QStringLiteral(", ")).toStdString();
}

void SaveScreenshot(QWidget& window, const QString& name)
{
    // Screenshots are written only when the variable names a folder; when it is unset or empty,
    // nothing is saved. Each file is named es-<name>.png, so "about" becomes es-about.png.
    const QString dir = qEnvironmentVariable("PROVISIO_SCREENSHOTS");
    if (!dir.isEmpty())
        window.grab().toImage().save(QDir(dir).filePath(QStringLiteral("es-%1.png").arg(name)));
}

// Shows a window at its opening size and names the texts it cuts.
QStringList CutWhenShown(QWidget& window, const QString& name)
{
    // The window is shown and exposed, and pending events are processed, before it is grabbed and
    // measured. This way layouts that settle only after showing are already final when CutTexts
    // looks at them.
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    SaveScreenshot(window, name);
    return CutTexts(window);
}

class SpanishLayoutTest : public FoodstuffFormTest {
protected:
    // The translation is installed before the base SetUp, so whatever the base fixture builds
    // comes up with the Spanish texts.
    void SetUp() override
    {
        ASSERT_TRUE(m_locale.IsInForce());
        InstallSpanish();
        FoodstuffFormTest::SetUp();
    }
    void TearDown() override
    {
        // The base fixture is torn down first, then English is put back, so later tests in the
        // same process start from the English translation.
        FoodstuffFormTest::TearDown();
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // This member is constructed with the fixture, before SetUp runs, and keeps es_ES in force for
    // the whole test.
    ScopedLocale m_locale{kSpanish};
};

TEST_F(SpanishLayoutTest, TheDetailFormCutsNothingAndFitsItsPaneInEveryShape)
{
    // A foodstuff is selected so the form has content to lay out.
    Select(plan::kFlour);
    // The tree pane keeps this width in every case, and the form gets exactly the width the case
    // names.
    const int tree = m_pane->sizes().value(0);
    // In the short panes the vertical scroll bar takes this much width from the form, so those
    // cases add it to the shape's width.
    const int scrollBar = m_form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_form);
    using Shape = FoodstuffForm::Shape;
    // Each shape at the least width it takes, in a pane tall enough and in one so
    // short that the form scrolls up and down beside its vertical scroll bar.
    const struct {
        // The shape the form must choose at this width.
        Shape shape;
        int width;
        int height;
    } cases[] = {
        {Shape::Wide, m_form->GetShapeWidth(Shape::Wide), 900},
        {Shape::Narrow, m_form->GetShapeWidth(Shape::Wide) - 1, 1400},
        {Shape::Narrow, m_form->GetShapeWidth(Shape::Narrow) + scrollBar, 500},
        {Shape::Column, m_form->GetShapeWidth(Shape::Narrow) + scrollBar - 1, 500},
        {Shape::Column, m_form->GetShapeWidth(Shape::Column) + scrollBar, 500},
    };
    // Each pair of cases brackets a shape boundary. Wide holds at exactly its width and becomes
    // Narrow one pixel less (tall, so no scroll bar). Narrow holds at its width plus the scroll
    // bar in a short pane and becomes Column one pixel less. For example, with a Narrow width of
    // 600 and a 16-pixel scroll bar, 616 stays Narrow and 615 is Column.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // The pane is made just wide enough for tree, handle and case width, so setSizes can hand
        // the form exactly c.width.
        m_pane->resize(tree + m_pane->handleWidth() + c.width, c.height);
        m_pane->setSizes({tree, c.width});
        // This lets the form handle the resize and pick its shape before the checks run.
        QApplication::processEvents();
        EXPECT_EQ(m_form->GetShape(), c.shape);
        EXPECT_EQ(CutTexts(*m_form), QStringList());
        // A maximum of 0 means the horizontal scroll bar has nothing to scroll.
        EXPECT_EQ(m_form->horizontalScrollBar()->maximum(), 0);
        SaveScreenshot(*m_pane, QStringLiteral("form-%1x%2").arg(c.width).arg(c.height));
    }
}

TEST_F(SpanishLayoutTest, NoDialogCutsAText)
{
    // The dialog is given a function that reports no keyboard modifiers held.
    SetupDialog setup(m_doc, nullptr, &m_prompts, [] { return Qt::KeyboardModifiers(Qt::NoModifier); });
    EXPECT_EQ(CutWhenShown(setup, QStringLiteral("setup-family")), QStringList());
    // The other pages are reached by clicking their entries in the page list, as a person would.
    // The first page was already checked when the dialog was shown.
    for (const int entry : {SetupDialog::ENTRY_GOAL, SetupDialog::ENTRY_VENDORS}) {
        QListWidget* pList = setup.GetPageList();
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pList->visualItemRect(pList->item(entry)).center());
        QApplication::processEvents();
        EXPECT_EQ(CutTexts(setup), QStringList()) << entry;
        SaveScreenshot(setup, QStringLiteral("setup-%1").arg(entry));
    }
    // The setup dialog is closed before the next dialog opens.
    setup.reject();

    PurchaseDetailDialog purchase(m_prompts);
    // A real date in the locale's format fills the date field, so its length is a true Spanish
    // one.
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
    TripPurchaseDialog trip(m_prompts);
    // 385000 cents is 3,850.00 dollars, so the dialog shows a four-digit amount when its width is
    // checked.
    trip.SetTicked(12, CurrencyDisplay::Format(Money::FromCents(385000), Money::Style::Dollar));
    EXPECT_EQ(CutWhenShown(trip, QStringLiteral("trip")), QStringList());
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
    // Every report window needs an open plan.
    NewPlan();
    for (const ReportWindowKind kind : kAllReportWindowKinds) {
        ReportSubWindow& frame = OpenReport(kind);
        QApplication::processEvents();
        EXPECT_EQ(CutTexts(frame), QStringList()) << frame.windowTitle().toStdString();
        // The whole main window is saved, named by the kind's number.
        SaveScreenshot(*m_main, QStringLiteral("report-%1").arg(static_cast<int>(kind)));
    }
}

TEST_F(SpanishReportLayoutTest, PantryWindowsTiledSideBySideCutNothingAndNeedNoSidewaysScrolling)
{
    PlanDocument& doc = NewPlan();
    // The main window is sized before tiling, so each of the two pantry windows gets about half of
    // 1400 pixels.
    m_main->resize(1400, 800);
    Action(&MainWindow::Commands::newWindow).trigger();
    Action(&MainWindow::Commands::tile).trigger();
    QApplication::processEvents();
    const QList<PantryWindow*> frames = m_main->GetPantryFrames(doc);
    // newWindow added a second pantry window for the same plan, so there must be exactly two.
    ASSERT_EQ(frames.size(), 2);
    for (PantryWindow* pFrame : frames) {
        const auto* pForm = pFrame->findChild<FoodstuffForm*>();
        ASSERT_NE(pForm, nullptr);
        // At half width the form must take its narrow shape and still need no horizontal
        // scrolling.
        EXPECT_TRUE(pForm->IsNarrow()) << pForm->width();
        EXPECT_EQ(pForm->horizontalScrollBar()->maximum(), 0) << pForm->width();
        EXPECT_EQ(CutTexts(*pFrame), QStringList());
    }
    SaveScreenshot(*m_main, QStringLiteral("tiled"));
}

}  // namespace
