// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A foodstuff's shelf life in months and the text the user reads and types it as.

#include <cstdint>

#include <string>
#include <string_view>
#include "model/Date.h"

namespace provisio {

// The leading whole number of the text, in months unless the first "m"/"y" letter
// of the text (either case) is a "y": then in years. "2 Yrs" -> 24, "18" -> 18,
// "N/A" -> 0. A result beyond the 32-bit range is held at its bound. A window in
// another language names the first letter of its own word for years as well
// ('a' for the Spanish "años"), which then counts as a "y".
std::int32_t ParseShelfLife(std::string_view text, char yearLetter = 'y');

// "N/A" for 0, "%d year(s)" for whole years, else "%d month(s)".
std::string FormatShelfLife(std::int32_t months);

// The expiration a purchase made on dtFrom gets from a shelf life of nMonths: that
// many twelfths of 365 days later; null (no expiration) past the last valid date.
Date ExpirationAfter(const Date& dtFrom, std::int32_t nMonths);

}  // namespace provisio
