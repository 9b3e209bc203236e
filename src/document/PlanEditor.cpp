// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PlanEditor.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "document/DocumentView.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "model/Clock.h"

namespace provisio {

namespace {

bool SameMember(const FamilyMember& a, const FamilyMember& b)
{
    // Two factors count as equal when both compare unequal to themselves (both NaN), so a member
    // whose factor is NaN still matches its own copy.
    return a.m_id == b.m_id && a.m_name == b.m_name && a.m_gender == b.m_gender && a.m_birthday == b.m_birthday &&
           a.m_customFactor == b.m_customFactor &&
           (a.m_factor == b.m_factor || (a.m_factor != a.m_factor && b.m_factor != b.m_factor));
}

// Compares member by member in order, so the same members in another order count as a change.
bool SameMembers(const std::vector<FamilyMember>& a, const Family& family)
{
    if (a.size() != family.GetMemberCount())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameMember(a[i], *family.GetMemberAt(i)))
            return false;
    return true;
}

// Copies every member by value, giving a list that stays valid after the family is rebuilt or
// replaced.
std::vector<FamilyMember> CopyMembers(const Family& family)
{
    std::vector<FamilyMember> members;
    members.reserve(family.GetMemberCount());
    for (std::size_t i = 0; i < family.GetMemberCount(); ++i)
        members.push_back(*family.GetMemberAt(i));
    return members;
}

bool SameGoal(const Goal& a, const Goal& b)
{
    return a.m_weeks == b.m_weeks && a.m_interval == b.m_interval && a.m_haveBy == b.m_haveBy;
}

// Purchases have no identifier of their own, so two purchases with these four fields equal are the
// same purchase wherever this is used, including the matching done when a step is re-based.
bool SamePurchase(const Purchase& a, const Purchase& b)
{
    return a.m_purchased == b.m_purchased && a.m_expires == b.m_expires && a.m_quantity == b.m_quantity &&
           a.m_pricePaid == b.m_pricePaid;
}

// True while a step that also changes purchases is applied: its history events
// reach the views with the purchases' own hint, which goes out after them (they
// are applied first, whichever way the step goes), so the views hear of the
// change once, as they always have.
bool g_historyRidesAlong = false;

// Sets the flag for the lifetime of one step and puts back the value it found, so a step applied
// while another is being applied leaves the outer step's setting intact.
class HistoryRidesAlong {
public:
    explicit HistoryRidesAlong(const EditStep& step)
        : m_before(g_historyRidesAlong)
    {
        // The flag is set only when at least one change of the step is a PurchasesChange; a step
        // such as Delete History Row has no purchases hint to carry its events, so they announce
        // themselves.
        g_historyRidesAlong = std::any_of(step.changes.begin(), step.changes.end(), [](const PlanChange& c) {
            return std::holds_alternative<PurchasesChange>(c);
        });
    }
    ~HistoryRidesAlong() { g_historyRidesAlong = m_before; }
    HistoryRidesAlong(const HistoryRidesAlong&) = delete;
    HistoryRidesAlong& operator=(const HistoryRidesAlong&) = delete;

private:
    bool m_before;
};

bool IsHistoryChange(const PlanChange& change)
{
    return std::holds_alternative<HistoryEventChange>(change);
}

// Only the day of the purchase date is kept in the event, so two purchases on the same day at
// different times make events that compare by day.
StockEvent BoughtEvent(std::int32_t nID, const Date& dtPurchased, std::uint32_t nQuantity,
                       std::optional<std::uint32_t> pricePaid)
{
    return StockEvent{dtPurchased.DatePart(), nID, StockEventKind::Bought, nQuantity, pricePaid};
}

}  // namespace

