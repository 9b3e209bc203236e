// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog tree: its order, its selection broadcast, in-place renaming and its
// reaction to every update hint, with two windows on the same plan.

#include <QHelpEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QToolTip>
#include <random>

#include "UiTestSupport.h"

using namespace provisio;

namespace {
const QStringList kByItem = {"Baking",     "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches",
                             "  Zucchini", "  apple", "Empty",   "Honey",   "Salt"};

// Every node of the tree in display order, aisles before their foodstuffs.
QModelIndexList AllNodes(const CatalogTree& tree)
{
    QModelIndexList nodes;
    const QAbstractItemModel* pModel = tree.model();
    for (int i = 0; i < pModel->rowCount(); ++i) {
        const QModelIndex top = pModel->index(i, 0);
        nodes.append(top);
        for (int j = 0; j < pModel->rowCount(top); ++j)
            nodes.append(pModel->index(j, 0, top));
    }
    return nodes;
}

// Every node with what it stands for, its picture and whether it is open.
QStringList Nodes(const CatalogTree& tree)
{
    auto describe = [&tree](const QModelIndex& node) {
        return QStringLiteral("%1 %2 image %3%4")
            .arg(node.data().toString())
            .arg(CatalogTree::NodeId(node))
            .arg(node.data(Qt::UserRole + 1).toInt())
            .arg(tree.isExpanded(node) ? QStringLiteral(" open") : QString());
    };
    QStringList nodes;
    for (const QModelIndex& node : AllNodes(tree))
        nodes.append((node.parent().isValid() ? QStringLiteral("  ") : QString()) + describe(node));
    return nodes;
}

// The tree a rebuild gives for doc in sort mode nMode (the catalog's order sorted
// stably), open where the selection of the tree it stands beside (selectId) is.
QStringList RebuiltNodes(PlanDocument& doc, int nMode, std::int32_t selectId)
{
    CatalogTree fresh(doc);
    fresh.OnInitialUpdate();
    fresh.FillCatalogTree(0);
    fresh.SortSubtree(nMode, QModelIndex());
    const QModelIndex selected = selectId ? fresh.FindNode(selectId) : QModelIndex();
    if (selected.parent().isValid())
        fresh.expand(selected.parent());
    QStringList nodes = Nodes(fresh);
    fresh.DetachDocument();
    return nodes;
}
}  // namespace

TEST_F(MainWindowTest, TreeIsSortedByItemAisleFirstBytewise)
{
    OpenCatalog();
    EXPECT_EQ(Labels(Tree()), kByItem);
    EXPECT_FALSE(Tree().GetSelectedNode().isValid());
}

TEST_F(MainWindowTest, SortByPriorityOrdersFoodstuffsByPriorityThenName)
{
    OpenCatalog();
    Frame().OnSortByPriority();
    EXPECT_EQ(Labels(Tree()), QStringList({"Baking", "  Beans", "  Wheat", "  Cocoa", "Canned", "  Peaches",
                                           "  Zucchini", "  apple", "Empty", "Salt", "Honey"}));
    Frame().OnSortByItem();
    EXPECT_EQ(Labels(Tree()), kByItem);
}

TEST_F(MainWindowTest, CompareNodesTable)
{
    OpenCatalog();
    const struct {
        std::int32_t a;
        std::int32_t b;
        int nMode;
        int nExpected;
    } cases[] = {
        {5, 3, 0, -1},      // aisles by name: Baking < Canned
        {3, 3, 0, 0},       // an aisle and itself
        {5, 301, 0, -1},    // aisle before foodstuff
        {301, 5, 0, 1},     // foodstuff after aisle
        {202, 203, 0, -1},  // Zucchini < apple as bytes
        {101, 102, 1, -1},  // Survival before Luxury
        {102, 103, 1, 1},   // Luxury after Survival
        {101, 103, 1, 1},   // equal priorities: Wheat after Beans
        {101, 103, 7, 0},   // unknown mode: equal
        {999, 101, 0, 0},   // stray and foodstuff
        {999, 5, 0, 1},     // stray after aisle
        {5, 999, 0, -1},    // aisle before stray
    };
    for (const auto& c : cases) {
        Tree().SortSubtree(c.nMode, QModelIndex());
        EXPECT_EQ(Tree().CompareNodes(c.a, c.b), c.nExpected) << c.a << " vs " << c.b << " mode " << c.nMode;
    }
}

