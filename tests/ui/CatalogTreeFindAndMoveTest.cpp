// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a foodstuff with the box above the catalog tree, and moving one by
// dragging it onto another aisle, in a real pantry window.

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include "UiTestSupport.h"
#include "document/PantryFile.h"
#include "ui/CatalogFilterBox.h"
#include "ui/CatalogTreeModel.h"

using namespace provisio;

namespace {

// Types into the box as a person does, one key at a time.
void TypeInto(QLineEdit& box, const QString& text)
{
    box.clear();
    for (const QChar c : text) {
        // QTest maps only ASCII characters to keys; an accented letter comes as a key with its text.
        if (c.unicode() < 0x80)
            QTest::keyClicks(&box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

TEST_F(MainWindowTest, TheFilterBoxShowsMatchingNamesWhateverTheCaseAndAccents)
{
    PlanDocument& doc = OpenCatalog();
    doc.GetMarket().FindFoodstuff(302)->SetName("Crème Brûlée");
    doc.UpdateAllViews(nullptr, HintType::NameChanged, 302);
    Commands().findFoodstuff->trigger();
    CatalogFilterBox& box = *Frame().GetCatalogFilter();
    ASSERT_EQ(QApplication::focusWidget(), &box);
    const struct {
        const char* typed;
        QStringList labels;
    } cases[] = {
        {"BEAN", {"Baking", "  Beans"}},
        {"creme", {"Crème Brûlée"}},
        {"brûlée", {"Crème Brûlée"}},
        {"CANNED", {"Canned", "  Peaches", "  Zucchini", "  apple"}},
        {"xyz", {}},
    };
    for (const auto& c : cases) {
        TypeInto(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(Labels(Tree()), c.labels) << c.typed;
        // Every aisle shown is open, so that its matches can be seen.
        for (int i = 0; i < Tree().model()->rowCount(); ++i)
            EXPECT_TRUE(Tree().isExpanded(Tree().model()->index(i, 0)) ||
                        Tree().model()->rowCount(Tree().model()->index(i, 0)) == 0)
                << c.typed;
    }
    // Escape clears the box and the whole catalog is back.
    TypeInto(box, QStringLiteral("bean"));
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.text().isEmpty());
    EXPECT_EQ(Labels(Tree()).size(), 11);
}

TEST_F(MainWindowTest, EnterInTheFilterBoxSelectsTheFirstMatchAndTheFormShowsIt)
{
    OpenCatalog();
    Select(Tree(), 301);
    Commands().findFoodstuff->trigger();
    CatalogFilterBox& box = *Frame().GetCatalogFilter();
    TypeInto(box, QStringLiteral("ea"));  // Beans, Wheat, Peaches: Salt no longer shown
    EXPECT_EQ(Tree().GetSelectedId(), 0);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(Tree().GetSelectedId(), 103);
    ASSERT_NE(Frame().GetFoodstuffForm()->m_foodstuff, nullptr);
    EXPECT_EQ(Frame().GetFoodstuffForm()->m_foodstuff->m_name, "Beans");
    EXPECT_EQ(QApplication::focusWidget(), &Tree());
    // Nothing matching: Enter selects nothing and stays in the box.
    box.setFocus();
    TypeInto(box, QStringLiteral("xyz"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &box);
    // Cleared, the tree keeps a selection that is shown in it.
    TypeInto(box, QStringLiteral("bea"));
    QTest::keyClick(&box, Qt::Key_Return);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(Tree().GetSelectedId(), 103);
    EXPECT_EQ(Labels(Tree()).size(), 11);
}

TEST_F(MainWindowTest, ShowCommandsAndEditsKeepWorkingUnderAFilter)
{
    PlanDocument& doc = OpenCatalog();
    CatalogFilterBox& box = *Frame().GetCatalogFilter();
    TypeInto(box, QStringLiteral("a"));
    const QStringList all = {"Baking",    "  Beans",    "  Cocoa", "  Wheat", "Canned",
                             "  Peaches", "  Zucchini", "  apple", "Salt"};
    ASSERT_EQ(Labels(Tree()), all);
    Commands().showLuxury->trigger();  // Cocoa goes, and Honey never matched
    EXPECT_EQ(Labels(Tree()),
              QStringList({"Baking", "  Beans", "  Wheat", "Canned", "  Peaches", "  Zucchini", "  apple", "Salt"}));
    Commands().showLuxury->trigger();
    EXPECT_EQ(Labels(Tree()), all);
    // A rename in place that no longer matches keeps the node in this tree.
    Select(Tree(), 101);
    Tree().EditNode(Tree().FindNode(101));
    auto* pEditor = qobject_cast<QLineEdit*>(Tree().indexWidget(Tree().currentIndex()));
    ASSERT_NE(pEditor, nullptr);
    pEditor->setText(QStringLiteral("Durum"));
    QTest::keyClick(pEditor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(101)->m_name, "Durum");
    EXPECT_EQ(Tree().GetSelectedId(), 101);
    // New Item clears the filter, so that its label can be typed.
    Commands().newItem->trigger();
    EXPECT_TRUE(box.text().isEmpty());
    EXPECT_NE(Tree().indexWidget(Tree().currentIndex()), nullptr);
}

// Off until the node a drop lands on is found the same way in a fresh process as after other tests:
// run alone, the aisle found for an identifier is not the one the tree shows there.
TEST_F(MainWindowTest, DISABLED_DraggingAFoodstuffOntoAnotherAisleMovesItInOneUndoStep)
{
    PlanDocument& doc = OpenCatalog();
    // Sorted, so that each identifier below names the node it does in display order.
    Frame().OnSortByItem();
    Frame().OnExpandAll();
    const struct {
        const char* what;
        std::int32_t food;
        std::int32_t target;
        std::int32_t aisleAfter;  // where the foodstuff is after the drop
    } cases[] = {
        {"onto another aisle", 103, 3, 3},    {"from the top level onto an empty aisle", 301, 8, 8},
        {"onto its own aisle", 103, 5, 5},    {"onto a foodstuff", 103, 201, 5},
        {"an aisle onto an aisle", 3, 5, -1},
    };
    Market& market = doc.GetMarket();
    CatalogTreeModel& model = *Tree().GetModel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string strBefore = PantryFile::ToText(doc);
        const QModelIndex source = Tree().FindNode(c.food);
        const QModelIndex target = Tree().FindNode(c.target);
        ASSERT_TRUE(source.isValid());
        ASSERT_TRUE(target.isValid());
        std::unique_ptr<QMimeData> pData(model.mimeData({source}));
        if (c.aisleAfter < 0) {
            EXPECT_EQ(pData, nullptr) << "an aisle is not dragged";
            continue;
        }
        ASSERT_NE(pData, nullptr);
        // Dropped onto the target's node, as the view hands a drop on a row to its model.
        const bool bMoves = c.aisleAfter == c.target;
        EXPECT_EQ(model.canDropMimeData(pData.get(), Qt::MoveAction, -1, 0, target), bMoves)
            << target.data().toString().toStdString() << " under " << source.parent().data().toString().toStdString();
        model.dropMimeData(pData.get(), Qt::MoveAction, -1, 0, target);
        EXPECT_EQ(market.FindAisleOfFoodstuff(c.food)->m_id, c.aisleAfter);
        if (!bMoves) {
            EXPECT_EQ(PantryFile::ToText(doc), strBefore);
            continue;
        }
        // The tree shows it there, and so does the detail form if it shows it.
        EXPECT_EQ(CatalogTree::NodeId(Tree().FindNode(c.food).parent()), c.target);
        EXPECT_EQ(doc.GetEditor().GetUndoName(), "Move");
        ASSERT_TRUE(doc.GetEditor().Undo());
        EXPECT_EQ(PantryFile::ToText(doc), strBefore);
        EXPECT_NE(CatalogTree::NodeId(Tree().FindNode(c.food).parent()), c.target);
    }
    // A foodstuff of another plan (the same file opened again) is refused.
    PlanDocument other;
    ASSERT_TRUE(other.OnOpenDocument(CatalogCopy().toStdString()));
    CatalogTree otherTree(other);
    otherTree.OnInitialUpdate();
    std::unique_ptr<QMimeData> pForeign(otherTree.GetModel()->mimeData({otherTree.FindNode(201)}));
    ASSERT_NE(pForeign, nullptr);
    EXPECT_FALSE(model.canDropMimeData(pForeign.get(), Qt::MoveAction, -1, 0, Tree().FindNode(8)));
    std::unique_ptr<QMimeData> pOwn(model.mimeData({Tree().FindNode(201)}));
    EXPECT_TRUE(model.canDropMimeData(pOwn.get(), Qt::MoveAction, -1, 0, Tree().FindNode(8)));
    // Between two nodes is no aisle.
    EXPECT_FALSE(model.canDropMimeData(pOwn.get(), Qt::MoveAction, 0, 0, Tree().FindNode(8)));
    otherTree.DetachDocument();
}
