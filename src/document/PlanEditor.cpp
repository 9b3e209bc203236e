// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PlanEditor.h"

#include <memory>
#include <utility>

#include "document/PvoDoc.h"
#include "document/PvoHint.h"
#include "document/PvoView.h"

namespace {

bool SameMember(const CFamilyMember& a, const CFamilyMember& b) {
    return a.m_nID == b.m_nID && a.m_strName == b.m_strName && a.m_nGender == b.m_nGender &&
           a.m_dtBirthday == b.m_dtBirthday && a.m_bCustomFactor == b.m_bCustomFactor &&
           (a.m_dFactor == b.m_dFactor || (a.m_dFactor != a.m_dFactor && b.m_dFactor != b.m_dFactor));
}

bool SameMembers(const std::vector<CFamilyMember>& a, const CFamily& family) {
    if (a.size() != family.GetMemberCount()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameMember(a[i], *family.GetMemberAt(i))) return false;
    return true;
}

std::vector<CFamilyMember> CopyMembers(const CFamily& family) {
    std::vector<CFamilyMember> members;
    members.reserve(family.GetMemberCount());
    for (std::size_t i = 0; i < family.GetMemberCount(); ++i) members.push_back(*family.GetMemberAt(i));
    return members;
}

bool SameGoal(const CGoal& a, const CGoal& b) {
    return a.m_nWeeks == b.m_nWeeks && a.m_nInterval == b.m_nInterval && a.m_dtHaveBy == b.m_dtHaveBy;
}

bool SamePurchase(const CPurchase& a, const CPurchase& b) {
    return a.m_dtPurchased == b.m_dtPurchased && a.m_dtExpires == b.m_dtExpires && a.m_nQuantity == b.m_nQuantity;
}

}  // namespace

// Keeps the document's modified flag on the clean point once the outermost edit
// is over: the hints' own side effect marks the plan modified while they travel.
class CPlanEditor::CScope {
public:
    explicit CScope(CPlanEditor& editor) : m_editor(editor) { ++m_editor.m_doc.m_nEditDepth; }
    ~CScope() {
        CPvoDoc& doc = m_editor.m_doc;
        if (--doc.m_nEditDepth == 0) doc.m_bModified = doc.m_bChangedOutsideHistory || !m_editor.m_history.IsClean();
    }
    CScope(const CScope&) = delete;
    CScope& operator=(const CScope&) = delete;

private:
    CPlanEditor& m_editor;
};

CPlanEditor::CPlanEditor(CPvoDoc& doc) : m_doc(doc) {}

// ---------------------------------------------------------------- foodstuff fields

template <class Change>
bool CPlanEditor::ChangeFields(IPvoView* pSender, std::int32_t nID, const char* pszName, Change change) {
    CMarket& market = m_doc.GetMarket();
    CAisle* pAisle = market.FindAisleOfFoodstuff(nID);
    CFoodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(nID) : nullptr;
    if (pFood == nullptr) return false;
    CFoodstuff after = *pFood;
    change(after);
    CFoodstuffFieldsChange fields{pAisle->m_nID, *pFood, after};
    if (fields.before.m_nPriority == after.m_nPriority && fields.before.m_nShelfLife == after.m_nShelfLife &&
        fields.before.m_nCost == after.m_nCost && fields.before.m_strVendor == after.m_strVendor &&
        fields.before.m_nQuantity == after.m_nQuantity && fields.before.m_strUnit == after.m_strUnit &&
        fields.before.m_nTime == after.m_nTime && fields.before.m_nGroup == after.m_nGroup)
        return false;
    CommitOne(pszName, std::move(fields), nID, pSender);
    return true;
}

void CPlanEditor::CommitOne(const char* pszName, CPlanChange change, std::int32_t nSelectID, IPvoView* pSender,
                            bool bSelectAisle) {
    CEditStep step;
    step.strName = pszName;
    step.changes.emplace_back(std::move(change));
    step.bSelect = true;
    step.bSelectAisle = bSelectAisle;
    step.nSelectID = nSelectID;
    Commit(std::move(step), pSender);
}

