// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Money.h"

#include <algorithm>
#include <charconv>

namespace provisio {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::string Money::Format(Style style) const
{
    // Whole dollars and cents as integers: a double would lose cents beyond about
    // ten trillion dollars.
    char text[40];
    char* p = text;
    if (style != Style::Plain)
        *p++ = '$';
    if (style == Style::SpacedDollar)
        *p++ = ' ';
    p = std::to_chars(p, text + sizeof text - 3, m_cents / 100).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + m_cents % 100 / 10);
    *p++ = static_cast<char>('0' + m_cents % 10);
    return std::string(text, p);
}

std::optional<Money::Reading> Money::ReadLeading(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    Reading reading;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        reading.bNegative = text[i++] == '-';
    // Decimal digits only, so that 0.29 is 29 cents exactly (0.29 x 100 in binary
    // lies just below 29). Dollars are held just above the cap: more is all the same.
    constexpr std::uint64_t kDollarCap = kMaxStoredCents / 100 + 1;
    std::uint64_t nDollars = 0;
    bool bDigits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        bDigits = true;
        nDollars = std::min<std::uint64_t>(nDollars * 10 + static_cast<std::uint64_t>(text[i] - '0'), kDollarCap);
    }
    std::uint64_t nCents = 0;
    bool bHalfCentOrMore = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (int nPlace = 0; i < text.size() && IsDigit(text[i]); ++i, ++nPlace) {
            bDigits = true;
            const auto nDigit = static_cast<std::uint64_t>(text[i] - '0');
            if (nPlace == 0)
                nCents += nDigit * 10;
            else if (nPlace == 1)
                nCents += nDigit;
            else if (nPlace == 2)
                bHalfCentOrMore = nDigit >= 5;
        }
    }
    if (!bDigits)
        return std::nullopt;
    reading.nEnd = i;
    // One cent beyond the cap tells an amount a plan cannot store from the largest it can.
    reading.nCents = std::min<std::uint64_t>(nDollars * 100 + nCents + (bHalfCentOrMore ? 1 : 0), kMaxStoredCents + 1);
    return reading;
}

Money Money::FromText(std::string_view text)
{
    const std::optional<Reading> reading = ReadLeading(text);
    if (!reading || reading->bNegative)
        return Money();
    return Money(std::min(reading->nCents, kMaxStoredCents));
}

bool Money::IsBeyondStored(std::string_view text)
{
    const std::optional<Reading> reading = ReadLeading(text);
    return reading && !reading->bNegative && reading->nCents > kMaxStoredCents;
}

bool Money::IsAmountText(std::string_view text)
{
    const std::optional<Reading> reading = ReadLeading(text);
    if (!reading)
        return false;
    std::size_t nEnd = reading->nEnd;
    while (nEnd < text.size() && IsBlank(text[nEnd]))
        ++nEnd;
    return nEnd == text.size();
}

}  // namespace provisio
