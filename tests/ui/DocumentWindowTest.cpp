// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, saving and closing plans through the main window, and the recent-file list.

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QUrl>

#include "UiTestSupport.h"

using namespace provisio;

// Each case opens a fresh catalog copy, gives it its own name, deletes that file, then closes a
// modified plan shown in two windows. Whether the file exists afterwards shows whether the answer
// wrote it.
TEST_F(MainWindowTest, ClosingAModifiedPlanAsksToSave)
{
    const struct {
        Prompts::SaveAnswer answer;
        bool bClosed;
        bool bWritten;
    } cases[] = {
        {Prompts::SaveAnswer::Save, true, true},
        {Prompts::SaveAnswer::Discard, true, false},
        {Prompts::SaveAnswer::Cancel, false, false},
    };
    // Gives each case its own target, plan1.pvo to plan3.pvo, so one case's write cannot satisfy
    // the next case's check.
    int n = 0;
    for (const auto& c : cases) {
        PlanDocument* pDoc = m_main->OpenDocumentFile(CatalogCopy());
        ASSERT_NE(pDoc, nullptr);
        // Saved under a new name so the fixture stays as it is.
        const QString strTarget = m_dir.filePath(QStringLiteral("plan%1.pvo").arg(++n));
        m_prompts.m_saveName = strTarget;
        ASSERT_TRUE(m_main->SaveDocumentAs(*pDoc));
        // The plan keeps this path as its name, but the file is gone, so only a Save answer can
        // bring it back.
        QFile::remove(strTarget);
        // A second window for the same plan: a Cancel case must leave both windows open, which is
        // where the expected count of 2 comes from.
        Commands().newWindow->trigger();
        Commands().showLuxury->trigger();
        ASSERT_TRUE(pDoc->IsModified());
        // Queued before the close, because the close asks the question and takes this answer as
        // its reply.
        m_prompts.m_saveAnswers.push_back(c.answer);
        // The close box of one window closes the whole plan.
        Frame().close();
        // The question names the plan by its file name, planN.pvo, not by the full path.
        EXPECT_EQ(m_prompts.m_saveQuestions.last(), QStringLiteral("plan%1.pvo").arg(n));
        EXPECT_EQ(m_main->GetDocuments().empty(), c.bClosed);
        EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), c.bClosed ? 0 : 2);
        EXPECT_EQ(QFile::exists(strTarget), c.bWritten);
        // After Cancel the plan is still open and modified. Discard lets CloseDocument succeed
        // without writing, so the next case starts with no plan open.
        if (!c.bClosed) {
            m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
            ASSERT_TRUE(m_main->CloseDocument(*pDoc));
        }
    }
}

TEST_F(MainWindowTest, ClosingAnUnmodifiedPlanAsksNothing)
{
    OpenCatalog();
    Commands().close->trigger();
    EXPECT_TRUE(m_prompts.m_saveQuestions.isEmpty());
    EXPECT_TRUE(m_main->GetDocuments().empty());
    // Once the last plan is closed, the menu bar switches to its no-document kind.
    EXPECT_EQ(m_main->GetMenuBarKind(), MainWindow::MenuBarKind::NoDocument);
}

// Save As into a folder that does not exist must fail. The plan then keeps its old path, its
// window title and its modified state, and one error names the file.
TEST_F(MainWindowTest, AFailedSaveIsReportedAndKeepsThePlanModified)
{
    PlanDocument& doc = OpenCatalog();
    Commands().showLuxury->trigger();
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("no such folder/plan.pvo"));
    Commands().saveAs->trigger();
    ASSERT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_prompts.m_errors[0].contains(QStringLiteral("plan.pvo"))) << m_prompts.m_errors[0].toStdString();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), CatalogCopy().toStdString());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("catalog.pvo"));
}

