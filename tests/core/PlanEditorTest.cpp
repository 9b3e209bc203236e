// SPDX-License-Identifier: GPL-3.0-or-later
// Every edit of a plan through the editor: what it changes, the hints it
// announces, and Undo and Redo giving back exactly the saved bytes of before and
// after; a long random run; the history's limit and the clean point.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../support/HintName.h"
#include "document/DocumentView.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "document/SetupEdit.h"
#include "document/UpdateHint.h"
#include "document/WindowHooks.h"
#include "model/Clock.h"
#include "model/Group.h"
#include "model/Random.h"

using namespace provisio;

namespace {

// Runs each PlanEditor command on a small plan built by FillSmallPlan, with SilentView passed as
// the sender so that RecordingView can log which hints carry it. The kOperations table gives, for
// each command, the hints it should send, its step name, a figure check and the hint its Undo
// should end with; one parameterised test walks every row. HistoryView reads the editor's Undo and
// Redo names at each hint, and PantryFile text taken before and after each edit is the yardstick
// for Undo and Redo. Separate tests cover no-op edits, the clean point, the step limit, new
// documents and a seeded random run.
const Date kNow = Date::FromYmd(2026, 12, 16, 12, 0, 0);
// kNow is the instant the fixtures pin the clock to; kToday is its date without a time, used for
// purchases and expiry dates in the table.
const Date kToday = Date::FromYmd(2026, 12, 16);

// Logs "type:id:sender" for every hint, the sender "S" when it is the form below.
class RecordingView : public DocumentView {
public:
    // pForm may be null; the sender is then never logged as "S", only "-" for no sender or "?" for
    // any other view.
    RecordingView(std::vector<std::string>& log, const DocumentView* pForm)
        : m_log(log)
        , m_form(pForm)
    {
    }
    void OnUpdate(DocumentView* pSender, const UpdateHint* pHint) override
    {
        // A call without a hint leaves nothing in the log, so only real hints are compared against
        // the table.
        if (pHint == nullptr)
            return;
        m_log.push_back(HintName(pHint->m_type) + ":" + std::to_string(pHint->m_id) + ":" +
                        (pSender == nullptr ? "-" : (pSender == m_form ? "S" : "?")));
    }
    // Logs as "letgo:aisle:food" with an empty field for a null pointer, e.g. "letgo:3:" when
    // aisle 3 goes and "letgo::101" when foodstuff 101 goes.
    void LetGo(const Aisle* pAisle, const Foodstuff* pFood) override
    {
        m_log.push_back(std::string("letgo:") + (pAisle ? std::to_string(pAisle->m_id) : "") + ":" +
                        (pFood ? std::to_string(pFood->m_id) : ""));
    }

private:
    std::vector<std::string>& m_log;
    const DocumentView* m_form;
};

// Logs, at every hint, the step Undo (and Redo) would act on at that moment: a
// window that follows the plan's hints must find the history already settled.
class HistoryView : public DocumentView {
public:
    // Holds a reference, so the editor must outlive this view.
    explicit HistoryView(const PlanEditor& editor)
        : m_editor(editor)
    {
    }
    // The names are read while the hint is being delivered, so they show whether the history was
    // updated before the views were told.
    void OnUpdate(DocumentView*, const UpdateHint*) override
    {
        m_undoNames.push_back(m_editor.GetUndoName());
        m_redoNames.push_back(m_editor.GetRedoName());
    }
    // Every step name seen since the last call, then forgets them.
    std::vector<std::string> TakeUndoNames() { return std::exchange(m_undoNames, {}); }
    std::vector<std::string> TakeRedoNames() { return std::exchange(m_redoNames, {}); }

private:
    const PlanEditor& m_editor;
    std::vector<std::string> m_undoNames;
    std::vector<std::string> m_redoNames;
};

// Stands in for the form that makes an edit: it ignores every hint, and its address is the sender
// RecordingView marks with "S".
class SilentView : public DocumentView {
public:
    void OnUpdate(DocumentView*, const UpdateHint*) override {}
};

// Adds a survival-priority foodstuff with a goal-period time unit, a one-per-pantry group and
// vendor "Mill" to the given aisle, where aisle 0 is the top level. A pantry item with no
// purchases is created unless withItem is false.
void AddFood(PlanDocument& doc, std::int32_t aisle, std::int32_t id, const std::string& name, std::uint32_t qty,
             std::uint32_t cost, std::int32_t shelfLife, bool withItem = true)
{
    auto food = std::make_unique<Foodstuff>(id);
    food->m_name = name;
    food->m_quantity = qty;
    food->m_time = Foodstuff::TIME_GOAL_PERIOD;
    food->m_group = GROUP_ONE_PER_PANTRY;
    food->m_cost = cost;
    food->m_shelfLife = shelfLife;
    food->m_priority = Foodstuff::PRIORITY_SURVIVAL;
    food->m_vendor = "Mill";
    doc.GetMarket().AddFoodstuff(std::move(food), doc.GetMarket().FindAisle(aisle));
    if (withItem)
        doc.GetPantry().GetOrCreate(id);
}

// Grains (3): Wheat 101 with three purchases, Rice 102; Honey 301 in Mine (-4);
// Salt 201 at the top level; Pepper 202 at the top level without a pantry item.
void FillSmallPlan(PlanDocument& doc)
{
    // A 52-week goal; the TimeUnit row expects a weekly quantity of 20 to need 20 * 52.
    doc.GetGoal().m_weeks = 52;
    doc.GetGoal().m_interval = 2;
    doc.GetGoal().SetHaveBy(Date::FromYmd(2027, 6, 1));
    auto member = std::make_unique<FamilyMember>("Ann", FamilyMember::kFemale, Date::FromYmd(1980, 5, 1));
    // The member's id 510 is the group the Group row assigns to Wheat.
    member->m_id = 510;
    doc.GetFamily().AddMember(std::move(member));
    doc.GetMarket().AddAisle(std::make_unique<Aisle>(3, "Grains"));
    doc.GetMarket().AddAisle(std::make_unique<Aisle>(-4, "Mine"));
    AddFood(doc, 3, 101, "Wheat", 20, 150, 24);
    AddFood(doc, 3, 102, "Rice", 10, 90, 0);
    AddFood(doc, -4, 301, "Honey", 2, 500, 0);
    AddFood(doc, 0, 201, "Salt", 5, 40, 0);
    AddFood(doc, 0, 202, "Pepper", 1, 300, 12, false);
    PantryItem& wheat = *doc.GetPantry().Find(101);
    // Purchases are appended out of date order (January, March, February), so Wheat holds 4 + 3 +
    // 2 = 9 at indexes 0, 1 and 2; the usage rows depend on these expiry dates.
    wheat.AppendPurchase(Date::FromYmd(2026, 1, 5), 4, Date::FromYmd(2028, 1, 5));
    wheat.AppendPurchase(Date::FromYmd(2026, 3, 5), 3, Date::FromYmd(2027, 3, 5));
    wheat.AppendPurchase(Date::FromYmd(2026, 2, 5), 2, Date::FromYmd(2027, 9, 5));
    // Rice's single purchase has no expiry date.
    doc.GetPantry().Find(102)->AppendPurchase(Date::FromYmd(2026, 4, 1), 6, Date::Null());
}

// A Setup dialog confirmed after changing a member, the goal and a vendor.
class EditingSetup : public SetupRunner {
public:
    // Returning true confirms the dialog; the Setup row expects its changes to form one "Setup"
    // step announced only by DocumentChanged.
    bool RunSetup(PlanDocument& doc) override
    {
        SetupEdit edit(doc);
        edit.BeginFamilyEdit();
        edit.SetMemberName(*doc.GetFamily().GetMemberAt(0), "Anne");
        edit.AddMember("Bob");
        edit.EndFamilyEdit(true);
        edit.SetGoal(104, 3, Date::FromYmd(2028, 1, 1));
        edit.RenameVendors({{"Mill", "Market"}});
        return true;
    }
};

// One row of the parameterised test; hints are "type:id:sender" strings as RecordingView writes
// them, with "$" for the identifier apply returns.
struct OperationCase {
    const char* pszName;
    // Makes the edit; returns the identifier it concerns (its hints' "$").
    std::function<std::int32_t(PlanDocument&, DocumentView*)> apply;
    std::vector<std::string> hints;
    const char* pszStep;
    // The figures after the edit.
    std::function<void(const PlanDocument&)> check;
    // The hint Undo ends with ("" for none in particular).
    std::string undoSelect;
};

// Lets gtest print a failing row by its name rather than by its bytes.
void PrintTo(const OperationCase& c, std::ostream* os)
{
    *os << c.pszName;
}

// Replaces only the first "$"; text without one is returned unchanged, e.g. "AisleAdded:$:S" with
// 7 gives "AisleAdded:7:S".
std::string Subst(std::string text, std::int32_t id)
{
    const auto at = text.find('$');
    return at == std::string::npos ? text : text.replace(at, 1, std::to_string(id));
}

// Each undoSelect of "Select:id:-" expects Undo to finish by selecting the thing it restored,
// without a sender.
const OperationCase kOperations[] = {
    {"Priority",
     [](PlanDocument& d, DocumentView* s) {
         // The check expects Wheat no longer to be shown under the document's current shown
         // priorities once it is a luxury.
         d.GetEditor().SetPriority(s, 101, Foodstuff::PRIORITY_LUXURY);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Priority",
     [](const PlanDocument& d) { EXPECT_FALSE(d.GetFoodstuffFigures(101).m_shown); },
     "Select:101:-"},
    {"ShelfLife",
     [](PlanDocument& d, DocumentView* s) {
         d.GetEditor().SetShelfLife(s, 101, 36);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Shelf Life",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().FindFoodstuff(101)->m_shelfLife, 36); },
     "Select:101:-"},
    {"UnitCost",
     [](PlanDocument& d, DocumentView* s) {
         // Wheat lacks 20 - 9 = 11 units, so at a unit cost of 200 the lacking value is 2200.
         d.GetEditor().SetUnitCost(s, 101, 200);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Unit Cost",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetFoodstuffFigures(101).m_lackingValue, 11u * 200u); },
     "Select:101:-"},
    {"Vendor",
     [](PlanDocument& d, DocumentView* s) {
         d.GetEditor().SetVendor(s, 101, "Baker");
         return 101;
     },
     {"ItemChanged:101:S"},
     "Vendor",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().FindFoodstuff(101)->m_vendor, "Baker"); },
     "Select:101:-"},
    {"Quantity",
     [](PlanDocument& d, DocumentView* s) {
         // With 9 held, a quantity of 30 leaves 21 lacking.
         d.GetEditor().SetQuantity(s, 101, 30);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Quantity",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetFoodstuffFigures(101).m_lacking, 21u); },
     "Select:101:-"},
    {"Unit",
     [](PlanDocument& d, DocumentView* s) {
         d.GetEditor().SetUnit(s, 101, "lb");
         return 101;
     },
     {"ItemChanged:101:S"},
     "Unit",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().FindFoodstuff(101)->m_unit, "lb"); },
     "Select:101:-"},
    {"TimeUnit",
     [](PlanDocument& d, DocumentView* s) {
         d.GetEditor().SetTimeUnit(s, 101, Foodstuff::TIME_WEEK);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Time Unit",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetFoodstuffFigures(101).m_required, 20u * 52u); },
     "Select:101:-"},
    {"Group",
     [](PlanDocument& d, DocumentView* s) {
         d.GetEditor().SetGroup(s, 101, 510);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Group",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().FindFoodstuff(101)->m_group, 510); },
     "Select:101:-"},
    {"Move",
     [](PlanDocument& d, DocumentView* s) {
         // A move sends two hints to the form, ItemMoved then ItemChanged.
         d.GetEditor().MoveFoodstuff(s, 101, -4);
         return 101;
     },
     {"ItemMoved:101:S", "ItemChanged:101:S"},
     "Move",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().FindAisleOfFoodstuff(101)->m_id, -4); },
     "Select:101:-"},
    {"RenameFoodstuff",
     [](PlanDocument& d, DocumentView* s) {
         d.GetEditor().Rename(s, 101, "Spelt");
         return 101;
     },
     {"NameChanged:101:S"},
     "Rename",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().FindFoodstuff(101)->m_name, "Spelt"); },
     "Select:101:-"},
    {"RenameAisle",
     [](PlanDocument& d, DocumentView* s) {
         // Rename takes either kind of identifier; 3 here names the Grains aisle.
         d.GetEditor().Rename(s, 3, "Cereals");
         return 3;
     },
     {"NameChanged:3:S"},
     "Rename",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().FindAisle(3)->m_name, "Cereals"); },
     "Select:3:-"},
    {"Purchase",
     [](PlanDocument& d, DocumentView* s) {
         // Have becomes 9 + 5 = 14, and the check finds the new purchase at index 0, ahead of the
         // appended ones.
         d.GetEditor().RecordPurchase(s, 101, kToday, 5, kToday.AddDays(700));
         return 101;
     },
     {"ItemChanged:101:S"},
     "Purchase",
     [](const PlanDocument& d) {
         EXPECT_EQ(d.GetFoodstuffFigures(101).m_have, 14u);
         EXPECT_EQ(d.GetPantry().Find(101)->GetPurchaseAt(0)->m_quantity, 5u);
     },
     "Select:101:-"},
    {"PurchaseWithoutItem",
     [](PlanDocument& d, DocumentView* s) {
         // Pepper has no pantry item yet, so recording a purchase must also create one, and
         // undoing it must remove the item again for the text to match.
         d.GetEditor().RecordPurchase(s, 202, kToday, 2, kToday.AddDays(365));
         return 202;
     },
     {"ItemChanged:202:S"},
     "Purchase",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetFoodstuffFigures(202).m_have, 2u); },
     "Select:202:-"},
    {"PurchasesAsOneStep",
     [](PlanDocument& d, DocumentView* s) {
         // Pepper has no item yet and is bought twice: the first purchase creates it.
         d.GetEditor().RecordPurchases(
             s, {{202, kToday, 2, kToday.AddDays(365)}, {101, kToday, 5, Date::Null()}, {202, kToday, 1, Date::Null()}},
             "Shopping Trip");
         // Three purchases make one "Shopping Trip" step with one hint per purchase; Pepper holds
         // 2 + 1 = 3 with the later purchase at index 0, and Wheat 9 + 5 = 14.
         return 202;
     },
     {"ItemChanged:202:S", "ItemChanged:101:S", "ItemChanged:202:S"},
     "Shopping Trip",
     [](const PlanDocument& d) {
         EXPECT_EQ(d.GetFoodstuffFigures(202).m_have, 3u);
         EXPECT_EQ(d.GetFoodstuffFigures(101).m_have, 14u);
         EXPECT_EQ(d.GetPantry().Find(202)->GetPurchaseAt(0)->m_quantity, 1u);
     },
     "Select:202:-"},
    {"ChangePurchase",
     [](PlanDocument& d, DocumentView* s) {
         // Index 1 is the purchase of 3; changing it to 9 gives 4 + 9 + 2 = 15.
         d.GetEditor().ChangePurchase(s, 101, 1, Date::FromYmd(2026, 3, 6), 9, Date::FromYmd(2027, 3, 6));
         return 101;
     },
     {"ItemChanged:101:S"},
     "Change Purchase",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetFoodstuffFigures(101).m_have, 15u); },
     "Select:101:-"},
    {"DeletePurchase",
     [](PlanDocument& d, DocumentView* s) {
         // Deleting index 1 removes the 3, leaving 4 + 2 = 6 in two purchases.
         d.GetEditor().DeletePurchase(s, 101, 1);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Delete Purchase",
     [](const PlanDocument& d) {
         EXPECT_EQ(d.GetFoodstuffFigures(101).m_have, 6u);
         EXPECT_EQ(d.GetPantry().Find(101)->GetPurchaseCount(), 2u);
     },
     "Select:101:-"},
    {"Usage",
     // The 3 expiring 3/5/2027 go first, then 2 of the 2 expiring 9/5/2027.
     [](PlanDocument& d, DocumentView* s) {
         // RecordUsage returns the part of the quantity it could not take from stock, 0 here since
         // 9 are held.
         EXPECT_EQ(d.GetEditor().RecordUsage(s, 101, 5), 0u);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Usage",
     [](const PlanDocument& d) {
         const PantryItem* item = d.GetPantry().Find(101);
         ASSERT_EQ(item->GetPurchaseCount(), 1u);
         EXPECT_EQ(item->GetPurchaseAt(0)->m_quantity, 4u);
     },
     "Select:101:-"},
    {"UsagePartOfOne",
     [](PlanDocument& d, DocumentView* s) {
         // The 2 come from the purchase of 3 at index 1, the earliest expiry, which keeps 1 and is
         // not removed.
         EXPECT_EQ(d.GetEditor().RecordUsage(s, 101, 2), 0u);
         return 101;
     },
     {"ItemChanged:101:S"},
     "Usage",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetPantry().Find(101)->GetPurchaseAt(1)->m_quantity, 1u); },
     "Select:101:-"},
    {"NewAisle",
     [](PlanDocument& d, DocumentView* s) { return *d.GetEditor().NewAisle(s); },
     {"AisleAdded:$:S"},
     "New Aisle",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().GetAisleCount(), 4); },
     ""},
    {"NewItem",
     [](PlanDocument& d, DocumentView* s) { return *d.GetEditor().NewItem(s); },
     {"ItemAdded:$:S"},
     "New Item",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().GetTopLevel()->GetFoodstuffCount(), 3); },
     ""},
    {"DeleteAisle",
     [](PlanDocument& d, DocumentView*) {
         // DeleteAisle takes no sender, so every hint it sends is logged with "-": its foodstuffs
         // move out in order, then the aisle goes, views let go of it, and the document is
         // announced as changed.
         d.GetEditor().DeleteAisle(3);
         return 3;
     },
     {"ItemMoved:101:-", "ItemMoved:102:-", "AisleDeleted:3:-", "letgo:3:", "DocumentChanged:0:-"},
     "Delete Aisle",
     [](const PlanDocument& d) {
         EXPECT_EQ(d.GetMarket().FindAisle(3), nullptr);
         EXPECT_EQ(d.GetMarket().FindAisleOfFoodstuff(102)->m_id, 0);
     },
     "Select:3:-"},
    {"DeleteItem",
     [](PlanDocument& d, DocumentView*) {
         // Wheat and its pantry item with three purchases both go.
         d.GetEditor().DeleteItem(101);
         return 101;
     },
     {"ItemDeleted:101:-", "letgo::101", "DocumentChanged:0:-"},
     "Delete Item",
     [](const PlanDocument& d) {
         EXPECT_EQ(d.GetMarket().FindFoodstuff(101), nullptr);
         EXPECT_EQ(d.GetPantry().Find(101), nullptr);
     },
     "Select:101:-"},
    {"DeleteItemWithoutPurchases",
     [](PlanDocument& d, DocumentView*) {
         // Salt has a pantry item but no purchases.
         d.GetEditor().DeleteItem(201);
         return 201;
     },
     {"ItemDeleted:201:-", "letgo::201", "DocumentChanged:0:-"},
     "Delete Item",
     [](const PlanDocument& d) { EXPECT_EQ(d.GetMarket().FindFoodstuff(201), nullptr); },
     "Select:201:-"},
    {"Setup",
     [](PlanDocument& d, DocumentView*) {
         // The runner is removed again before setup goes out of scope, so the document never keeps
         // a pointer to it.
         EditingSetup setup;
         d.SetSetupRunner(&setup);
         d.OnSetup();
         d.SetSetupRunner(nullptr);
         return 0;
     },
     {"DocumentChanged:0:-"},
     "Setup",
     [](const PlanDocument& d) {
         EXPECT_EQ(d.GetFamily().GetMemberCount(), 2u);
         EXPECT_EQ(d.GetFamily().GetMemberAt(0)->m_name, "Anne");
         EXPECT_EQ(d.GetGoal().m_weeks, 104);
         EXPECT_EQ(d.GetMarket().FindFoodstuff(301)->m_vendor, "Market");
     },
     "DocumentChanged:0:-"},
};

