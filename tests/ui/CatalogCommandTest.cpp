// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog commands of a pantry window, answered through the prompts.

#include <QLineEdit>

#include "UiTestSupport.h"

using namespace provisio;

// New Aisle adds a top-level aisle with a negative identifier and the default label, selects it
// and opens the label's in-place editor at once.
TEST_F(MainWindowTest, NewAisleOpensItsLabelAndTypingNamesIt)
{
    PlanDocument& doc = OpenCatalog();
    Commands().newAisle->trigger();
    const QModelIndex node = Tree().GetSelectedNode();
    ASSERT_TRUE(node.isValid());
    const std::int32_t id = CatalogTree::NodeId(node);
    EXPECT_LT(id, 0);
    EXPECT_FALSE(node.parent().isValid());
    EXPECT_EQ(node.data().toString(), QStringLiteral("Untitled Aisle"));
    ASSERT_NE(doc.GetMarket().FindAisle(id), nullptr);
    // The in-place editor is the index widget of the current index.
    auto* pEditor = qobject_cast<QLineEdit*>(Tree().indexWidget(Tree().currentIndex()));
    ASSERT_NE(pEditor, nullptr);
    // selectAll makes the typed text replace the default label rather than add to it.
    pEditor->selectAll();
    QTest::keyClicks(pEditor, QStringLiteral("Cellar"));
    QTest::keyClick(pEditor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits on the next turn of the loop
    EXPECT_EQ(doc.GetMarket().FindAisle(id)->m_name, "Cellar");
    // Baking, Canned, Cellar is the byte order of the aisles, so the first three labels are
    // unchanged by the rename.
    EXPECT_EQ(Labels(Tree()).first(3), QStringList({"Baking", "  Beans", "  Cocoa"}));
    EXPECT_EQ(Tree().FindNode(id).data().toString(), QStringLiteral("Cellar"));
    // Exactly two hints are sent, in this order: the addition first and then the rename.
    EXPECT_EQ(m_recorder.ChangeCodes(), std::vector<HintType>({HintType::AisleAdded, HintType::NameChanged}));
    // The new aisle is what the form shows, so it can be deleted at once.
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_aisle, doc.GetMarket().FindAisle(id));
    EXPECT_TRUE(Commands().deleteAisle->isEnabled());
}

TEST_F(MainWindowTest, NewAisleKeepsItsNameWhenTheEditIsCancelled)
{
    PlanDocument& doc = OpenCatalog();
    Commands().newAisle->trigger();
    const std::int32_t id = Tree().GetSelectedId();
    auto* pEditor = qobject_cast<QLineEdit*>(Tree().indexWidget(Tree().currentIndex()));
    ASSERT_NE(pEditor, nullptr);
    // Escape cancels the edit, so no NameChanged hint follows the addition.
    QTest::keyClick(pEditor, Qt::Key_Escape);
    EXPECT_EQ(doc.GetMarket().FindAisle(id)->m_name, "Untitled Aisle");
    EXPECT_EQ(m_recorder.ChangeCodes(), std::vector<HintType>({HintType::AisleAdded}));
}

// The new item takes the lowest bit set in the shown mask. For example, mask 6 (priorities 2 and 4
// shown) gives 2, and mask 7 gives 1.
TEST_F(MainWindowTest, NewItemTakesTheFirstShownPriority)
{
    const struct {
        std::int32_t nMask;
        std::int32_t nPriority;
    } cases[] = {{7, 1}, {1, 1}, {6, 2}, {2, 2}, {4, 4}};
    for (const auto& c : cases) {
        PlanDocument& doc = OpenCatalog();
        doc.SetShownPriorities(c.nMask);
        // The test sends PrioritiesChanged itself, so the tree reflects the new mask before the
        // command runs.
        doc.UpdateAllViews(nullptr, HintType::PrioritiesChanged, 0);
        Commands().newItem->trigger();
        const std::int32_t id = Tree().GetSelectedId();
        Foodstuff* pFood = doc.GetMarket().FindFoodstuff(id);
        ASSERT_NE(pFood, nullptr) << c.nMask;
        EXPECT_LT(id, 0);
        EXPECT_EQ(pFood->m_name, "Untitled Item");
        EXPECT_EQ(pFood->m_priority, c.nPriority) << c.nMask;
        // A new item goes to aisle 0, the top level, and also gets a pantry entry.
        EXPECT_EQ(doc.GetMarket().FindAisleOfFoodstuff(id)->m_id, 0);
        EXPECT_NE(doc.GetPantry().Find(id), nullptr);
        EXPECT_FALSE(Tree().GetSelectedNode().parent().isValid());
        EXPECT_EQ(Tree().GetSelectedNode().data(Qt::UserRole + 1).toInt(), CatalogTree::PriorityImage(c.nPriority));
        EXPECT_NE(Tree().indexWidget(Tree().currentIndex()), nullptr) << "label is being edited";
        // The new item leaves the plan modified, so closing asks to save; the queued Discard
        // answers that prompt, letting CloseDocument succeed.
        m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
        ASSERT_TRUE(m_main->CloseDocument(doc));
    }
}

