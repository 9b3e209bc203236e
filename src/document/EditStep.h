// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One step of a plan's edit history: what one edit changed, held as the states
// before and after of only the objects it touched, so that the edit can be taken
// back and made again exactly. A step is a list of changes applied in order (and
// in reverse order to take it back).

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/FamilyMember.h"
#include "model/Foodstuff.h"
#include "model/Goal.h"
#include "model/Purchase.h"
#include "model/StockEvent.h"

namespace provisio {

// Every field of one foodstuff but its identifier (and name, which renames carry).
struct FoodstuffFieldsChange {
    std::int32_t nAisle;
    Foodstuff before;
    Foodstuff after;
};

// An aisle's or a foodstuff's name.
struct RenameChange {
    std::int32_t nID;
    bool bAisle;
    std::string strBefore;
    std::string strAfter;
};

// A foodstuff handed from one aisle to another. The detail form's move also
// announces the foodstuff as changed; the moves of Delete Aisle do not.
struct MoveChange {
    std::int32_t nID;
    std::int32_t nFromAisle;
    std::int32_t nToAisle;
    bool bAnnounceChange;
};

// The purchase list of one foodstuff's pantry item. Going forward: the changed
// entries take their new values (positions in the old list), the removed ones go
// (positions in the old list, ascending), then the inserted ones come in
// (positions in the new list, ascending). bItemCreated: the item did not exist.
struct PurchasesChange {
    struct Entry {
        std::size_t nIndex;
        Purchase purchase;
    };
    struct Update {
        std::size_t nIndex;
        Purchase before;
        Purchase after;
    };
    std::int32_t nID;
    bool bItemCreated = false;
    std::vector<Update> changed;
    std::vector<Entry> removed;
    std::vector<Entry> inserted;
};

// A foodstuff that comes (bAdded) or goes, with its pantry item.
struct FoodstuffPresenceChange {
    bool bAdded;
    std::int32_t nAisle;
    Foodstuff food;
    bool bHasItem;
    std::vector<Purchase> purchases;  // the item's list, in order
};

// An aisle that comes (bAdded) or goes. held: the foodstuffs it still held when it
// went (the top level refused them), which go and come back with it.
struct AislePresenceChange {
    bool bAdded;
    std::int32_t nID;
    std::string strName;
    std::vector<Foodstuff> held;
};

// The household side a confirmed Setup dialog changed.
struct SetupChange {
    struct VendorEntry {
        std::int32_t nAisle;
        std::int32_t nID;
        std::string strBefore;
        std::string strAfter;
    };
    bool bFamily = false;
    std::vector<FamilyMember> familyBefore;
    std::vector<FamilyMember> familyAfter;
    bool bGoal = false;
    Goal goalBefore;
    Goal goalAfter;
    std::vector<VendorEntry> vendors;
};

// An event of the stock history that comes (bAdded) or goes, at its position in
// the history (the end, for an event recorded with a purchase or a use).
struct HistoryEventChange {
    bool bAdded;
    std::size_t nIndex;
    StockEvent event;
};

using PlanChange = std::variant<FoodstuffFieldsChange, RenameChange, MoveChange, PurchasesChange,
                                FoodstuffPresenceChange, AislePresenceChange, SetupChange, HistoryEventChange>;

struct EditStep {
    // What the Edit menu calls the step ("Purchase", "Rename", "Setup", ...).
    std::string strName;
    std::vector<PlanChange> changes;
    // The aisle or foodstuff to select once the step is taken back or made again;
    // nothing is selected when bSelect is false or the object is not there.
    bool bSelect = false;
    bool bSelectAisle = false;
    std::int32_t nSelectID = 0;
};

}  // namespace provisio
