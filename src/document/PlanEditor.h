// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every change a user (or a script) makes to a plan, and the way back. Each
// operation changes the plan, records one step in the document's history holding
// only what it changed, brings the modified flag in line with the clean point and
// announces the change to the views with the same hints, in the same order, that
// the windows have always relied on: pSender is the view the edit came from (it
// has brought itself up to date and is not told again), null for none.
//
// Undo and Redo take a step back or make it again, exactly, and announce it with
// hints that bring every view to the restored state and then select the aisle or
// foodstuff concerned.
//
//     doc.GetEditor().SetQuantity(this, foodstuffId, 12);
//     ...
//     if (doc.GetEditor().CanUndo()) doc.GetEditor().Undo();

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "document/SetupSnapshot.h"
#include "model/Date.h"
#include "model/Purchase.h"
#include "model/StockEvent.h"

namespace provisio {

class Aisle;
class Foodstuff;
class PlanDocument;
class DocumentView;

class PlanEditor {
public:
    explicit PlanEditor(PlanDocument& doc);
    PlanEditor(const PlanEditor&) = delete;
    PlanEditor& operator=(const PlanEditor&) = delete;

    // ---- A foodstuff's fields (ItemChanged for the foodstuff). Nothing happens, and no
    // step is made, when the foodstuff is unknown or the value is the one it has.
    bool SetPriority(DocumentView* pSender, std::int32_t nID, std::int32_t nPriority);
    bool SetShelfLife(DocumentView* pSender, std::int32_t nID, std::int32_t nMonths);
    bool SetUnitCost(DocumentView* pSender, std::int32_t nID, std::uint32_t nCents);
    bool SetVendor(DocumentView* pSender, std::int32_t nID, const std::string& strVendor);
    bool SetQuantity(DocumentView* pSender, std::int32_t nID, std::uint32_t nQuantity);
    bool SetUnit(DocumentView* pSender, std::int32_t nID, const std::string& strUnit);
    bool SetTimeUnit(DocumentView* pSender, std::int32_t nID, std::int32_t nTime);
    bool SetGroup(DocumentView* pSender, std::int32_t nID, std::int32_t nGroup);
    // Hands the foodstuff to another aisle: ItemMoved, then ItemChanged. False when the aisle is
    // unknown, already holds the foodstuff, or refuses it (same identifier there).
    bool MoveFoodstuff(DocumentView* pSender, std::int32_t nID, std::int32_t nAisle);
    // Renames the aisle or foodstuff the identifier resolves to (Market::FindById):
    // NameChanged. The hint goes out even for the same name; only a new name is a step.
    bool Rename(DocumentView* pSender, std::int32_t nID, const std::string& strName);

    // ---- Purchases (ItemChanged for the foodstuff). A purchase is addressed by its
    // position in the pantry item's list.
    // Records a purchase at the front of the list; the item is created when missing.
    // The history gains a Bought event of the purchase's day, quantity and price
    // (in the same step). With bMakeUnitCost and a price, the foodstuff's unit cost
    // becomes that price, also in the same step.
    bool RecordPurchase(DocumentView* pSender, std::int32_t nID, const Date& dtPurchased, std::uint32_t nQuantity,
                        const Date& dtExpires, std::optional<std::uint32_t> pricePaid = std::nullopt,
                        bool bMakeUnitCost = false);
    // One purchase of a batch recorded as a single step (a shopping trip, a receipt).
    struct NewPurchase {
        std::int32_t foodstuffId;
        Date purchased;
        std::uint32_t quantity;
        Date expires;
        std::optional<std::uint32_t> pricePaid = std::nullopt;
    };
    // Records every purchase of the batch, in order, each at the front of its
    // foodstuff's list, as one step named stepName: one Undo takes them all back.
    // Nothing is recorded, and false returned, when the batch is empty or names a
    // foodstuff the catalog does not hold. Each purchase adds its Bought event.
    bool RecordPurchases(DocumentView* pSender, const std::vector<NewPurchase>& purchases, const char* stepName);
    bool ChangePurchase(DocumentView* pSender, std::int32_t nID, std::size_t nIndex, const Date& dtPurchased,
                        std::uint32_t nQuantity, const Date& dtExpires);
    // The same with the price paid as well. Neither touches the history: a
    // purchase corrected is not a new event.
    bool ChangePurchase(DocumentView* pSender, std::int32_t nID, std::size_t nIndex, const Purchase& after);
    bool DeletePurchase(DocumentView* pSender, std::int32_t nID, std::size_t nIndex);
    // Takes the quantity out of storage, earliest-expiring purchases first
    // (PantryItem::UseQuantity). Returns what could not be taken; when nothing could,
    // the plan is unchanged and nothing is announced.
    // The history gains a Used event of today and the quantity taken.
    std::uint32_t RecordUsage(DocumentView* pSender, std::int32_t nID, std::uint32_t nQuantity);
    // Throws goods away as RecordUsage takes them; the history gains a Spoiled event
    // of today valued at what each purchase taken from cost a unit (its price paid,
    // else the foodstuff's unit cost).
    std::uint32_t RecordSpoiled(DocumentView* pSender, std::int32_t nID, std::uint32_t nQuantity);
    // Removes the event at this position of the stock history; false past the end.
    bool DeleteHistoryEvent(DocumentView* pSender, std::size_t nIndex);

