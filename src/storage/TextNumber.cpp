// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TextNumber.h"

#include <limits>

std::int32_t TextToInt(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    // The blanks of the C locale's isspace.
    while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit)
            value = kLimit;  // saturate; more digits cannot bring it back
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(value >= kLimit ? kLimit - 1 : value);
}

std::string IntToText(std::int32_t value)
{
    return std::to_string(value);
}
