// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands' enabled, checked and text states change the moment their cause
// does: an edit, an undo, the clipboard, a text box's selection, the catalog's
// selection, a Show command. Nothing here waits for a timer, so a state brought up
// to date only by polling would fail.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "UiTestSupport.h"
#include "document/PlanEditor.h"
#include "ui/FoodstuffForm.h"

using namespace provisio;

namespace {

class CommandStateTest : public MainWindowTest {
protected:
    QLineEdit* FormBox(const char* pszName)
    {
        auto* pBox = Frame().GetFoodstuffForm()->findChild<QLineEdit*>(QString::fromLatin1(pszName));
        EXPECT_NE(pBox, nullptr) << pszName;
        return pBox;
    }
};

}  // namespace

TEST_F(CommandStateTest, UndoAndRedoFollowAnEditAndItsUndoAtOnce)
{
    PlanDocument& doc = OpenCatalog();
    const MainWindow::Commands& c = Commands();
    ASSERT_FALSE(c.undo->isEnabled());
    ASSERT_FALSE(doc.IsModified());

    // An edit as the detail form makes it, without going through a menu: its step
    // is in the history when the change is announced, so the states are right the
    // moment the edit returns, before the event loop turns.
    ASSERT_TRUE(doc.GetEditor().SetUnit(nullptr, 101, "tin"));
    EXPECT_TRUE(c.undo->isEnabled());
    EXPECT_FALSE(c.redo->isEnabled());
    EXPECT_EQ(MenuEntryText(*c.undo),
              QStringLiteral("&Undo %1\tCtrl+Z").arg(QString::fromStdString(doc.GetEditor().GetUndoName())));
    EXPECT_NE(MenuEntryText(*c.undo), QStringLiteral("&Undo\tCtrl+Z"));

    c.undo->trigger();
    EXPECT_FALSE(c.undo->isEnabled());
    EXPECT_TRUE(c.redo->isEnabled());
    EXPECT_FALSE(doc.IsModified());

    // Redone outside the menu: the states follow within the announcement itself.
    ASSERT_TRUE(doc.GetEditor().Redo());
    EXPECT_TRUE(c.undo->isEnabled());
    EXPECT_FALSE(c.redo->isEnabled());
}

TEST_F(CommandStateTest, ShowCommandsAreCheckedTheMomentTheMaskChanges)
{
    PlanDocument& doc = OpenCatalog();
    const MainWindow::Commands& c = Commands();
    const bool bLuxury = c.showLuxury->isChecked();
    c.showLuxury->trigger();
    EXPECT_NE(c.showLuxury->isChecked(), bLuxury);
    // The same command reached from elsewhere than the menu.
    doc.OnShowLuxury();
    EXPECT_EQ(c.showLuxury->isChecked(), bLuxury);
    // Nothing shown: no new item can be made.
    for (QAction* pShow : {c.showSurvival, c.showStandard, c.showLuxury})
        if (pShow->isChecked())
            pShow->trigger();
    EXPECT_EQ(doc.GetShownPriorities(), 0);
    EXPECT_FALSE(c.newItem->isEnabled());
    c.showStandard->trigger();
    EXPECT_TRUE(c.newItem->isEnabled());
}

TEST_F(CommandStateTest, CutCopyAndPasteFollowTheFocusTheSelectionAndTheClipboard)
{
    OpenCatalog();
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    const MainWindow::Commands& c = Commands();
    Select(Tree(), 101);
    QApplication::clipboard()->clear();
    QLineEdit* pUnit = FormBox("unit");
    ASSERT_NE(pUnit, nullptr);
    pUnit->setFocus(Qt::TabFocusReason);
    pUnit->deselect();
    EXPECT_FALSE(c.cut->isEnabled());
    EXPECT_FALSE(c.copy->isEnabled());
    EXPECT_FALSE(c.paste->isEnabled());

    pUnit->selectAll();
    EXPECT_TRUE(c.cut->isEnabled());
    EXPECT_TRUE(c.copy->isEnabled());
    pUnit->deselect();
    EXPECT_FALSE(c.copy->isEnabled());

    QApplication::clipboard()->setText(QStringLiteral("tin"));
    EXPECT_TRUE(c.paste->isEnabled());
    QApplication::clipboard()->clear();
    EXPECT_FALSE(c.paste->isEnabled());

    // Another box with a selection of its own; the one left behind no longer counts.
    QLineEdit* pQuantity = FormBox("quantity");
    ASSERT_NE(pQuantity, nullptr);
    pQuantity->setFocus(Qt::TabFocusReason);
    pQuantity->selectAll();
    EXPECT_EQ(c.copy->isEnabled(), !pQuantity->text().isEmpty());
    pQuantity->deselect();
    pUnit->selectAll();  // not focused: Cut must stay off
    EXPECT_FALSE(c.cut->isEnabled());
    Tree().setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(c.cut->isEnabled());
}

