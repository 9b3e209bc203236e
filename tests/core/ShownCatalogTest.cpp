// SPDX-License-Identifier: GPL-3.0-or-later
// The shown catalog: the rows a catalog tree shows and the row edits it announces
// as it follows each update hint, the sort modes and the filter. Every edit is also
// replayed on a copy of the rows, which must end as the object's own rows do, so an
// edit announced at the wrong place or not at all fails too.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/TestPaths.h"
#include "document/PlanDocument.h"
#include "document/ShownCatalog.h"
#include "document/ShownCatalogEdits.h"
#include "document/UpdateHint.h"
#include "model/Foodstuff.h"

using namespace provisio;

namespace {

// Indents a node two spaces when it has a parent, so a foodstuff in an aisle reads "  Beans",
// while aisles and top-level foodstuffs such as "Salt" stay flush.
std::string Label(const ShownCatalogNode& node)
{
    return (node.parent ? "  " : "") + node.name;
}

// The labels in display order, foodstuffs of an aisle indented below it.
std::vector<std::string> Labels(const ShownCatalog& shown)
{
    std::vector<std::string> labels;
    // Walks only two levels, top rows and their direct children, which is as deep as the tree
    // goes. A top-level foodstuff has no children and adds just its own label.
    for (const auto& top : shown.ChildrenOf(nullptr)) {
        labels.push_back(Label(*top));
        for (const auto& child : top->children)
            labels.push_back(Label(*child));
    }
    return labels;
}

// Logs every edit as a line naming the list by its aisle ("top" for the top level),
// and replays it on its own copy of the labels, reading names only when told.
class ReplayedTree : public ShownCatalogEdits {
public:
    // Copies the rows as they stand at construction. If the catalog has not been filled yet, Copy
    // must be called again before any edit is announced.
    explicit ReplayedTree(const ShownCatalog& shown)
        : m_shown(shown)
    {
        Copy();
    }

    // Holds one line per announced edit, in announcement order. Tests compare it with the expected
    // list and clear it between steps so only the edits of one step are checked.
    std::vector<std::string> m_log;

    // Takes the rows as they stand, as a view does when it is given its model.
    void Copy()
    {
        // Clears first because EndReset calls Copy on a tree that already holds rows; without this
        // the rows would be duplicated.
        m_top.clear();
        for (const auto& top : m_shown.ChildrenOf(nullptr)) {
            m_top.push_back({top->name, {}});
            for (const auto& child : top->children)
                m_top.back().children.push_back(child->name);
        }
    }

    // Builds labels in the same format as Labels, with a two-space prefix for children, so the
    // replayed copy can be compared directly with the catalog's own rows.
    std::vector<std::string> Replayed() const
    {
        std::vector<std::string> labels;
        for (const Entry& top : m_top) {
            labels.push_back(top.name);
            for (const std::string& child : top.children)
                labels.push_back("  " + child);
        }
        return labels;
    }