bool CPlanEditor::SetPriority(IPvoView* pSender, std::int32_t nID, std::int32_t nPriority) {
    return ChangeFields(pSender, nID, "Priority", [&](CFoodstuff& f) { f.m_nPriority = nPriority; });
}

bool CPlanEditor::SetShelfLife(IPvoView* pSender, std::int32_t nID, std::int32_t nMonths) {
    return ChangeFields(pSender, nID, "Shelf Life", [&](CFoodstuff& f) { f.m_nShelfLife = nMonths; });
}

bool CPlanEditor::SetUnitCost(IPvoView* pSender, std::int32_t nID, std::uint32_t nCents) {
    return ChangeFields(pSender, nID, "Unit Cost", [&](CFoodstuff& f) { f.m_nCost = nCents; });
}

bool CPlanEditor::SetVendor(IPvoView* pSender, std::int32_t nID, const std::string& strVendor) {
    return ChangeFields(pSender, nID, "Vendor", [&](CFoodstuff& f) { f.SetVendor(strVendor); });
}

bool CPlanEditor::SetQuantity(IPvoView* pSender, std::int32_t nID, std::uint32_t nQuantity) {
    return ChangeFields(pSender, nID, "Quantity", [&](CFoodstuff& f) { f.m_nQuantity = nQuantity; });
}

bool CPlanEditor::SetUnit(IPvoView* pSender, std::int32_t nID, const std::string& strUnit) {
    return ChangeFields(pSender, nID, "Unit", [&](CFoodstuff& f) { f.SetUnit(strUnit); });
}

bool CPlanEditor::SetTimeUnit(IPvoView* pSender, std::int32_t nID, std::int32_t nTime) {
    return ChangeFields(pSender, nID, "Time Unit", [&](CFoodstuff& f) { f.m_nTime = nTime; });
}

bool CPlanEditor::SetGroup(IPvoView* pSender, std::int32_t nID, std::int32_t nGroup) {
    return ChangeFields(pSender, nID, "Group", [&](CFoodstuff& f) { f.m_nGroup = nGroup; });
}

bool CPlanEditor::MoveFoodstuff(IPvoView* pSender, std::int32_t nID, std::int32_t nAisle) {
    CMarket& market = m_doc.GetMarket();
    CAisle* pFrom = market.FindAisleOfFoodstuff(nID);
    CAisle* pTo = market.FindAisle(nAisle);
    // The destination refuses a foodstuff whose identifier it already holds.
    if (pFrom == nullptr || pTo == nullptr || pFrom == pTo || pTo->FindFoodstuff(nID) != nullptr) return false;
    CommitOne("Move", CMoveChange{nID, pFrom->m_nID, nAisle, true}, nID, pSender);
    return true;
}

bool CPlanEditor::Rename(IPvoView* pSender, std::int32_t nID, const std::string& strName) {
    CAisle* pAisle = nullptr;
    CFoodstuff* pFood = nullptr;
    m_doc.GetMarket().FindById(nID, pAisle, pFood);
    if (pAisle == nullptr) return false;
    const std::string& strOld = pFood != nullptr ? pFood->m_strName : pAisle->m_strName;
    if (strOld == strName) {
        // Nothing changes, yet the views hear of the finished edit as they always have.
        CScope scope(*this);
        m_doc.UpdateAllViews(pSender, HintType::NameChanged, nID);
        return false;
    }
    CommitOne("Rename", CRenameChange{nID, pFood == nullptr, strOld, strName}, nID, pSender, pFood == nullptr);
    return true;
}

// ---------------------------------------------------------------- purchases

bool CPlanEditor::RecordPurchase(IPvoView* pSender, std::int32_t nID, const CDate& dtPurchased,
                                 std::uint32_t nQuantity, const CDate& dtExpires) {
    if (m_doc.GetMarket().FindFoodstuff(nID) == nullptr) return false;
    CPurchasesChange change;
    change.nID = nID;
    change.bItemCreated = m_doc.GetPantry().Find(nID) == nullptr;
    change.inserted.push_back({0, CPurchase(dtPurchased, nQuantity, dtExpires)});
    CommitOne("Purchase", std::move(change), nID, pSender);
    return true;
}