// An untitled plan: closing it with a Save answer proposes a name built from its title,
// Provisio1.pvo.
TEST_F(MainWindowTest, AFailedSaveWhileClosingKeepsThePlanOpen)
{
    PlanDocument* pDoc = m_main->NewDocument();
    ASSERT_NE(pDoc, nullptr);
    Commands().showStandard->trigger();
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Save);
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("no such folder/plan.pvo"));
    Commands().close->trigger();
    EXPECT_EQ(m_prompts.m_proposed, QStringList({"Provisio1.pvo"}));
    EXPECT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_EQ(m_main->GetDocuments().size(), 1u);
    EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(pDoc->IsModified());
    // Cancelling the file dialog keeps it open too.
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Save);
    // An empty save name stands for a file dialog the person cancelled, so CloseDocument returns
    // false and the plan stays open.
    m_prompts.m_saveName.clear();
    EXPECT_FALSE(m_main->CloseDocument(*pDoc));
    // Answers the save question of any later close of this still-modified plan with Discard.
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
}

// The name typed has no extension, so .pvo is added. The dialog is offered the plan's current
// path.
TEST_F(MainWindowTest, SaveAsAddsTheExtensionAndRetitlesTheWindows)
{
    PlanDocument& doc = OpenCatalog();
    Commands().newWindow->trigger();
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("home"));
    Commands().saveAs->trigger();
    EXPECT_EQ(m_prompts.m_proposed, QStringList({CatalogCopy()}));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("home.pvo"))));
    EXPECT_EQ(doc.GetTitle(), "home.pvo");
    QStringList titles;
    for (PantryWindow* pFrame : m_main->GetPantryFrames(doc))
        titles.append(pFrame->windowTitle());
    // With two windows on one plan, each window title carries its number after a colon.
    EXPECT_EQ(titles, QStringList({"home.pvo:1", "home.pvo:2"}));
    EXPECT_EQ(m_recent->Files().first(), m_dir.filePath(QStringLiteral("home.pvo")));
    // The main window's title shows the active window, which is the second one, opened last.
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("Provisio - [home.pvo:2]"));
}

// The template market has 30 foods in aisle 4, ids 101 to 130. Odd ids are survival and even ids
// luxury, so each kind has 15.
TEST_F(MainWindowTest, NewPlanRunsSetupBeforeItsWindowAndIsNumbered)
{
    Market& market = m_template;
    market.AddAisle(std::make_unique<Aisle>(4, "Grains"));
    for (std::int32_t id = 101; id <= 130; ++id) {
        auto pFood = std::make_unique<Foodstuff>(id);
        pFood->m_name = "Food " + std::to_string(id);
        pFood->m_priority = id % 2 ? Foodstuff::PRIORITY_SURVIVAL : Foodstuff::PRIORITY_LUXURY;
        market.AddFoodstuff(std::move(pFood), market.FindAisle(4));
    }
    int nWindowsDuringSetup = -1;
    // Records how many windows exist while the setup dialog is being made. A count of 0 shows that
    // setup runs before the plan's window appears.
    m_main->SetSetupDialogMaker([&](PlanDocument&, QWidget* pParent) {
        nWindowsDuringSetup = static_cast<int>(m_main->GetMdiArea()->subWindowList().size());
        auto* pDialog = new QDialog(pParent);
        pDialog->setWindowTitle(QStringLiteral("Setup"));
        return pDialog;
    });
    m_prompts.m_modalResult = QDialog::Rejected;
    PlanDocument* pFirst = m_main->NewDocument();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(nWindowsDuringSetup, 0);
    EXPECT_EQ(m_prompts.m_modalTitles, QStringList({"Setup"}));
    EXPECT_EQ(pFirst->GetTitle(), "Provisio1");
    EXPECT_EQ(pFirst->GetPantry().GetItemCount(), 30u);
    // A cancelled setup leaves the plan unmodified and showing priority 1.
    EXPECT_EQ(pFirst->GetShownPriorities(), 1);
    EXPECT_FALSE(pFirst->IsModified());  // Setup cancelled
    // 15 rows show under aisle 4. That matches the number of odd, survival ids from 101 to 130.
    EXPECT_EQ(Tree().model()->rowCount(Tree().FindNode(4)), 15);

    m_prompts.m_modalResult = QDialog::Accepted;
    PlanDocument* pSecond = m_main->NewDocument();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetTitle(), "Provisio2");
    EXPECT_TRUE(pSecond->IsModified());  // Setup confirmed
    // The second plan is modified, so its later close needs an answer queued.
    m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
}