// Keeps the document's modified flag on the clean point once the outermost edit
// is over: the hints' own side effect marks the plan modified while they travel.
class PlanEditor::Scope {
public:
    // Every path that changes the plan holds one of these; nested scopes, as when Commit runs
    // inside Rename or Reapply, only count the depth, and only the last one to close recomputes
    // the flag.
    explicit Scope(PlanEditor& editor)
        : m_editor(editor)
    {
        ++m_editor.m_doc.m_editDepth;
    }
    ~Scope()
    {
        PlanDocument& doc = m_editor.m_doc;
        // The plan counts as modified when something changed it outside the history or when the
        // history is not at its clean point, whatever the hints set on the way.
        if (--doc.m_editDepth == 0)
            doc.m_modified = doc.m_changedOutsideHistory || !m_editor.m_history.IsClean();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    PlanEditor& m_editor;
};

PlanEditor::PlanEditor(PlanDocument& doc)
    : m_doc(doc)
{
}

// ---------------------------------------------------------------- foodstuff fields

template <class Change>
bool PlanEditor::ChangeFields(DocumentView* pSender, std::int32_t nID, const char* pszName, Change change)
{
    Market& market = m_doc.GetMarket();
    Aisle* pAisle = market.FindAisleOfFoodstuff(nID);
    // The aisle is needed as well as the foodstuff, because the change records which aisle held it
    // and Apply looks it up there.
    Foodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(nID) : nullptr;
    if (pFood == nullptr)
        return false;
    Foodstuff after = *pFood;
    change(after);
    // before is copied from the live foodstuff here, so the step keeps the state as it was when
    // the edit was made.
    FoodstuffFieldsChange fields{pAisle->m_id, *pFood, after};
    if (fields.before.m_priority == after.m_priority && fields.before.m_shelfLife == after.m_shelfLife &&
        fields.before.m_cost == after.m_cost && fields.before.m_vendor == after.m_vendor &&
        fields.before.m_quantity == after.m_quantity && fields.before.m_unit == after.m_unit &&
        fields.before.m_time == after.m_time && fields.before.m_group == after.m_group)
        return false;
    CommitOne(pszName, std::move(fields), nID, pSender);
    return true;
}

// Wraps a single change into a step that selects nSelectID once undone or redone; bSelectAisle
// says whether that identifier is looked up as an aisle or as a foodstuff.
void PlanEditor::CommitOne(const char* pszName, PlanChange change, std::int32_t nSelectID, DocumentView* pSender,
                           bool bSelectAisle)
{
    EditStep step;
    step.strName = pszName;
    step.changes.emplace_back(std::move(change));
    step.bSelect = true;
    step.bSelectAisle = bSelectAisle;
    step.nSelectID = nSelectID;
    Commit(std::move(step), pSender);
}

bool PlanEditor::SetPriority(DocumentView* pSender, std::int32_t nID, std::int32_t nPriority)
{
    return ChangeFields(pSender, nID, "Priority", [&](Foodstuff& f) { f.m_priority = nPriority; });
}

bool PlanEditor::SetShelfLife(DocumentView* pSender, std::int32_t nID, std::int32_t nMonths)
{
    return ChangeFields(pSender, nID, "Shelf Life", [&](Foodstuff& f) { f.m_shelfLife = nMonths; });
}

bool PlanEditor::SetUnitCost(DocumentView* pSender, std::int32_t nID, std::uint32_t nCents)
{
    return ChangeFields(pSender, nID, "Unit Cost", [&](Foodstuff& f) { f.m_cost = nCents; });
}

bool PlanEditor::SetVendor(DocumentView* pSender, std::int32_t nID, const std::string& strVendor)
{
    return ChangeFields(pSender, nID, "Vendor", [&](Foodstuff& f) { f.SetVendor(strVendor); });
}

bool PlanEditor::SetQuantity(DocumentView* pSender, std::int32_t nID, std::uint32_t nQuantity)
{
    return ChangeFields(pSender, nID, "Quantity", [&](Foodstuff& f) { f.m_quantity = nQuantity; });
}

bool PlanEditor::SetUnit(DocumentView* pSender, std::int32_t nID, const std::string& strUnit)
{
    return ChangeFields(pSender, nID, "Unit", [&](Foodstuff& f) { f.SetUnit(strUnit); });
}

bool PlanEditor::SetTimeUnit(DocumentView* pSender, std::int32_t nID, std::int32_t nTime)
{
    return ChangeFields(pSender, nID, "Time Unit", [&](Foodstuff& f) { f.m_time = nTime; });
}

bool PlanEditor::SetGroup(DocumentView* pSender, std::int32_t nID, std::int32_t nGroup)
{
    return ChangeFields(pSender, nID, "Group", [&](Foodstuff& f) { f.m_group = nGroup; });
}

// bAnnounceChange is true here, so the views hear both ItemMoved and ItemChanged; moves made while
// deleting an aisle leave it false.
bool PlanEditor::MoveFoodstuff(DocumentView* pSender, std::int32_t nID, std::int32_t nAisle)
{
    Market& market = m_doc.GetMarket();
    Aisle* pFrom = market.FindAisleOfFoodstuff(nID);
    Aisle* pTo = market.FindAisle(nAisle);
    // The destination refuses a foodstuff whose identifier it already holds.
    if (pFrom == nullptr || pTo == nullptr || pFrom == pTo || pTo->FindFoodstuff(nID) != nullptr)
        return false;
    CommitOne("Move", MoveChange{nID, pFrom->m_id, nAisle, true}, nID, pSender);
    return true;
}

bool PlanEditor::Rename(DocumentView* pSender, std::int32_t nID, const std::string& strName)
{
    Aisle* pAisle = nullptr;
    Foodstuff* pFood = nullptr;
    // FindById fills the aisle alone when nID names an aisle, and both when it names a foodstuff;
    // no aisle means the identifier is unknown.
    m_doc.GetMarket().FindById(nID, pAisle, pFood);
    if (pAisle == nullptr)
        return false;
    const std::string& strOld = pFood != nullptr ? pFood->m_name : pAisle->m_name;
    if (strOld == strName) {
        // Nothing changes, yet the views hear of the finished edit as they always have.
        Scope scope(*this);
        m_doc.UpdateAllViews(pSender, HintType::NameChanged, nID);
        return false;
    }
    // pFood == nullptr means the identifier is an aisle's, which sets both the change's aisle flag
    // and the selection kind.
    CommitOne("Rename", RenameChange{nID, pFood == nullptr, strOld, strName}, nID, pSender, pFood == nullptr);
    return true;
}

// ---------------------------------------------------------------- purchases

bool PlanEditor::RecordPurchase(DocumentView* pSender, std::int32_t nID, const Date& dtPurchased,
                                std::uint32_t nQuantity, const Date& dtExpires, std::optional<std::uint32_t> pricePaid,
                                bool bMakeUnitCost)
{
    // A foodstuff that is not in the market cannot be bought; nothing is recorded and false is
    // returned.
    if (m_doc.GetMarket().FindFoodstuff(nID) == nullptr)
        return false;
    PurchasesChange change;
    change.nID = nID;
    // When the pantry has no item yet, the change records that it made one, so taking the step
    // back removes the item again.
    change.bItemCreated = m_doc.GetPantry().Find(nID) == nullptr;
    // The new purchase goes to the front of the item's list (index 0).
    change.inserted.push_back({0, Purchase(dtPurchased, nQuantity, dtExpires, pricePaid)});
    EditStep step;
    step.strName = "Purchase";
    step.changes.emplace_back(std::move(change));
    // The event is appended at the current end of the stock history, so its index is the event
    // count before the step.
    step.changes.emplace_back(HistoryEventChange{true, m_doc.GetStockHistory().GetCount(),
                                                 BoughtEvent(nID, dtPurchased, nQuantity, pricePaid)});
    // The unit cost becomes the price paid only when one was given and it differs from the current
    // cost; otherwise the step holds just the purchase and its event.
    if (bMakeUnitCost && pricePaid) {
        Aisle* pAisle = m_doc.GetMarket().FindAisleOfFoodstuff(nID);
        const Foodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(nID) : nullptr;
        if (pFood != nullptr && pFood->m_cost != *pricePaid) {
            Foodstuff after = *pFood;
            after.m_cost = *pricePaid;
            step.changes.emplace_back(FoodstuffFieldsChange{pAisle->m_id, *pFood, after});
        }
    }
    step.bSelect = true;
    step.nSelectID = nID;
    Commit(std::move(step), pSender);
    return true;
}

bool PlanEditor::RecordPurchases(DocumentView* pSender, const std::vector<NewPurchase>& purchases, const char* stepName)
{
    // An empty batch makes no step.
    if (purchases.empty())
        return false;
    const Market& market = m_doc.GetMarket();
    // Every foodstuff is checked before anything is built, so one unknown identifier leaves the
    // whole batch unrecorded rather than part of it.
    for (const NewPurchase& p : purchases) {
        if (market.FindFoodstuff(p.foodstuffId) == nullptr)
            return false;
    }
    EditStep step;
    step.strName = stepName;
    // A foodstuff bought twice in one batch has its item created by the first purchase only.
    std::vector<std::int32_t> created;
    // Each purchase gets its own change, inserted at index 0 in list order; for a foodstuff bought
    // twice the later purchase ends up first, since Apply inserts them one after the other.
    for (const NewPurchase& p : purchases) {
        PurchasesChange change;
        change.nID = p.foodstuffId;
        change.bItemCreated = m_doc.GetPantry().Find(p.foodstuffId) == nullptr &&
                              std::find(created.begin(), created.end(), p.foodstuffId) == created.end();
        if (change.bItemCreated)
            created.push_back(p.foodstuffId);
        change.inserted.push_back({0, Purchase(p.purchased, p.quantity, p.expires, p.pricePaid)});
        step.changes.emplace_back(std::move(change));
    }
    // Events are appended in list order at consecutive indices from the current count: with 7
    // events and 3 purchases they go to 7, 8 and 9.
    const std::size_t nEvents = m_doc.GetStockHistory().GetCount();
    for (std::size_t i = 0; i < purchases.size(); ++i) {
        const NewPurchase& p = purchases[i];
        step.changes.emplace_back(
            HistoryEventChange{true, nEvents + i, BoughtEvent(p.foodstuffId, p.purchased, p.quantity, p.pricePaid)});
    }
    step.bSelect = true;
    // The first purchase of the batch decides what is selected after undo or redo.
    step.nSelectID = purchases.front().foodstuffId;
    Commit(std::move(step), pSender);
    return true;
}

bool PlanEditor::ChangePurchase(DocumentView* pSender, std::int32_t nID, std::size_t nIndex, const Date& dtPurchased,
                                std::uint32_t nQuantity, const Date& dtExpires)
{
    const PantryItem* pItem = m_doc.GetPantry().Find(nID);
    const Purchase* pPurchase = pItem != nullptr ? pItem->GetPurchaseAt(nIndex) : nullptr;
    if (pPurchase == nullptr)
        return false;
    // The price paid is taken over from the purchase being changed; only the dates and the
    // quantity come from the caller.
    return ChangePurchase(pSender, nID, nIndex, Purchase(dtPurchased, nQuantity, dtExpires, pPurchase->m_pricePaid));
}

bool PlanEditor::ChangePurchase(DocumentView* pSender, std::int32_t nID, std::size_t nIndex, const Purchase& after)
{
    const PantryItem* pItem = m_doc.GetPantry().Find(nID);
    const Purchase* pPurchase = pItem != nullptr ? pItem->GetPurchaseAt(nIndex) : nullptr;
    // An unknown item, an index past the end or an edit that changes none of the four compared
    // fields makes no step.
    if (pPurchase == nullptr || SamePurchase(*pPurchase, after))
        return false;
    PurchasesChange change;
    change.nID = nID;
    change.changed.push_back({nIndex, *pPurchase, after});
    CommitOne("Change Purchase", std::move(change), nID, pSender);
    return true;
}

bool PlanEditor::DeletePurchase(DocumentView* pSender, std::int32_t nID, std::size_t nIndex)
{
    const PantryItem* pItem = m_doc.GetPantry().Find(nID);
    const Purchase* pPurchase = pItem != nullptr ? pItem->GetPurchaseAt(nIndex) : nullptr;
    if (pPurchase == nullptr)
        return false;
    PurchasesChange change;
    change.nID = nID;
    // The removed purchase is kept by value with its index, so taking the step back inserts it at
    // the same place.
    change.removed.push_back({nIndex, *pPurchase});
    CommitOne("Delete Purchase", std::move(change), nID, pSender);
    return true;
}

std::uint32_t PlanEditor::RecordUsage(DocumentView* pSender, std::int32_t nID, std::uint32_t nQuantity)
{
    return TakeFromStock(pSender, nID, nQuantity, StockEventKind::Used);
}

std::uint32_t PlanEditor::RecordSpoiled(DocumentView* pSender, std::int32_t nID, std::uint32_t nQuantity)
{
    return TakeFromStock(pSender, nID, nQuantity, StockEventKind::Spoiled);
}

// Returns how much of nQuantity the stock could not cover; 0 means all of it was taken, and
// nothing is recorded when none of it could be.
std::uint32_t PlanEditor::TakeFromStock(DocumentView* pSender, std::int32_t nID, std::uint32_t nQuantity,
                                        StockEventKind kind)
{
    const PantryItem* pItem = m_doc.GetPantry().Find(nID);
    // With no pantry item, or nothing asked for, nothing is taken: the whole request (0 for a zero
    // request) comes back as not covered.
    if (pItem == nullptr || nQuantity == 0)
        return nQuantity;
    // Used on a scratch copy first: the step keeps only the purchases that changed.
    PantryItem scratch(nID);
    std::vector<const Purchase*> copies;
    for (std::size_t i = 0; i < pItem->GetPurchaseCount(); ++i) {
        const Purchase* p = pItem->GetPurchaseAt(i);
        // copies holds the address of each scratch purchase, so that after UseQuantity a purchase
        // still in scratch can be recognised by its address, whatever happened to those before it.
        scratch.AppendPurchase(*p);
        copies.push_back(scratch.GetPurchaseAt(i));
    }
    // If nothing could be taken, nLeft equals the request and the plan is left as it is.
    const std::uint32_t nLeft = scratch.UseQuantity(nQuantity);
    if (nLeft == nQuantity)
        return nLeft;
    PurchasesChange change;
    change.nID = nID;
    const Foodstuff* pFood = m_doc.GetMarket().FindFoodstuff(nID);
    // A purchase with no price paid is valued at the foodstuff's current unit cost, or 0 when the
    // foodstuff cannot be found.
    const std::uint32_t nUnitCost = pFood != nullptr ? pFood->m_cost : 0;
    // What was taken is worth what each purchase it came from cost a unit.
    std::uint64_t nValue = 0;
    auto value = [&](const Purchase& p, std::uint32_t nTaken) {
        // Each product is widened to 64 bits first, so quantity times price cannot overflow before
        // it is summed.
        nValue += static_cast<std::uint64_t>(nTaken) * p.m_pricePaid.value_or(nUnitCost);
    };
    std::size_t nKept = 0;
    // Walks the original purchases alongside the survivors: a purchase whose scratch copy is the
    // next survivor was kept (and recorded only if its quantity fell), and any other was used up
    // and is recorded as removed at its original index.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Purchase& before = *pItem->GetPurchaseAt(i);
        // Example: purchases of 3 and 5, 4 taken with the first emptied and 1 taken from the
        // second; the first is removed, worth 3 units, and the second changes from 5 to 4, worth 1
        // unit.
        if (nKept < scratch.GetPurchaseCount() && scratch.GetPurchaseAt(nKept) == copies[i]) {
            if (copies[i]->m_quantity != before.m_quantity) {
                change.changed.push_back({i, before, *copies[i]});
                value(before, before.m_quantity - copies[i]->m_quantity);
            }
            ++nKept;
        } else {
            change.removed.push_back({i, before});
            value(before, before.m_quantity);
        }
    }
    // The event carries the quantity actually taken, not the quantity asked for, and is dated by
    // the clock's day at the moment of the edit.
    StockEvent event{Clock::Now().DatePart(), nID, kind, nQuantity - nLeft, std::nullopt};
    if (kind == StockEventKind::Spoiled)
        event.m_cents = static_cast<std::uint32_t>(std::min<std::uint64_t>(nValue, UINT32_MAX));
    EditStep step;
    step.strName = kind == StockEventKind::Spoiled ? "Throw Away" : "Usage";
    step.changes.emplace_back(std::move(change));
    step.changes.emplace_back(HistoryEventChange{true, m_doc.GetStockHistory().GetCount(), event});
    step.bSelect = true;
    step.nSelectID = nID;
    Commit(std::move(step), pSender);
    return nLeft;
}