TEST_F(MainWindowTest, NodeImagesFollowPriority)
{
    EXPECT_EQ(CatalogTree::PriorityImage(1), 1);
    EXPECT_EQ(CatalogTree::PriorityImage(2), 2);
    EXPECT_EQ(CatalogTree::PriorityImage(4), 3);
    // A priority no menu offers gets no picture rather than a wrong one.
    EXPECT_EQ(CatalogTree::PriorityImage(3), -1);
    EXPECT_EQ(CatalogTree::PriorityImage(0), -1);
    for (int nImage = 0; nImage < 4; ++nImage)
        EXPECT_FALSE(CatalogTree::NodeIcon(nImage).isNull()) << nImage;
}

TEST_F(MainWindowTest, SelectingANodeTellsTheDetailFormAndEnablesItsCommands)
{
    OpenCatalog();
    Select(Tree(), 101);
    ASSERT_FALSE(m_recorder.m_entries.empty());
    EXPECT_EQ(m_recorder.m_entries.back().nType, HintType::Select);
    EXPECT_EQ(m_recorder.m_entries.back().nID, 101);
    EXPECT_EQ(m_recorder.m_entries.back().pSender, &Tree());
    ASSERT_NE(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff->m_name, "Wheat");
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_aisle->m_id, 5);
    EXPECT_TRUE(Commands().deleteItem->isEnabled());
    EXPECT_FALSE(Commands().deleteAisle->isEnabled());

    Select(Tree(), 5);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    EXPECT_TRUE(Commands().deleteAisle->isEnabled());
    EXPECT_FALSE(Commands().deleteItem->isEnabled());
}

TEST_F(MainWindowTest, ASelectionInOneWindowIsFollowedByTheOther)
{
    OpenCatalog();
    CatalogTree& first = Tree();
    Commands().newWindow->trigger();
    PantryWindow& second = Frame();
    ASSERT_NE(second.GetCatalogTree(), &first);
    Select(*second.GetCatalogTree(), 202);
    ASSERT_TRUE(first.GetSelectedNode().isValid());
    EXPECT_EQ(CatalogTree::NodeId(first.GetSelectedNode()), 202);
    EXPECT_TRUE(first.isExpanded(first.GetSelectedNode().parent()));
    // The first window's form follows through its own tree.
    ASSERT_NE(m_main->GetPantryFrames(*first.GetDocument()).first()->GetFoodstuffForm()->m_foodstuff, nullptr);
    EXPECT_EQ(m_main->GetPantryFrames(*first.GetDocument()).first()->GetFoodstuffForm()->m_foodstuff->m_id, 202);
}

