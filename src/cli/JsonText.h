// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces of JSON text for the tool's --json output.

#include <string>
#include <string_view>

namespace provisio {

class Date;
class Purchase;

// A JSON string literal with its quotes. Control characters and the quote and
// backslash are escaped; bytes that are not valid UTF-8 (names come from files) are
// replaced by U+FFFD so the output is always valid JSON.
std::string JsonString(std::string_view text);

// A JSON number for a real value: the shortest text that reads back to the same
// double, with ".0" for a whole number (1.0, 0.75); null for infinity or NaN.
std::string JsonReal(double value);

// A date as two members, "KEY": "m/d/yyyy" as the files write it and "KEY_iso":
// "yyyy-mm-dd"; both null for no date.
std::string JsonDateMembers(std::string_view key, const Date& date);

// The members of a purchase: its two dates (expires null when the goods do not
// expire) and its quantity.
std::string JsonPurchaseMembers(const Purchase& purchase);

}  // namespace provisio
