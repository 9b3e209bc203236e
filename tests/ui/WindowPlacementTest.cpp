// SPDX-License-Identifier: GPL-3.0-or-later
// The windows come back as they were left: the main window's place, state and bars
// (moved onto a screen that is present when the one it was on is gone), each
// report's maximized or restored size, and the report windows of the plan reopened
// at start-up.

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <sstream>

#include "ReportTestSupport.h"
#include "app/ProvisioApp.h"
#include "ui/ScreenFit.h"

using namespace provisio;

// Readable failure messages for places on the screen.
inline void PrintTo(const QRect& rect, std::ostream* pOut)
{
    *pOut << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

std::string Text(const QRect& rect)
{
    std::ostringstream out;
    PrintTo(rect, &out);
    return out.str();
}

TEST(ScreenFit, APlaceKeptFromEarlierLandsWholeOnAScreenPresent)
{
    // A laptop screen and, to its left, a larger monitor; both lose a panel.
    const QRect laptop(0, 0, 1366, 740);
    const QRect monitor(-1920, 0, 1920, 1050);
    const struct {
        const char* what;
        QRect frame;
        QRect expected;
    } cases[] = {
        {"inside the laptop", {100, 50, 800, 600}, {100, 50, 800, 600}},
        {"inside the monitor", {-1800, 100, 1500, 900}, {-1800, 100, 1500, 900}},
        {"past the right edge", {1000, 50, 800, 600}, {566, 50, 800, 600}},
        {"above the top", {100, -300, 800, 600}, {100, 0, 800, 600}},
        {"taller than the laptop", {100, 50, 800, 900}, {100, 0, 800, 740}},
        {"mostly on the monitor", {-900, 100, 1000, 500}, {-1000, 100, 1000, 500}},
        {"mostly on the laptop, monitor part cut", {-100, 100, 1000, 500}, {0, 100, 1000, 500}},
        {"on a monitor to the right that is gone", {2000, 100, 1200, 700}, {166, 40, 1200, 700}},
        {"far below every screen", {10, 5000, 400, 300}, {10, 440, 400, 300}},
        {"larger than any screen, nowhere", {5000, 5000, 3000, 2000}, {0, 0, 1366, 740}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitToScreens(c.frame, {laptop, monitor}), c.expected) << c.what;
    // With no screen to go by, nothing is moved.
    EXPECT_EQ(FitToScreens(QRect(5000, 5000, 300, 200), {}), QRect(5000, 5000, 300, 200));
}

TEST(ScreenFit, TheFirstStartTakesMostOfTheScreenCentred)
{
    EXPECT_EQ(FirstStartGeometry(QRect(0, 0, 1920, 1050)), QRect(96, 52, 1728, 945));
    EXPECT_EQ(FirstStartGeometry(QRect(-1280, 30, 1280, 994)), QRect(-1216, 80, 1152, 894));
}

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Main windows made and closed in turn, as starts of the program, against one
// settings store.
class MainWindowPlacementTest : public MainWindowTest {
protected:
    // The window made anew on the settings as they are, shown.
    void Restart()
    {
        m_main->close();
        m_main = std::make_unique<MainWindow>(m_prompts, *m_recent, m_template);
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }
};

TEST_F(MainWindowPlacementTest, AFirstStartIsMaximizedOverMostOfTheScreenThenTheWindowComesBackAsLeft)
{
    // The fixture's window is a first start: maximized, and most of the screen
    // once restored.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_main->isMaximized(); }));
    m_main->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_main->geometry() == FirstStartGeometry(Available()); }))
        << Text(m_main->geometry());

    const QRect placed(Available().x() + 20, Available().y() + 30, 640, 480);
    m_main->setGeometry(placed);
    m_main->GetToolBar()->hide();
    m_main->statusBar()->hide();
    Restart();
    EXPECT_EQ(m_main->geometry(), placed);
    EXPECT_FALSE(m_main->isMaximized());
    EXPECT_TRUE(m_main->GetToolBar()->isHidden());
    EXPECT_TRUE(m_main->statusBar()->isHidden());
    EXPECT_FALSE(Commands().toolbar->isChecked());
    EXPECT_FALSE(Commands().statusBar->isChecked());

    // Left maximized: maximized again, and restoring gives the place it had before.
    m_main->GetToolBar()->show();
    m_main->statusBar()->show();
    m_main->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_main->isMaximized(); }));
    Restart();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_main->isMaximized(); }));
    EXPECT_FALSE(m_main->GetToolBar()->isHidden());
    m_main->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([this, placed] { return m_main->geometry() == placed; })) << Text(m_main->geometry());
}

