// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SetupEdit.h"

#include <memory>

#include "document/PlanDocument.h"
#include "model/FamilyMember.h"

void SetupEdit::BeginFamilyEdit() { m_doc.GetFamily().BeginEdit(); }

void SetupEdit::EndFamilyEdit(bool bKeep) {
    if (bKeep)
        m_doc.GetFamily().CommitEdit();
    else
        m_doc.GetFamily().CancelEdit();
}

FamilyMember* SetupEdit::AddMember(const std::string& strName) {
    auto pMember = std::make_unique<FamilyMember>();  // male, born now, no custom factor
    pMember->m_strName = strName;
    return m_doc.GetFamily().AddMember(std::move(pMember));
}

void SetupEdit::RemoveMember(const FamilyMember* pMember) { m_doc.GetFamily().RemoveMember(pMember); }

void SetupEdit::SetMemberName(FamilyMember& member, const std::string& strName) { member.m_strName = strName; }

void SetupEdit::SetMemberGender(FamilyMember& member, std::int32_t nGender) { member.m_nGender = nGender; }

void SetupEdit::SetMemberBirthday(FamilyMember& member, const Date& dtBirthday) {
    member.m_dtBirthday = dtBirthday;
}

void SetupEdit::SetMemberCustomFactor(FamilyMember& member, bool bCustom) {
    if (!member.m_bCustomFactor && bCustom && member.m_dFactor == 0.0) member.m_dFactor = member.GetFactor();
    member.m_bCustomFactor = bCustom;
}

void SetupEdit::SetMemberFactor(FamilyMember& member, double dFactor) { member.m_dFactor = dFactor; }

void SetupEdit::SetGoal(std::int32_t nWeeks, std::int32_t nInterval, const Date& dtHaveBy) {
    Goal& goal = m_doc.GetGoal();
    goal.m_nWeeks = nWeeks;
    goal.m_nInterval = nInterval;
    goal.SetHaveBy(dtHaveBy);
}

void SetupEdit::RenameVendors(const std::vector<std::pair<std::string, std::string>>& changes) {
    const Market& market = m_doc.GetMarket();
    for (const auto& [strOld, strNew] : changes)
        for (const auto& pAisle : market.Aisles())
            for (const auto& pFood : pAisle->Foodstuffs())
                if (pFood->m_strVendor == strOld) pFood->SetVendor(strNew);
}
