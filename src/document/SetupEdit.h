// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes the Setup dialog's pages make to a plan's household side while the
// dialog is open. Family members change as the user types, so that the goal's
// figures follow at once; the goal and the vendor renames arrive when the dialog
// is confirmed. The Family page's edit is opened and then kept or dropped as a
// whole. The document turns a confirmed dialog into one step (PlanDocument::OnSetup).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Date.h"

namespace provisio {

class FamilyMember;
class PlanDocument;

class SetupEdit {
public:
    explicit SetupEdit(PlanDocument& doc)
        : m_doc(doc)
    {
    }

    // ---- The family (Family::BeginEdit, CommitEdit, CancelEdit).
    void BeginFamilyEdit();
    // bKeep: the members stay as edited; otherwise they are put back as they were.
    void EndFamilyEdit(bool bKeep);
    // A new member with this name, male, born now; null when the family is full.
    FamilyMember* AddMember(const std::string& strName);
    void RemoveMember(const FamilyMember* pMember);
    void SetMemberName(FamilyMember& member, const std::string& strName);
    void SetMemberGender(FamilyMember& member, std::int32_t nGender);
    void SetMemberBirthday(FamilyMember& member, const Date& dtBirthday);
    // Checked for the first time, the custom factor starts from the one the age gives.
    void SetMemberCustomFactor(FamilyMember& member, bool bCustom);
    void SetMemberFactor(FamilyMember& member, double dFactor);

    // ---- The goal, as the Goals page reads it on OK.
    void SetGoal(std::int32_t nWeeks, std::int32_t nInterval, const Date& dtHaveBy);

    // ---- Vendor renames, in the order made (an empty new name deletes the vendor):
    // every foodstuff with the old vendor gets the new one.
    void RenameVendors(const std::vector<std::pair<std::string, std::string>>& changes);

private:
    PlanDocument& m_doc;
};

}  // namespace provisio