TEST_F(MainWindowPlacementTest, APlaceOnAScreenThatIsGoneIsMovedOntoOnePresent)
{
    const QRect avail = Available();
    const struct {
        const char* what;
        QRect saved;
    } cases[] = {
        {"right of every screen", {avail.right() + 2000, avail.y() + 10, 500, 400}},
        {"left and above", {avail.x() - 4000, avail.y() - 3000, 500, 400}},
        {"larger than the screen", {avail.x() + 3000, avail.y(), avail.width() * 2, avail.height() * 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowSettings::MainWindowPlacement placement;
        placement.normalGeometry = c.saved;
        WindowSettings::SetMainWindowPlacement(placement);
        m_main = std::make_unique<MainWindow>(m_prompts, *m_recent, m_template);
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
        // From the frame's corner: the platform's window frame is outside the window.
        const QRect onScreen(m_main->frameGeometry().topLeft(), m_main->size());
        EXPECT_TRUE(avail.contains(onScreen)) << Text(onScreen) << " on " << Text(avail);
        EXPECT_EQ(m_main->size(), c.saved.size().boundedTo(avail.size()));
    }
}

TEST_F(ReportWindowTest, AReportOpensMaximizedUntilThePersonRestoresItThenAsTheyLeftIt)
{
    NewPlan();
    ReportSubWindow& first = OpenReport(ReportWindowKind::Summary);
    EXPECT_TRUE(first.isMaximized());
    // The person takes it out of the maximized state and gives it a size.
    first.showNormal();
    first.resize(520, 310);
    Action(ViewAction(ReportWindowKind::Summary)).trigger();  // closes it

    ReportSubWindow& second = OpenReport(ReportWindowKind::Summary);
    EXPECT_FALSE(second.isMaximized());
    EXPECT_EQ(second.size(), QSize(520, 310));
    // Other reports keep opening maximized.
    ReportSubWindow& rotation = OpenReport(ReportWindowKind::Rotation);
    EXPECT_TRUE(rotation.isMaximized());
    Action(ViewAction(ReportWindowKind::Rotation)).trigger();

    // Maximized again by the person (not by the window area as the Rotation in front
    // of it closed), it opens maximized next time.
    m_main->GetMdiArea()->setActiveSubWindow(&second);
    second.showNormal();
    second.showMaximized();
    Action(ViewAction(ReportWindowKind::Summary)).trigger();
    EXPECT_TRUE(OpenReport(ReportWindowKind::Summary).isMaximized());
}

TEST_F(ReportWindowTest, TheWindowAreaMaximizingAnInactiveReportIsNotThePersonsChoice)
{
    NewPlan();
    ReportSubWindow& summary = OpenReport(ReportWindowKind::Summary);
    summary.showNormal();
    summary.resize(500, 300);
    // Other windows come and go, maximized, in front of it.
    ReportSubWindow& pantryList = OpenReport(ReportWindowKind::PantryList);
    ASSERT_TRUE(pantryList.isMaximized());
    Action(ViewAction(ReportWindowKind::PantryList)).trigger();
    Action(ViewAction(ReportWindowKind::Summary)).trigger();
    EXPECT_FALSE(OpenReport(ReportWindowKind::Summary).isMaximized());
}

TEST_F(ReportWindowTest, ClosingAPlanKeepsItsOpenReportsFrontmostLast)
{
    PlanDocument& doc = NewPlan();
    const QString strPath = m_dir.filePath(QStringLiteral("kept.pvo"));
    m_prompts.m_saveName = strPath;
    ASSERT_TRUE(m_main->SaveDocument(doc));
    OpenReport(ReportWindowKind::Rotation);
    OpenReport(ReportWindowKind::Summary);
    OpenReport(ReportWindowKind::Progress);
    m_main->GetMdiArea()->setActiveSubWindow(
        dynamic_cast<QMdiSubWindow*>(doc.GetReportWindow(ReportWindowKind::Summary)));
    ASSERT_TRUE(m_main->CloseDocument(doc));
    EXPECT_EQ(WindowSettings::OpenReports(strPath),
              (std::vector<ReportWindowKind>{ReportWindowKind::Rotation, ReportWindowKind::Progress,
                                             ReportWindowKind::Summary}));

    PlanDocument* pAgain = m_main->OpenDocumentFile(strPath);
    ASSERT_NE(pAgain, nullptr);
    m_main->ReopenReportWindows(*pAgain);
    for (ReportWindowKind kind : {ReportWindowKind::Rotation, ReportWindowKind::Progress, ReportWindowKind::Summary})
        EXPECT_NE(pAgain->GetReportWindow(kind), nullptr) << static_cast<int>(kind);
    EXPECT_EQ(pAgain->GetReportWindow(ReportWindowKind::PantryList), nullptr);
    EXPECT_EQ(m_main->GetActiveFrame(),
              dynamic_cast<DocumentWindow*>(pAgain->GetReportWindow(ReportWindowKind::Summary)));

    // Closed with no report open, it reopens alone.
    for (ReportWindowKind kind : kAllReportWindowKinds)
        if (ReportWindow* pReport = pAgain->GetReportWindow(kind))
            pReport->Close();
    ASSERT_TRUE(m_main->CloseDocument(*pAgain));
    EXPECT_TRUE(WindowSettings::OpenReports(strPath).empty());
}

}  // namespace