// Pins the clock to kNow and resets the model's random source before each row, and unpins
// afterwards so later tests see the real clock.
class PlanEditorOperation : public ::testing::TestWithParam<OperationCase> {
protected:
    void SetUp() override
    {
        Clock::Pin(kNow);
        Random::Reset();
    }
    void TearDown() override { Clock::Unpin(); }
};

TEST_P(PlanEditorOperation, AppliesAnnouncesAndIsUndoneAndRedoneExactly)
{
    const OperationCase& c = GetParam();
    PlanDocument doc;
    FillSmallPlan(doc);
    // Marks the freshly built plan as saved, so undoing back to it must leave the document
    // unmodified.
    doc.SetModifiedFlag(false);
    SilentView form;
    std::vector<std::string> log;
    RecordingView other(log, &form);
    HistoryView history(doc.GetEditor());
    doc.AddView(&form);
    doc.AddView(&other);
    doc.AddView(&history);
    // The text is taken after the views are attached and before any edit; Undo must give back
    // exactly these bytes.
    const std::string before = PantryFile::ToText(doc);
    // The goal period's lacking cost is cached: each step must leave the cache as
    // a fresh computation would.
    auto ExpectCacheFresh = [&doc](const char* pszWhen) {
        // Setting the shown priorities to their own value is used to make the document compute the
        // lacking cost again, and both must agree.
        const std::uint64_t cached = doc.GetLackingCost();
        doc.SetShownPriorities(doc.GetShownPriorities());
        EXPECT_EQ(cached, doc.GetLackingCost()) << pszWhen;
    };
    ExpectCacheFresh("before");

    // The form is the sender, so each hint sent to the other view should end in ":S".
    const std::int32_t id = c.apply(doc, &form);
    std::vector<std::string> expected;
    for (const std::string& hint : c.hints)
        expected.push_back(Subst(hint, id));
    EXPECT_EQ(log, expected);
    c.check(doc);
    ExpectCacheFresh("after the edit");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetEditor().GetUndoName(), c.pszStep);
    EXPECT_FALSE(doc.GetEditor().CanRedo());
    // Every name HistoryView saw during the edit must already be the new step's name.
    const std::vector<std::string> undoNames = history.TakeUndoNames();
    EXPECT_FALSE(undoNames.empty());
    for (const std::string& strName : undoNames)
        EXPECT_EQ(strName, c.pszStep);
    const std::string after = PantryFile::ToText(doc);
    ASSERT_NE(after, before);

    log.clear();
    // Drops the Redo names seen during the edit so only those seen during Undo are checked.
    history.TakeRedoNames();
    ASSERT_TRUE(doc.GetEditor().Undo());
    for (const std::string& strName : history.TakeRedoNames())
        EXPECT_EQ(strName, c.pszStep);
    EXPECT_EQ(PantryFile::ToText(doc), before);
    ExpectCacheFresh("after undo");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetEditor().GetRedoName(), c.pszStep);
    ASSERT_FALSE(log.empty());
    if (!c.undoSelect.empty()) {
        EXPECT_EQ(log.back(), c.undoSelect);
    }
    // Undo is not issued by a view, so none of its hints may carry the form as sender.
    for (const std::string& entry : log)
        EXPECT_EQ(entry.back() == 'S', false) << entry;  // no sender

    log.clear();
    ASSERT_TRUE(doc.GetEditor().Redo());
    EXPECT_EQ(PantryFile::ToText(doc), after);
    ExpectCacheFresh("after redo");
    EXPECT_TRUE(doc.IsModified());
    c.check(doc);
    EXPECT_FALSE(doc.GetEditor().CanRedo());
}

