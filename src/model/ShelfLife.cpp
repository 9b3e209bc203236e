// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ShelfLife.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "storage/TextNumber.h"

namespace provisio {

namespace {

std::int32_t Clamp32(long long value)
{
    // Clamped before narrowing, so a year count beyond 32 bits gives the bound rather than a
    // wrapped value.
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t ParseShelfLife(std::string_view text, char yearLetter)
{
    // TextToInt holds a number beyond 32 bits at the bound, which stays beyond it in years.
    const long long number = TextToInt(text);
    // Lowered once so each character can be compared in lower case against the window's year
    // letter.
    const int otherYear = std::tolower(static_cast<unsigned char>(yearLetter));
    // Returns at the first unit letter in text order, so "6 mo, 1 yr" reads as 6 months.
    for (const char c : text) {
        if (c == 'm' || c == 'M')
            return Clamp32(number);
        if (c == 'y' || c == 'Y' || std::tolower(static_cast<unsigned char>(c)) == otherYear)
            return Clamp32(number * 12);
    }
    // No unit letter at all: the number is taken as months.
    return Clamp32(number);
}

std::string FormatShelfLife(std::int32_t months)
{
    if (months == 0)
        return "N/A";
    char buffer[48];
    // 24 gives "2 year(s)", 18 gives "18 month(s)".
    if (months % 12 == 0)
        std::snprintf(buffer, sizeof buffer, "%d year(s)", static_cast<int>(months / 12));
    else
        std::snprintf(buffer, sizeof buffer, "%d month(s)", static_cast<int>(months));
    return buffer;
}

Date ExpirationAfter(const Date& dtFrom, std::int32_t nMonths)
{
    // Computed in 64 bits so months times 365 cannot overflow; 6 months gives 2190 / 12 = 182
    // days, the fraction dropped.
    const std::int64_t nDays = static_cast<std::int64_t>(nMonths) * 365 / 12;
    const Date dt = dtFrom.AddDays(static_cast<int>(
        std::clamp<std::int64_t>(nDays, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    return dt.IsValid() ? dt : Date::Null();
}

}  // namespace provisio