    // Only logs here. The rows are read at EndReset, once the catalog holds its new rows.
    void BeginReset() override { m_log.push_back("reset"); }
    void EndReset() override { Copy(); }
    // Removes at Begin time, while the copy still matches the catalog's old rows. The range is
    // inclusive, hence the erase up to last + 1: "remove Baking 2-2" drops the third child, Wheat.
    void BeginRemove(const ShownCatalogNode* parent, std::size_t first, std::size_t last) override
    {
        m_log.push_back("remove " + Name(parent) + " " + std::to_string(first) + "-" + std::to_string(last));
        if (parent)
            Children(parent).erase(Children(parent).begin() + static_cast<std::ptrdiff_t>(first),
                                   Children(parent).begin() + static_cast<std::ptrdiff_t>(last + 1));
        else
            m_top.erase(m_top.begin() + static_cast<std::ptrdiff_t>(first),
                        m_top.begin() + static_cast<std::ptrdiff_t>(last + 1));
    }
    void EndRemove() override {}
    // Only records the range, because the new nodes exist in the catalog only after this call.
    // Their names are read in EndInsert.
    void BeginInsert(const ShownCatalogNode* parent, std::size_t first, std::size_t last) override
    {
        m_log.push_back("insert " + Name(parent) + " " + std::to_string(first) + "-" + std::to_string(last));
        m_insert = {parent, first, last};
    }
    // Reads each inserted name from the catalog's list and inserts rows in ascending order, so
    // each lands at its announced index. For example, "insert top 5-5" appends after the five
    // existing top rows.
    void EndInsert() override
    {
        const auto& list = m_shown.ChildrenOf(m_insert.parent);
        for (std::size_t row = m_insert.first; row <= m_insert.last; ++row) {
            // Stops replaying if an announced row is not in the catalog's list, rather than
            // indexing past its end.
            ASSERT_LT(row, list.size());
            if (m_insert.parent)
                Children(m_insert.parent)
                    .insert(Children(m_insert.parent).begin() + static_cast<std::ptrdiff_t>(row), list[row]->name);
            else
                m_top.insert(m_top.begin() + static_cast<std::ptrdiff_t>(row), Entry{list[row]->name, {}});
        }
    }
    // Applies the move at Begin time and takes the name from the copy, not from the catalog, so a
    // wrong source row shows up as a wrong label.
    void BeginMove(const ShownCatalogNode* from, std::size_t row, const ShownCatalogNode* to,
                   std::size_t toRow) override
    {
        m_log.push_back("move " + Name(from) + " " + std::to_string(row) + " to " + Name(to) + " " +
                        std::to_string(toRow));
        // A move within one list must come as a reorder, so source and destination lists always
        // differ. "move Baking 0 to Canned 3" takes Beans from Baking and puts it after Canned's
        // three foodstuffs.
        ASSERT_NE(from, to);
        // Only foodstuffs move, and only between aisles or to and from the top level.
        std::string name = from ? Children(from)[row] : m_top[row].name;
        if (from)
            Children(from).erase(Children(from).begin() + static_cast<std::ptrdiff_t>(row));
        else
            m_top.erase(m_top.begin() + static_cast<std::ptrdiff_t>(row));
        if (to)
            Children(to).insert(Children(to).begin() + static_cast<std::ptrdiff_t>(toRow), name);
        else
            m_top.insert(m_top.begin() + static_cast<std::ptrdiff_t>(toRow), Entry{name, {}});
    }
    void EndMove() override {}
    // Only logs. The permutation arrives with EndReorder.
    void BeginReorder(const ShownCatalogNode* parent) override { m_log.push_back("reorder " + Name(parent)); }
    // oldRows[i] is the old row of the node now at row i, read from a snapshot taken before
    // writing. Sorting Baking by priority from Beans, Cocoa, Wheat gives oldRows {0, 2, 1}, that
    // is Beans, Wheat, Cocoa.
    void EndReorder(const ShownCatalogNode* parent, const std::vector<std::size_t>& oldRows) override
    {
        if (parent) {
            const std::vector<std::string> before = Children(parent);
            // The permutation must cover the whole list, one old row per current row.
            ASSERT_EQ(oldRows.size(), before.size());
            for (std::size_t i = 0; i < oldRows.size(); ++i)
                Children(parent)[i] = before[oldRows[i]];
        } else {
            const std::vector<Entry> before = m_top;
            ASSERT_EQ(oldRows.size(), before.size());
            for (std::size_t i = 0; i < oldRows.size(); ++i)
                m_top[i] = before[oldRows[i]];
        }
    }
    // Overwrites the name at the node's row in its list, so the catalog's row field must match the
    // node's place in the copy.
    void NodeChanged(const ShownCatalogNode& node) override
    {
        m_log.push_back("change " + node.name);
        if (node.parent)
            Children(node.parent)[node.row] = node.name;
        else
            m_top[node.row].name = node.name;
    }

private:
    // One top-level row. Its children list is empty for a top-level foodstuff and for an empty
    // aisle.
    struct Entry {
        std::string name;
        std::vector<std::string> children;
    };
    // A parent is found by its place at the top level, as a view finds it.
    std::vector<std::string>& Children(const ShownCatalogNode* parent) { return m_top.at(parent->row).children; }
    // Names the top level "top" in log lines; an aisle list is named by the aisle itself.
    static std::string Name(const ShownCatalogNode* parent) { return parent ? parent->name : "top"; }

