// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FamilyMember.h"

#include <cmath>

#include "model/Clock.h"
#include "storage/TextNumber.h"

namespace provisio {

namespace {

// Days from the birthday up to now. A birthday in the future, or none at all,
// counts as today: a member is never younger than newborn.
double DaysLived(const Date& birthday)
{
    if (!birthday.IsValid())
        return 0.0;
    const Date now = Clock::Now();
    if (!now.IsValid())
        return 0.0;
    const double days = now.DaysSince(birthday);
    return days > 0.0 ? days : 0.0;
}

}  // namespace

FamilyMember::FamilyMember()
    : m_birthday(Clock::Now())
{
}

FamilyMember::FamilyMember(std::string name, std::int32_t gender, const Date& birthday)
    : m_name(std::move(name))
    , m_gender(gender)
    , m_birthday(birthday)
{
}

double FamilyMember::GetFactor() const
{
    if (m_customFactor)
        return m_factor;
    // Whole days, then 365-day years (unlike the age, which counts 365.25-day years).
    const auto days = static_cast<long long>(std::trunc(DaysLived(m_birthday)));
    const long long years = days / 365;
    if (years < 7)
        return 0.5;
    if (years < 12)
        return 0.75;
    if (years < 19)
        return m_gender == kFemale ? 1.25 : 1.5;
    return 1.0;
}

int FamilyMember::GetAge() const
{
    return static_cast<int>(std::trunc(DaysLived(m_birthday) * 0.0027378507871321013));
}

std::string FamilyMember::FactorText(double factor)
{
    return DecimalToText(factor, kFactorDecimals);
}

std::unique_ptr<FamilyMember> FamilyMember::Clone() const
{
    return std::make_unique<FamilyMember>(*this);
}

}  // namespace provisio