bool CPlanEditor::ChangePurchase(IPvoView* pSender, std::int32_t nID, std::size_t nIndex, const CDate& dtPurchased,
                                 std::uint32_t nQuantity, const CDate& dtExpires) {
    const CPantryItem* pItem = m_doc.GetPantry().Find(nID);
    const CPurchase* pPurchase = pItem != nullptr ? pItem->GetPurchaseAt(nIndex) : nullptr;
    if (pPurchase == nullptr) return false;
    const CPurchase after(dtPurchased, nQuantity, dtExpires);
    if (SamePurchase(*pPurchase, after)) return false;
    CPurchasesChange change;
    change.nID = nID;
    change.changed.push_back({nIndex, *pPurchase, after});
    CommitOne("Change Purchase", std::move(change), nID, pSender);
    return true;
}

bool CPlanEditor::DeletePurchase(IPvoView* pSender, std::int32_t nID, std::size_t nIndex) {
    const CPantryItem* pItem = m_doc.GetPantry().Find(nID);
    const CPurchase* pPurchase = pItem != nullptr ? pItem->GetPurchaseAt(nIndex) : nullptr;
    if (pPurchase == nullptr) return false;
    CPurchasesChange change;
    change.nID = nID;
    change.removed.push_back({nIndex, *pPurchase});
    CommitOne("Delete Purchase", std::move(change), nID, pSender);
    return true;
}

std::uint32_t CPlanEditor::RecordUsage(IPvoView* pSender, std::int32_t nID, std::uint32_t nQuantity) {
    const CPantryItem* pItem = m_doc.GetPantry().Find(nID);
    if (pItem == nullptr || nQuantity == 0) return nQuantity;
    // Used on a scratch copy first: the step keeps only the purchases that changed.
    CPantryItem scratch(nID);
    std::vector<const CPurchase*> copies;
    for (std::size_t i = 0; i < pItem->GetPurchaseCount(); ++i) {
        const CPurchase* p = pItem->GetPurchaseAt(i);
        scratch.AppendPurchase(p->m_dtPurchased, p->m_nQuantity, p->m_dtExpires);
        copies.push_back(scratch.GetPurchaseAt(i));
    }
    const std::uint32_t nLeft = scratch.UseQuantity(nQuantity);
    if (nLeft == nQuantity) return nLeft;
    CPurchasesChange change;
    change.nID = nID;
    std::size_t nKept = 0;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const CPurchase& before = *pItem->GetPurchaseAt(i);
        if (nKept < scratch.GetPurchaseCount() && scratch.GetPurchaseAt(nKept) == copies[i]) {
            if (copies[i]->m_nQuantity != before.m_nQuantity) change.changed.push_back({i, before, *copies[i]});
            ++nKept;
        } else {
            change.removed.push_back({i, before});
        }
    }
    CommitOne("Usage", std::move(change), nID, pSender);
    return nLeft;
}

// ---------------------------------------------------------------- catalog

std::optional<std::int32_t> CPlanEditor::NewAisle(IPvoView* pSender) {
    const std::optional<std::int32_t> id = m_doc.GetMarket().NewAisleId(true);
    if (!id) return std::nullopt;  // every aisle identifier is taken
    CommitOne("New Aisle", CAislePresenceChange{true, *id, "Untitled Aisle", {}}, *id, pSender, true);
    return id;
}

std::optional<std::int32_t> CPlanEditor::NewItem(IPvoView* pSender) {
    const std::int32_t nMask = m_doc.GetShownPriorities();
    if ((nMask & (CFoodstuff::PRIORITY_SURVIVAL | CFoodstuff::PRIORITY_STANDARD | CFoodstuff::PRIORITY_LUXURY)) == 0)
        return std::nullopt;
    const std::int32_t nPriority = (nMask & CFoodstuff::PRIORITY_SURVIVAL)   ? CFoodstuff::PRIORITY_SURVIVAL
                                   : (nMask & CFoodstuff::PRIORITY_STANDARD) ? CFoodstuff::PRIORITY_STANDARD
                                                                             : CFoodstuff::PRIORITY_LUXURY;
    CMarket& market = m_doc.GetMarket();
    const std::optional<std::int32_t> id = market.NewFoodstuffId(true);
    if (!id) return std::nullopt;  // every foodstuff identifier is taken
    CFoodstuff food(*id);
    food.m_strName = "Untitled Item";
    food.m_nPriority = nPriority;
    // An item left in the pantry by a foodstuff of old with this identifier stays
    // when the new foodstuff is taken back.
    const bool bNewItem = m_doc.GetPantry().Find(*id) == nullptr;
    CommitOne("New Item", CFoodstuffPresenceChange{true, 0, std::move(food), bNewItem, {}}, *id, pSender);
    return id;
}

