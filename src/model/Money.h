// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An amount of money in whole cents, and the one way the program writes and reads
// dollars. Amounts are never negative: a plan has no use for a negative price or
// budget, so the reader turns one into nothing.

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace provisio {

class Money {
public:
    // The most a plan stores in one amount (a unit cost, a shopping budget):
    // 4,294,967,295 cents, $42,949,672.95. Sums and products may go beyond it.
    static constexpr std::uint64_t kMaxStoredCents = std::numeric_limits<std::uint32_t>::max();

    // How an amount is written.
    enum class Style {
        Plain,         // "12.50": what a box shows while it is being edited
        Dollar,        // "$12.50": the reports, the Shopping List amount, the command-line tool
        SpacedDollar,  // "$ 12.50": the detail form and the Goals page
    };

    constexpr Money() = default;
    static constexpr Money FromCents(std::uint64_t nCents) { return Money(nCents); }

    constexpr std::uint64_t Cents() const { return m_cents; }
    // The amount as a plan stores it, held at kMaxStoredCents.
    constexpr std::uint32_t StoredCents() const
    {
        return static_cast<std::uint32_t>(m_cents < kMaxStoredCents ? m_cents : kMaxStoredCents);
    }

    constexpr Money& operator+=(Money other)
    {
        m_cents += other.m_cents;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    // The price of count units at this unit price.
    friend constexpr Money operator*(Money price, std::uint64_t nCount) { return Money(price.m_cents * nCount); }
    friend constexpr auto operator<=>(Money, Money) = default;

    // Dollars with exactly two decimals, every digit exact.
    std::string Format(Style style) const;

    // The amount a box or option holds: the decimal number the text starts with
    // (leading blanks, an optional sign, digits with an optional decimal point and
    // fraction; no exponent), rounded to the nearest cent with a half cent going up,
    // held at kMaxStoredCents. Text that starts with no number is nothing ($0.00),
    // and so is a negative amount.
    static Money FromText(std::string_view text);
    // Whether the amount at the front of the text, rounded to the cent, is more
    // than a plan stores in one amount, so that a box can refuse it rather than
    // store less than was typed.
    static bool IsBeyondStored(std::string_view text);
    // Whether the whole text (blanks around it aside) is one such number ("42.50",
    // "100", "-3", ".5"), so that a caller can refuse anything else.
    static bool IsAmountText(std::string_view text);

private:
    constexpr explicit Money(std::uint64_t nCents)
        : m_cents(nCents)
    {
    }

    // Where a number at the front of text ends, whether it is negative, and its
    // amount; nothing when no number starts the text.
    struct Reading {
        std::size_t nEnd = 0;
        bool bNegative = false;
        std::uint64_t nCents = 0;
    };
    static std::optional<Reading> ReadLeading(std::string_view text);

    std::uint64_t m_cents = 0;
};

}  // namespace provisio