TEST_F(MainWindowTest, ASelectionWithoutSenderActivatesEveryPantryWindow)
{
    PlanDocument& doc = OpenCatalog();
    Commands().newWindow->trigger();
    const QList<PantryWindow*> frames = m_main->GetPantryFrames(doc);
    ASSERT_EQ(frames.size(), 2);
    // Something else is active when a report row is double-clicked.
    m_main->GetMdiArea()->setActiveSubWindow(frames[0]);
    doc.UpdateAllViews(nullptr, HintType::Select, 301);
    for (PantryWindow* pFrame : frames) {
        EXPECT_EQ(pFrame->GetCatalogTree()->GetSelectedId(), 301);
        ASSERT_NE(pFrame->GetFoodstuffForm()->m_foodstuff, nullptr);
        EXPECT_EQ(pFrame->GetFoodstuffForm()->m_foodstuff->m_name, "Salt");
    }
    // Activated in view order: the second window ends up in front.
    EXPECT_EQ(m_main->GetMdiArea()->currentSubWindow(), frames[1]);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MainWindowTest, RenamingInPlaceRenamesResortsAndBroadcasts)
{
    PlanDocument& doc = OpenCatalog();
    Commands().newWindow->trigger();
    CatalogTree& tree = Tree();
    CatalogTree& other = *m_main->GetPantryFrames(doc).first()->GetCatalogTree();
    tree.EditNode(tree.FindNode(103));
    auto* pEditor = qobject_cast<QLineEdit*>(tree.indexWidget(tree.currentIndex()));
    ASSERT_NE(pEditor, nullptr);
    pEditor->selectAll();
    QTest::keyClicks(pEditor, QStringLiteral("Yeast"));
    QTest::keyClick(pEditor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits on the next turn of the loop
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(103)->m_name, "Yeast");
    EXPECT_EQ(Labels(tree).mid(0, 4), QStringList({"Baking", "  Cocoa", "  Wheat", "  Yeast"}));
    EXPECT_EQ(other.FindNode(103).data().toString(), QStringLiteral("Yeast"));
    EXPECT_EQ(Labels(other).mid(0, 4), QStringList({"Baking", "  Cocoa", "  Wheat", "  Yeast"}));
    EXPECT_EQ(m_recorder.ChangeCodes(), std::vector<HintType>({HintType::NameChanged}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MainWindowTest, RenamingToNothingIsAcceptedAndEscapeKeepsTheName)
{
    PlanDocument& doc = OpenCatalog();
    CatalogTree& tree = Tree();
    tree.EditNode(tree.FindNode(3));
    auto* pEditor = qobject_cast<QLineEdit*>(tree.indexWidget(tree.currentIndex()));
    ASSERT_NE(pEditor, nullptr);
    QTest::keyClicks(pEditor, QStringLiteral("Tins"));
    QTest::keyClick(pEditor, Qt::Key_Escape);
    EXPECT_EQ(doc.GetMarket().FindAisle(3)->m_name, "Canned");
    EXPECT_TRUE(m_recorder.ChangeCodes().empty());

    tree.EditNode(tree.FindNode(3));
    pEditor = qobject_cast<QLineEdit*>(tree.indexWidget(tree.currentIndex()));
    ASSERT_NE(pEditor, nullptr);
    pEditor->clear();
    QTest::keyClick(pEditor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits on the next turn of the loop
    EXPECT_EQ(doc.GetMarket().FindAisle(3)->m_name, "");
    EXPECT_EQ(tree.FindNode(3).data().toString(), QString());
    // An aisle with no name sorts first among the aisles.
    EXPECT_EQ(CatalogTree::NodeId(tree.model()->index(0, 0)), 3);
}

TEST_F(MainWindowTest, AChangedPriorityThatIsHiddenRemovesTheNodeEverywhere)
{
    PlanDocument& doc = OpenCatalog();
    doc.OnShowLuxury();  // Survival and Standard shown
    Commands().newWindow->trigger();
    const QList<PantryWindow*> frames = m_main->GetPantryFrames(doc);
    Foodstuff* pWheat = doc.GetMarket().FindFoodstuff(101);
    pWheat->m_priority = Foodstuff::PRIORITY_LUXURY;
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 101);
    for (PantryWindow* pFrame : frames)
        EXPECT_FALSE(pFrame->GetCatalogTree()->FindNode(101).isValid());

    // Shown again: back under its aisle in alphabetical place, with its picture.
    pWheat->m_priority = Foodstuff::PRIORITY_STANDARD;
    doc.UpdateAllViews(nullptr, HintType::ItemChanged, 101);
    for (PantryWindow* pFrame : frames) {
        const QModelIndex node = pFrame->GetCatalogTree()->FindNode(101);
        ASSERT_TRUE(node.isValid());
        EXPECT_EQ(CatalogTree::NodeId(node.parent()), 5);
        EXPECT_EQ(node.row(), 1);  // Beans, Wheat
        EXPECT_EQ(node.data(Qt::UserRole + 1).toInt(), CatalogTree::IMAGE_STANDARD);
    }
}

TEST_F(MainWindowTest, MovingTheSelectedFoodstuffKeepsItSelectedUnderItsNewAisle)
{
    PlanDocument& doc = OpenCatalog();
    Select(Tree(), 201);
    Market& market = doc.GetMarket();
    market.MoveFoodstuff(market.FindFoodstuff(201), market.FindAisle(8));
    doc.UpdateAllViews(nullptr, HintType::ItemMoved, 201);
    const QModelIndex node = Tree().FindNode(201);
    ASSERT_TRUE(node.isValid());
    EXPECT_EQ(CatalogTree::NodeId(node.parent()), 8);
    EXPECT_EQ(Tree().GetSelectedNode(), node);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff, market.FindFoodstuff(201));
}

TEST_F(MainWindowTest, HidingLuxuryWithALuxuryFoodstuffSelectedClearsTheSelection)
{
    PlanDocument& doc = OpenCatalog();
    Select(Tree(), 302);
    m_recorder.m_entries.clear();
    Commands().showLuxury->trigger();
    EXPECT_FALSE(Tree().FindNode(302).isValid());
    EXPECT_FALSE(Tree().FindNode(102).isValid());
    EXPECT_FALSE(Tree().GetSelectedNode().isValid());
    // The form is told "nothing" (inside the broadcast of the new mask) and shows
    // the top level.
    ASSERT_EQ(m_recorder.m_entries.size(), 2u);
    EXPECT_EQ(m_recorder.m_entries[0].nType, HintType::Select);
    EXPECT_EQ(m_recorder.m_entries[0].nID, 0);
    EXPECT_EQ(m_recorder.m_entries[0].pSender, &Tree());
    EXPECT_EQ(m_recorder.m_entries[1].nType, HintType::PrioritiesChanged);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_aisle, doc.GetMarket().FindAisle(0));
}

