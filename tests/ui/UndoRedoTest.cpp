// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Redo through the real windows: a purchase in the detail form, a
// deleted foodstuff, a confirmed Setup dialog; the menu texts, the enabled states
// and the modified flag on the way.

#include <QApplication>
#include <QStatusBar>

#include "FoodstuffFormTestSupport.h"
#include "document/PantryFile.h"
#include "ui/FamilyPage.h"
#include "ui/SetupDialog.h"

using namespace provisio;

namespace {

// Each dialog the program runs modally is handled by the next function the test has pushed onto
// m_prompts.m_actions. This fixture drives those dialogs through their real buttons and boxes.
class UndoRedoTest : public MainWindowFixture<AnsweringPrompts> {
protected:
    void PrepareMainWindow() override
    {
        // Setup dialogs get the test's prompts and a modifier check that always reports no keys
        // held. This way the real keyboard state at test time cannot change what the dialog does.
        m_main->SetSetupDialogMaker([this](PlanDocument& doc, QWidget* pParent) {
            return new SetupDialog(doc, pParent, &m_prompts, [] { return Qt::KeyboardModifiers(); });
        });
    }
    // The keys go where the user's focus is, as a person pressing them.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // When no widget has focus, the keys go to the main window, so its shortcuts still fire.
        QWidget* pFocus = QApplication::focusWidget();
        QTest::keyClick(pFocus ? pFocus : m_main.get(), key, modifiers);
    }
    // Compares the menu texts, including the first shortcut after a tab, and the enabled state of
    // both commands.
    void ExpectCommands(const char* pszUndo, bool bUndo, const char* pszRedo, bool bRedo)
    {
        EXPECT_EQ(MenuEntryText(*Commands().undo), QString::fromUtf8(pszUndo));
        EXPECT_EQ(Commands().undo->isEnabled(), bUndo);
        EXPECT_EQ(MenuEntryText(*Commands().redo), QString::fromUtf8(pszRedo));
        EXPECT_EQ(Commands().redo->isEnabled(), bRedo);
    }
    QPushButton* FormButton(const char* pszName)
    {
        // Looks the button up by object name in the active window's detail form. The result is
        // null if no such button exists.
        return Frame().GetFoodstuffForm()->findChild<QPushButton*>(QString::fromLatin1(pszName));
    }
};

AnsweringPrompts::Action BuyQuantity(const char* pszQuantity)
{
    // Answers the purchase dialog by typing the quantity and pressing Return, which accepts the
    // dialog. The lambda copies the pointer to a string literal, which lives for the whole
    // program.
    return [=](QDialog& dlg) {
        auto& purchase = dynamic_cast<PurchaseDetailDialog&>(dlg);
        TypeInto(purchase.GetQuantityBox(), QString::fromUtf8(pszQuantity));
        QTest::keyClick(purchase.GetQuantityBox(), Qt::Key_Return);
    };
}

}  // namespace

TEST_F(UndoRedoTest, EditMenuStartsWithUndoAndRedo)
{
    OpenCatalog();
    // With an empty history, neither command names a step, and both are disabled.
    ExpectCommands("&Undo\tCtrl+Z", false, "&Redo\tCtrl+Shift+Z", false);
    // Undo has a second key, Alt+Backspace, which the menu text does not show because it lists
    // only the first key.
    EXPECT_EQ(Commands().undo->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}));
    EXPECT_EQ(Commands().redo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
}

