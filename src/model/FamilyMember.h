// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One person the pantry is planned for: name, gender, birthday and an optional
// consumption factor entered by the user.

#include <cstdint>
#include <memory>
#include <string>

#include "model/Date.h"

namespace provisio {

class FamilyMember {
public:
    static constexpr std::int32_t kMale = 0;
    static constexpr std::int32_t kFemale = 1;

    // Id 0, no name, male, born now, factor following age and gender.
    FamilyMember();
    FamilyMember(std::string name, std::int32_t gender, const Date& birthday);

    // The custom factor when one was entered, else the factor for age and gender
    // (0.5 under 7, 0.75 to 11, 1.25 female / 1.5 male to 18, then 1.0), counting
    // 365-day years up to now.
    double GetFactor() const;
    // Whole years of 365.25 days from the birthday up to now. A birthday later than
    // now (or no birthday at all) counts as born now: age 0 and factor 0.5.
    int GetAge() const;
    // A factor, or a group's sum of them, as reports and provisio-cli show it:
    // kFactorDecimals decimals and a point ("2.75"). The windows show the same
    // decimals in the user's locale (LocaleFormat::FactorText).
    static std::string FactorText(double factor);
    static constexpr int kFactorDecimals = 2;
    // A copy with every field, the id included.
    std::unique_ptr<FamilyMember> Clone() const;

    std::int32_t m_id = 0;  // 0 until the family assigns one
    std::string m_name;
    std::int32_t m_gender = kMale;  // 0 male, 1 female
    Date m_birthday;
    bool m_customFactor = false;
    double m_factor = 0.0;  // meaningful only when m_customFactor
};

}  // namespace provisio