bool PlanEditor::DeleteHistoryEvent(DocumentView* pSender, std::size_t nIndex)
{
    const std::vector<StockEvent>& events = m_doc.GetStockHistory().Events();
    // An index past the last event makes no step.
    if (nIndex >= events.size())
        return false;
    EditStep step;
    step.strName = "Delete History Row";
    // The removed event is kept by value, so undo inserts it again at the same index.
    step.changes.emplace_back(HistoryEventChange{false, nIndex, events[nIndex]});
    Commit(std::move(step), pSender);
    return true;
}

// ---------------------------------------------------------------- catalog

std::optional<std::int32_t> PlanEditor::NewAisle(DocumentView* pSender)
{
    // No free identifier means no aisle and no step.
    const std::optional<std::int32_t> id = m_doc.GetMarket().NewAisleId(true);
    if (!id)
        return std::nullopt;  // every aisle identifier is taken
    // The aisle starts empty with a fixed name and is selected as an aisle after undo or redo.
    CommitOne("New Aisle", AislePresenceChange{true, *id, "Untitled Aisle", {}}, *id, pSender, true);
    return id;
}

std::optional<std::int32_t> PlanEditor::NewItem(DocumentView* pSender)
{
    const std::int32_t nMask = m_doc.GetShownPriorities();
    // When none of the three priorities is shown, a new item would be hidden at once, so none is
    // made.
    if ((nMask & (Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD | Foodstuff::PRIORITY_LUXURY)) == 0)
        return std::nullopt;
    // The new item takes the first shown priority in the order survival, standard, luxury: with
    // only standard and luxury shown it becomes standard.
    const std::int32_t nPriority = (nMask & Foodstuff::PRIORITY_SURVIVAL)   ? Foodstuff::PRIORITY_SURVIVAL
                                   : (nMask & Foodstuff::PRIORITY_STANDARD) ? Foodstuff::PRIORITY_STANDARD
                                                                            : Foodstuff::PRIORITY_LUXURY;
    Market& market = m_doc.GetMarket();
    const std::optional<std::int32_t> id = market.NewFoodstuffId(true);
    if (!id)
        return std::nullopt;  // every foodstuff identifier is taken
    Foodstuff food(*id);
    food.m_name = "Untitled Item";
    food.m_priority = nPriority;
    // An item left in the pantry by a foodstuff of old with this identifier stays
    // when the new foodstuff is taken back.
    const bool bNewItem = m_doc.GetPantry().Find(*id) == nullptr;
    // The new foodstuff goes into aisle 0, the top level.
    CommitOne("New Item", FoodstuffPresenceChange{true, 0, std::move(food), bNewItem, {}}, *id, pSender);
    return id;
}

