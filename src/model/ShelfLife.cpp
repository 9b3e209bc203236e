// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ShelfLife.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

namespace provisio {

namespace {

// The leading integer as atoi reads it (blanks, sign, digits; 0 without digits),
// held at the 64-bit bound instead of overflowing.
long long LeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    constexpr long long kCap = 1LL << 40;  // far beyond any 32-bit result, even x 12
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(kCap, value * 10 + (text[i] - '0'));
    return negative ? -value : value;
}

std::int32_t Clamp32(long long value)
{
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t ParseShelfLife(std::string_view text, char yearLetter)
{
    const long long number = LeadingInteger(text);
    const int otherYear = std::tolower(static_cast<unsigned char>(yearLetter));
    for (const char c : text) {
        if (c == 'm' || c == 'M')
            return Clamp32(number);
        if (c == 'y' || c == 'Y' || std::tolower(static_cast<unsigned char>(c)) == otherYear)
            return Clamp32(number * 12);
    }
    return Clamp32(number);
}

std::string FormatShelfLife(std::int32_t months)
{
    if (months == 0)
        return "N/A";
    char buffer[48];
    if (months % 12 == 0)
        std::snprintf(buffer, sizeof buffer, "%d year(s)", static_cast<int>(months / 12));
    else
        std::snprintf(buffer, sizeof buffer, "%d month(s)", static_cast<int>(months));
    return buffer;
}

Date ExpirationAfter(const Date& dtFrom, std::int32_t nMonths)
{
    const std::int64_t nDays = static_cast<std::int64_t>(nMonths) * 365 / 12;
    const Date dt = dtFrom.AddDays(static_cast<int>(
        std::clamp<std::int64_t>(nDays, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    return dt.IsValid() ? dt : Date::Null();
}

}  // namespace provisio