bool CPlanEditor::DeleteAisle(std::int32_t nID) {
    CMarket& market = m_doc.GetMarket();
    CAisle* pAisle = market.FindAisle(nID);
    CAisle* pTop = market.GetTopLevel();
    if (pAisle == nullptr || nID == 0) return false;
    CEditStep step;
    step.strName = "Delete Aisle";
    CAislePresenceChange gone{false, nID, pAisle->m_strName, {}};
    // Foodstuffs go to the top level in identifier order; one the top level already
    // holds (same identifier) stays and goes with the aisle.
    for (const auto& pFood : pAisle->Foodstuffs()) {
        if (pTop->FindFoodstuff(pFood->m_nID) == nullptr)
            step.changes.emplace_back(CMoveChange{pFood->m_nID, nID, 0, false});
        else
            gone.held.push_back(*pFood);
    }
    step.changes.emplace_back(std::move(gone));
    step.bSelect = true;
    step.bSelectAisle = true;
    step.nSelectID = nID;
    Commit(std::move(step), nullptr);
    return true;
}

bool CPlanEditor::DeleteItem(std::int32_t nID) {
    CAisle* pAisle = m_doc.GetMarket().FindAisleOfFoodstuff(nID);
    CFoodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(nID) : nullptr;
    if (pFood == nullptr) return false;
    CFoodstuffPresenceChange gone{false, pAisle->m_nID, *pFood, false, {}};
    if (const CPantryItem* pItem = m_doc.GetPantry().Find(nID)) {
        gone.bHasItem = true;
        for (std::size_t i = 0; i < pItem->GetPurchaseCount(); ++i) gone.purchases.push_back(*pItem->GetPurchaseAt(i));
    }
    CommitOne("Delete Item", std::move(gone), nID, nullptr);
    return true;
}

// ---------------------------------------------------------------- Setup

CSetupSnapshot CPlanEditor::SnapshotSetup() const {
    CSetupSnapshot snapshot;
    snapshot.members = CopyMembers(m_doc.GetFamily());
    snapshot.goal = m_doc.GetGoal();
    for (const auto& pAisle : m_doc.GetMarket().Aisles())
        for (const auto& pFood : pAisle->Foodstuffs()) snapshot.vendors.emplace_back(pFood.get(), pFood->m_strVendor);
    return snapshot;
}

void CPlanEditor::RecordSetup(const CSetupSnapshot& before) {
    CSetupChange change;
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
    const CMarket& market = m_doc.GetMarket();
    for (const auto& [pFood, strVendor] : before.vendors) {
        if (pFood->m_strVendor == strVendor) continue;
        const CAisle* pAisle = market.FindAisleOfFoodstuff(pFood);
        if (pAisle != nullptr) change.vendors.push_back({pAisle->m_nID, pFood->m_nID, strVendor, pFood->m_strVendor});
    }
    if (!change.bFamily && !change.bGoal && change.vendors.empty()) {
        // Nothing Setup owns changed: announced as ever, and nothing to take back.
        m_doc.UpdateAllViews(nullptr, HintType::DocumentChanged);
        return;
    }
    CScope scope(*this);
    CEditStep step;
    step.strName = "Setup";
    step.changes.emplace_back(std::move(change));
    // Already in the plan: the dialog's pages made the changes as the user went.
    m_history.Push(std::move(step));
    m_doc.UpdateAllViews(nullptr, HintType::DocumentChanged);
}

// ---------------------------------------------------------------- history

std::string CPlanEditor::GetUndoName() const {
    const CEditStep* pStep = m_history.GetUndoStep();
    return pStep != nullptr ? pStep->strName : std::string();
}

std::string CPlanEditor::GetRedoName() const {
    const CEditStep* pStep = m_history.GetRedoStep();
    return pStep != nullptr ? pStep->strName : std::string();
}