    // Kept by reference, so the catalog must outlive the tree. The fixture guarantees this by
    // declaring m_shown before m_tree.
    const ShownCatalog& m_shown;
    std::vector<Entry> m_top;
    // Carries the range from BeginInsert to EndInsert. It is overwritten by each insert.
    struct {
        const ShownCatalogNode* parent = nullptr;
        std::size_t first = 0;
        std::size_t last = 0;
    } m_insert;
};

class ShownCatalogTest : public ::testing::Test {
protected:
    // The catalog is filled only after the fixture's members exist. m_tree was built against empty
    // rows, so it copies again before edits are attached.
    void SetUp() override
    {
        // Baking (5): Wheat 101 Survival, Cocoa 102 Luxury, Beans 103 Survival;
        // Canned (3): Peaches 201, Zucchini 202, apple 203, all Standard; Empty (8);
        // the top level: Salt 301 Survival, Honey 302 Luxury. Everything shown.
        ASSERT_TRUE(m_doc.OnOpenDocument(std::string(TestPaths::Data()) + "/ui/catalog.pvo"));
        m_shown.Fill();
        // Without this second copy the replayed tree would start empty and every later edit would
        // replay against the wrong rows.
        m_tree.Copy();
        // Edits are attached only after the copy, so every announcement applies to a copy that
        // matches the catalog.
        m_shown.SetEdits(&m_tree);
    }
    // Dereferences the lookup directly, so only identifiers present in the opened plan may be
    // passed.
    Foodstuff& Food(std::int32_t id) { return *m_doc.GetMarket().FindFoodstuff(id); }

    // Members are initialised in declaration order: the document, then the catalog that reads it,
    // then the tree that reads the catalog.
    PlanDocument m_doc;
    ShownCatalog m_shown{m_doc};
    ReplayedTree m_tree{m_shown};
};

// This is the default order. Aisles come first by name, then top-level foodstuffs. Within a list
// the order is byte-wise, so lowercase "apple" follows "Zucchini".
const std::vector<std::string> kByItem = {"Baking",     "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches",
                                          "  Zucchini", "  apple", "Empty",   "Honey",   "Salt"};

}  // namespace

TEST_F(ShownCatalogTest, ListsAislesFirstByNameThenFoodstuffsByteWise)
{
    EXPECT_EQ(Labels(m_shown), kByItem);
    // A null subtree sorts the whole tree. Salt (Survival) now precedes Honey (Luxury), and Baking
    // becomes Beans, Wheat, Cocoa.
    m_shown.SortSubtree(ShownCatalog::kSortByPriority, nullptr);
    EXPECT_EQ(Labels(m_shown),
              std::vector<std::string>({"Baking", "  Beans", "  Wheat", "  Cocoa", "Canned", "  Peaches", "  Zucchini",
                                        "  apple", "Empty", "Salt", "Honey"}));
    // Only the lists whose order changed are announced.
    EXPECT_EQ(m_tree.m_log, std::vector<std::string>({"reorder top", "reorder Baking"}));
    EXPECT_EQ(m_tree.Replayed(), Labels(m_shown));
    // A mode of neither kind keeps foodstuffs as they stand; aisles still by name.
    m_shown.SortSubtree(7, nullptr);
    EXPECT_EQ(m_tree.Replayed(), Labels(m_shown));
    // Index 9 is the first top-level foodstuff, after three aisles and their six children. It
    // stays Salt, so mode 7 left the priority order in place.
    EXPECT_EQ(Labels(m_shown)[9], "Salt");
}

