// SPDX-License-Identifier: GPL-3.0-or-later
// The program's keys pressed as a person presses them, with real windows: the View
// keys from every report window, closing the active window, Save As, Exit, moving
// between windows, unique mnemonics in every menu, and Ctrl+C of report rows.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "ReportTestSupport.h"

using namespace provisio;

namespace {

// A fixture that waits until the main window is really active, because only then do the window's
// shortcuts reach the keys sent.
class ShortcutTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        m_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    }
    // One key to whatever has the focus, as the keyboard gives it.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Falls back to the active window when nothing has focus, so a key can still be delivered.
        QWidget* pTarget = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(pTarget, nullptr);
        QTest::keyClick(pTarget, key, modifiers);
        // Runs pending deferred deletions, so anything the key's command scheduled for deletion is
        // gone before the test checks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The focus into the report's list (its chart when it shows one instead).
    static void FocusList(ReportSubWindow& frame)
    {
        ReportView* pView = frame.GetView();
        QWidget* pTarget = pView->GetList();
        // When the list is hidden, the first visible child that takes focus and is not a text box
        // gets the key instead. Text boxes are skipped so the key is tried from the chart itself.
        // If no child qualifies, the focus goes to the hidden list anyway.
        if (!pTarget->isVisible())
            for (QWidget* pChild : pView->findChildren<QWidget*>())
                if (pChild->isVisible() && pChild->focusPolicy() != Qt::NoFocus && !qobject_cast<QLineEdit*>(pChild)) {
                    pTarget = pChild;
                    break;
                }
        pTarget->setFocus(Qt::OtherFocusReason);
    }
};

struct ViewKey {
    ReportWindowKind kind;
    Qt::Key key;
};

// There are seven report kinds, each with its Ctrl key. The same key opens the window from
// elsewhere and closes it from itself.
const ViewKey kViewKeys[] = {
    {ReportWindowKind::Summary, Qt::Key_Y},      {ReportWindowKind::ShoppingList, Qt::Key_L},
    {ReportWindowKind::PantryList, Qt::Key_I},   {ReportWindowKind::Rotation, Qt::Key_T},
    {ReportWindowKind::Forecast, Qt::Key_F},     {ReportWindowKind::Progress, Qt::Key_G},
    {ReportWindowKind::ShoppingTrip, Qt::Key_J},
};

}  // namespace

TEST_F(ShortcutTest, EveryViewKeyWorksFromEveryReportWindow)
{
    PlanDocument& doc = NewPlan();
    // Each of the seven windows opens and closes the other six, so there are 42 round trips, plus
    // seven closes by a window's own key.
    for (const ViewKey& from : kViewKeys) {
        ReportSubWindow& frame = OpenReport(from.kind);
        SCOPED_TRACE(frame.windowTitle().toStdString());
        for (const ViewKey& to : kViewKeys) {
            if (to.kind == from.kind)
                continue;
            // The other window just opened and became active, so the source window is made active
            // again before each key.
            m_main->GetMdiArea()->setActiveSubWindow(&frame);
            FocusList(frame);
            Press(to.key, Qt::ControlModifier);
            // The key codes for letters are their ASCII capitals, so char() prints the letter.
            ASSERT_NE(doc.GetReportWindow(to.kind), nullptr) << "Ctrl+" << char(to.key) << " opened nothing";
            EXPECT_EQ(m_main->GetActiveFrame(), dynamic_cast<DocumentWindow*>(doc.GetReportWindow(to.kind)));
            // The same key from the report it opened closes it again.
            Press(to.key, Qt::ControlModifier);
            EXPECT_EQ(doc.GetReportWindow(to.kind), nullptr) << "Ctrl+" << char(to.key) << " left it open";
        }
        // A report's own key closes it.
        m_main->GetMdiArea()->setActiveSubWindow(&frame);
        FocusList(frame);
        Press(from.key, Qt::ControlModifier);
        EXPECT_EQ(doc.GetReportWindow(from.kind), nullptr);
    }
    // From the Rotation's text box as well: the desktop's Redo key in a box is Ctrl+Y too.
    ReportSubWindow& rotation = OpenReport(ReportWindowKind::Rotation);
    auto* pMonths = rotation.findChild<QLineEdit*>(QStringLiteral("monthsField"));
    ASSERT_NE(pMonths, nullptr);
    pMonths->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_NE(doc.GetReportWindow(ReportWindowKind::Summary), nullptr);
}