TEST_F(MainWindowTest, OpeningAPlanThatIsOpenBringsItForward)
{
    PlanDocument& doc = OpenCatalog();
    // Opening a path that is already open returns the same document and adds no window.
    EXPECT_EQ(m_main->OpenDocumentFile(CatalogCopy()), &doc);
    EXPECT_EQ(m_main->GetDocuments().size(), 1u);
    EXPECT_EQ(m_main->GetMdiArea()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, AFileThatIsNotAPlanIsReportedUnlessQuiet)
{
    const QString strBad = TestDataPath(QStringLiteral("not-a-plan.pvo"));
    const QString strMissing = m_dir.filePath(QStringLiteral("gone.pvo"));
    m_recent->Add(strBad);
    m_recent->Add(strMissing);
    EXPECT_EQ(m_main->OpenDocumentFile(strBad), nullptr);
    ASSERT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_prompts.m_errors[0].contains(strBad)) << m_prompts.m_errors[0].toStdString();
    // The second argument asks for a quiet open, so the missing file adds no error. Each file that
    // fails to open is dropped from the recent list.
    EXPECT_EQ(m_main->OpenDocumentFile(strMissing, true), nullptr);
    EXPECT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_recent->Files().isEmpty());
    EXPECT_TRUE(m_main->GetDocuments().empty());
}

// Five adds into a list of four: paths[0] falls off the end.
TEST_F(MainWindowTest, RecentFilesKeepFourNewestFirst)
{
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        paths.append(m_dir.filePath(QStringLiteral("p%1.pvo").arg(i)));
        m_recent->Add(paths.last());
    }
    EXPECT_EQ(m_recent->Files(), QStringList({paths[4], paths[3], paths[2], paths[1]}));
    // Opening an entry again moves it up instead of listing it twice.
    m_recent->Add(paths[2]);
    EXPECT_EQ(m_recent->Files(), QStringList({paths[2], paths[4], paths[3], paths[1]}));
    // The list lives in the settings.
    RecentFileList reread(*m_settings);
    EXPECT_EQ(reread.Files(), m_recent->Files());
    EXPECT_EQ(m_settings->value(QStringLiteral("Recent File List/File1")).toString(), paths[2]);
    // Adding the newest entry again writes nothing; any other change is written.
    ASSERT_TRUE(QFile::remove(m_settings->fileName()));
    m_recent->Add(paths[2]);
    EXPECT_FALSE(QFile::exists(m_settings->fileName()));
    m_recent->Add(paths[4]);
    EXPECT_TRUE(QFile::exists(m_settings->fileName()));
    EXPECT_EQ(m_settings->value(QStringLiteral("Recent File List/File1")).toString(), paths[4]);
    // paths[2] goes back to the front. It was never created, so the menu's first entry points at a
    // missing file.
    m_recent->Add(paths[2]);

    // The File menu shows them numbered; choosing a missing one drops it. The list
    // changed behind the window's back, so it is the menu opening that shows it.
    QMenu* pFileMenu = m_main->menuBar()->actions().value(0)->menu();
    ASSERT_NE(pFileMenu, nullptr);
    // The list changed without the window noticing. Emitting aboutToShow makes the menu rebuild
    // its entries from the list.
    emit pFileMenu->aboutToShow();
    QAction* pFirst = m_main->GetRecentFileActions().value(0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(pFirst->isVisible());
    EXPECT_EQ(pFirst->text(), QStringLiteral("&1 ") + paths[2]);
    pFirst->trigger();
    // Choosing the missing file reports one error and removes it, leaving three entries, so the
    // fourth action is hidden.
    EXPECT_EQ(m_recent->Files(), QStringList({paths[4], paths[3], paths[1]}));
    EXPECT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_FALSE(m_main->GetRecentFileActions().value(3)->isVisible());
}