TEST_F(ShownCatalogTest, FollowsEachHintWithTheEditsItNeeds)
{
    struct Case {
        const char* what;
        std::function<void(PlanDocument&)> change;
        UpdateHint hint;
        std::vector<std::string> edits;
        std::vector<std::string> labels;
    };
    // Each case names the document change, the hint given afterwards, the edits expected, and the
    // rows expected once the hint is followed.
    const Case cases[] = {
        {"a priority hidden: the node goes",
         [](PlanDocument& doc) {
             // Wheat becomes Survival, and Survival is then hidden. It is the third child of
             // Baking, hence "remove Baking 2-2".
             doc.GetMarket().FindFoodstuff(101)->m_priority = Foodstuff::PRIORITY_SURVIVAL;
             doc.SetShownPriorities(Foodstuff::PRIORITY_STANDARD | Foodstuff::PRIORITY_LUXURY);
         },
         {HintType::ItemChanged, 101},
         {"remove Baking 2-2"},
         {"Baking", "  Beans", "  Cocoa", "Canned", "  Peaches", "  Zucchini", "  apple", "Empty", "Honey", "Salt"}},
        {"another shown priority: the picture changes, the place stays",
         [](PlanDocument& doc) { doc.GetMarket().FindFoodstuff(103)->m_priority = Foodstuff::PRIORITY_LUXURY; },
         {HintType::ItemChanged, 103},
         {"change Beans"},
         kByItem},
        {"an unchanged foodstuff: nothing", [](PlanDocument&) {}, {HintType::ItemChanged, 202}, {}, kByItem},
        {"renamed: the new name, and its list sorted again",
         [](PlanDocument& doc) { doc.GetMarket().FindFoodstuff(201)->m_name = "banana"; },
         {HintType::NameChanged, 201},
         {"change banana", "reorder Canned"},
         {"Baking", "  Beans", "  Cocoa", "  Wheat", "Canned", "  Zucchini", "  apple", "  banana", "Empty", "Honey",
          "Salt"}},
        {"a top-level foodstuff renamed sorts the whole tree",
         [](PlanDocument& doc) { doc.GetMarket().FindFoodstuff(301)->m_name = "Anise"; },
         {HintType::NameChanged, 301},
         {"change Anise", "reorder top"},
         {"Baking", "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches", "  Zucchini", "  apple", "Empty", "Anise",
          "Honey"}},
        {"an aisle renamed moves among the aisles, before the foodstuffs",
         [](PlanDocument& doc) { doc.GetMarket().FindAisle(8)->m_name = "Zinc"; },
         {HintType::NameChanged, 8},
         {"change Zinc"},
         {"Baking", "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches", "  Zucchini", "  apple", "Zinc", "Honey",
          "Salt"}},
        {"moved to another aisle: after its last node, then sorted",
         [](PlanDocument& doc) {
             // Beans leaves Baking row 0 and is appended after Canned's three foodstuffs at row 3.
             // The reorder then sorts it first in Canned.
             Market& m = doc.GetMarket();
             m.MoveFoodstuff(m.FindFoodstuff(103), m.FindAisle(3));
         },
         {HintType::ItemMoved, 103},
         {"move Baking 0 to Canned 3", "reorder Canned"},
         {"Baking", "  Cocoa", "  Wheat", "Canned", "  Beans", "  Peaches", "  Zucchini", "  apple", "Empty", "Honey",
          "Salt"}},
        {"moved to the top level",
         [](PlanDocument& doc) {
             // Zucchini leaves Canned row 1 and is appended after the five top rows. No reorder
             // follows, since it already sorts after Salt.
             Market& m = doc.GetMarket();
             m.MoveFoodstuff(m.FindFoodstuff(202), m.FindAisle(0));
         },
         {HintType::ItemMoved, 202},
         {"move Canned 1 to top 5"},
         {"Baking", "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches", "  apple", "Empty", "Honey", "Salt",
          "Zucchini"}},
        {"an aisle added: at the end, then in its place",
         [](PlanDocument& doc) { doc.GetMarket().AddAisle(std::make_unique<Aisle>(-40, "Attic")); },
         {HintType::AisleAdded, -40},
         {"insert top 5-5", "reorder top"},
         {"Attic", "Baking", "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches", "  Zucchini", "  apple", "Empty",
          "Honey", "Salt"}},
        {"a foodstuff added back into its aisle",
         [](PlanDocument& doc) {
             // Baking holds three foodstuffs, so Bran is inserted at row 3. The reorder then
             // places it after Beans.
             auto pFood = std::make_unique<Foodstuff>(-20000);
             pFood->m_name = "Bran";
             pFood->m_priority = Foodstuff::PRIORITY_STANDARD;
             doc.GetMarket().AddFoodstuff(std::move(pFood), doc.GetMarket().FindAisle(5));
         },
         {HintType::ItemAdded, -20000},
         {"insert Baking 3-3", "reorder Baking"},
         {"Baking", "  Beans", "  Bran", "  Cocoa", "  Wheat", "Canned", "  Peaches", "  Zucchini", "  apple", "Empty",
          "Honey", "Salt"}},
        {"identifiers that name nothing of their kind change nothing",
         [](PlanDocument&) {},
         {HintType::ItemAdded, 5},
         {},
         kByItem},
        {"an aisle deleted takes its foodstuffs",
         [](PlanDocument&) {},
         {HintType::AisleDeleted, 5},
         {"remove top 0-0"},
         {"Canned", "  Peaches", "  Zucchini", "  apple", "Empty", "Honey", "Salt"}},
        {"a foodstuff deleted",
         [](PlanDocument&) {},
         {HintType::ItemDeleted, 302},
         {"remove top 3-3"},
         {"Baking", "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches", "  Zucchini", "  apple", "Empty", "Salt"}},
        {"a selection leaves the rows", [](PlanDocument&) {}, {HintType::Select, 101}, {}, kByItem},
        {"a plan-wide change leaves the rows",
         [](PlanDocument& doc) { doc.GetMarket().FindFoodstuff(101)->m_name = "Durum"; },
         {HintType::DocumentChanged, 0},
         {},
         kByItem},
        {"a Show command lists everything again",
         [](PlanDocument& doc) { doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL); },
         {HintType::PrioritiesChanged, 0},
         {"reset"},
         {"Baking", "  Beans", "  Wheat", "Canned", "Empty", "Salt"}},
    };
    // Each case opens its own document, catalog and tree, so no change carries over to the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(std::string(TestPaths::Data()) + "/ui/catalog.pvo"));
        ShownCatalog shown(doc);
        shown.Fill();
        ReplayedTree tree(shown);
        shown.SetEdits(&tree);
        // The document is changed before the hint is followed, because the catalog reads the
        // document's current state when it follows the hint.
        c.change(doc);
        shown.Follow(c.hint);
        EXPECT_EQ(tree.m_log, c.edits);
        EXPECT_EQ(Labels(shown), c.labels);
        EXPECT_EQ(tree.Replayed(), c.labels);
    }
}

