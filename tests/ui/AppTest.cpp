// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the start-up picture's closing rules and the About box.

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

#include "../support/TestPaths.h"
#include "UiTestSupport.h"
#include "app/ProvisioApp.h"
#include "app/SplashScreen.h"
#include "ui/AboutDialog.h"

using namespace provisio;

// Each row gives the tick the splash was shown at, the current tick and whether it should be due.
// The wrapped rows only hold if the elapsed time is the unsigned 32-bit difference now minus
// shown: 0x000006D1 - 0xFFFFFF00 wraps to 0x7D1, which is 2001 and therefore due, while 0x6D0
// gives exactly 2000 and is not.
TEST(SplashRule, StrictlyMoreThan2000MillisecondsAcrossAWrap)
{
    const struct {
        std::uint32_t dwShown;
        std::uint32_t dwNow;
        bool bDue;
    } cases[] = {
        {1000, 1000, false},
        {1000, 3000, false},  // exactly 2000 is not enough
        {1000, 3001, true},
        {0xFFFFFF00u, 0x00000100u, false},  // wrapped, 512 ms later
        {0xFFFFFF00u, 0x000006D0u, false},  // wrapped, exactly 2000 ms later
        {0xFFFFFF00u, 0x000006D1u, true},   // wrapped, 2001 ms later
        {0xFFFFF000u, 0xFFFFF7D0u, false},
        {0xFFFFF000u, 0xFFFFF7D1u, true},
    };
    // The tick pair is printed in hex on failure, so a wrapped case can be read off directly.
    for (const auto& c : cases)
        EXPECT_EQ(ProvisioApp::IsSplashDue(c.dwNow, c.dwShown), c.bDue) << std::hex << c.dwShown << " -> " << c.dwNow;
}

namespace {

// Start-up with a tick counter the test turns by hand, fake prompts and no
// recent files unless the test adds them.
class StartupTest : public ::testing::Test {
protected:
    // Each test starts with empty settings, so no recent plan is reopened. The app gets a tick
    // source that reads m_tick at every call, so the test moves time simply by changing the field.
    void SetUp() override
    {
        QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio")).clear();
        auto pPrompts = std::make_unique<FakePrompts>();
        // This is a non-owning pointer kept before ownership moves into the app; it stays valid
        // only while m_app lives.
        m_prompts = pPrompts.get();
        m_app = std::make_unique<ProvisioApp>(std::move(pPrompts), [this] { return m_tick; });
    }
    void TearDown() override
    {
        // The app goes first and the deferred deletions are flushed next, so widgets it released
        // with deleteLater are freed within this test rather than in the next one.
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio")).clear();
    }
    // This writes straight into the stored settings, so it must run before InitInstance reads the
    // recent list.
    static void AddRecent(const QString& strPath)
    {
        QSettings settings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio"));
        RecentFileList(settings).Add(strPath);
    }

    // 0xFFFFF900 is 1792 ticks below the wrap, so the 2000 added later lands at 0x000000D0 (208).
    std::uint32_t m_tick = 0xFFFFF900u;  // wraps during the splash
    FakePrompts* m_prompts = nullptr;
    std::unique_ptr<ProvisioApp> m_app;
};

}  // namespace

TEST_F(StartupTest, FirstRunShowsAnEmptyWindowAndTheSplashUntilIdleTimePassed)
{
    // An empty argument list means no plan is named on the command line.
    ASSERT_TRUE(m_app->InitInstance({}));
    EXPECT_TRUE(m_app->GetMainWindow()->isVisible());
    EXPECT_TRUE(m_app->GetMainWindow()->GetDocuments().empty());
    ASSERT_NE(m_app->GetSplash(), nullptr);
    EXPECT_TRUE(m_app->GetSplash()->isVisible());
    EXPECT_EQ(m_app->GetSplashTime(), 0xFFFFF900u);
    m_tick += 2000;  // wrapped past zero, exactly 2000 ms
    // The timer reports true while the splash stays up: at exactly 2000 ms it stays, and one more
    // tick (2001 ms) closes it and reports false.
    EXPECT_TRUE(m_app->OnSplashTimer());
    EXPECT_NE(m_app->GetSplash(), nullptr);
    m_tick += 1;
    EXPECT_FALSE(m_app->OnSplashTimer());
    EXPECT_EQ(m_app->GetSplash(), nullptr);
    EXPECT_TRUE(m_prompts->m_errors.isEmpty());
}