TEST_F(MainWindowTest, HidingAPriorityKeepsAShownSelection)
{
    OpenCatalog();
    Select(Tree(), 101);
    m_recorder.m_entries.clear();
    Commands().showLuxury->trigger();
    ASSERT_TRUE(Tree().GetSelectedNode().isValid());
    EXPECT_EQ(Tree().GetSelectedId(), 101);
    // The rebuild itself is not a new selection.
    EXPECT_EQ(m_recorder.m_entries.size(), 1u);
    EXPECT_EQ(Labels(Tree()).mid(0, 3), QStringList({"Baking", "  Beans", "  Wheat"}));
}

TEST_F(MainWindowTest, AddedAndDeletedHintsFromElsewhereChangeSingleNodes)
{
    PlanDocument& doc = OpenCatalog();
    Market& market = doc.GetMarket();
    market.AddAisle(std::make_unique<Aisle>(-40, "Attic"));
    doc.UpdateAllViews(nullptr, HintType::AisleAdded, -40);
    auto pFood = std::make_unique<Foodstuff>(-20000);
    pFood->m_name = "Cider";
    pFood->m_priority = Foodstuff::PRIORITY_STANDARD;
    market.FindAisle(0)->AddFoodstuff(std::move(pFood));
    doc.UpdateAllViews(nullptr, HintType::ItemAdded, -20000);
    EXPECT_EQ(Labels(Tree()), QStringList({"Attic", "Baking", "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches",
                                           "  Zucchini", "  apple", "Empty", "Cider", "Honey", "Salt"}));
    // Identifiers that name nothing add nothing.
    doc.UpdateAllViews(nullptr, HintType::ItemAdded, 5);
    doc.UpdateAllViews(nullptr, HintType::AisleAdded, 101);
    EXPECT_EQ(Labels(Tree()).size(), 13);

    Select(Tree(), -20000);
    doc.UpdateAllViews(nullptr, HintType::ItemDeleted, -20000);
    EXPECT_FALSE(Tree().FindNode(-20000).isValid());
    // The selection moved on to the next node and the form followed it.
    EXPECT_EQ(Tree().GetSelectedId(), 302);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff->m_id, 302);
    doc.UpdateAllViews(nullptr, HintType::AisleDeleted, -40);
    EXPECT_FALSE(Tree().FindNode(-40).isValid());
}

TEST_F(MainWindowTest, CollapseAllClosesAislesAndLeavesTopLevelFoodstuffs)
{
    OpenCatalog();
    Frame().OnExpandAll();
    EXPECT_TRUE(Tree().isExpanded(Tree().FindNode(5)));
    EXPECT_TRUE(Tree().isExpanded(Tree().FindNode(3)));
    Frame().OnCollapseAll();
    for (int i = 0; i < Tree().model()->rowCount(); ++i)
        EXPECT_FALSE(Tree().isExpanded(Tree().model()->index(i, 0)));
    EXPECT_EQ(Labels(Tree()), kByItem);
}