TEST_F(UndoRedoTest, CtrlZTakesBackAPurchaseMadeInTheDetailForm)
{
    PlanDocument& doc = OpenCatalog();
    Select(Tree(), 101);  // Wheat: 5 lb stored
    // The whole file text is kept so that undo can be checked as an exact return to this state.
    const std::string strBefore = PantryFile::ToText(doc);
    ASSERT_FALSE(doc.IsModified());

    m_prompts.m_actions.push_back(BuyQuantity("3"));
    QTest::mouseClick(FormButton("purchaseButton"), Qt::LeftButton);
    // 5 lb already stored plus the 3 bought gives 8.
    ASSERT_EQ(doc.GetPantry().Find(101)->GetTotalQuantity(), 8u);
    const std::string strAfter = PantryFile::ToText(doc);
    EXPECT_TRUE(doc.IsModified());
    ExpectCommands("&Undo Purchase\tCtrl+Z", true, "&Redo\tCtrl+Shift+Z", false);
    EXPECT_EQ(Commands().undo->statusTip(), QStringLiteral("Undo the last change: Purchase"));

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PantryFile::ToText(doc), strBefore);
    // Undoing back to the state the file was opened in clears the modified flag.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff, doc.GetMarket().FindFoodstuff(101));
    // A single row remains, the purchase that was already there: the new purchase of 3 is gone.
    EXPECT_EQ(Frame().GetFoodstuffForm()->findChild<QTableWidget*>(QStringLiteral("purchaseList"))->rowCount(), 1);
    EXPECT_EQ(Frame().GetFoodstuffForm()->findChild<QLabel*>(QStringLiteral("totalPurchased"))->text(),
              QStringLiteral("5"));
    ExpectCommands("&Undo\tCtrl+Z", false, "&Redo Purchase\tCtrl+Shift+Z", true);
    EXPECT_EQ(Commands().redo->statusTip(), QStringLiteral("Redo the last change undone: Purchase"));

    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(PantryFile::ToText(doc), strAfter);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Frame().GetFoodstuffForm()->findChild<QLabel*>(QStringLiteral("totalPurchased"))->text(),
              QStringLiteral("8"));
    ExpectCommands("&Undo Purchase\tCtrl+Z", true, "&Redo\tCtrl+Shift+Z", false);

    // Saved here, this is the clean point: undo leaves it, redo comes back to it.
    ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName()));
    // Saving does not clear the history, so Undo stays available after it.
    EXPECT_TRUE(Commands().undo->isEnabled());
    // Undoing past the saved point marks the plan modified; redoing returns to it and clears the
    // flag.
    Press(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_TRUE(doc.IsModified());
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(UndoRedoTest, CtrlZBringsBackADeletedFoodstuffWithItsPurchasesAndSelectsIt)
{
    PlanDocument& doc = OpenCatalog();
    const std::string strBefore = PantryFile::ToText(doc);
    Select(Tree(), 101);
    // Deleting asks for confirmation, and this queued true answers yes.
    m_prompts.m_yesNo.push_back(true);
    Commands().deleteItem->trigger();
    ASSERT_EQ(doc.GetMarket().FindFoodstuff(101), nullptr);
    ASSERT_FALSE(Tree().FindNode(101).isValid());
    // Moving the selection away means undo itself must select 101 again.
    Select(Tree(), 301);  // somewhere else
    ExpectCommands("&Undo Delete Item\tCtrl+Z", true, "&Redo\tCtrl+Shift+Z", false);

    // Focus on the tree sends the keys where a user's would go.
    Tree().setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PantryFile::ToText(doc), strBefore);
    ASSERT_NE(doc.GetMarket().FindFoodstuff(101), nullptr);
    // The foodstuff comes back in aisle 5, the "Baking" group checked below, and its purchase of 5
    // comes back with it.
    EXPECT_EQ(doc.GetMarket().FindAisleOfFoodstuff(101)->m_id, 5);
    EXPECT_EQ(doc.GetPantry().Find(101)->GetTotalQuantity(), 5u);
    const QModelIndex node = Tree().FindNode(101);
    ASSERT_TRUE(node.isValid());
    ASSERT_TRUE(node.parent().isValid());
    EXPECT_EQ(node.parent().data().toString(), QStringLiteral("Baking"));
    EXPECT_EQ(Tree().GetSelectedId(), 101);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff, doc.GetMarket().FindFoodstuff(101));
    EXPECT_FALSE(doc.IsModified());
    ExpectCommands("&Undo\tCtrl+Z", false, "&Redo Delete Item\tCtrl+Shift+Z", true);

    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(101), nullptr);
    EXPECT_FALSE(Tree().FindNode(101).isValid());
    // After redo, the form may show no foodstuff or another one, but never the deleted wheat.
    EXPECT_TRUE(Frame().GetFoodstuffForm()->m_foodstuff == nullptr ||
                Frame().GetFoodstuffForm()->m_foodstuff->m_id != 101);
}

