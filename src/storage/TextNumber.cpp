// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TextNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace provisio {

// Parses as atoi does, but in 64 bits with the size held at 2^31, which is the negative limit and
// one past the positive: "-9999999999" gives -2147483648, and "9999999999" gives 2147483647.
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
        // Holding value at 2^31 keeps value * 10 + 9 far inside 64 bits, however many digits
        // follow.
        if (value > kLimit)
            value = kLimit;  // saturate; more digits cannot bring it back
    }
    // Negating at most 2^31 stays in the 32-bit range; only a positive 2^31 must come down by one,
    // to 2147483647.
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(value >= kLimit ? kLimit - 1 : value);
}

std::string IntToText(std::int32_t value)
{
    return std::to_string(value);
}

std::uint32_t TextToCount(std::string_view text)
{
    std::uint64_t value = 0;
    // Clamping after each digit keeps value * 10 + 9 far below the 64-bit limit, so "99999999999"
    // gives 4294967295 without overflow.
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(text[i] - '0'),
                                        std::numeric_limits<std::uint32_t>::max());
    return static_cast<std::uint32_t>(value);
}

bool IsCountBeyondRange(std::string_view text)
{
    std::uint64_t value = 0;
    // Stops at the first digit that carries the value past 4294967295, before it can grow further:
    // "4294967296" gives true, and "0004294967295" gives false.
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (value > std::numeric_limits<std::uint32_t>::max())
            return true;
    }
    return false;
}

std::optional<std::uint32_t> ReadWholeCount(std::string_view text)
{
    // Ten digits are enough for 4294967295; eleven or more are refused even when they are leading
    // zeros, so "00000000001" gives nothing.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::string DecimalToText(double value, int decimals)
{
    // Enough for the largest double in fixed notation and the decimals asked for.
    char buf[std::numeric_limits<double>::max_exponent10 + 64];
    // Decimals are held to 0..32, so the buffer always suffices: -DBL_MAX with 32 decimals needs 1
    // + 309 + 1 + 32 = 343 of its 372 bytes.
    const int precision = std::clamp(decimals, 0, 32);
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
    return std::string(buf, result.ptr);
}

double TextToDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars takes no sign of its own, and a second one is no number.
    if (i == text.size() || text[i] == '+' || text[i] == '-')
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", and it reports "1e999" as out of range; text such as
    // "." with no digits fails too, and all of these give 0.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

}  // namespace provisio