// Each instance is named after its row, e.g. Every/PlanEditorOperation.Priority/0.
INSTANTIATE_TEST_SUITE_P(Every, PlanEditorOperation, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Each call would leave the plan as it is, so none may add a step, send a hint or mark the plan
// modified.
TEST(PlanEditor, EditsThatChangeNothingAreNoSteps)
{
    PlanDocument doc;
    FillSmallPlan(doc);
    doc.SetModifiedFlag(false);
    std::vector<std::string> log;
    RecordingView view(log, nullptr);
    doc.AddView(&view);
    PlanEditor& editor = doc.GetEditor();
    // Wheat's quantity is already 20 and its vendor already "Mill".
    EXPECT_FALSE(editor.SetQuantity(nullptr, 101, 20));
    EXPECT_FALSE(editor.SetVendor(nullptr, 101, "Mill"));
    EXPECT_FALSE(editor.SetQuantity(nullptr, 999, 1));     // no such foodstuff
    EXPECT_FALSE(editor.MoveFoodstuff(nullptr, 101, 3));   // already there
    EXPECT_FALSE(editor.MoveFoodstuff(nullptr, 101, 77));  // no such aisle
    EXPECT_FALSE(editor.DeletePurchase(nullptr, 101, 3));  // past the end
    // Salt's pantry item has no purchases, so all 4 are returned as not used.
    EXPECT_EQ(editor.RecordUsage(nullptr, 201, 4), 4u);    // nothing stored
    EXPECT_FALSE(editor.DeleteAisle(0));                   // the top level stays
    // A batch with one unknown foodstuff records none of its purchases; an empty one is no step.
    EXPECT_FALSE(
        editor.RecordPurchases(nullptr, {{101, kToday, 5, Date::Null()}, {999, kToday, 1, Date::Null()}}, "Trip"));
    EXPECT_FALSE(editor.RecordPurchases(nullptr, {}, "Trip"));
    EXPECT_TRUE(log.empty());
    // A finished rename without a new name is still announced, as ever.
    EXPECT_FALSE(editor.Rename(nullptr, 101, "Wheat"));
    // Renaming to the current name still sends NameChanged with no sender, yet adds no step.
    EXPECT_EQ(log, std::vector<std::string>{"NameChanged:101:-"});
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

TEST(PlanEditor, UndoOfDeleteAisleBringsBackItsFoodstuffsWithTheirIdentifiers)
{
    PlanDocument doc;
    FillSmallPlan(doc);
    // The deletion is made before the view is attached, so the log holds only what Undo sends.
    doc.GetEditor().DeleteAisle(3);
    ASSERT_EQ(doc.GetMarket().FindAisleOfFoodstuff(101)->m_id, 0);
    std::vector<std::string> log;
    RecordingView view(log, nullptr);
    doc.AddView(&view);
    doc.GetEditor().Undo();
    // Undo brings the aisle back first, then moves the foodstuffs back in the reverse of the order
    // they left, and ends by selecting the aisle.
    EXPECT_EQ(log, (std::vector<std::string>{"AisleAdded:3:-", "ItemMoved:102:-", "ItemMoved:101:-", "Select:3:-"}));
    const Aisle* pAisle = doc.GetMarket().FindAisle(3);
    ASSERT_NE(pAisle, nullptr);
    EXPECT_EQ(pAisle->m_name, "Grains");
    ASSERT_EQ(pAisle->GetFoodstuffCount(), 2);
    // The foodstuffs return to their old positions, Wheat before Rice.
    EXPECT_EQ(pAisle->GetFoodstuffAt(0)->m_id, 101);
    EXPECT_EQ(pAisle->GetFoodstuffAt(1)->m_id, 102);
}

TEST(PlanEditor, DeleteAisleMovesEveryFoodstuffTheTopLevelCanTake)
{
    // A file can hold one identifier in two aisles: the top level refuses its copy
    // of Wheat, which goes with the aisle, but Rice after it still moves out.
    PlanDocument doc;
    FillSmallPlan(doc);
    // Puts a second foodstuff with id 101 at the top level, without a pantry item, so the top
    // level already holds that id when aisle 3 is deleted.
    AddFood(doc, 0, 101, "Wheat again", 1, 1, 0, false);
    const std::string before = PantryFile::ToText(doc);
    ASSERT_TRUE(doc.GetEditor().DeleteAisle(3));
    EXPECT_EQ(doc.GetMarket().FindAisle(3), nullptr);
    EXPECT_EQ(doc.GetMarket().GetTopLevel()->FindFoodstuff(102)->m_name, "Rice");
    EXPECT_EQ(doc.GetMarket().GetTopLevel()->FindFoodstuff(101)->m_name, "Wheat again");
    doc.GetEditor().Undo();
    // Undo must restore the duplicate layout byte for byte.
    EXPECT_EQ(PantryFile::ToText(doc), before);
    EXPECT_EQ(doc.GetMarket().FindAisle(3)->FindFoodstuff(101)->m_name, "Wheat");
}

TEST(PlanEditor, UndoOfDeleteItemBringsBackItsPurchasesInOrder)
{
    PlanDocument doc;
    FillSmallPlan(doc);
    doc.GetEditor().DeleteItem(101);
    std::vector<std::string> log;
    RecordingView view(log, nullptr);
    doc.AddView(&view);
    doc.GetEditor().Undo();
    // The item comes back with its purchases, is announced by ItemAdded and DocumentChanged, and
    // is selected last.
    EXPECT_EQ(log, (std::vector<std::string>{"ItemAdded:101:-", "DocumentChanged:0:-", "Select:101:-"}));
    const PantryItem* pItem = doc.GetPantry().Find(101);
    ASSERT_NE(pItem, nullptr);
    ASSERT_EQ(pItem->GetPurchaseCount(), 3u);
    // Purchases return in their stored order 4, 3, 2, not sorted by date.
    EXPECT_EQ(pItem->GetPurchaseAt(0)->m_quantity, 4u);
    EXPECT_EQ(pItem->GetPurchaseAt(1)->m_quantity, 3u);
    EXPECT_EQ(pItem->GetPurchaseAt(2)->m_quantity, 2u);
    EXPECT_EQ(doc.GetMarket().FindAisleOfFoodstuff(101)->m_id, 3);
}

// ---------------------------------------------------------------- clean point

TEST(PlanEditorHistory, TheModifiedFlagFollowsTheCleanPoint)
{
    // Steps A (quantity 1) and B (quantity 2) follow the opened state; a save then makes the state
    // after B the clean point.
    PlanDocument doc;
    FillSmallPlan(doc);
    doc.SetModifiedFlag(false);
    PlanEditor& editor = doc.GetEditor();
    editor.SetQuantity(nullptr, 101, 1);
    editor.SetQuantity(nullptr, 101, 2);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);  // as a save does
    editor.Undo();
    // After A is not the clean point, so the plan is modified.
    EXPECT_TRUE(doc.IsModified());
    editor.Redo();
    // Redoing B returns to the clean point.
    EXPECT_FALSE(doc.IsModified());
    editor.Undo();
    editor.Undo();
    // Two undos reach the opened state, which stopped being clean at the save.
    EXPECT_TRUE(doc.IsModified());
    // A new edit drops the step that led to the clean state: it cannot come back.
    editor.SetQuantity(nullptr, 101, 3);
    EXPECT_FALSE(editor.CanRedo());
    // Undoing the new step reaches the state after A, still not clean.
    editor.Undo();
    EXPECT_TRUE(doc.IsModified());
}

TEST(PlanEditorHistory, AShowCommandKeepsThePlanModifiedUntilSaved)
{
    PlanDocument doc;
    FillSmallPlan(doc);
    doc.SetModifiedFlag(false);
    doc.GetEditor().SetUnit(nullptr, 101, "kg");
    // The show command is not a step of its own: Undo still undoes the unit change, and the plan
    // stays modified after it.
    doc.OnShowStandard();
    doc.GetEditor().Undo();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetEditor().GetRedoName(), "Unit");
}

