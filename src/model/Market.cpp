// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Market.h"

#include <algorithm>
#include <set>

#include "model/Random.h"

namespace provisio {

namespace {

// Draws that find only taken identifiers before the range is counted for room.
constexpr int kDrawsBeforeCounting = 64;
// Upper bound on draws once the range is known to have room. Every identifier of
// a range is reachable, so with one free identifier left the expected number of
// draws is about 16,400 and this bound is practically never met.
constexpr int kMaxDraws = 1 << 20;

template <class Vector>
auto AisleLowerBound(Vector& v, std::int32_t nID)
{
    return std::lower_bound(v.begin(), v.end(), nID,
                            [](const std::unique_ptr<Aisle>& a, std::int32_t id) { return a->m_id < id; });
}

// r scaled onto first..first+16767 the way identifiers have always been drawn.
std::int32_t Scale(int r, double first)
{
    const double k = 1.0 / 32767;
    return static_cast<std::int32_t>(r * k * 16767.0 + first);
}

// A random free identifier of first..last (negated when bNegative), or none when
// that range is full. taken(id) tells a used identifier; forEachUsed(visit) calls
// visit with every identifier in use, and is only run once a streak of draws has
// found nothing free, to tell a full range from bad luck.
template <class Taken, class ForEachUsed>
std::optional<std::int32_t> DrawFreeId(bool bNegative, std::int32_t first, std::int32_t last, Taken taken,
                                       ForEachUsed forEachUsed)
{
    auto full = [&] {
        std::int32_t used = 0;
        forEachUsed([&](std::int32_t usedId) {
            const std::int32_t id = bNegative ? -usedId : usedId;
            if (id >= first && id <= last)
                ++used;
        });
        return used >= last - first + 1;
    };
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (draw == kDrawsBeforeCounting && full())
            return std::nullopt;
        std::int32_t id = Scale(Random::Next(), first);
        if (bNegative)
            id = -id;
        if (!taken(id))
            return id;
    }
    return std::nullopt;
}

}  // namespace

Market::Market()
{
    AddAisle(std::make_unique<Aisle>(0));
}

// The moved-from catalog is left empty but usable (aisle 0 only), as a new one.
Market::Market(Market&& other)
    : Market()
{
    *this = std::move(other);
}

Market& Market::operator=(Market&& other)
{
    if (this == &other)
        return *this;
    m_version = other.m_version;
    m_aisles = std::move(other.m_aisles);
    m_foodstuffIndex = std::move(other.m_foodstuffIndex);
    m_sharedIds = other.m_sharedIds;
    for (auto& a : m_aisles)
        a->m_market = this;
    other.m_aisles.clear();
    other.m_foodstuffIndex.clear();
    other.m_sharedIds = 0;
    other.m_version = 0;
    other.AddAisle(std::make_unique<Aisle>(0));
    return *this;
}

Market::~Market() = default;

// ---- Containers ----------------------------------------------------------

void Market::Adopt(Aisle* pAisle)
{
    pAisle->m_market = this;
    for (const auto& f : pAisle->m_foodstuffs)
        OnFoodstuffAdded(f->m_id, pAisle);
}

bool Market::AddAisle(std::unique_ptr<Aisle> pAisle)
{
    if (!pAisle)
        return false;
    auto it = AisleLowerBound(m_aisles, pAisle->m_id);
    if (it != m_aisles.end() && (*it)->m_id == pAisle->m_id)
        return false;  // the newcomer and its foodstuffs are destroyed here
    Aisle* raw = pAisle.get();
    m_aisles.insert(it, std::move(pAisle));
    Adopt(raw);
    return true;
}

std::unique_ptr<Aisle> Market::RemoveAisle(const Aisle* pAisle)
{
    if (!pAisle || pAisle->m_id == 0)
        return nullptr;
    auto it = AisleLowerBound(m_aisles, pAisle->m_id);
    if (it == m_aisles.end() || (*it)->m_id != pAisle->m_id)
        return nullptr;
    std::unique_ptr<Aisle> removed = std::move(*it);
    m_aisles.erase(it);
    for (const auto& f : removed->m_foodstuffs)
        OnFoodstuffRemoved(f->m_id, removed.get());
    removed->m_market = nullptr;
    return removed;
}

Aisle* Market::FindAisle(std::int32_t nID) const
{
    auto it = AisleLowerBound(m_aisles, nID);
    if (it == m_aisles.end() || (*it)->m_id != nID)
        return nullptr;
    return it->get();
}

Aisle* Market::GetTopLevel() const
{
    return FindAisle(0);
}

Aisle* Market::GetAisleAt(std::int32_t nIndex) const
{
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_aisles.size())
        return nullptr;
    return m_aisles[static_cast<std::size_t>(nIndex)].get();
}

bool Market::AddFoodstuff(std::unique_ptr<Foodstuff> pFoodstuff, Aisle* pAisle)
{
    if (!pAisle)
        return false;
    return pAisle->AddFoodstuff(std::move(pFoodstuff));
}

std::int32_t Market::GetFoodstuffCount() const
{
    std::int32_t n = 0;
    for (const auto& a : m_aisles)
        n += a->GetFoodstuffCount();
    return n;
}

void Market::OnFoodstuffAdded(std::int32_t nFoodstuffID, Aisle* pAisle)
{
    auto& holders = m_foodstuffIndex[nFoodstuffID];
    holders.push_back(pAisle);
    if (holders.size() == 2)
        ++m_sharedIds;
}