TEST_F(ShortcutTest, CtrlWAndCtrlF4CloseTheActiveWindowAsItsCloseBoxDoes)
{
    const struct {
        const char* pszName;
        Qt::Key key;
        bool bChange;       // an unsaved change to the plan
        bool bPendingEdit;  // a value typed into a box and not yet written
        bool bReport;       // the report window is the active one
        std::deque<Prompts::SaveAnswer> answers;
        bool bPlanClosed;
    } cases[] = {
        {"a report window goes alone", Qt::Key_W, true, false, true, {}, false},
        {"a report window, Ctrl+F4", Qt::Key_F4, false, false, true, {}, false},
        {"an unchanged plan closes without a question", Qt::Key_F4, false, false, false, {}, true},
        {"a changed plan asks; Cancel keeps it", Qt::Key_W, true, false, false, {Prompts::SaveAnswer::Cancel}, false},
        {"a changed plan asks; Discard closes it",
         Qt::Key_F4,
         true,
         false,
         false,
         {Prompts::SaveAnswer::Discard},
         true},
        {"a value still in a box is a change", Qt::Key_W, false, true, false, {Prompts::SaveAnswer::Cancel}, false},
    };
    // Each case starts a new plan with its Summary window open, so there are two windows to choose
    // between.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_prompts.m_saveQuestions.clear();
        PlanDocument& doc = NewPlan();
        OpenReport(ReportWindowKind::Summary);
        PantryWindow* pPantry = m_main->GetPantryFrames(doc).first();
        // Showing luxury items counts as an unsaved change.
        if (c.bChange)
            doc.OnShowLuxury();
        m_main->GetMdiArea()->setActiveSubWindow(pPantry);
        if (c.bPendingEdit) {
            Select(*pPantry->GetCatalogTree(), 301);
            auto* pQuantity = pPantry->GetFoodstuffForm()->findChild<QLineEdit*>(QStringLiteral("quantity"));
            ASSERT_NE(pQuantity, nullptr);
            pQuantity->setFocus(Qt::TabFocusReason);
            // The text is typed but not yet written into the foodstuff. The focus stays in the
            // box.
            pQuantity->setText(QStringLiteral("77"));
        }
        if (c.bReport)
            m_main->GetMdiArea()->setActiveSubWindow(
                dynamic_cast<ReportSubWindow*>(doc.GetReportWindow(ReportWindowKind::Summary)));
        m_prompts.m_saveAnswers = c.answers;
        Press(c.key, Qt::ControlModifier);
        // There is one save question per queued answer: none for a report window or an unchanged
        // plan, one otherwise.
        EXPECT_EQ(m_prompts.m_saveQuestions.size(), static_cast<qsizetype>(c.answers.size()));
        const bool bOpen = !m_main->GetDocuments().empty();
        EXPECT_EQ(bOpen, !c.bPlanClosed);
        if (!bOpen)
            continue;
        // Only the report window goes with it; a cancelled close keeps both.
        EXPECT_EQ(doc.GetReportWindow(ReportWindowKind::Summary) == nullptr, c.bReport);
        EXPECT_EQ(m_main->GetPantryFrames(doc).size(), 1);
        if (c.bPendingEdit) {
            // The close attempt wrote the typed 77 into foodstuff 301 before asking, and Cancel
            // keeps it.
            EXPECT_EQ(doc.GetMarket().FindFoodstuff(301)->m_quantity, 77u);
        }
        // The plan is closed with Discard, so the next case starts with no documents.
        m_prompts.m_saveAnswers = {Prompts::SaveAnswer::Discard};
        EXPECT_TRUE(m_main->CloseDocument(doc));
    }
}