TEST_F(ShownCatalogTest, AFoodstuffShownAgainGoesToItsAlphabeticalPlaceIgnoringCase)
{
    // Canned holds Peaches and apple once Zucchini is hidden; back as "banana" it
    // goes first, where a tree control puts it, not where a sort would.
    Food(202).m_priority = Foodstuff::PRIORITY_LUXURY;
    // Showing only Survival and Standard hides Zucchini, which was just made Luxury. Canned then
    // holds Peaches and apple.
    m_doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD);
    m_shown.Follow({HintType::PrioritiesChanged, 0});
    Food(202).m_name = "banana";
    Food(202).m_priority = Foodstuff::PRIORITY_STANDARD;
    // Clears the log so only the edits for Zucchini's return are checked.
    m_tree.m_log.clear();
    m_shown.Follow({HintType::ItemChanged, 202});
    // The log holds a single insert at row 0 and no reorder, so the list is not sorted again
    // afterwards.
    EXPECT_EQ(m_tree.m_log, std::vector<std::string>({"insert Canned 0-0"}));
    const std::vector<std::string> canned = {"Canned", "  banana", "  Peaches", "  apple"};
    const std::vector<std::string> labels = Labels(m_shown);
    // Rows 3 to 6 are Canned and its foodstuffs, because Baking and its three children take rows 0
    // to 3 before Canned... rows 0 to 2 hold Baking, Beans, Cocoa, and Wheat sits at row 3 only in
    // other orders; here Canned starts after Baking's block.
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 3, labels.begin() + 7), canned);
    EXPECT_EQ(m_tree.Replayed(), Labels(m_shown));
}