void Market::OnFoodstuffRemoved(std::int32_t nFoodstuffID, Aisle* pAisle)
{
    auto it = m_foodstuffIndex.find(nFoodstuffID);
    if (it == m_foodstuffIndex.end())
        return;
    auto& holders = it->second;
    const std::size_t before = holders.size();
    holders.erase(std::remove(holders.begin(), holders.end(), pAisle), holders.end());
    if (before >= 2 && holders.size() < 2)
        --m_sharedIds;
    if (holders.empty())
        m_foodstuffIndex.erase(it);
}

// ---- Lookups ---------------------------------------------------------------

Aisle* Market::FindAisleOfFoodstuff(std::int32_t nFoodstuffID) const
{
    auto it = m_foodstuffIndex.find(nFoodstuffID);
    if (it == m_foodstuffIndex.end())
        return nullptr;
    // The walk in ascending aisle order meets the lowest holder first.
    Aisle* first = nullptr;
    for (Aisle* a : it->second)
        if (!first || a->m_id < first->m_id)
            first = a;
    return first;
}

std::vector<Aisle*> Market::AislesOfFoodstuff(std::int32_t nFoodstuffID) const
{
    auto it = m_foodstuffIndex.find(nFoodstuffID);
    if (it == m_foodstuffIndex.end())
        return {};
    std::vector<Aisle*> holders = it->second;
    std::sort(holders.begin(), holders.end(), [](const Aisle* a, const Aisle* b) { return a->m_id < b->m_id; });
    return holders;
}

Aisle* Market::FindAisleOfFoodstuff(const Foodstuff* pFoodstuff) const
{
    return pFoodstuff ? FindAisleOfFoodstuff(pFoodstuff->m_id) : nullptr;
}

Foodstuff* Market::FindFoodstuff(std::int32_t nFoodstuffID) const
{
    Aisle* holder = FindAisleOfFoodstuff(nFoodstuffID);
    return holder ? holder->FindFoodstuff(nFoodstuffID) : nullptr;
}

void Market::FindById(std::int32_t nID, Aisle*& pAisle, Foodstuff*& pFoodstuff) const
{
    Aisle* aisle = FindAisle(nID);
    Aisle* holder = FindAisleOfFoodstuff(nID);
    // An aisle's own identifier is compared before its foodstuffs, so the aisle
    // wins unless a lower aisle holds a foodstuff with the identifier.
    if (aisle && (!holder || holder->m_id >= aisle->m_id)) {
        pAisle = aisle;
        pFoodstuff = nullptr;
    } else if (holder) {
        pAisle = holder;
        pFoodstuff = holder->FindFoodstuff(nID);
    } else {
        pAisle = nullptr;
        pFoodstuff = nullptr;
    }
}

// ---- Identifiers -----------------------------------------------------------

std::optional<std::int32_t> Market::NewAisleId(bool bNegative) const
{
    return DrawFreeId(
        bNegative, kAisleIdFirst, kAisleIdLast, [this](std::int32_t id) { return FindAisle(id) != nullptr; },
        [this](auto&& visit) {
            for (const auto& a : m_aisles)
                visit(a->m_id);
        });
}

std::optional<std::int32_t> Market::NewFoodstuffId(bool bNegative) const
{
    return DrawFreeId(
        bNegative, kFoodstuffIdFirst, kFoodstuffIdLast,
        [this](std::int32_t id) { return m_foodstuffIndex.count(id) != 0; },
        [this](auto&& visit) {
            for (const auto& entry : m_foodstuffIndex)
                visit(entry.first);
        });
}

// ---- Editing ---------------------------------------------------------------

void Market::MoveFoodstuff(Foodstuff* pFoodstuff, Aisle* pDestination)
{
    if (!pFoodstuff || !pDestination || pDestination->m_market != this)
        return;
    const std::int32_t nID = pFoodstuff->m_id;
    // The aisle holding this very object: with an identifier a file repeated in
    // several aisles, the first holder may hold another foodstuff.
    Aisle* current = nullptr;
    auto it = m_foodstuffIndex.find(nID);
    if (it != m_foodstuffIndex.end())
        for (Aisle* a : it->second)
            if (a->FindFoodstuff(nID) == pFoodstuff)
                current = a;
    if (!current || current == pDestination)
        return;
    // Handing it to an aisle that already holds that identifier would destroy it.
    if (pDestination->FindFoodstuff(nID))
        return;
    pDestination->AddFoodstuff(current->RemoveFoodstuff(nID));
}

void Market::Copy(const Market& source)
{
    if (&source == this)
        return;
    m_version = source.m_version;
    Aisle* top = GetTopLevel();
    for (const auto& a : source.m_aisles) {
        if (a->m_id == 0) {
            for (const auto& f : a->m_foodstuffs)
                top->AddFoodstuff(f->Clone());
        } else {
            AddAisle(a->Clone());
        }
    }
}

// ---- Vendors ---------------------------------------------------------------

std::vector<std::string> Market::GetVendorNames() const
{
    std::set<std::string> names;  // std::string orders bytes as unsigned values
    for (const auto& a : m_aisles)
        for (const auto& f : a->m_foodstuffs)
            if (!f->m_vendor.empty())
                names.insert(f->m_vendor);
    return {names.begin(), names.end()};
}

int Market::FillVendorList(std::vector<std::string>& list, std::string_view strCurrent) const
{
    list = GetVendorNames();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == strCurrent)
            return static_cast<int>(i);
    return -1;
}

}  // namespace provisio
