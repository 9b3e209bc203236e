// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A purchase as the commands that record purchases take it, from buy's arguments
// or from a line of a receipt: the same day forms, the same expiration after the
// shelf life and the same checks, so that both record a purchase alike.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Date.h"

namespace provisio {

class PlanDocument;

// A day as 3/7/2026 or 2026-03-07 (and the other forms Date::Parse reads), blanks
// around it aside; the time of day is dropped. False, day untouched, for any other text.
bool ParseDay(std::string_view text, Date& day);

// "WHAT takes a date such as 3/7/2026 or 2026-03-07, not 'TEXT'".
std::string DayProblem(std::string_view what, std::string_view text);

// A price per unit as 12.50 or $12.50, blanks around it aside, in cents (held at the
// most a plan stores). False, cents untouched, for any other text or a negative amount.
bool ParsePrice(std::string_view text, std::uint32_t& cents);

// "WHAT must be an amount such as 12.50, not 'TEXT'".
std::string PriceProblem(std::string_view what, std::string_view text);

// The expiration of a purchase of the foodstuff id made on purchased: given (when
// not null) or after the foodstuff's shelf life; null for goods that do not expire.
// Returns what is wrong, else the empty text: a date given for goods that do not
// expire, or one before the purchase. what names where the date came from
// ("--expires").
std::string PurchaseExpiration(const PlanDocument& doc, std::int32_t id, const Date& purchased, const Date* given,
                               std::string_view what, Date& expires);

}  // namespace provisio