TEST_F(MainWindowTest, NewItemIsUnavailableWithNoPriorityShown)
{
    PlanDocument& doc = OpenCatalog();
    // Toggling all three priorities off leaves no priority shown.
    doc.OnShowSurvival();
    doc.OnShowStandard();
    doc.OnShowLuxury();
    EXPECT_EQ(Tree().model()->rowCount(), 3);  // the aisles only
    EXPECT_FALSE(Commands().newItem->isEnabled());
    const std::int32_t nBefore = doc.GetMarket().GetFoodstuffCount();
    // The handler is called directly, past the disabled action, and still adds nothing.
    Frame().OnNewItem();
    EXPECT_EQ(doc.GetMarket().GetFoodstuffCount(), nBefore);
}

TEST_F(MainWindowTest, DeleteItemAsksOnlyWhenThePantryHoldsSome)
{
    const struct {
        std::int32_t id;
        bool bAsks;
        bool bAnswer;
        bool bDeleted;
    } cases[] = {
        {301, false, false, true},  // Salt: no purchases
        {101, true, false, false},  // Wheat: 5 lb stored, No
        {101, true, true, true},    // Wheat: Yes
    };
    for (const auto& c : cases) {
        PlanDocument& doc = OpenCatalog();
        // OpenCatalog gives a new document each pass, so the recorders are emptied of the last
        // pass's entries.
        m_recorder.m_entries.clear();
        m_prompts.m_questions.clear();
        m_prompts.m_warnings.clear();
        Select(Tree(), c.id);
        // The name is copied before deletion because the question text embeds it.
        const std::string strName = doc.GetMarket().FindFoodstuff(c.id)->m_name;
        if (c.bAsks)
            m_prompts.m_yesNo.push_back(c.bAnswer);
        Commands().deleteItem->trigger();
        if (c.bAsks) {
            ASSERT_EQ(m_prompts.m_questions.size(), 1);
            EXPECT_EQ(m_prompts.m_questions[0],
                      QStringLiteral("You currently have %1 in your pantry.\nDeleting it will destroy your purchase "
                                     "history.\nAre you sure you want to delete it?")
                          .arg(QString::fromStdString(strName)));
            // The question is asked as a warning.
            EXPECT_TRUE(m_prompts.m_warnings[0]);
        } else {
            EXPECT_TRUE(m_prompts.m_questions.isEmpty());
        }
        EXPECT_EQ(doc.GetMarket().FindFoodstuff(c.id) == nullptr, c.bDeleted) << c.id;
        EXPECT_EQ(doc.GetPantry().Find(c.id) == nullptr, c.bDeleted) << c.id;
        EXPECT_EQ(!Tree().FindNode(c.id).isValid(), c.bDeleted) << c.id;
        if (c.bDeleted) {
            EXPECT_EQ(m_recorder.ChangeCodes(),
                      std::vector<HintType>({HintType::ItemDeleted, HintType::DocumentChanged}));
            // The form was re-pointed before the foodstuff went.
            const Foodstuff* pShown = Frame().GetFoodstuffForm()->m_foodstuff;
            EXPECT_TRUE(pShown == nullptr || pShown->m_id != c.id);
        } else {
            EXPECT_TRUE(m_recorder.ChangeCodes().empty());
        }
        m_prompts.m_saveAnswers.push_back(Prompts::SaveAnswer::Discard);
        // When nothing was deleted, the plan is unmodified and no save prompt comes, so the queued
        // answer is withdrawn to keep it from answering a later close.
        if (!doc.IsModified())
            m_prompts.m_saveAnswers.clear();
        ASSERT_TRUE(m_main->CloseDocument(doc));
    }
}

TEST_F(MainWindowTest, DeleteItemOfAFoodstuffShownOnlyByAReportLeavesNoDanglingForm)
{
    PlanDocument& doc = OpenCatalog();
    doc.OnShowLuxury();  // Cocoa (Luxury) has no node now
    // A report row of a foodstuff the tree does not show: the form takes it directly.
    doc.UpdateAllViews(nullptr, HintType::Select, 102);
    ASSERT_NE(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    Commands().deleteItem->trigger();
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(102), nullptr);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    // With the form showing nothing, Delete Item is disabled.
    EXPECT_FALSE(Commands().deleteItem->isEnabled());
}