TEST_F(ShortcutTest, CtrlShiftSSavesAsAndCtrlQExitsAfterTheQuestion)
{
    PlanDocument& doc = NewPlan();
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("elsewhere.pvo"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Save As proposes the plan's default file name, and the title takes the name chosen.
    EXPECT_EQ(m_prompts.m_proposed, QStringList({"Provisio1.pvo"}));
    EXPECT_EQ(doc.GetTitle(), "elsewhere.pvo");

    doc.OnShowLuxury();
    m_prompts.m_saveAnswers = {Prompts::SaveAnswer::Cancel};
    // With a change pending, Ctrl+Q asks once. Cancel leaves the main window up.
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(m_prompts.m_saveQuestions, QStringList({"elsewhere.pvo"}));
    EXPECT_TRUE(m_main->isVisible());
    m_prompts.m_saveAnswers = {Prompts::SaveAnswer::Discard};
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(m_main->isVisible());
    EXPECT_TRUE(m_main->GetDocuments().empty());
}

TEST_F(ShortcutTest, CtrlTabAndCtrlShiftTabMoveBetweenTheWindows)
{
    PlanDocument& doc = NewPlan();
    OpenReport(ReportWindowKind::Summary);
    OpenReport(ReportWindowKind::Rotation);
    PantryWindow* pPantry = m_main->GetPantryFrames(doc).first();
    m_main->GetMdiArea()->setActiveSubWindow(pPantry);
    // From a text box of the detail form as from anywhere.
    Select(*pPantry->GetCatalogTree(), 301);
    // The keys are sent from a text box in the form, where plain Tab would only move the focus.
    pPantry->GetFoodstuffForm()->findChild<QLineEdit*>(QStringLiteral("unit"))->setFocus(Qt::TabFocusReason);
    QList<QMdiSubWindow*> seen;
    // There are three windows: the pantry, the Summary and the Rotation. Each press is recorded
    // from the window it leaves.
    for (int i = 0; i < 3; ++i) {
        seen.append(m_main->GetMdiArea()->currentSubWindow());
        Press(Qt::Key_Tab, Qt::ControlModifier);
    }
    EXPECT_EQ(m_main->GetMdiArea()->currentSubWindow(), pPantry) << "three steps go round three windows";
    EXPECT_EQ(QSet<QMdiSubWindow*>(seen.begin(), seen.end()).size(), 3);
    // Qt::Key_Backtab is what Shift+Tab delivers. It steps back to the window last left.
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_main->GetMdiArea()->currentSubWindow(), seen.last());
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(m_main->GetMdiArea()->currentSubWindow(), pPantry);
}

TEST_F(ShortcutTest, NoTwoEntriesOfAMenuShareAMnemonic)
{
    // The menus change with what is open and active, so they are checked with no plan, with the
    // pantry window, and with each report window.
    EXPECT_EQ(MenuBarClashes(*m_main->menuBar()), QStringList()) << "no plan";
    NewPlan();
    EXPECT_EQ(MenuBarClashes(*m_main->menuBar()), QStringList()) << "pantry window";
    for (const ViewKey& view : kViewKeys) {
        ReportSubWindow& frame = OpenReport(view.kind);
        EXPECT_EQ(MenuBarClashes(*m_main->menuBar()), QStringList()) << frame.windowTitle().toStdString();
    }
}

TEST_F(ShortcutTest, CtrlCCopiesTheSelectedRowsOrAllOfThemWithTheHeader)
{
    NewPlan();
    ReportSubWindow& frame = OpenReport(ReportWindowKind::PantryList);
    QTableView* pList = frame.GetView()->GetList();
    FocusList(frame);
    QApplication::clipboard()->clear();
    pList->clearSelection();
    // With no selection, the copy is the header plus every row. The final newline leaves an empty
    // last element after split.
    Press(Qt::Key_C, Qt::ControlModifier);
    const QString strAll = QApplication::clipboard()->text();
    EXPECT_EQ(strAll.split(QLatin1Char('\n')),
              QStringList({"Aisle\tItem\tUnit\tQty\t%\tGoal\tLack\tCost\tLife\tPriority",
                           "Baking\tFlour\tlb\t20\t40\t50\t30\t$90.00\t\tStandard",
                           "Canned\tBeans\tcan\t12\t100\t10\t\t$0.00\t18 M\tSurvival",
                           "Canned\tPeaches\tcan\t5\t41\t12\t7\t$10.50\t2 Y\tSurvival", ""}));

    pList->selectRow(2);
    // Select | Rows adds row 0 to the selection instead of replacing it. The copy follows list
    // order, not the order in which rows were selected.
    pList->selectionModel()->select(pList->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().split(QLatin1Char('\n')),
              QStringList({"Aisle\tItem\tUnit\tQty\t%\tGoal\tLack\tCost\tLife\tPriority",
                           "Baking\tFlour\tlb\t20\t40\t50\t30\t$90.00\t\tStandard",
                           "Canned\tPeaches\tcan\t5\t41\t12\t7\t$10.50\t2 Y\tSurvival", ""}));

    // Edit > Copy and the toolbar's button do the same.
    QApplication::clipboard()->clear();
    pList->clearSelection();
    // For a report window only Copy is enabled, and triggering it without a selection gives the
    // same text Ctrl+C did.
    ASSERT_TRUE(Commands().copy->isEnabled());
    EXPECT_FALSE(Commands().cut->isEnabled());
    EXPECT_FALSE(Commands().paste->isEnabled());
    Commands().copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), strAll);
}