TEST(SplashOnTheSystemClock, ClosesByItselfAfterTwoIdleSeconds)
{
    QSettings(QStringLiteral("Kestrin Provisio"), QStringLiteral("Provisio")).clear();
    // The counter the program uses when nobody gives it one moves with time.
    const std::uint32_t dwBefore = ProvisioApp::SystemTicks();
    QTest::qWait(30);
    // The cast keeps the difference modular if the counter wraps during the wait; 25 leaves slack
    // below the 30 ms waited.
    EXPECT_GE(static_cast<std::uint32_t>(ProvisioApp::SystemTicks() - dwBefore), 25u);

    // With no tick source given, the app falls back to SystemTicks.
    ProvisioApp app(std::make_unique<FakePrompts>());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_NE(app.GetSplash(), nullptr);
    // 1500 ms is well under the 2000 ms limit, so the splash must still be up.
    QTest::qWait(1500);
    EXPECT_NE(app.GetSplash(), nullptr) << "closed early, after " << clock.elapsed() << " ms";
    // The loop polls for up to 10 s so that a slow machine does not fail, and each wait pumps
    // events so the splash timer can fire.
    while (app.GetSplash() && clock.elapsed() < 10000)
        QTest::qWait(20);
    EXPECT_EQ(app.GetSplash(), nullptr) << "still up after " << clock.elapsed() << " ms";
    // The splash closes only when strictly more than 2000 ms have passed.
    EXPECT_GT(clock.elapsed(), 2000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(StartupTest, AClickAKeyOrEscapeClosesTheSplashAtOnce)
{
    // The codes are: 0 a left click, 1 a right click, 2 a letter key, 3 Escape, 4 the loss of
    // focus.
    const auto closeBy = {0, 1, 2, 3, 4};
    for (int nHow : closeBy) {
        // Assigning a fresh app here destroys the previous pass's app, so each closing input
        // starts from a new splash.
        m_app = std::make_unique<ProvisioApp>(std::make_unique<FakePrompts>(), [this] { return m_tick; });
        ASSERT_TRUE(m_app->InitInstance({}));
        // pSplash is still read after GetSplash returns null. The test relies on the widget
        // surviving until the deferred deletions are flushed at the end of the pass.
        SplashScreen* pSplash = m_app->GetSplash();
        ASSERT_NE(pSplash, nullptr);
        switch (nHow) {
        case 0: QTest::mouseClick(pSplash, Qt::LeftButton); break;
        case 1: QTest::mouseClick(pSplash, Qt::RightButton); break;
        case 2: QTest::keyClick(pSplash, Qt::Key_A); break;
        case 3: QTest::keyClick(pSplash, Qt::Key_Escape); break;
        case 4: {
            // The focus-out event is sent directly rather than by activating another window.
            QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(pSplash, &focusOut);
            break;
        }
        }
        EXPECT_EQ(m_app->GetSplash(), nullptr) << nHow;
        EXPECT_FALSE(pSplash->isVisible()) << nHow;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StartupTest, AMiddleClickLeavesTheSplashUp)
{
    ASSERT_TRUE(m_app->InitInstance({}));
    // The middle button is not among the inputs that close the splash.
    QTest::mouseClick(m_app->GetSplash(), Qt::MiddleButton);
    EXPECT_NE(m_app->GetSplash(), nullptr);
}

TEST_F(StartupTest, TheMostRecentPlanIsReopenedAndClosesTheSplash)
{
    AddRecent(TestDataPath(QStringLiteral("catalog.pvo")));
    ASSERT_TRUE(m_app->InitInstance({}));
    EXPECT_EQ(m_app->GetSplash(), nullptr);
    ASSERT_EQ(m_app->GetMainWindow()->GetDocuments().size(), 1u);
    EXPECT_EQ(m_app->GetMainWindow()->GetDocuments()[0]->GetTitle(), "catalog.pvo");
    PantryWindow* pFrame = m_app->GetMainWindow()->GetActivePantryFrame();
    ASSERT_NE(pFrame, nullptr);
    // The reopened plan's frame starts maximised.
    EXPECT_TRUE(pFrame->isMaximized());
}

TEST_F(StartupTest, AMissingRecentPlanIsDroppedSilently)
{
    QTemporaryDir dir;
    // The file is never created, so the recent entry names a missing plan.
    const QString strGone = dir.filePath(QStringLiteral("deleted.pvo"));
    AddRecent(strGone);
    ASSERT_TRUE(m_app->InitInstance({}));
    EXPECT_TRUE(m_app->GetMainWindow()->GetDocuments().empty());
    EXPECT_TRUE(m_prompts->m_errors.isEmpty());
    // The missing entry is removed from the recent list as well, with no error shown.
    EXPECT_TRUE(m_app->GetRecentFiles().Files().isEmpty());
    EXPECT_EQ(m_app->GetMainWindow()->GetMenuBarKind(), MainWindow::MenuBarKind::NoDocument);
}

TEST_F(StartupTest, PlansNamedOnTheCommandLineAreOpenedInsteadOfTheRecentOne)
{
    QTemporaryDir dir;
    const QString strCopy = dir.filePath(QStringLiteral("named.pvo"));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("catalog.pvo")), strCopy));
    AddRecent(TestDataPath(QStringLiteral("catalog.pvo")));
    // The first named file exists and the second was never created, so only one document opens and
    // one error is reported.
    ASSERT_TRUE(m_app->InitInstance({strCopy, dir.filePath(QStringLiteral("missing.pvo"))}));
    ASSERT_EQ(m_app->GetMainWindow()->GetDocuments().size(), 1u);
    EXPECT_EQ(m_app->GetMainWindow()->GetDocuments()[0]->GetTitle(), "named.pvo");
    // A file the person named is reported when it cannot be opened.
    ASSERT_EQ(m_prompts->m_errors.size(), 1);
    EXPECT_TRUE(m_prompts->m_errors[0].contains(QStringLiteral("missing.pvo")));
}

