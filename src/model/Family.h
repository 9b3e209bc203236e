// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The people a pantry is planned for, the nine built-in groups, and the count that
// turns a foodstuff's group into a number of people (or a sum of factors).

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/FamilyMember.h"
#include "model/Group.h"

namespace provisio {

class Family {
public:
    // Members added without an id get one drawn from this range.
    static constexpr std::int32_t kFirstMemberId = 500;
    static constexpr std::int32_t kLastMemberId = 550;

    Family();
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;
    Family(Family&&) = default;
    Family& operator=(Family&&) = default;
    ~Family() = default;

    // Takes the member and appends it. A member with id 0 first gets a fresh random
    // id in 500..550 that no member (nor any copy in the edit snapshot) has; a
    // nonzero id is kept as it is. Returns the stored member, or nullptr when no
    // free id could be drawn: the family is full and the member is not added.
    FamilyMember* AddMember(std::unique_ptr<FamilyMember> member);
    // Removes and destroys that very member; nothing happens if it is not here.
    void RemoveMember(const FamilyMember* member);
    FamilyMember* GetMemberAt(std::size_t index);
    const FamilyMember* GetMemberAt(std::size_t index) const;
    std::size_t GetMemberCount() const { return m_members.size(); }
    // True when a member, or a copy in the edit snapshot, has this id.
    bool IsMemberIdUsed(std::int32_t id) const;

    // The built-in group with this id, or nullptr.
    const Group* GetGroup(std::int32_t id) const;
    // Every choice of a foodstuff's group, in display order: the nine groups by id,
    // then the members in list order (id, name).
    std::vector<std::pair<std::int32_t, std::string>> GetGroupChoices() const;
    // The number of people in a built-in group, or a member's factor for a member id
    // (0 when no member has it). "One per Pantry" is always 1.
    double CountGroup(std::int32_t groupId) const;
    // CountGroup of the nine groups, then of each member in list order: all that a
    // requirement takes from the family. Ages follow the clock, so two calls may differ.
    std::vector<double> GetGroupCounts() const;

    // Editing with a way back: BeginEdit keeps copies of the members; CommitEdit
    // drops them; CancelEdit puts them back in place of the edited list. A BeginEdit
    // while an edit is open keeps the first copies, so Cancel always returns to the
    // state before the edit began.
    void BeginEdit();
    void CommitEdit();
    void CancelEdit();

private:
    // Draws a free id, or returns 0 once the range is full or the draws give up.
    std::int32_t DrawMemberId() const;
    // Keeps m_idUses in step with a member entering (+1) or leaving (-1) the
    // members or the edit copies.
    void CountIdUse(const FamilyMember& member, int delta);

    std::vector<std::unique_ptr<FamilyMember>> m_members;
    std::vector<std::unique_ptr<FamilyMember>> m_snapshot;
    std::map<std::int32_t, Group> m_groups;
    bool m_editing = false;
    // How many members and edit copies hold each drawable id (500..550), so that a
    // draw never walks the family: a file of many nameless rows opens in linear time.
    std::array<std::uint32_t, kLastMemberId - kFirstMemberId + 1> m_idUses{};
};

}  // namespace provisio
