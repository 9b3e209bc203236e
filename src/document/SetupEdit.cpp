// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SetupEdit.h"

#include <memory>

#include "document/PlanDocument.h"
#include "model/FamilyMember.h"

namespace provisio {

// Opens the family's edit, which EndFamilyEdit later keeps or drops as a whole; the member changes
// below happen inside it.
void SetupEdit::BeginFamilyEdit()
{
    m_doc.GetFamily().BeginEdit();
}

void SetupEdit::EndFamilyEdit(bool bKeep)
{
    if (bKeep)
        m_doc.GetFamily().CommitEdit();
    else
        m_doc.GetFamily().CancelEdit();
}

FamilyMember* SetupEdit::AddMember(const std::string& strName)
{
    auto pMember = std::make_unique<FamilyMember>();  // male, born now, no custom factor
    pMember->m_name = strName;
    // Whatever the family returns is handed straight back, and that pointer is what the Set calls
    // below then receive.
    return m_doc.GetFamily().AddMember(std::move(pMember));
}

void SetupEdit::RemoveMember(const FamilyMember* pMember)
{
    m_doc.GetFamily().RemoveMember(pMember);
}

void SetupEdit::SetMemberName(FamilyMember& member, const std::string& strName)
{
    member.m_name = strName;
}

void SetupEdit::SetMemberGender(FamilyMember& member, std::int32_t nGender)
{
    member.m_gender = nGender;
}

void SetupEdit::SetMemberBirthday(FamilyMember& member, const Date& dtBirthday)
{
    member.m_birthday = dtBirthday;
}

void SetupEdit::SetMemberCustomFactor(FamilyMember& member, bool bCustom)
{
    // The starting factor is copied only when the box goes from unchecked to checked and no factor
    // is stored yet. GetFactor is read while the flag is still off, so with a stored 0.0 the
    // custom factor starts from the computed one. A stored nonzero factor is kept as it was.
    if (!member.m_customFactor && bCustom && member.m_factor == 0.0)
        member.m_factor = member.GetFactor();
    member.m_customFactor = bCustom;
}

void SetupEdit::SetMemberFactor(FamilyMember& member, double dFactor)
{
    member.m_factor = dFactor;
}

void SetupEdit::SetGoal(std::int32_t nWeeks, std::int32_t nInterval, const Date& dtHaveBy)
{
    Goal& goal = m_doc.GetGoal();
    goal.m_weeks = nWeeks;
    goal.m_interval = nInterval;
    goal.SetHaveBy(dtHaveBy);
}

void SetupEdit::RenameVendors(const std::vector<std::pair<std::string, std::string>>& changes)
{
    const Market& market = m_doc.GetMarket();
    // Each change runs over every foodstuff before the next one starts. So renaming A to B and
    // then B to C leaves the foodstuffs that had A with C.
    for (const auto& [strOld, strNew] : changes)
        for (const auto& pAisle : market.Aisles())
            for (const auto& pFood : pAisle->Foodstuffs())
                if (pFood->m_vendor == strOld)
                    pFood->SetVendor(strNew);
}

}  // namespace provisio