TEST_F(MainWindowTest, AClickOnTheBlankAreaBelowTheNodesChangesNothing)
{
    OpenCatalog();
    Tree().expandAll();
    Select(Tree(), 101);
    m_recorder.m_entries.clear();
    int nBottom = 0;
    for (const QModelIndex& node : AllNodes(Tree()))
        nBottom = std::max(nBottom, Tree().visualRect(node).bottom());
    const QPoint blank(20, nBottom + 20);
    ASSERT_LT(blank.y(), Tree().viewport()->height()) << "no blank area below the nodes";
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, Qt::NoModifier, blank);
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, Qt::NoModifier, blank);

    EXPECT_EQ(Tree().GetSelectedId(), 101);
    ASSERT_NE(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff->m_id, 101);
    EXPECT_TRUE(Commands().deleteItem->isEnabled());
    EXPECT_TRUE(m_recorder.m_entries.empty());
    // A click on a node still selects it.
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, Qt::NoModifier,
                      Tree().visualRect(Tree().FindNode(301)).center());
    EXPECT_EQ(Tree().GetSelectedId(), 301);
}

TEST_F(MainWindowTest, ANameTheTreeCutsShowsWholeInATooltip)
{
    PlanDocument& doc = OpenCatalog();
    doc.GetMarket().FindFoodstuff(301)->SetName("Salt, iodized, in the big round carton");
    doc.UpdateAllViews(nullptr, HintType::NameChanged, 301);
    QSplitter* pSplitter = Frame().GetSplitter();
    const int nTotal = pSplitter->sizes().value(0) + pSplitter->sizes().value(1);
    const QModelIndex longNode = Tree().FindNode(301);
    const QModelIndex shortNode = Tree().FindNode(3);
    ASSERT_TRUE(longNode.isValid());
    ASSERT_TRUE(shortNode.isValid());

    pSplitter->setSizes({110, nTotal - 110});
    QApplication::processEvents();
    const QPoint longAt = Tree().visualRect(longNode).center();
    EXPECT_EQ(Tree().CutNameAt(longAt), QStringLiteral("Salt, iodized, in the big round carton"));
    EXPECT_EQ(Tree().CutNameAt(Tree().visualRect(shortNode).center()), QString());
    QHelpEvent help(QEvent::ToolTip, longAt, Tree().viewport()->mapToGlobal(longAt));
    QApplication::sendEvent(Tree().viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Salt, iodized, in the big round carton"));
    QToolTip::hideText();

    // Wide enough, the name shows whole and needs no tip.
    pSplitter->setSizes({nTotal - 100, 100});
    QApplication::processEvents();
    EXPECT_EQ(Tree().CutNameAt(Tree().visualRect(longNode).center()), QString());
}

TEST_F(MainWindowTest, TheTreePaneWidthIsRememberedForTheNextWindow)
{
    PlanDocument& doc = OpenCatalog();
    QSplitter* pSplitter = Frame().GetSplitter();
    const int nBefore = pSplitter->sizes().value(0);
    // Dragged with the mouse.
    QSplitterHandle* pHandle = pSplitter->handle(1);
    const QPoint grip(pHandle->width() / 2, pHandle->height() / 2);
    QTest::mousePress(pHandle, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(pHandle, grip + QPoint(90, 0));
    QTest::mouseRelease(pHandle, Qt::LeftButton, Qt::NoModifier, grip + QPoint(90, 0));
    const int nDragged = pSplitter->sizes().value(0);
    ASSERT_GT(nDragged, nBefore + 40);

    Commands().newWindow->trigger();
    PantryWindow& second = Frame();
    ASSERT_NE(second.GetSplitter(), pSplitter);
    EXPECT_EQ(second.GetSplitter()->sizes().value(0), nDragged);

    // Moved from the keyboard and kept with Enter.
    Commands().split->trigger();
    QTest::keyClick(second.GetSplitter()->handle(1), Qt::Key_Left);
    QTest::keyClick(second.GetSplitter()->handle(1), Qt::Key_Return);
    const int nKept = second.GetSplitter()->sizes().value(0);
    ASSERT_LT(nKept, nDragged);
    ASSERT_TRUE(m_main->CloseDocument(doc));
    OpenCatalog();
    EXPECT_EQ(Frame().GetSplitter()->sizes().value(0), nKept);
}

TEST_F(MainWindowTest, ShowCommandsLeaveTheTreeAsARebuildWould)
{
    PlanDocument& doc = OpenCatalog();
    Market& market = doc.GetMarket();
    // Namesakes, so that only the catalog order tells some nodes apart.
    const struct {
        std::int32_t id;
        std::int32_t aisle;
        const char* name;
        std::int32_t priority;
    } extra[] = {{99, 5, "Beans", 2}, {150, 5, "Beans", 4}, {151, 5, "Beans", 1}, {98, 0, "Honey", 2}};
    for (const auto& e : extra) {
        auto pFood = std::make_unique<Foodstuff>(e.id);
        pFood->m_name = e.name;
        pFood->m_priority = e.priority;
        market.AddFoodstuff(std::move(pFood), market.FindAisle(e.aisle));
        doc.GetPantry().GetOrCreate(e.id);
        doc.UpdateAllViews(nullptr, HintType::ItemAdded, e.id);
    }
    using C = MainWindow::Commands;
    const MainCommand commands[] = {&C::showLuxury,   &C::showStandard, &C::showSurvival, &C::showLuxury,
                                    &C::showSurvival, &C::showStandard, &C::showLuxury};
    for (int mode : {CatalogTree::SORT_BY_ITEM, CatalogTree::SORT_BY_PRIORITY}) {
        if (mode == CatalogTree::SORT_BY_PRIORITY)
            Frame().OnSortByPriority();
        Select(Tree(), 101);
        for (MainCommand command : commands) {
            Action(command).trigger();
            // A rebuilt tree is closed but for the aisle of the selection.
            const std::string name = Action(command).objectName().toStdString();
            EXPECT_EQ(Nodes(Tree()), RebuiltNodes(doc, mode, Tree().GetSelectedId()))
                << name << " mask " << doc.GetShownPriorities() << " mode " << mode;
            // Kept, made and deleted nodes alike are found by their identifiers.
            for (const QModelIndex& node : AllNodes(Tree()))
                EXPECT_EQ(Tree().FindNode(CatalogTree::NodeId(node)), node)
                    << node.data().toString().toStdString() << " after " << name;
            for (const auto& e : extra)
                EXPECT_EQ(Tree().FindNode(e.id).isValid(), doc.IsShown(e.priority)) << e.id << " after " << name;
        }
    }
}

TEST_F(MainWindowTest, AnAisleAndAFoodstuffSharingAnIdentifierAreFoundInDisplayOrder)
{
    PlanDocument& doc = OpenCatalog();
    Market& market = doc.GetMarket();
    // Foodstuff 5 in Canned shares its identifier with the aisle Baking.
    auto pFood = std::make_unique<Foodstuff>(5);
    pFood->m_name = "Vanilla";
    pFood->m_priority = Foodstuff::PRIORITY_SURVIVAL;
    market.AddFoodstuff(std::move(pFood), market.FindAisle(3));
    doc.GetPantry().GetOrCreate(5);
    CatalogTree tree(doc);
    tree.OnInitialUpdate();
    QModelIndexList inOrder;
    for (const QModelIndex& node : AllNodes(tree))
        if (CatalogTree::NodeId(node) == 5)
            inOrder.append(node);
    ASSERT_EQ(inOrder.size(), 2);
    EXPECT_EQ(tree.FindNode(5), inOrder.front());
    // The aisle's deletion takes the aisle's node only: the foodstuff is found then.
    doc.UpdateAllViews(nullptr, HintType::AisleDeleted, 5);
    ASSERT_TRUE(tree.FindNode(5).isValid());
    EXPECT_EQ(tree.FindNode(5).data().toString(), QStringLiteral("Vanilla"));
    EXPECT_EQ(CatalogTree::NodeId(tree.FindNode(5).parent()), 3);
    tree.DetachDocument();
}

TEST_F(MainWindowTest, HidingFewOrManyNodesOfAListLeavesItAsARebuildWould)
{
    // Aisles of ten foodstuffs of which some are Luxury: lists losing a few nodes
    // and lists losing many (the tree treats them differently), with a node of
    // the list selected that goes or stays, and another aisle open.
    PlanDocument& doc = OpenCatalog();
    Market& market = doc.GetMarket();
    const char* names[] = {"Kale", "Figs", "Dates", "Bran", "Leeks", "Corn", "Yams", "Okra", "Eggs", "Nuts"};
    std::int32_t aisle = 40;
    for (int nLuxury : {0, 1, 2, 3, 9, 10}) {
        for (bool bSelectLuxury : {false, true}) {
            SCOPED_TRACE(testing::Message() << nLuxury << " Luxury, selected one Luxury: " << bSelectLuxury);
            ++aisle;
            market.AddAisle(std::make_unique<Aisle>(aisle, "Bulk"));
            doc.UpdateAllViews(nullptr, HintType::AisleAdded, aisle);
            for (int i = 0; i < 10; ++i) {
                const std::int32_t id = aisle * 100 + i;
                auto pFood = std::make_unique<Foodstuff>(id);
                pFood->m_name = names[i];
                // Luxury spread over the list rather than in one run.
                pFood->m_priority = (i * 7) % 10 < nLuxury ? Foodstuff::PRIORITY_LUXURY : Foodstuff::PRIORITY_SURVIVAL;
                market.AddFoodstuff(std::move(pFood), market.FindAisle(aisle));
                doc.GetPantry().GetOrCreate(id);
                doc.UpdateAllViews(nullptr, HintType::ItemAdded, id);
            }
            // The first foodstuff is Luxury as soon as any is, the eighth only when all are.
            const std::int32_t selected = aisle * 100 + (bSelectLuxury ? 0 : 7);
            Select(Tree(), selected);
            Tree().expand(Tree().FindNode(3));
            Commands().showLuxury->trigger();
            const bool bSelectionShown = doc.IsShown(market.FindFoodstuff(selected)->m_priority);
            EXPECT_EQ(Tree().GetSelectedId(), bSelectionShown ? selected : 0);
            EXPECT_EQ(Nodes(Tree()), RebuiltNodes(doc, CatalogTree::SORT_BY_ITEM, Tree().GetSelectedId()));
            EXPECT_EQ(Tree().model()->rowCount(Tree().FindNode(aisle)), 10 - nLuxury);
            Commands().showLuxury->trigger();
            EXPECT_EQ(Nodes(Tree()), RebuiltNodes(doc, CatalogTree::SORT_BY_ITEM, Tree().GetSelectedId()));
            EXPECT_EQ(Tree().model()->rowCount(Tree().FindNode(aisle)), 10);
        }
    }
}

TEST_F(MainWindowTest, ShowCommandsAfterRandomEditsLeaveTheTreeAsARebuildWould)
{
    PlanDocument& doc = OpenCatalog();
    Market& market = doc.GetMarket();
    // A long aisle, short ones and the top level, with names from a small pool so
    // that namesakes abound, in both letter cases (the tree's own insertion of a
    // node shown again goes by letters regardless of case, so lists drift from the
    // order a rebuild gives until the next Show command).
    const char* names[] = {"Beans", "beans", "Rice", "Oats", "oats", "Zucchini", "apple", "Apple", "Salt", "Tea"};
    const std::int32_t priorities[] = {Foodstuff::PRIORITY_SURVIVAL, Foodstuff::PRIORITY_STANDARD,
                                       Foodstuff::PRIORITY_LUXURY};
    std::mt19937 random(20261217);
    auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    market.AddAisle(std::make_unique<Aisle>(40, "Bulk"));
    doc.UpdateAllViews(nullptr, HintType::AisleAdded, 40);
    const std::int32_t aisles[] = {40, 40, 40, 40, 5, 3, 8, 0};
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 1000; id < 1090; ++id) {
        auto pFood = std::make_unique<Foodstuff>(id);
        pFood->m_name = names[pick(std::size(names))];
        pFood->m_priority = priorities[pick(3)];
        market.AddFoodstuff(std::move(pFood), market.FindAisle(aisles[pick(std::size(aisles))]));
        doc.GetPantry().GetOrCreate(id);
        doc.UpdateAllViews(nullptr, HintType::ItemAdded, id);
        ids.push_back(id);
    }
    std::vector<std::unique_ptr<Foodstuff>> deleted;  // with the aisle each came from
    std::vector<std::int32_t> deletedFrom;
    using C = MainWindow::Commands;
    const MainCommand shows[] = {&C::showSurvival, &C::showStandard, &C::showLuxury};
    int nMode = CatalogTree::SORT_BY_ITEM;
    int nShowCommands = 0;
    for (int step = 0; step < 400; ++step) {
        const std::int32_t id = ids[pick(ids.size())];
        Foodstuff* pFood = market.FindFoodstuff(id);
        switch (pick(8)) {
        case 0:
        case 1: {  // the command under test
            const std::int32_t selected = Tree().GetSelectedId();
            Action(shows[pick(3)]).trigger();
            ++nShowCommands;
            SCOPED_TRACE(testing::Message()
                         << "step " << step << " mask " << doc.GetShownPriorities() << " mode " << nMode);
            ASSERT_EQ(Nodes(Tree()), RebuiltNodes(doc, nMode, Tree().GetSelectedId()));
            // The selection stays unless its node went.
            if (selected) {
                EXPECT_TRUE(Tree().GetSelectedId() == selected || !Tree().FindNode(selected).isValid());
            }
            for (std::int32_t each : ids) {
                const Foodstuff* pEach = market.FindFoodstuff(each);
                const QModelIndex node = Tree().FindNode(each);
                EXPECT_EQ(node.isValid(), pEach && doc.IsShown(pEach->m_priority)) << each;
                if (node.isValid()) {
                    EXPECT_EQ(node.model(), Tree().model());
                }
            }
            break;
        }
        case 2:  // renamed, shown or hidden
            if (!pFood)
                break;
            pFood->m_name = names[pick(std::size(names))];
            doc.UpdateAllViews(nullptr, HintType::NameChanged, id);
            break;
        case 3:  // another priority, shown or hidden
            if (!pFood)
                break;
            pFood->m_priority = priorities[pick(3)];
            doc.UpdateAllViews(nullptr, HintType::ItemChanged, id);
            break;
        case 4:  // a selection, maybe of an aisle
            if (pick(3) == 0) {
                const std::int32_t aisle = aisles[pick(std::size(aisles) - 1)];
                Select(Tree(), aisle);
            } else if (Tree().FindNode(id).isValid()) {
                Select(Tree(), id);
            }
            break;
        case 5:  // an aisle opened
            Tree().expand(Tree().FindNode(aisles[pick(std::size(aisles) - 1)]));
            break;
        case 6: {  // another sort order, including none
            const int modes[] = {CatalogTree::SORT_BY_ITEM, CatalogTree::SORT_BY_PRIORITY, 7};
            nMode = modes[pick(3)];
            Tree().SortSubtree(nMode, QModelIndex());
            break;
        }
        case 7:  // a hidden foodstuff deleted, or one deleted before brought back changed
            if (!deleted.empty() && pick(2) == 0) {
                std::unique_ptr<Foodstuff> pBack = std::move(deleted.back());
                const std::int32_t back = pBack->m_id;
                pBack->m_name = names[pick(std::size(names))];
                pBack->m_priority = priorities[pick(3)];
                market.AddFoodstuff(std::move(pBack), market.FindAisle(deletedFrom.back()));
                deleted.pop_back();
                deletedFrom.pop_back();
                doc.UpdateAllViews(nullptr, HintType::ItemAdded, back);
            } else if (pFood && !doc.IsShown(pFood->m_priority)) {
                Aisle* pAisle = market.FindAisleOfFoodstuff(id);
                deletedFrom.push_back(pAisle->m_id);
                deleted.push_back(pAisle->RemoveFoodstuff(id));
                doc.UpdateAllViews(nullptr, HintType::ItemDeleted, id);
            }
            break;
        }
    }
    EXPECT_GT(nShowCommands, 50);
}

TEST_F(MainWindowTest, ShowCommandsOnALongListLeaveItAsARebuildWould)
{
    // Hundreds of rows going at once from one list and from the top level, which
    // the tree removes otherwise than a few.
    PlanDocument& doc = OpenCatalog();
    Market& market = doc.GetMarket();
    market.AddAisle(std::make_unique<Aisle>(40, "Bulk"));
    std::mt19937 random(17);
    for (std::int32_t id = 20000; id < 23000; ++id) {
        auto pFood = std::make_unique<Foodstuff>(id);
        pFood->m_name = "Food " + std::to_string(random() % 500);
        pFood->m_priority = 1 << (random() % 3);
        market.AddFoodstuff(std::move(pFood), market.FindAisle(id % 3 == 0 ? 0 : 40));
        doc.GetPantry().GetOrCreate(id);
    }
    Tree().FillCatalogTree(0);
    Tree().SortSubtree(CatalogTree::SORT_BY_ITEM, QModelIndex());
    using C = MainWindow::Commands;
    for (MainCommand command : {&C::showLuxury, &C::showStandard, &C::showLuxury, &C::showSurvival, &C::showStandard}) {
        Action(command).trigger();
        SCOPED_TRACE(testing::Message() << "mask " << doc.GetShownPriorities());
        EXPECT_EQ(Nodes(Tree()), RebuiltNodes(doc, CatalogTree::SORT_BY_ITEM, Tree().GetSelectedId()));
    }
}