bool PlanEditor::DeleteAisle(std::int32_t nID)
{
    Market& market = m_doc.GetMarket();
    Aisle* pAisle = market.FindAisle(nID);
    Aisle* pTop = market.GetTopLevel();
    // Identifier 0 is the top level, which cannot be deleted.
    if (pAisle == nullptr || nID == 0)
        return false;
    EditStep step;
    step.strName = "Delete Aisle";
    AislePresenceChange gone{false, nID, pAisle->m_name, {}};
    // Foodstuffs go to the top level in identifier order; one the top level already
    // holds (same identifier) stays and goes with the aisle.
    for (const auto& pFood : pAisle->Foodstuffs()) {
        // Each moved foodstuff becomes its own MoveChange ahead of the aisle's removal, so when
        // the step is redone or re-based the aisle holds only the foodstuffs kept in held by the
        // time it goes.
        if (pTop->FindFoodstuff(pFood->m_id) == nullptr)
            step.changes.emplace_back(MoveChange{pFood->m_id, nID, 0, false});
        else
            gone.held.push_back(*pFood);
    }
    step.changes.emplace_back(std::move(gone));
    step.bSelect = true;
    step.bSelectAisle = true;
    step.nSelectID = nID;
    // Deleting has no sending view: every view, the caller's too, hears of it.
    Commit(std::move(step), nullptr);
    return true;
}

bool PlanEditor::DeleteItem(std::int32_t nID)
{
    Aisle* pAisle = m_doc.GetMarket().FindAisleOfFoodstuff(nID);
    Foodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(nID) : nullptr;
    if (pFood == nullptr)
        return false;
    // bHasItem starts false and becomes true only when the pantry has an item, so taking the
    // deletion back creates an item only where there was one.
    FoodstuffPresenceChange gone{false, pAisle->m_id, *pFood, false, {}};
    if (const PantryItem* pItem = m_doc.GetPantry().Find(nID)) {
        gone.bHasItem = true;
        // All purchases are kept by value so that undoing the deletion brings them back in the
        // same order.
        for (std::size_t i = 0; i < pItem->GetPurchaseCount(); ++i)
            gone.purchases.push_back(*pItem->GetPurchaseAt(i));
    }
    CommitOne("Delete Item", std::move(gone), nID, nullptr);
    return true;
}

// ---------------------------------------------------------------- Setup

SetupSnapshot PlanEditor::SnapshotSetup() const
{
    // Vendors are recorded against the foodstuff's address, so RecordSetup needs the same
    // foodstuff objects to still exist when it compares.
    SetupSnapshot snapshot;
    snapshot.members = CopyMembers(m_doc.GetFamily());
    snapshot.goal = m_doc.GetGoal();
    for (const auto& pAisle : m_doc.GetMarket().Aisles())
        for (const auto& pFood : pAisle->Foodstuffs())
            snapshot.vendors.emplace_back(pFood.get(), pFood->m_vendor);
    return snapshot;
}

