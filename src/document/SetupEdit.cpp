// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SetupEdit.h"

#include <memory>

#include "document/PvoDoc.h"
#include "model/FamilyMember.h"

void CSetupEdit::BeginFamilyEdit() { m_doc.GetFamily().BeginEdit(); }

void CSetupEdit::EndFamilyEdit(bool bKeep) {
    if (bKeep)
        m_doc.GetFamily().CommitEdit();
    else
        m_doc.GetFamily().CancelEdit();
}

CFamilyMember* CSetupEdit::AddMember(const std::string& strName) {
    auto pMember = std::make_unique<CFamilyMember>();  // male, born now, no custom factor
    pMember->m_strName = strName;
    return m_doc.GetFamily().AddMember(std::move(pMember));
}

void CSetupEdit::RemoveMember(const CFamilyMember* pMember) { m_doc.GetFamily().RemoveMember(pMember); }

void CSetupEdit::SetMemberName(CFamilyMember& member, const std::string& strName) { member.m_strName = strName; }

void CSetupEdit::SetMemberGender(CFamilyMember& member, std::int32_t nGender) { member.m_nGender = nGender; }

void CSetupEdit::SetMemberBirthday(CFamilyMember& member, const CDate& dtBirthday) {
    member.m_dtBirthday = dtBirthday;
}

void CSetupEdit::SetMemberCustomFactor(CFamilyMember& member, bool bCustom) {
    if (!member.m_bCustomFactor && bCustom && member.m_dFactor == 0.0) member.m_dFactor = member.GetFactor();
    member.m_bCustomFactor = bCustom;
}

void CSetupEdit::SetMemberFactor(CFamilyMember& member, double dFactor) { member.m_dFactor = dFactor; }

void CSetupEdit::SetGoal(std::int32_t nWeeks, std::int32_t nInterval, const CDate& dtHaveBy) {
    CGoal& goal = m_doc.GetGoal();
    goal.m_nWeeks = nWeeks;
    goal.m_nInterval = nInterval;
    goal.SetHaveBy(dtHaveBy);
}

void CSetupEdit::RenameVendors(const std::vector<std::pair<std::string, std::string>>& changes) {
    const CMarket& market = m_doc.GetMarket();
    for (const auto& [strOld, strNew] : changes)
        for (const auto& pAisle : market.Aisles())
            for (const auto& pFood : pAisle->Foodstuffs())
                if (pFood->m_strVendor == strOld) pFood->SetVendor(strNew);
}