TEST_F(StartupTest, TheTemplateCatalogComesFromTheWorkingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(TestPaths::Data()) + QStringLiteral("/catalog/small.pvm"),
                            dir.filePath(QStringLiteral("supermarket.pvm"))));
    // The working folder is restored before any assertion runs, so a failed ASSERT cannot leave
    // later tests inside a temporary folder that is about to be deleted.
    const QString strOld = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const bool bStarted = m_app->InitInstance({});
    QDir::setCurrent(strOld);
    ASSERT_TRUE(bStarted);
    // small.pvm holds 5 foodstuffs, and a new plan copies all of them.
    EXPECT_EQ(m_app->GetTemplateCatalog().GetFoodstuffCount(), 5);
    PlanDocument* pDoc = m_app->GetMainWindow()->NewDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetMarket().GetFoodstuffCount(), 5);
    EXPECT_EQ(pDoc->GetTitle(), "Provisio1");
}

TEST(AboutBox, TitleVersionAndWhiteBackground)
{
    AboutDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Provisio"));
    auto* pContact = dialog.findChild<QLabel*>(QStringLiteral("contact"));
    ASSERT_NE(pContact, nullptr);
    EXPECT_TRUE(pContact->text().startsWith(QStringLiteral("Version 2.03\n")));
    // grab renders the dialog offscreen. The pixel 3 in from the bottom-right corner checks the
    // background away from any label.
    const QImage image = dialog.grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::white));
}