TEST_F(UndoRedoTest, CtrlZTakesBackAConfirmedSetupAsOneStep)
{
    PlanDocument& doc = OpenCatalog();
    const std::string strBefore = PantryFile::ToText(doc);
    // Two family members added and then confirmed with OK should make one undo step named Setup,
    // not three.
    m_prompts.m_actions.push_back([](QDialog& dlg) {
        auto& setup = dynamic_cast<SetupDialog&>(dlg);
        QTest::mouseClick(setup.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
        QTest::mouseClick(setup.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
        QTest::mouseClick(setup.GetOkButton(), Qt::LeftButton);
    });
    Commands().setup->trigger();
    ASSERT_EQ(doc.GetFamily().GetMemberCount(), 2u);
    ExpectCommands("&Undo Setup\tCtrl+Z", true, "&Redo\tCtrl+Shift+Z", false);
    const std::string strAfter = PantryFile::ToText(doc);

    Press(Qt::Key_Z, Qt::ControlModifier);
    // A single undo removes both members together.
    EXPECT_EQ(doc.GetFamily().GetMemberCount(), 0u);
    EXPECT_EQ(PantryFile::ToText(doc), strBefore);
    EXPECT_FALSE(doc.IsModified());
    ExpectCommands("&Undo\tCtrl+Z", false, "&Redo Setup\tCtrl+Shift+Z", true);

    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(PantryFile::ToText(doc), strAfter);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(UndoRedoTest, ACancelledSetupAndShowCommandsAreNoSteps)
{
    PlanDocument& doc = OpenCatalog();
    // Adding a member and then cancelling must leave no step. The two show and sort commands that
    // follow change the view without adding any step.
    m_prompts.m_actions.push_back([](QDialog& dlg) {
        auto& setup = dynamic_cast<SetupDialog&>(dlg);
        QTest::mouseClick(setup.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
        QTest::mouseClick(setup.GetCancelButton(), Qt::LeftButton);
    });
    Commands().setup->trigger();
    Commands().showLuxury->trigger();
    QAction* pSort = Frame().GetSortByPriorityAction();
    ASSERT_NE(pSort, nullptr);
    pSort->trigger();
    EXPECT_FALSE(Commands().undo->isEnabled());
    EXPECT_TRUE(doc.IsModified());  // the shown priorities are part of the file
}

TEST_F(UndoRedoTest, EachWindowsEditsAreItsOwnDocumentsHistory)
{
    PlanDocument& first = OpenCatalog();
    Select(Tree(), 101);
    m_prompts.m_yesNo.push_back(true);
    Commands().deleteItem->trigger();
    ASSERT_TRUE(Commands().undo->isEnabled());
    // NewDocument runs the new plan's Setup dialog, and this queued action simply confirms it with
    // OK.
    m_prompts.m_actions.push_back(
        [](QDialog& dlg) { QTest::mouseClick(dynamic_cast<SetupDialog&>(dlg).GetOkButton(), Qt::LeftButton); });
    m_main->NewDocument();
    PlanDocument* pSecond = Frame().GetDocument();
    ASSERT_NE(pSecond, &first);
    // The commands follow the active window. The new plan's window shows its own empty history,
    // not the first plan's delete.
    ExpectCommands("&Undo\tCtrl+Z", false, "&Redo\tCtrl+Shift+Z", false);
}