// To be called after the Setup dialog has already changed the plan, with the snapshot taken before
// it opened; it records a step for what differs and applies nothing itself.
void PlanEditor::RecordSetup(const SetupSnapshot& before)
{
    SetupChange change;
    if (!SameMembers(before.members, m_doc.GetFamily())) {
        change.bFamily = true;
        change.familyBefore = before.members;
        change.familyAfter = CopyMembers(m_doc.GetFamily());
    }
    if (!SameGoal(before.goal, m_doc.GetGoal())) {
        change.bGoal = true;
        change.goalBefore = before.goal;
        change.goalAfter = m_doc.GetGoal();
    }
    const Market& market = m_doc.GetMarket();
    // A foodstuff whose aisle can no longer be found gives no vendor change.
    for (const auto& [pFood, strVendor] : before.vendors) {
        if (pFood->m_vendor == strVendor)
            continue;
        const Aisle* pAisle = market.FindAisleOfFoodstuff(pFood);
        if (pAisle != nullptr)
            change.vendors.push_back({pAisle->m_id, pFood->m_id, strVendor, pFood->m_vendor});
    }
    if (!change.bFamily && !change.bGoal && change.vendors.empty()) {
        // Nothing Setup owns changed: announced as ever, and nothing to take back.
        m_doc.UpdateAllViews(nullptr, HintType::DocumentChanged);
        return;
    }
    // The scope makes the modified flag follow the history once the new step is pushed.
    Scope scope(*this);
    EditStep step;
    step.strName = "Setup";
    step.changes.emplace_back(std::move(change));
    // Already in the plan: the dialog's pages made the changes as the user went.
    m_history.Push(std::move(step));
    m_doc.UpdateAllViews(nullptr, HintType::DocumentChanged);
}

// ---------------------------------------------------------------- history

std::string PlanEditor::GetUndoName() const
{
    // An empty name means there is nothing to undo.
    const EditStep* pStep = m_history.GetUndoStep();
    return pStep != nullptr ? pStep->strName : std::string();
}

std::string PlanEditor::GetRedoName() const
{
    const EditStep* pStep = m_history.GetRedoStep();
    return pStep != nullptr ? pStep->strName : std::string();
}

bool PlanEditor::Undo()
{
    // Refused while an edit is under way, so a view reacting to a hint cannot step back in the
    // middle of another change.
    if (!CanUndo() || m_doc.m_editDepth > 0)
        return false;
    Scope scope(*this);
    // A copy: a view reacting to the hints must not pull the step from under us.
    const EditStep step = m_history.StepBack();
    const HistoryRidesAlong quiet(step);
    // The history events go first and each pass takes the changes last to first, so the step comes
    // undone in the reverse of the order it was made.
    for (const bool bHistory : {true, false})
        for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it)
            if (IsHistoryChange(*it) == bHistory)
                Apply(*it, false, nullptr);
    // The selection is announced only after every change is back, so the views select a target
    // that is complete.
    AnnounceSelection(step);
    return true;
}

bool PlanEditor::Redo()
{
    if (!CanRedo() || m_doc.m_editDepth > 0)
        return false;
    Scope scope(*this);
    // StepForward hands over the step to redo; it is applied in the order it was first made, with
    // history events again first.
    const EditStep step = m_history.StepForward();
    const HistoryRidesAlong quiet(step);
    for (const bool bHistory : {true, false})
        for (const PlanChange& change : step.changes)
            if (IsHistoryChange(change) == bHistory)
                Apply(change, true, nullptr);
    AnnounceSelection(step);
    return true;
}

void PlanEditor::Commit(EditStep step, DocumentView* pSender)
{
    // The scope covers the push and all the hints, so the modified flag is recomputed once, after
    // the last of them.
    Scope scope(*this);
    // The step is in the history before the change is announced, so that a window
    // reacting to the hints already finds it there (Undo enabled and naming it). The
    // changes are applied from a copy: a view reacting to the hints must not pull
    // the step from under us.
    m_history.Push(step);
    const HistoryRidesAlong quiet(step);
    // Two passes over the step: the history events in the first, everything else in the second,
    // each in step order.
    for (const bool bHistory : {true, false})
        for (const PlanChange& change : step.changes)
            if (IsHistoryChange(change) == bHistory)
                Apply(change, true, pSender);
}

// Selects after undo or redo only if the step asks for it and its target still exists, looked up
// as an aisle or a foodstuff as the step says.
void PlanEditor::AnnounceSelection(const EditStep& step)
{
    if (!step.bSelect)
        return;
    const Market& market = m_doc.GetMarket();
    const bool bThere = step.bSelectAisle ? market.FindAisle(step.nSelectID) != nullptr
                                          : market.FindFoodstuff(step.nSelectID) != nullptr;
    if (bThere)
        m_doc.UpdateAllViews(nullptr, HintType::Select, step.nSelectID);
}

void PlanEditor::LetGo(const Aisle* pAisle, const Foodstuff* pFood)
{
    // The view list is copied first, so a view that changes the document's list while letting go
    // does not disturb the loop.
    const std::vector<DocumentView*> views = m_doc.GetViews();
    for (DocumentView* pView : views)
        pView->LetGo(pAisle, pFood);
}

// ---------------------------------------------------------------- re-applying a step