// Edit > Cut, Copy and Paste act on the focused text box of the detail form.
TEST_F(CommandStateTest, CutCopyAndPasteActOnTheFocusedTextBox)
{
    PlanDocument& doc = OpenCatalog();
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    const MainWindow::Commands& c = Commands();
    Select(Tree(), 101);
    const std::string strUnit = doc.GetMarket().FindFoodstuff(101)->m_unit;
    ASSERT_FALSE(strUnit.empty());
    QApplication::clipboard()->clear();
    QLineEdit* pUnit = FormBox("unit");
    pUnit->setFocus(Qt::TabFocusReason);
    pUnit->selectAll();
    c.cut->trigger();
    EXPECT_EQ(pUnit->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), strUnit);
    EXPECT_TRUE(c.paste->isEnabled());

    // The text part of the vendor choice is a text box too.
    auto* pVendor = Frame().GetFoodstuffForm()->findChild<QComboBox*>(QStringLiteral("vendorChoice"));
    ASSERT_NE(pVendor, nullptr);
    pVendor->setFocus(Qt::TabFocusReason);
    pVendor->lineEdit()->selectAll();
    EXPECT_TRUE(c.copy->isEnabled());
    c.paste->trigger();
    EXPECT_EQ(pVendor->currentText().toStdString(), strUnit);

    // Elsewhere all three are off.
    Tree().setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(c.cut->isEnabled());
    EXPECT_FALSE(c.copy->isEnabled());
    EXPECT_FALSE(c.paste->isEnabled());
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(101)->m_vendor, strUnit);
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(101)->m_unit, "");
}

// The Edit menu opened from the keyboard takes the focus to the menu bar for a
// moment: the box keeps its text as typed and its selection, and the menu's
// commands act on it.
TEST_F(CommandStateTest, TheEditMenuActsOnTheBoxThatHadTheFocusBeforeIt)
{
    PlanDocument& doc = OpenCatalog();
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    Select(Tree(), 101);
    QApplication::clipboard()->clear();
    QLineEdit* pCost = FormBox("unitCost");
    ASSERT_NE(pCost, nullptr);
    pCost->setFocus(Qt::TabFocusReason);
    pCost->setText(QStringLiteral("3.5"));
    pCost->selectAll();
    QTest::keyClick(m_main.get(), Qt::Key_E, Qt::AltModifier);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pMenu, nullptr) << "Alt+E opens no menu";
    EXPECT_EQ(pCost->text(), QStringLiteral("3.5"));
    EXPECT_TRUE(Commands().cut->isEnabled());
    EXPECT_TRUE(Commands().copy->isEnabled());
    for (int i = 0; i < 10 && pMenu->activeAction() != Commands().copy; ++i)
        QTest::keyClick(pMenu, Qt::Key_Down);
    ASSERT_EQ(pMenu->activeAction(), Commands().copy);
    QTest::keyClick(pMenu, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3.5"));
    // The typed cost is still written when the box is left.
    Tree().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(101)->m_cost, 350u);
}

TEST_F(CommandStateTest, DeleteCommandsFollowTheCatalogSelection)
{
    OpenCatalog();
    const MainWindow::Commands& c = Commands();
    Select(Tree(), 101);
    EXPECT_TRUE(c.deleteItem->isEnabled());
    EXPECT_FALSE(c.deleteAisle->isEnabled());
    Select(Tree(), 8);
    EXPECT_FALSE(c.deleteItem->isEnabled());
    EXPECT_TRUE(c.deleteAisle->isEnabled());
}

TEST_F(CommandStateTest, TheToolbarAndStatusBarChecksFollowTheirBars)
{
    const MainWindow::Commands& c = Commands();
    ASSERT_TRUE(c.toolbar->isChecked());
    // Hidden otherwise than by the command (the toolbar's own context menu).
    m_main->GetToolBar()->hide();
    EXPECT_FALSE(c.toolbar->isChecked());
    c.toolbar->trigger();
    EXPECT_TRUE(m_main->GetToolBar()->isVisible());
    EXPECT_TRUE(c.toolbar->isChecked());
    c.statusBar->trigger();
    EXPECT_TRUE(m_main->statusBar()->isHidden());
    EXPECT_FALSE(c.statusBar->isChecked());
    c.statusBar->trigger();
    EXPECT_FALSE(m_main->statusBar()->isHidden());
    EXPECT_TRUE(c.statusBar->isChecked());
}

TEST_F(CommandStateTest, SplitIsOffWhileTheDividerMoves)
{
    OpenCatalog();
    const MainWindow::Commands& c = Commands();
    ASSERT_TRUE(c.split->isEnabled());
    c.split->trigger();
    EXPECT_FALSE(c.split->isEnabled());
    QTest::keyClick(Frame().GetSplitter()->handle(1), Qt::Key_Escape);
    EXPECT_TRUE(c.split->isEnabled());
}

TEST_F(CommandStateTest, ClosingTheLastWindowTurnsTheDocumentCommandsOff)
{
    PlanDocument& doc = OpenCatalog();
    const MainWindow::Commands& c = Commands();
    for (QAction* pAction : {c.save, c.close, c.cascade, c.showSurvival})
        EXPECT_TRUE(pAction->isEnabled()) << pAction->objectName().toStdString();
    ASSERT_TRUE(m_main->CloseDocument(doc));
    for (QAction* pAction : {c.save, c.close, c.cascade, c.showSurvival})
        EXPECT_FALSE(pAction->isEnabled()) << pAction->objectName().toStdString();
    EXPECT_EQ(m_main->GetMenuBarKind(), MainWindow::MenuBarKind::NoDocument);
}