TEST_F(ShownCatalogTest, AChangedPriorityKeepsItsPlaceEvenSortedByPriority)
{
    // The priority sort puts Baking as Beans, Wheat, Cocoa before Wheat's priority changes.
    m_shown.SortSubtree(ShownCatalog::kSortByPriority, nullptr);
    Food(101).m_priority = Foodstuff::PRIORITY_LUXURY;  // Wheat, between Beans and Cocoa
    m_tree.m_log.clear();
    m_shown.Follow({HintType::ItemChanged, 101});
    // Only a change is announced, so Wheat keeps its row although it is now Luxury.
    EXPECT_EQ(m_tree.m_log, std::vector<std::string>({"change Wheat"}));
    const std::vector<std::string> labels = Labels(m_shown);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 4),
              std::vector<std::string>({"Baking", "  Beans", "  Wheat", "  Cocoa"}));
    // The next sort puts it among the Luxury ones, after Cocoa.
    m_shown.SortSubtree(ShownCatalog::kSortByPriority, nullptr);
    // After the new sort Wheat follows Cocoa among the Luxury foodstuffs, at row 3.
    EXPECT_EQ(Labels(m_shown)[3], "  Wheat");
    EXPECT_EQ(m_tree.Replayed(), Labels(m_shown));
}

TEST_F(ShownCatalogTest, AnAisleAndAFoodstuffSharingAnIdentifierEachKeepTheirNode)
{
    // In an aisle after Baking's identifier, so that 5 resolves to the aisle.
    auto pFood = std::make_unique<Foodstuff>(5);
    pFood->m_name = "Vanilla";
    pFood->m_priority = Foodstuff::PRIORITY_SURVIVAL;
    // Vanilla goes into the Empty aisle, whose identifier is 8.
    m_doc.GetMarket().AddFoodstuff(std::move(pFood), m_doc.GetMarket().FindAisle(8));
    m_shown.Fill();
    // Aisles come first in display order.
    ASSERT_NE(m_shown.FindNode(5), nullptr);
    // Identifier 5 now names both the Baking aisle and Vanilla. FindNode returns the aisle node.
    EXPECT_TRUE(m_shown.FindNode(5)->isAisle);
    ASSERT_NE(m_shown.FindFoodstuffNode(5), nullptr);
    EXPECT_EQ(m_shown.FindFoodstuffNode(5)->name, "Vanilla");
    // The foodstuff's deletion takes its own node, not the aisle's.
    m_shown.Follow({HintType::ItemDeleted, 5});
    ASSERT_NE(m_shown.FindNode(5), nullptr);
    EXPECT_EQ(m_shown.FindNode(5)->name, "Baking");
    EXPECT_EQ(m_shown.FindFoodstuffNode(5), nullptr);
    EXPECT_EQ(m_tree.Replayed(), Labels(m_shown));
}