    // ---- The catalog.
    // A new aisle "Untitled Aisle" with a fresh (negative) identifier: AisleAdded.
    // Empty when every aisle identifier is taken.
    std::optional<std::int32_t> NewAisle(DocumentView* pSender);
    // A new foodstuff "Untitled Item" in the top level, with an empty pantry item,
    // of the highest priority shown: ItemAdded. Empty when no priority is shown or
    // every foodstuff identifier is taken.
    std::optional<std::int32_t> NewItem(DocumentView* pSender);
    // Deletes an aisle (not the top level): its foodstuffs move to the top level
    // one by one (ItemMoved each), then AisleDeleted, the aisle goes, DocumentChanged. One step.
    bool DeleteAisle(std::int32_t nID);
    // Deletes a foodstuff with its pantry item: ItemDeleted, it goes, DocumentChanged. One step.
    bool DeleteItem(std::int32_t nID);

    // ---- Setup. Records what a confirmed Setup dialog changed since the snapshot
    // as one step and announces DocumentChanged. A dialog that changed nothing that Setup
    // owns is announced all the same, without a step.
    SetupSnapshot SnapshotSetup() const;
    void RecordSetup(const SetupSnapshot& before);

    // ---- A plan read again from its file after another program changed it.
    // Makes a step of this or another history again (bForward) or takes it back, on
    // the plan as it is now, as a new step of this history with the step's name and
    // the usual hints. Each change is re-based on what the plan holds now: a field
    // edit sets only the fields it changed, a purchase is found by its dates and
    // quantity. False, and nothing changed, when something the step needs is gone
    // (a foodstuff, an aisle, a purchase) or is there already (a foodstuff or aisle
    // it adds).
    bool Reapply(const EditStep& step, bool bForward);

    // ---- History.
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The name of the step Undo (Redo) would act on; empty when there is none.
    std::string GetUndoName() const;
    std::string GetRedoName() const;
    bool Undo();
    bool Redo();
    const EditHistory& GetHistory() const { return m_history; }

    // The document's lifecycle: a plan opened or created starts a new history; a
    // saved one marks the clean point.
    void ClearHistory() { m_history.Clear(); }
    void MarkClean() { m_history.MarkClean(); }

private:
    class Scope;
    template <class Change>
    bool ChangeFields(DocumentView* pSender, std::int32_t nID, const char* pszName, Change change);
    // Does a step's change (bForward) or takes it back, with its hints.
    void Apply(const PlanChange& change, bool bForward, DocumentView* pSender);
    void Commit(EditStep step, DocumentView* pSender);
    // A step of one change that selects nSelectID (an aisle when bSelectAisle).
    void CommitOne(const char* pszName, PlanChange change, std::int32_t nSelectID, DocumentView* pSender,
                   bool bSelectAisle = false);
    void AnnounceSelection(const EditStep& step);
    std::uint32_t TakeFromStock(DocumentView* pSender, std::int32_t nID, std::uint32_t nQuantity, StockEventKind kind);
    void LetGo(const Aisle* pAisle, const Foodstuff* pFood);
    // The change as Reapply makes it on the present plan; false when it cannot be made.
    bool Rebase(const PlanChange& change, bool bForward, std::vector<PlanChange>& rebased) const;

    PlanDocument& m_doc;
    EditHistory m_history;
};

}  // namespace provisio