bool CPlanEditor::Undo() {
    if (!CanUndo() || m_doc.m_nEditDepth > 0) return false;
    CScope scope(*this);
    // A copy: a view reacting to the hints must not pull the step from under us.
    const CEditStep step = m_history.StepBack();
    for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) Apply(*it, false, nullptr);
    AnnounceSelection(step);
    return true;
}

bool CPlanEditor::Redo() {
    if (!CanRedo() || m_doc.m_nEditDepth > 0) return false;
    CScope scope(*this);
    const CEditStep step = m_history.StepForward();
    for (const CPlanChange& change : step.changes) Apply(change, true, nullptr);
    AnnounceSelection(step);
    return true;
}

void CPlanEditor::Commit(CEditStep step, IPvoView* pSender) {
    CScope scope(*this);
    for (const CPlanChange& change : step.changes) Apply(change, true, pSender);
    m_history.Push(std::move(step));
}

void CPlanEditor::AnnounceSelection(const CEditStep& step) {
    if (!step.bSelect) return;
    const CMarket& market = m_doc.GetMarket();
    const bool bThere = step.bSelectAisle ? market.FindAisle(step.nSelectID) != nullptr
                                          : market.FindFoodstuff(step.nSelectID) != nullptr;
    if (bThere) m_doc.UpdateAllViews(nullptr, HintType::Select, step.nSelectID);
}

void CPlanEditor::LetGo(const CAisle* pAisle, const CFoodstuff* pFood) {
    const std::vector<IPvoView*> views = m_doc.GetViews();
    for (IPvoView* pView : views) pView->LetGo(pAisle, pFood);
}

// ---------------------------------------------------------------- applying a change