TEST_F(ShownCatalogTest, TheFilterShowsNamesContainingTheTextIgnoringCaseAndAccents)
{
    // The accented name is set before Fill so the rows carry it from the start.
    Food(302).m_name = "Crème Brûlée";
    m_shown.Fill();
    const struct {
        const char* filter;
        std::vector<std::string> labels;
        const char* firstMatch;  // null for none
    } cases[] = {
        {"bean", {"Baking", "  Beans"}, "Beans"},
        // An aisle's name shows all its foodstuffs.
        {"  BAKING ", {"Baking", "  Beans", "  Cocoa", "  Wheat"}, "Baking"},
        {"ea", {"Baking", "  Beans", "  Wheat", "Canned", "  Peaches"}, "Beans"},
        {"creme", {"Crème Brûlée"}, "Crème Brûlée"},
        {"BRULEE", {"Crème Brûlée"}, "Crème Brûlée"},
        {"e b", {"Crème Brûlée"}, "Crème Brûlée"},
        // An aisle with no match in it or in its name goes, even an empty one.
        {"mpty", {"Empty"}, "Empty"},
        {"xyz", {}, nullptr},
        {"",
         {"Baking", "  Beans", "  Cocoa", "  Wheat", "Canned", "  Peaches", "  Zucchini", "  apple", "Empty",
          "Crème Brûlée", "Salt"},
         "Baking"},
    };
    // The cases run in sequence on one catalog. Each filter replaces the previous one, and the
    // last, empty filter shows everything again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        m_shown.SetFilter(c.filter);
        // Only the empty filter counts as unfiltered. "  BAKING " still filters.
        EXPECT_EQ(m_shown.IsFiltered(), std::string(c.filter) != "");
        EXPECT_EQ(Labels(m_shown), c.labels);
        EXPECT_EQ(m_tree.Replayed(), c.labels);
        const ShownCatalogNode* pFirst = m_shown.FirstMatch();
        // With "ea" the first match is Beans, not Baking: Baking is shown only as the parent of
        // matches.
        EXPECT_EQ(pFirst ? pFirst->name : std::string("none"), c.firstMatch ? c.firstMatch : "none");
    }
    // The same filter again lists nothing again.
    m_tree.m_log.clear();
    // After the empty filter, a filter of only whitespace counts as the same. SetFilter returns
    // false and announces nothing.
    EXPECT_FALSE(m_shown.SetFilter(" "));
    EXPECT_TRUE(m_tree.m_log.empty());
}

TEST_F(ShownCatalogTest, UnderAFilterChangesAndShowCommandsKeepIt)
{
    // "an" matches Beans in Baking and Canned by name, which brings in all of Canned's foodstuffs.
    m_shown.SetFilter("an");  // Beans, Canned with all its foodstuffs
    const std::vector<std::string> filtered = {"Baking", "  Beans", "Canned", "  Peaches", "  Zucchini", "  apple"};
    ASSERT_EQ(Labels(m_shown), filtered);
    // Renamed to match, a foodstuff appears; renamed not to, it goes.
    Food(301).m_name = "Anise";
    m_shown.Follow({HintType::NameChanged, 301});
    Food(103).m_name = "Lentils";
    // Renamed to Lentils, Beans no longer matches, and Baking goes with it since nothing else in
    // it matches.
    m_shown.Follow({HintType::NameChanged, 103});
    EXPECT_EQ(Labels(m_shown), std::vector<std::string>({"Canned", "  Peaches", "  Zucchini", "  apple", "Anise"}));
    // A Show command hides by priority within the filter.
    m_doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL);
    // Showing only Survival hides Canned's Standard foodstuffs. Canned itself stays because its
    // name matches.
    m_shown.Follow({HintType::PrioritiesChanged, 0});
    EXPECT_EQ(Labels(m_shown), std::vector<std::string>({"Canned", "Anise"}));
    // Moved into a matching aisle, a foodstuff shows there.
    Market& market = m_doc.GetMarket();
    // Wheat (Survival) moves into Canned, whose name matches, so it shows there.
    market.MoveFoodstuff(market.FindFoodstuff(101), market.FindAisle(3));
    m_shown.Follow({HintType::ItemMoved, 101});
    EXPECT_EQ(Labels(m_shown), std::vector<std::string>({"Canned", "  Wheat", "Anise"}));
    EXPECT_EQ(m_tree.Replayed(), Labels(m_shown));
    // Cleared, the filter leaves only the priority rule. Cocoa and Honey stay hidden as Luxury.
    m_shown.SetFilter("");
    EXPECT_EQ(Labels(m_shown),
              std::vector<std::string>({"Baking", "  Lentils", "Canned", "  Wheat", "Empty", "Anise"}));
}