TEST(PlanEditorHistory, KeepsTheLastThousandSteps)
{
    PlanDocument doc;
    FillSmallPlan(doc);
    doc.SetModifiedFlag(false);
    // 1005 steps into a history that keeps 1000, so the steps setting 1 to 5 are dropped.
    for (std::uint32_t n = 1; n <= 1005; ++n)
        doc.GetEditor().SetQuantity(nullptr, 101, n);
    EXPECT_EQ(doc.GetEditor().GetHistory().GetStepCount(), 1000u);
    int undone = 0;
    while (doc.GetEditor().Undo())
        ++undone;
    EXPECT_EQ(undone, 1000);
    // Undoing all the kept steps stops at the state after the fifth edit, quantity 5, not at the
    // opened 20.
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(101)->m_quantity, 5u);
    // The opened state fell out of the history: the plan stays modified.
    EXPECT_TRUE(doc.IsModified());
}

TEST(PlanEditorHistory, OpenAndNewStartAnEmptyHistory)
{
    PlanDocument doc;
    FillSmallPlan(doc);
    doc.GetEditor().SetQuantity(nullptr, 101, 1);
    Market catalog;
    // Starting a new document from an empty catalog clears the history and the modified flag.
    doc.OnNewDocument(catalog);
    EXPECT_FALSE(doc.GetEditor().CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

// ---------------------------------------------------------------- a long random run

class PlanEditorRandomRun : public ::testing::Test {
protected:
    // Pins the clock and resets the model's random source, as the parameterised fixture does.
    void SetUp() override
    {
        Clock::Pin(kNow);
        Random::Reset();
    }
    void TearDown() override { Clock::Unpin(); }
};

// One random edit of any kind; false when the chosen edit did not apply.
bool RandomEdit(PlanDocument& doc, std::mt19937& rng)
{
    // The lists are built afresh for every edit, since earlier edits can add, move or delete
    // aisles and foodstuffs.
    PlanEditor& editor = doc.GetEditor();
    const Market& market = doc.GetMarket();
    std::vector<std::int32_t> foods;
    std::vector<std::int32_t> aisles;
    for (const auto& pAisle : market.Aisles()) {
        aisles.push_back(pAisle->m_id);
        for (const auto& pFood : pAisle->Foodstuffs())
            foods.push_back(pFood->m_id);
    }
    // Only called with non-empty lists: foods is checked below, and aisles always holds the aisles
    // just walked.
    auto pick = [&](const std::vector<std::int32_t>& from) { return from[rng() % from.size()]; };
    // With no foodstuffs left the only edit tried is a new item.
    if (foods.empty())
        return editor.NewItem(nullptr).has_value();
    const std::int32_t food = pick(foods);
    const std::uint32_t n = rng() % 50;
    const PantryItem* pItem = doc.GetPantry().Find(food);
    const std::size_t nPurchases = pItem ? pItem->GetPurchaseCount() : 0;
    // Days stop at 28 so every month gives a valid date; years run from 2025 to 2027.
    const Date date = Date::FromYmd(2025 + static_cast<int>(rng() % 3), 1 + static_cast<int>(rng() % 12),
                                    1 + static_cast<int>(rng() % 28));
    // Eighteen choices, with cases 10 and 11 both recording a purchase so purchases come twice as
    // often.
    switch (rng() % 18) {
    // Gives 1, 2 or 4.
    case 0: return editor.SetPriority(nullptr, food, 1 << (rng() % 3));
    case 1: return editor.SetShelfLife(nullptr, food, static_cast<std::int32_t>(n));
    case 2: return editor.SetUnitCost(nullptr, food, n * 7);
    case 3: return editor.SetVendor(nullptr, food, "V" + std::to_string(n % 5));
    case 4: return editor.SetQuantity(nullptr, food, n);
    case 5: return editor.SetUnit(nullptr, food, "u" + std::to_string(n % 4));
    case 6: return editor.SetTimeUnit(nullptr, food, static_cast<std::int32_t>(n % 4));
    case 7: return editor.SetGroup(nullptr, food, 1000 + static_cast<std::int32_t>(n % 9));
    case 8: return editor.MoveFoodstuff(nullptr, food, pick(aisles));
    case 9: return editor.Rename(nullptr, rng() % 2 ? food : pick(aisles), "N" + std::to_string(n));
    case 10:
    case 11: return editor.RecordPurchase(nullptr, food, date, n + 1, rng() % 3 ? date.AddDays(400) : Date::Null());
    case 12:
        // The check of nPurchases comes first, so the modulo never divides by zero.
        return nPurchases > 0 && editor.ChangePurchase(nullptr, food, rng() % nPurchases, date, n, date.AddDays(30));
    case 13: return nPurchases > 0 && editor.DeletePurchase(nullptr, food, rng() % nPurchases);
    // Counts as applied only when some of the quantity was taken from stock, i.e. less than all of
    // n + 1 comes back.
    case 14: return editor.RecordUsage(nullptr, food, n + 1) != n + 1;
    case 15: return rng() % 3 == 0 ? editor.NewAisle(nullptr).has_value() : editor.NewItem(nullptr).has_value();
    // Only one attempt in four goes ahead, so aisles are seldom deleted.
    case 16: return rng() % 4 == 0 && editor.DeleteAisle(pick(aisles));
    // Cases 17 delete the foodstuff half the time.
    default: return rng() % 2 == 0 && editor.DeleteItem(food);
    }
}

TEST_F(PlanEditorRandomRun, UndoAllRedoAllAndANewEditAfterUndoingHalf)
{
    PlanDocument doc;
    // Shows every priority given as 1, 2 or 4, so edits of any foodstuff move the cached lacking
    // cost.
    doc.SetShownPriorities(7);
    // A fixed seed makes the run the same every time, so a failing step number can be replayed.
    std::mt19937 rng(20261216);
    for (std::int32_t a = 1; a <= 4; ++a)
        doc.GetMarket().AddAisle(std::make_unique<Aisle>(a, "A" + std::to_string(a)));
    for (std::int32_t i = 0; i < 30; ++i) {
        // Thirty foodstuffs over aisles 0 to 4; every seventh has no pantry item, every fourth has
        // a shelf life of 0, and each holds i % 4 purchases.
        AddFood(doc, static_cast<std::int32_t>(i % 5), 17000 + i, "F" + std::to_string(i),
                3 + static_cast<std::uint32_t>(i), 10, i % 4 == 0 ? 0 : 12, i % 7 != 0);
        if (PantryItem* pItem = doc.GetPantry().Find(17000 + i))
            for (int k = 0; k < i % 4; ++k)
                pItem->AppendPurchase(Date::FromYmd(2026, 1 + k, 1), 2 + static_cast<std::uint32_t>(k),
                                      Date::FromYmd(2027, 1 + k, 1));
    }
    doc.SetModifiedFlag(false);

    // states[k] is the text after k applied edits, 301 entries in all; edits that did not apply
    // add no step and no entry.
    std::vector<std::string> states{PantryFile::ToText(doc)};
    while (states.size() < 301)
        if (RandomEdit(doc, rng))
            states.push_back(PantryFile::ToText(doc));
    // 300 steps stay under the thousand-step limit, so every one can be undone.
    ASSERT_EQ(doc.GetEditor().GetHistory().GetStepCount(), 300u);

    // Undoing from the last step compares against each earlier state in turn down to the opened
    // one.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(doc.GetEditor().Undo());
        ASSERT_EQ(PantryFile::ToText(doc), states[i - 1]) << "undoing step " << i;
    }
    EXPECT_FALSE(doc.GetEditor().CanUndo());
    // Back at the opened state, which was marked clean before the run.
    EXPECT_FALSE(doc.IsModified());
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(doc.GetEditor().Redo());
        ASSERT_EQ(PantryFile::ToText(doc), states[i]) << "redoing step " << i;
    }
    EXPECT_FALSE(doc.GetEditor().CanRedo());

    for (int i = 0; i < 150; ++i)
        doc.GetEditor().Undo();
    // 150 of the 300 steps remain after undoing half.
    EXPECT_EQ(PantryFile::ToText(doc), states[150]);
    // Tries random edits until one applies, which must discard the 150 steps waiting to be redone.
    while (!RandomEdit(doc, rng)) {
    }
    EXPECT_FALSE(doc.GetEditor().CanRedo());
    // The 150 kept steps plus the new edit.
    EXPECT_EQ(doc.GetEditor().GetHistory().GetStepCount(), 151u);
    doc.GetEditor().Undo();
    // Undoing the new edit returns to the state it branched from.
    EXPECT_EQ(PantryFile::ToText(doc), states[150]);
}

}  // namespace