namespace {

// The fields (all but the identifier and the name) that differ between from and to
// take to's values in now; the others keep what now holds.
void CarryFields(const Foodstuff& from, const Foodstuff& to, Foodstuff& now)
{
    // Three-way merge per field: from cost 100 and to cost 120 make now's 130 become 120; priority
    // equal in from and to leaves now's priority alone.
    auto carry = [](const auto& a, const auto& b, auto& field) {
        if (a != b)
            field = b;
    };
    carry(from.m_quantity, to.m_quantity, now.m_quantity);
    carry(from.m_time, to.m_time, now.m_time);
    carry(from.m_shelfLife, to.m_shelfLife, now.m_shelfLife);
    carry(from.m_unit, to.m_unit, now.m_unit);
    carry(from.m_cost, to.m_cost, now.m_cost);
    carry(from.m_vendor, to.m_vendor, now.m_vendor);
    carry(from.m_priority, to.m_priority, now.m_priority);
    carry(from.m_group, to.m_group, now.m_group);
}

// Finds an entry of the list equal to p that is not taken yet, and takes it.
std::optional<std::size_t> TakeMatch(const std::vector<Purchase>& list, std::vector<bool>& taken, const Purchase& p)
{
    // Looks from the front, so of two equal purchases the first one not yet taken is matched, and
    // each entry of the list is matched at most once.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!taken[i] && SamePurchase(list[i], p)) {
            taken[i] = true;
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

// Turns a recorded change into changes that do the same thing to the plan as it is now, with the
// "before" side read from the current plan; returns false when the change can no longer be made,
// so Reapply gives up the whole step.
bool PlanEditor::Rebase(const PlanChange& change, bool bForward, std::vector<PlanChange>& rebased) const
{
    Market& market = m_doc.GetMarket();
    Pantry& pantry = m_doc.GetPantry();

    if (const auto* pFields = std::get_if<FoodstuffFieldsChange>(&change)) {
        const Foodstuff& from = bForward ? pFields->before : pFields->after;
        const Foodstuff& to = bForward ? pFields->after : pFields->before;
        // The foodstuff is found anywhere in the market, since another change may have moved it
        // since the step was made.
        Foodstuff* pFood = market.FindFoodstuff(from.m_id);
        const Aisle* pAisle = pFood != nullptr ? market.FindAisleOfFoodstuff(pFood) : nullptr;
        if (pAisle == nullptr)
            return false;
        Foodstuff next = *pFood;
        CarryFields(from, to, next);
        // The new before is the current state, so taking the re-based change back restores exactly
        // what was there.
        rebased.emplace_back(FoodstuffFieldsChange{pAisle->m_id, *pFood, next});
        return true;
    }
    if (const auto* pRename = std::get_if<RenameChange>(&change)) {
        const Aisle* pAisle = pRename->bAisle ? market.FindAisle(pRename->nID) : nullptr;
        const Foodstuff* pFood = pRename->bAisle ? nullptr : market.FindFoodstuff(pRename->nID);
        if (pAisle == nullptr && pFood == nullptr)
            return false;
        rebased.emplace_back(RenameChange{pRename->nID, pRename->bAisle, pAisle ? pAisle->m_name : pFood->m_name,
                                          bForward ? pRename->strAfter : pRename->strBefore});
        return true;
    }
    if (const auto* pMove = std::get_if<MoveChange>(&change)) {
        const std::int32_t nTo = bForward ? pMove->nToAisle : pMove->nFromAisle;
        Foodstuff* pFood = market.FindFoodstuff(pMove->nID);
        const Aisle* pNow = pFood != nullptr ? market.FindAisleOfFoodstuff(pFood) : nullptr;
        if (pNow == nullptr || market.FindAisle(nTo) == nullptr)
            return false;
        // A foodstuff already in the target aisle needs no move: true is returned with nothing
        // added.
        if (pNow->m_id != nTo)
            rebased.emplace_back(MoveChange{pMove->nID, pNow->m_id, nTo, pMove->bAnnounceChange});
        return true;
    }
    if (const auto* pPurchases = std::get_if<PurchasesChange>(&change)) {
        const PurchasesChange& c = *pPurchases;
        if (market.FindFoodstuff(c.nID) == nullptr)
            return false;
        // Taking the change back changes each entry the other way, removes what it
        // inserted and inserts what it removed.
        const std::vector<PurchasesChange::Entry>& toRemove = bForward ? c.removed : c.inserted;
        const std::vector<PurchasesChange::Entry>& toInsert = bForward ? c.inserted : c.removed;
        const PantryItem* pItem = pantry.Find(c.nID);
        std::vector<Purchase> now;
        // Copies the item's purchases until the index runs past the end; with no item the list
        // stays empty.
        for (std::size_t k = 0; pItem != nullptr && pItem->GetPurchaseAt(k) != nullptr; ++k)
            now.push_back(*pItem->GetPurchaseAt(k));
        std::vector<bool> taken(now.size(), false);
        PurchasesChange next;
        next.nID = c.nID;
        // The re-based change creates the item only if there is none now, whatever the recorded
        // change did.
        next.bItemCreated = pItem == nullptr;
        // Purchases are matched by value rather than by the recorded index, because purchases may
        // have been added or removed since; an entry with no match fails the whole change.
        for (const auto& u : c.changed) {
            const auto at = TakeMatch(now, taken, bForward ? u.before : u.after);
            if (!at)
                return false;
            next.changed.push_back({*at, now[*at], bForward ? u.after : u.before});
        }
        for (const auto& e : toRemove) {
            const auto at = TakeMatch(now, taken, e.purchase);
            if (!at)
                return false;
            next.removed.push_back({*at, now[*at]});
        }
        // Removed entries are sorted by index because Apply removes them from the highest index
        // down, which keeps the lower indices valid.
        std::sort(next.removed.begin(), next.removed.end(),
                  [](const auto& a, const auto& b) { return a.nIndex < b.nIndex; });
        // Inserted where they were, as far as the list now reaches.
        std::size_t size = now.size() - next.removed.size();
        std::vector<PurchasesChange::Entry> inserts = toInsert;
        std::sort(inserts.begin(), inserts.end(), [](const auto& a, const auto& b) { return a.nIndex < b.nIndex; });
        for (const auto& e : inserts)
            next.inserted.push_back({std::min(e.nIndex, size++), e.purchase});
        rebased.emplace_back(std::move(next));
        return true;
    }
    if (const auto* pFoodPresence = std::get_if<FoodstuffPresenceChange>(&change)) {
        const FoodstuffPresenceChange& c = *pFoodPresence;
        Foodstuff* pFood = market.FindFoodstuff(c.food.m_id);
        // bForward == c.bAdded means the foodstuff has to be added (a redone addition or an undone
        // deletion).
        if (bForward == c.bAdded) {
            // Adding fails when the identifier is already in use or the aisle it goes into is
            // gone.
            if (pFood != nullptr || market.FindAisle(c.nAisle) == nullptr)
                return false;
            FoodstuffPresenceChange added = c;
            // The recorded change is replayed as an addition forward, with its recorded purchases.
            added.bAdded = true;
            rebased.emplace_back(std::move(added));
            return true;
        }
        const Aisle* pAisle = pFood != nullptr ? market.FindAisleOfFoodstuff(pFood) : nullptr;
        if (pAisle == nullptr)
            return false;
        // Removal is rebuilt from the foodstuff and pantry item as they are now, so taking it back
        // restores the current state, not the recorded one.
        FoodstuffPresenceChange removed{false, pAisle->m_id, *pFood, false, {}};
        if (const PantryItem* pItem = pantry.Find(pFood->m_id)) {
            removed.bHasItem = true;
            for (std::size_t k = 0; const Purchase* p = pItem->GetPurchaseAt(k); ++k)
                removed.purchases.push_back(*p);
        }
        rebased.emplace_back(std::move(removed));
        return true;
    }
    if (const auto* pAislePresence = std::get_if<AislePresenceChange>(&change)) {
        const AislePresenceChange& c = *pAislePresence;
        const Aisle* pAisle = market.FindAisle(c.nID);
        if (bForward == c.bAdded) {
            if (pAisle != nullptr)
                return false;
            // An aisle cannot come back if any foodstuff it would hold again exists elsewhere in
            // the market.
            for (const Foodstuff& food : c.held)
                if (market.FindFoodstuff(food.m_id) != nullptr)
                    return false;
            AislePresenceChange added = c;
            added.bAdded = true;
            rebased.emplace_back(std::move(added));
            return true;
        }
        // The top level is never removed.
        if (pAisle == nullptr || c.nID == 0)
            return false;
        // The aisle goes with what it still holds; only what it held when the step
        // was made may go with it, never a foodstuff that came since.
        AislePresenceChange removed{false, c.nID, pAisle->m_name, {}};
        // Every foodstuff the aisle holds now must be one it held when the step was made, or the
        // whole change fails.
        for (const auto& pFood : pAisle->Foodstuffs()) {
            const bool bHeld = std::any_of(c.held.begin(), c.held.end(),
                                           [&](const Foodstuff& food) { return food.m_id == pFood->m_id; });
            if (!bHeld)
                return false;
            removed.held.push_back(*pFood);
        }
        rebased.emplace_back(std::move(removed));
        return true;
    }
    if (const auto* pEvent = std::get_if<HistoryEventChange>(&change)) {
        const std::vector<StockEvent>& events = m_doc.GetStockHistory().Events();
        if (bForward == pEvent->bAdded) {
            // Recorded again after everything the other program recorded.
            rebased.emplace_back(HistoryEventChange{true, events.size(), pEvent->event});
            return true;
        }
        // Searched from the end, so of equal events the latest is removed.
        const auto it = std::find(events.rbegin(), events.rend(), pEvent->event);
        if (it == events.rend())
            return false;
        // Converts the reverse iterator to an index: with 5 events and the match at the last one,
        // rend minus it is 5 and the index 4.
        const auto nIndex = static_cast<std::size_t>(events.rend() - it) - 1;
        rebased.emplace_back(HistoryEventChange{false, nIndex, pEvent->event});
        return true;
    }
    if (const auto* pSetup = std::get_if<SetupChange>(&change)) {
        const SetupChange& c = *pSetup;
        SetupChange next;
        next.bFamily = c.bFamily;
        // The current family and goal become the before side, so taking the re-based step back
        // restores the plan as it is now.
        if (c.bFamily) {
            const Family& family = m_doc.GetFamily();
            for (std::size_t i = 0; i < family.GetMemberCount(); ++i)
                next.familyBefore.push_back(*family.GetMemberAt(i));
            next.familyAfter = bForward ? c.familyAfter : c.familyBefore;
        }
        next.bGoal = c.bGoal;
        next.goalBefore = m_doc.GetGoal();
        // When the goal was not part of the change, before and after are both the current goal.
        next.goalAfter = c.bGoal ? (bForward ? c.goalAfter : c.goalBefore) : m_doc.GetGoal();
        // A vendor of a foodstuff no longer there has nothing left to change.
        for (const auto& v : c.vendors) {
            Foodstuff* pFood = market.FindFoodstuff(v.nID);
            if (const Aisle* pAisle = pFood != nullptr ? market.FindAisleOfFoodstuff(pFood) : nullptr)
                next.vendors.push_back({pAisle->m_id, v.nID, pFood->m_vendor, bForward ? v.strAfter : v.strBefore});
        }
        rebased.emplace_back(std::move(next));
        return true;
    }
    return false;
}

// Replays a step on the plan as it is now rather than as it was, and pushes what it actually did
// as a new step; nothing happens during another edit.
bool PlanEditor::Reapply(const EditStep& step, bool bForward)
{
    if (m_doc.m_editDepth > 0)
        return false;
    Scope scope(*this);
    EditStep made;
    made.strName = step.strName;
    made.bSelect = step.bSelect;
    made.bSelectAisle = step.bSelectAisle;
    // The selection of the original step is kept, though it is not announced here.
    made.nSelectID = step.nSelectID;
    // Each change is re-based on the plan as the changes before it left it (a
    // deleted aisle is empty once its foodstuffs have moved out).
    const std::size_t n = step.changes.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Forward takes the changes first to last and backward last to first, as Redo and Undo do.
        const PlanChange& change = step.changes[bForward ? i : n - 1 - i];
        std::vector<PlanChange> rebased;
        if (!Rebase(change, bForward, rebased)) {
            // Put back what this step already changed: all or nothing.
            for (auto it = made.changes.rbegin(); it != made.changes.rend(); ++it)
                Apply(*it, false, nullptr);
            return false;
        }
        for (PlanChange& c : rebased) {
            // Each re-based change is applied before the next one is re-based, so the next sees
            // its effect.
            Apply(c, true, nullptr);
            made.changes.push_back(std::move(c));
        }
    }
    // The new step holds only the re-based changes, all in forward form, so undoing it later takes
    // back exactly what was done here.
    m_history.Push(std::move(made));
    return true;
}

// ---------------------------------------------------------------- applying a change

void PlanEditor::Apply(const PlanChange& change, bool bForward, DocumentView* pSender)
{
    Market& market = m_doc.GetMarket();
    Pantry& pantry = m_doc.GetPantry();

    if (const auto* pFields = std::get_if<FoodstuffFieldsChange>(&change)) {
        const Foodstuff& state = bForward ? pFields->after : pFields->before;
        // The foodstuff is looked up in the aisle recorded in the change; if it is not there,
        // nothing changes and no hint is sent.
        Aisle* pAisle = market.FindAisle(pFields->nAisle);
        Foodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(state.m_id) : nullptr;
        if (pFood == nullptr)
            return;
        *pFood = state;
        m_doc.UpdateAllViews(pSender, HintType::ItemChanged, state.m_id);
    } else if (const auto* pRename = std::get_if<RenameChange>(&change)) {
        const std::string& strName = bForward ? pRename->strAfter : pRename->strBefore;
        if (pRename->bAisle) {
            if (Aisle* pAisle = market.FindAisle(pRename->nID))
                pAisle->SetName(strName);
        } else if (Foodstuff* pFood = market.FindFoodstuff(pRename->nID)) {
            pFood->SetName(strName);
        }
        // The hint goes out even when neither aisle nor foodstuff is found.
        m_doc.UpdateAllViews(pSender, HintType::NameChanged, pRename->nID);
    } else if (const auto* pMove = std::get_if<MoveChange>(&change)) {
        Aisle* pFrom = market.FindAisle(bForward ? pMove->nFromAisle : pMove->nToAisle);
        Aisle* pTo = market.FindAisle(bForward ? pMove->nToAisle : pMove->nFromAisle);
        // The foodstuff must be in the source aisle for this direction; a foodstuff found
        // elsewhere is left where it is.
        Foodstuff* pFood = pFrom != nullptr ? pFrom->FindFoodstuff(pMove->nID) : nullptr;
        if (pFood == nullptr || pTo == nullptr)
            return;
        market.MoveFoodstuff(pFood, pTo);
        m_doc.UpdateAllViews(pSender, HintType::ItemMoved, pMove->nID);
        if (pMove->bAnnounceChange)
            m_doc.UpdateAllViews(pSender, HintType::ItemChanged, pMove->nID);
    } else if (const auto* pPurchases = std::get_if<PurchasesChange>(&change)) {
        const PurchasesChange& c = *pPurchases;
        if (bForward) {
            // Forward makes the item if needed and applies the changed entries, then the removals
            // from the highest index down, then the inserts in order, so each step uses the
            // indices its own list was recorded with.
            PantryItem& item = pantry.GetOrCreate(c.nID);
            for (const auto& u : c.changed)
                item.ReplacePurchaseAt(u.nIndex, u.after);
            for (auto it = c.removed.rbegin(); it != c.removed.rend(); ++it)
                item.RemovePurchaseAt(it->nIndex);
            for (const auto& e : c.inserted)
                item.InsertPurchaseAt(e.nIndex, e.purchase);
        } else if (PantryItem* pItem = pantry.Find(c.nID)) {
            // Backward undoes these in the opposite order: inserts removed from the last down,
            // removals put back in order, then the changed entries reverted; an item that is not
            // there is left alone.
            for (auto it = c.inserted.rbegin(); it != c.inserted.rend(); ++it)
                pItem->RemovePurchaseAt(it->nIndex);
            for (const auto& e : c.removed)
                pItem->InsertPurchaseAt(e.nIndex, e.purchase);
            for (const auto& u : c.changed)
                pItem->ReplacePurchaseAt(u.nIndex, u.before);
            // An item the forward change created is removed whole once its purchases are back out.
            if (c.bItemCreated)
                pantry.Remove(c.nID);
        }
        m_doc.UpdateAllViews(pSender, HintType::ItemChanged, c.nID);
    } else if (const auto* pFoodPresence = std::get_if<FoodstuffPresenceChange>(&change)) {
        const FoodstuffPresenceChange& c = *pFoodPresence;
        const std::int32_t nID = c.food.m_id;
        Aisle* pAisle = market.FindAisle(c.nAisle);
        if (pAisle == nullptr)
            return;
        if (bForward == c.bAdded) {
            // If the aisle refuses the foodstuff, the pantry is not touched and no hint is sent.
            if (!pAisle->AddFoodstuff(std::make_unique<Foodstuff>(c.food)))
                return;
            // Purchases are appended to an existing item, or to one made here, in their recorded
            // order.
            if (c.bHasItem) {
                PantryItem& item = pantry.GetOrCreate(nID);
                for (const Purchase& p : c.purchases)
                    item.AppendPurchase(p);
            }
            m_doc.UpdateAllViews(pSender, HintType::ItemAdded, nID);
            // A deleted foodstuff coming back brings its requirement and its
            // purchases: the figures change as they did when it went.
            if (!c.bAdded)
                m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
        } else {
            Foodstuff* pFood = pAisle->FindFoodstuff(nID);
            if (pFood == nullptr)
                return;
            // The views hear of the deletion and let go of the foodstuff while it still exists; it
            // is destroyed only after that.
            m_doc.UpdateAllViews(pSender, HintType::ItemDeleted, nID);
            LetGo(nullptr, pFood);
            pAisle->RemoveFoodstuff(pFood);
            // The pantry item is removed only if the change owns it; an item left by a foodstuff
            // of old with the same identifier stays.
            if (c.bHasItem)
                pantry.Remove(nID);
            m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
        }
    } else if (const auto* pAislePresence = std::get_if<AislePresenceChange>(&change)) {
        const AislePresenceChange& c = *pAislePresence;
        if (bForward == c.bAdded) {
            auto pAisle = std::make_unique<Aisle>(c.nID, c.strName);
            // The held foodstuffs go into the new aisle before it joins the market, so the market
            // never holds an empty aisle that is later filled.
            for (const Foodstuff& food : c.held)
                pAisle->AddFoodstuff(std::make_unique<Foodstuff>(food));
            // If the market refuses the aisle, it and its foodstuffs are discarded without a hint.
            if (!market.AddAisle(std::move(pAisle)))
                return;
            m_doc.UpdateAllViews(pSender, HintType::AisleAdded, c.nID);
            if (!c.held.empty())
                m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
        } else {
            Aisle* pAisle = market.FindAisle(c.nID);
            if (pAisle == nullptr || c.nID == 0)
                return;
            m_doc.UpdateAllViews(pSender, HintType::AisleDeleted, c.nID);
            // A form that showed the aisle without its tree selecting it lets go now.
            LetGo(pAisle, nullptr);
            // Each foodstuff still in the aisle is let go as well, since removing the aisle takes
            // them with it.
            for (const auto& pFood : pAisle->Foodstuffs())
                LetGo(nullptr, pFood.get());
            market.RemoveAisle(pAisle);
            m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
        }
    } else if (const auto* pEvent = std::get_if<HistoryEventChange>(&change)) {
        StockHistory& history = m_doc.GetStockHistory();
        // Inserts at the recorded index or removes the event at that index; the event itself is
        // not compared on removal.
        if (bForward == pEvent->bAdded)
            history.InsertAt(pEvent->nIndex, pEvent->event);
        else
            history.RemoveAt(pEvent->nIndex);
        // The windows that show the history hear of it as of a change of the
        // foodstuff; an event of a deleted foodstuff concerns no foodstuff there is.
        const std::int32_t nID = pEvent->event.m_foodstuffId;
        // The purchases change of the same step announces the foodstuff after this, so no hint is
        // sent here.
        if (g_historyRidesAlong)
            return;
        if (market.FindFoodstuff(nID) != nullptr)
            m_doc.UpdateAllViews(pSender, HintType::ItemChanged, nID);
        else
            m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
    } else if (const auto* pSetup = std::get_if<SetupChange>(&change)) {
        const SetupChange& c = *pSetup;
        if (c.bFamily) {
            // The family is rebuilt from the recorded copies and then replaces the document's
            // family as a whole.
            Family family;
            for (const FamilyMember& member : bForward ? c.familyAfter : c.familyBefore)
                family.AddMember(std::make_unique<FamilyMember>(member));
            m_doc.GetFamily() = std::move(family);
        }
        if (c.bGoal)
            m_doc.GetGoal() = bForward ? c.goalAfter : c.goalBefore;
        for (const auto& v : c.vendors) {
            // A vendor is set only where the foodstuff is still in the recorded aisle; others are
            // skipped silently.
            Aisle* pAisle = market.FindAisle(v.nAisle);
            if (Foodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(v.nID) : nullptr)
                pFood->SetVendor(bForward ? v.strAfter : v.strBefore);
        }
        // One DocumentChanged hint covers family, goal and vendors together.
        m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
    }
}

}  // namespace provisio
