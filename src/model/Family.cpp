// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Family.h"

#include <algorithm>
#include <unordered_map>

#include "model/Random.h"

namespace provisio {

namespace {

// Enough draws to find the last free id (other than 550) with near certainty, few
// enough that a full family answers at once.
constexpr int kMaxIdDraws = 1000;

}  // namespace

// The nine ids are distinct, so each emplace adds one entry, and the map keeps them in id order
// 1000..1008.
Family::Family()
{
    static constexpr std::pair<std::int32_t, const char*> kGroups[] = {
        {GROUP_BY_FACTOR, "Each Person by Factor"},    {GROUP_OVER_21, "Each Person over 21"},
        {GROUP_OVER_12, "Each Person over 12"},        {GROUP_FEMALE_OVER_12, "Each Female over 12"},
        {GROUP_CHILD_UNDER_12, "Each Child under 12"}, {GROUP_CHILD_UNDER_3, "Each Child under 3"},
        {GROUP_INFANT_UNDER_1, "Each Infant under 1"}, {GROUP_ONE_PER_PANTRY, "One per Pantry"},
        {GROUP_ONE_PER_PERSON, "One per Person"},
    };
    for (const auto& [id, name] : kGroups)
        m_groups.emplace(id, Group(id, name));
}

std::int32_t Family::DrawMemberId() const
{
    // A zero slot means some id in 500..550 is held by nothing; with none, every drawable id is
    // taken and 0 is returned without drawing.
    if (std::find(m_idUses.begin(), m_idUses.end(), 0u) == m_idUses.end())
        return 0;
    for (int attempt = 0; attempt < kMaxIdDraws; ++attempt) {
        // Integer scaling that rounds down: a random value of 16384 gives 500 + 819200 / 32767 =
        // 500 + 25 = 525.
        const std::int32_t id = kFirstMemberId + (Random::Next() * (kLastMemberId - kFirstMemberId)) / 32767;
        if (!IsMemberIdUsed(id))
            return id;
    }
    // The draws can miss the few free ids by chance; 0 then means failure as well.
    return 0;
}

FamilyMember* Family::AddMember(std::unique_ptr<FamilyMember> member)
{
    if (!member)
        return nullptr;
    // Only id 0 is drawn; a nonzero id is kept even when another member already has it, and its
    // slot count then rises above 1.
    if (member->m_id == 0) {
        const std::int32_t id = DrawMemberId();
        if (id == 0)
            return nullptr;
        member->m_id = id;
    }
    CountIdUse(*member, +1);
    m_members.push_back(std::move(member));
    return m_members.back().get();
}

void Family::RemoveMember(const FamilyMember* member)
{
    // Matches by address, not by id, so of two members sharing an id only this one goes.
    const auto it =
        std::find_if(m_members.begin(), m_members.end(), [member](const auto& m) { return m.get() == member; });
    if (it == m_members.end())
        return;
    CountIdUse(**it, -1);
    m_members.erase(it);
}

void Family::CountIdUse(const FamilyMember& member, int delta)
{
    // Ids outside 500..550 have no slot; IsMemberIdUsed walks the lists for those instead.
    if (member.m_id < kFirstMemberId || member.m_id > kLastMemberId)
        return;
    // A delta of -1 converts to the largest uint32 value, and unsigned addition wraps, so adding
    // it lowers the count by one.
    m_idUses[static_cast<std::size_t>(member.m_id - kFirstMemberId)] += static_cast<std::uint32_t>(delta);
}

FamilyMember* Family::GetMemberAt(std::size_t index)
{
    return index < m_members.size() ? m_members[index].get() : nullptr;
}

const FamilyMember* Family::GetMemberAt(std::size_t index) const
{
    return index < m_members.size() ? m_members[index].get() : nullptr;
}

bool Family::IsMemberIdUsed(std::int32_t id) const
{
    if (id >= kFirstMemberId && id <= kLastMemberId)
        return m_idUses[static_cast<std::size_t>(id - kFirstMemberId)] != 0;
    const auto hasId = [id](const auto& m) { return m->m_id == id; };
    return std::any_of(m_members.begin(), m_members.end(), hasId) ||
           std::any_of(m_snapshot.begin(), m_snapshot.end(), hasId);
}

const Group* Family::GetGroup(std::int32_t id) const
{
    const auto it = m_groups.find(id);
    return it != m_groups.end() ? &it->second : nullptr;
}

std::vector<std::pair<std::int32_t, std::string>> Family::GetGroupChoices() const
{
    std::vector<std::pair<std::int32_t, std::string>> choices;
    choices.reserve(m_groups.size() + m_members.size());
    for (const auto& [id, group] : m_groups)
        choices.emplace_back(id, group.m_name);
    for (const auto& m : m_members)
        choices.emplace_back(m->m_id, m->m_name);
    return choices;
}

std::vector<double> Family::GetGroupCounts() const
{
    std::vector<double> counts;
    counts.reserve(GROUP_ONE_PER_PERSON - GROUP_BY_FACTOR + 1);
    for (std::int32_t group = GROUP_BY_FACTOR; group <= GROUP_ONE_PER_PERSON; ++group)
        counts.push_back(CountGroup(group));
    // CountGroup of a member's id adds the factors of every member with that id;
    // summed once for all of them, the same in linear time instead of quadratic.
    std::unordered_map<std::int32_t, double> byId;
    for (const auto& member : m_members)
        byId[member->m_id] += member->GetFactor();
    // The nine group counts are read from this copy while counts grows with the member entries.
    const std::vector<double> groups = counts;
    counts.reserve(groups.size() + m_members.size());
    for (const auto& member : m_members) {
        const std::int32_t id = member->m_id;
        // An id that is also a group's (a damaged file) counts as that group.
        const bool isGroup = id >= GROUP_BY_FACTOR && id <= GROUP_ONE_PER_PERSON;
        // Example: two members with id 505 and factors 1.5 and 0.5 both get 2.0.
        counts.push_back(isGroup ? groups[static_cast<std::size_t>(id - GROUP_BY_FACTOR)] : byId[id]);
    }
    return counts;
}

double Family::CountGroup(std::int32_t groupId) const
{
    // Answered before the loop, so an empty family still gives 1 here while every other group
    // gives 0.
    if (groupId == GROUP_ONE_PER_PANTRY)
        return 1.0;
    double count = 0.0;
    for (const auto& m : m_members) {
        // Only the age groups need the age, which reads the clock; reports ask for
        // "Each Person by Factor" and single members as often as for the rest.
        const auto age = [&m] { return m->GetAge(); };
        switch (groupId) {
        case GROUP_BY_FACTOR: count += m->GetFactor(); break;
        case GROUP_OVER_21: count += age() >= 21 ? 1.0 : 0.0; break;
        case GROUP_OVER_12: count += age() >= 12 ? 1.0 : 0.0; break;
        case GROUP_FEMALE_OVER_12: count += age() >= 12 && m->m_gender == FamilyMember::kFemale ? 1.0 : 0.0; break;
        case GROUP_CHILD_UNDER_12: count += age() < 12 ? 1.0 : 0.0; break;
        case GROUP_CHILD_UNDER_3: count += age() < 3 ? 1.0 : 0.0; break;
        case GROUP_INFANT_UNDER_1: count += age() < 1 ? 1.0 : 0.0; break;
        case GROUP_ONE_PER_PERSON: count += 1.0; break;
        default:
            // Ids 1000..1008 never reach here, so a member whose id equals a group's is counted
            // only by that group's rule.
            if (m->m_id == groupId)
                count += m->GetFactor();
            break;
        }
    }
    return count;
}

void Family::BeginEdit()
{
    if (m_editing)
        return;
    m_editing = true;
    for (const auto& m : m_members) {
        m_snapshot.push_back(m->Clone());
        // Each copy keeps its member's id, so the id counts once for the member and once for the
        // copy; an id freed during the edit stays taken until the edit ends.
        CountIdUse(*m, +1);
    }
}

void Family::CommitEdit()
{
    // Only the copies' counts are removed; the edited members keep theirs.
    for (const auto& m : m_snapshot)
        CountIdUse(*m, -1);
    m_snapshot.clear();
    m_editing = false;
}

void Family::CancelEdit()
{
    if (!m_editing)
        return;  // without copies there is nothing to go back to
    // The copies become the members and already carry their own counts, so only the edited members
    // are uncounted.
    for (const auto& m : m_members)
        CountIdUse(*m, -1);
    m_members = std::move(m_snapshot);
    m_snapshot.clear();
    m_editing = false;
}

}  // namespace provisio
