// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supermarket catalog: aisles (ascending identifier order, the top level 0
// always present) and their foodstuffs, with identifier generation and the editing
// operations. Its file sections and the catalog file are CatalogFile's.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Aisle.h"
#include "model/Foodstuff.h"

namespace provisio {

class Market {
public:
    // Identifiers of the two ranges NewAisleId / NewFoodstuffId draw from
    // (negated for negative identifiers); 16768 belongs to both.
    static constexpr std::int32_t kAisleIdFirst = 1;
    static constexpr std::int32_t kAisleIdLast = 16768;
    static constexpr std::int32_t kFoodstuffIdFirst = 16768;
    static constexpr std::int32_t kFoodstuffIdLast = 33535;

    // A catalog with only the empty top-level aisle; version 0.
    Market();
    Market(const Market&) = delete;
    Market& operator=(const Market&) = delete;
    // Moving leaves other an empty catalog (top level only, version 0).
    Market(Market&& other);
    Market& operator=(Market&& other);
    virtual ~Market();

    // ---- Containers.
    // Takes ownership. When an aisle with that identifier exists, the newcomer (and
    // any foodstuffs it holds) is destroyed and the existing one stays. Returns true
    // when the newcomer was inserted.
    bool AddAisle(std::unique_ptr<Aisle> pAisle);
    // Takes the aisle out without destroying it and hands ownership back; null when
    // the catalog has no aisle with its identifier. The top level cannot be removed.
    std::unique_ptr<Aisle> RemoveAisle(const Aisle* pAisle);
    Aisle* FindAisle(std::int32_t nID) const;
    // The top-level aisle (identifier 0); never null.
    Aisle* GetTopLevel() const;
    // The aisle at position nIndex in ascending identifier order (constant time), or
    // null past the end.
    Aisle* GetAisleAt(std::int32_t nIndex) const;
    std::int32_t GetAisleCount() const { return static_cast<std::int32_t>(m_aisles.size()); }
    const std::vector<std::unique_ptr<Aisle>>& Aisles() const { return m_aisles; }
    // Aisle::AddFoodstuff on pAisle.
    bool AddFoodstuff(std::unique_ptr<Foodstuff> pFoodstuff, Aisle* pAisle);
    // Number of foodstuffs in all aisles.
    std::int32_t GetFoodstuffCount() const;

    // ---- Lookups. Results are those of a walk over the aisles in ascending
    // identifier order; an identifier index makes them fast.
    // The first aisle holding a foodstuff with that identifier, or null.
    Aisle* FindAisleOfFoodstuff(std::int32_t nFoodstuffID) const;
    Aisle* FindAisleOfFoodstuff(const Foodstuff* pFoodstuff) const;
    // Every aisle holding a foodstuff with that identifier, in ascending aisle order
    // (more than one only when a file held the identifier in several aisles).
    std::vector<Aisle*> AislesOfFoodstuff(std::int32_t nFoodstuffID) const;
    // The foodstuff with that identifier in the first aisle holding one, or null.
    Foodstuff* FindFoodstuff(std::int32_t nFoodstuffID) const;
    // FindFoodstuff(held.m_id) for a foodstuff this catalog holds: held itself,
    // found without a lookup, unless another aisle holds the same identifier too
    // (only a damaged file does that) and comes first.
    const Foodstuff* FindFoodstuff(const Foodstuff& held) const
    {
        return m_sharedIds == 0 ? &held : FindFoodstuff(held.m_id);
    }
    // Whether some identifier is held by more than one aisle.
    bool HasSharedFoodstuffIds() const { return m_sharedIds != 0; }
    // Resolves an identifier of either kind. Walking the aisles in ascending order,
    // each aisle's own identifier is compared before its foodstuffs: a matching aisle
    // gives (aisle, null), a matching foodstuff (its aisle, the foodstuff); no match
    // gives (null, null). So 16768 shared by an aisle and a foodstuff resolves to
    // whichever that walk meets first.
    void FindById(std::int32_t nID, Aisle*& pAisle, Foodstuff*& pFoodstuff) const;

    // ---- Identifiers. A fresh identifier no aisle (foodstuff) of this catalog has,
    // drawn with Random::Next: aisles 1..16768, foodstuffs 16768..33535, negated
    // when bNegative. Empty when the range is full (or no free identifier came up in
    // a bounded number of draws): the catalog is full.
    std::optional<std::int32_t> NewAisleId(bool bNegative) const;
    std::optional<std::int32_t> NewFoodstuffId(bool bNegative) const;

    // ---- Editing.
    // Hands a foodstuff of this catalog over to pDestination (an aisle of this
    // catalog); nothing happens when it is already there or is not in the catalog.
    void MoveFoodstuff(Foodstuff* pFoodstuff, Aisle* pDestination);
    // Makes this catalog, freshly constructed, a deep copy of source (version,
    // aisles, names, foodstuffs); nothing is shared.
    void Copy(const Market& source);

    // ---- Vendors.
    // The non-empty vendor texts of all foodstuffs, once each, in ascending byte order.
    std::vector<std::string> GetVendorNames() const;
    // Fills list with GetVendorNames and returns the index of the entry equal to
    // strCurrent byte for byte, or -1.
    int FillVendorList(std::vector<std::string>& list, std::string_view strCurrent) const;

    std::int32_t m_version = 0;

private:
    friend class Aisle;
    // Index upkeep, called by Aisle when a foodstuff enters or leaves an aisle
    // of this catalog.
    void OnFoodstuffAdded(std::int32_t nFoodstuffID, Aisle* pAisle);
    void OnFoodstuffRemoved(std::int32_t nFoodstuffID, Aisle* pAisle);
    void Adopt(Aisle* pAisle);

    std::vector<std::unique_ptr<Aisle>> m_aisles;
    // Foodstuff identifier -> the aisles holding it (one, unless a file held the same
    // identifier in several aisles).
    std::unordered_map<std::int32_t, std::vector<Aisle*>> m_foodstuffIndex;
    // How many identifiers of the index have more than one aisle.
    std::size_t m_sharedIds = 0;
};

}  // namespace provisio