void CPlanEditor::Apply(const CPlanChange& change, bool bForward, IPvoView* pSender) {
    CMarket& market = m_doc.GetMarket();
    CPantry& pantry = m_doc.GetPantry();

    if (const auto* pFields = std::get_if<CFoodstuffFieldsChange>(&change)) {
        const CFoodstuff& state = bForward ? pFields->after : pFields->before;
        CAisle* pAisle = market.FindAisle(pFields->nAisle);
        CFoodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(state.m_nID) : nullptr;
        if (pFood == nullptr) return;
        *pFood = state;
        m_doc.UpdateAllViews(pSender, HintType::ItemChanged, state.m_nID);
    } else if (const auto* pRename = std::get_if<CRenameChange>(&change)) {
        const std::string& strName = bForward ? pRename->strAfter : pRename->strBefore;
        if (pRename->bAisle) {
            if (CAisle* pAisle = market.FindAisle(pRename->nID)) pAisle->SetName(strName);
        } else if (CFoodstuff* pFood = market.FindFoodstuff(pRename->nID)) {
            pFood->SetName(strName);
        }
        m_doc.UpdateAllViews(pSender, HintType::NameChanged, pRename->nID);
    } else if (const auto* pMove = std::get_if<CMoveChange>(&change)) {
        CAisle* pFrom = market.FindAisle(bForward ? pMove->nFromAisle : pMove->nToAisle);
        CAisle* pTo = market.FindAisle(bForward ? pMove->nToAisle : pMove->nFromAisle);
        CFoodstuff* pFood = pFrom != nullptr ? pFrom->FindFoodstuff(pMove->nID) : nullptr;
        if (pFood == nullptr || pTo == nullptr) return;
        market.MoveFoodstuff(pFood, pTo);
        m_doc.UpdateAllViews(pSender, HintType::ItemMoved, pMove->nID);
        if (pMove->bAnnounceChange) m_doc.UpdateAllViews(pSender, HintType::ItemChanged, pMove->nID);
    } else if (const auto* pPurchases = std::get_if<CPurchasesChange>(&change)) {
        const CPurchasesChange& c = *pPurchases;
        if (bForward) {
            CPantryItem& item = pantry.GetOrCreate(c.nID);
            for (const auto& u : c.changed)
                if (CPurchase* p = item.GetPurchaseAt(u.nIndex)) *p = u.after;
            for (auto it = c.removed.rbegin(); it != c.removed.rend(); ++it) item.RemovePurchaseAt(it->nIndex);
            for (const auto& e : c.inserted) item.InsertPurchaseAt(e.nIndex, e.purchase);
        } else if (CPantryItem* pItem = pantry.Find(c.nID)) {
            for (auto it = c.inserted.rbegin(); it != c.inserted.rend(); ++it) pItem->RemovePurchaseAt(it->nIndex);
            for (const auto& e : c.removed) pItem->InsertPurchaseAt(e.nIndex, e.purchase);
            for (const auto& u : c.changed)
                if (CPurchase* p = pItem->GetPurchaseAt(u.nIndex)) *p = u.before;
            if (c.bItemCreated) pantry.Remove(c.nID);
        }
        m_doc.UpdateAllViews(pSender, HintType::ItemChanged, c.nID);
    } else if (const auto* pFoodPresence = std::get_if<CFoodstuffPresenceChange>(&change)) {
        const CFoodstuffPresenceChange& c = *pFoodPresence;
        const std::int32_t nID = c.food.m_nID;
        CAisle* pAisle = market.FindAisle(c.nAisle);
        if (pAisle == nullptr) return;
        if (bForward == c.bAdded) {
            if (!pAisle->AddFoodstuff(std::make_unique<CFoodstuff>(c.food))) return;
            if (c.bHasItem) {
                CPantryItem& item = pantry.GetOrCreate(nID);
                for (const CPurchase& p : c.purchases) item.AppendPurchase(p.m_dtPurchased, p.m_nQuantity, p.m_dtExpires);
            }
            m_doc.UpdateAllViews(pSender, HintType::ItemAdded, nID);
            // A deleted foodstuff coming back brings its requirement and its
            // purchases: the figures change as they did when it went.
            if (!c.bAdded) m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
        } else {
            CFoodstuff* pFood = pAisle->FindFoodstuff(nID);
            if (pFood == nullptr) return;
            m_doc.UpdateAllViews(pSender, HintType::ItemDeleted, nID);
            LetGo(nullptr, pFood);
            pAisle->RemoveFoodstuff(pFood);
            if (c.bHasItem) pantry.Remove(nID);
            m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
        }
    } else if (const auto* pAislePresence = std::get_if<CAislePresenceChange>(&change)) {
        const CAislePresenceChange& c = *pAislePresence;
        if (bForward == c.bAdded) {
            auto pAisle = std::make_unique<CAisle>(c.nID, c.strName);
            for (const CFoodstuff& food : c.held) pAisle->AddFoodstuff(std::make_unique<CFoodstuff>(food));
            if (!market.AddAisle(std::move(pAisle))) return;
            m_doc.UpdateAllViews(pSender, HintType::AisleAdded, c.nID);
            if (!c.held.empty()) m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
        } else {
            CAisle* pAisle = market.FindAisle(c.nID);
            if (pAisle == nullptr || c.nID == 0) return;
            m_doc.UpdateAllViews(pSender, HintType::AisleDeleted, c.nID);
            // A form that showed the aisle without its tree selecting it lets go now.
            LetGo(pAisle, nullptr);
            for (const auto& pFood : pAisle->Foodstuffs()) LetGo(nullptr, pFood.get());
            market.RemoveAisle(pAisle);
            m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
        }
    } else if (const auto* pSetup = std::get_if<CSetupChange>(&change)) {
        const CSetupChange& c = *pSetup;
        if (c.bFamily) {
            CFamily family;
            for (const CFamilyMember& member : bForward ? c.familyAfter : c.familyBefore)
                family.AddMember(std::make_unique<CFamilyMember>(member));
            m_doc.GetFamily() = std::move(family);
        }
        if (c.bGoal) m_doc.GetGoal() = bForward ? c.goalAfter : c.goalBefore;
        for (const auto& v : c.vendors) {
            CAisle* pAisle = market.FindAisle(v.nAisle);
            if (CFoodstuff* pFood = pAisle != nullptr ? pAisle->FindFoodstuff(v.nID) : nullptr)
                pFood->SetVendor(bForward ? v.strAfter : v.strBefore);
        }
        m_doc.UpdateAllViews(pSender, HintType::DocumentChanged, 0);
    }
}