TEST_F(MainWindowTest, DeleteAisleMovesItsFoodstuffsToTheTopLevelFirst)
{
    PlanDocument& doc = OpenCatalog();
    // A second window shows that every frame is updated, not just the active one.
    Commands().newWindow->trigger();
    Select(Tree(), 5);
    m_recorder.m_entries.clear();
    m_prompts.m_yesNo.push_back(true);
    Commands().deleteAisle->trigger();
    ASSERT_EQ(m_prompts.m_questions.size(), 1);
    EXPECT_EQ(m_prompts.m_questions[0], QStringLiteral("You are about to permanently delete an Aisle.\nAny Items in "
                                                       "the Aisle will move to the top level.\nDelete the Aisle?"));
    // One ItemMoved hint is sent for each of Wheat, Cocoa and Beans, and only then the aisle's
    // deletion and the change of the document.
    EXPECT_EQ(m_recorder.ChangeCodes(),
              std::vector<HintType>({HintType::ItemMoved, HintType::ItemMoved, HintType::ItemMoved,
                                     HintType::AisleDeleted, HintType::DocumentChanged}));
    for (const RecordingView::Entry& e : m_recorder.m_entries) {
        // Select hints come from a tree and name it as sender; every other hint here is sent with
        // no sender.
        if (e.nType != HintType::Select) {
            EXPECT_EQ(e.pSender, nullptr);
        }
    }
    EXPECT_EQ(doc.GetMarket().FindAisle(5), nullptr);
    for (std::int32_t id : {101, 102, 103})
        EXPECT_EQ(doc.GetMarket().FindAisleOfFoodstuff(id)->m_id, 0) << id;
    for (PantryWindow* pFrame : m_main->GetPantryFrames(doc)) {
        EXPECT_EQ(Labels(*pFrame->GetCatalogTree()),
                  QStringList({"Canned", "  Peaches", "  Zucchini", "  apple", "Empty", "Beans", "Cocoa", "Honey",
                               "Salt", "Wheat"}));
        // Each form moves off the deleted aisle onto one that still exists.
        EXPECT_NE(pFrame->GetFoodstuffForm()->m_aisle, nullptr);
        EXPECT_NE(pFrame->GetFoodstuffForm()->m_aisle->m_id, 5);
    }
}

TEST_F(MainWindowTest, DeleteAisleAnsweredNoChangesNothing)
{
    PlanDocument& doc = OpenCatalog();
    Select(Tree(), 5);
    m_recorder.m_entries.clear();
    m_prompts.m_yesNo.push_back(false);
    Commands().deleteAisle->trigger();
    EXPECT_NE(doc.GetMarket().FindAisle(5), nullptr);
    EXPECT_EQ(doc.GetMarket().FindAisle(5)->GetFoodstuffCount(), 3);
    // Answering No sends no hint at all and leaves the plan unmodified.
    EXPECT_TRUE(m_recorder.m_entries.empty());
    EXPECT_FALSE(doc.IsModified());
}

// Delete Aisle is enabled only while a real aisle is shown: not with nothing, a foodstuff or the
// top level.
TEST_F(MainWindowTest, DeleteAisleNeedsAnAisleAndNoFoodstuff)
{
    OpenCatalog();
    EXPECT_FALSE(Commands().deleteAisle->isEnabled());  // nothing selected
    Select(Tree(), 101);
    EXPECT_FALSE(Commands().deleteAisle->isEnabled());
    Select(Tree(), 8);
    EXPECT_TRUE(Commands().deleteAisle->isEnabled());
    Tree().clearSelection();  // the form now shows the top level
    EXPECT_FALSE(Commands().deleteAisle->isEnabled());
    Frame().OnDeleteAisle();  // does nothing, asks nothing
    EXPECT_TRUE(m_prompts.m_questions.isEmpty());
}

TEST_F(MainWindowTest, KeyboardShortcutsReachTheCatalogCommands)
{
    PlanDocument& doc = OpenCatalog();
    // The shortcuts act only while the tree has focus.
    Tree().setFocus();
    const std::int32_t nBefore = doc.GetMarket().GetFoodstuffCount();
    QTest::keyClick(&Tree(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(doc.GetMarket().GetFoodstuffCount(), nBefore + 1);
    // Return closes the new item's label editor, and processEvents lets the commit land before the
    // selection moves.
    QTest::keyClick(Tree().indexWidget(Tree().currentIndex()), Qt::Key_Return);
    QCoreApplication::processEvents();
    Select(Tree(), 301);
    Tree().setFocus();
    // Salt has no pantry purchases, so Ctrl+Delete deletes it without asking.
    QTest::keyClick(&Tree(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(301), nullptr);
}