TEST_F(MainWindowTest, DroppedFilesAreOpened)
{
    // One plan and one file that is not a plan, dropped together. The plan opens and the other
    // file is reported.
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(CatalogCopy()), QUrl::fromLocalFile(TestDataPath(QStringLiteral("not-a-plan.pvo")))});
    // The drag must be accepted on entry, or the drop event would not be meaningful.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_main.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_main.get(), &drop);
    ASSERT_EQ(m_main->GetDocuments().size(), 1u);
    EXPECT_EQ(m_main->GetDocuments()[0]->GetTitle(), "catalog.pvo");
    // The file that is not a plan is named in a message.
    ASSERT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_prompts.m_errors[0].contains(QStringLiteral("not-a-plan.pvo")));
}

// Split mode moves the divider from the keyboard: arrows move it, Escape puts back the size
// recorded before, and Return keeps the new one.
TEST_F(MainWindowTest, SplitMovesTheDividerFromTheKeyboard)
{
    OpenCatalog();
    QSplitter* pSplitter = Frame().GetSplitter();
    const int nBefore = pSplitter->sizes().value(0);
    Commands().split->trigger();
    EXPECT_TRUE(Frame().IsSplitting());
    QTest::keyClick(pSplitter->handle(1), Qt::Key_Right);
    QTest::keyClick(pSplitter->handle(1), Qt::Key_Right);
    EXPECT_GT(pSplitter->sizes().value(0), nBefore);
    QTest::keyClick(pSplitter->handle(1), Qt::Key_Escape);  // puts it back
    EXPECT_FALSE(Frame().IsSplitting());
    EXPECT_EQ(pSplitter->sizes().value(0), nBefore);

    Commands().split->trigger();
    QTest::keyClick(pSplitter->handle(1), Qt::Key_Left);
    QTest::keyClick(pSplitter->handle(1), Qt::Key_Return);  // keeps it
    EXPECT_LT(pSplitter->sizes().value(0), nBefore);
}

TEST_F(MainWindowTest, NextPaneMovesTheFocusBetweenTreeAndForm)
{
    OpenCatalog();
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    Tree().setFocus();
    Commands().nextPane->trigger();
    QWidget* pFocus = QApplication::focusWidget();
    // Focus may land on a control inside the form, not only on the form itself.
    EXPECT_TRUE(pFocus == Frame().GetFoodstuffForm() || Frame().GetFoodstuffForm()->isAncestorOf(pFocus));
    Commands().nextPane->trigger();
    EXPECT_EQ(QApplication::focusWidget(), &Tree());
}

TEST_F(MainWindowTest, NextPaneShowsTheFocusOnAControlOfTheForm)
{
    OpenCatalog();
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    Select(Tree(), 101);
    Tree().setFocus(Qt::MouseFocusReason);
    FoodstuffForm& form = *Frame().GetFoodstuffForm();
    auto* pAisle = form.findChild<QWidget*>(QStringLiteral("aisleChoice"));
    ASSERT_NE(pAisle, nullptr);
    // A picture of the unfocused control, so a change in its pixels shows that it draws its own
    // focus.
    const QImage unfocused = pAisle->grab().toImage();

    // F6 goes to the form's first control, which draws itself as focused.
    QTest::keyClick(&Tree(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), pAisle);
    EXPECT_NE(pAisle->grab().toImage(), unfocused);

    // Shift+F6 goes back; the next F6 returns to the control the form had last.
    auto* pQuantity = form.findChild<QWidget*>(QStringLiteral("quantity"));
    ASSERT_NE(pQuantity, nullptr);
    // Focus is moved by Tab reason so the form remembers quantity as its last control, which the
    // F6 after Shift+F6 must restore.
    pQuantity->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pQuantity, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Tree());
    QTest::keyClick(&Tree(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), pQuantity);
}
