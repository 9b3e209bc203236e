// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers in text: as the data files hold them (plain signed decimals), and as the
// windows' boxes read what the user typed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace provisio {

// The value atoi gives: leading blanks skipped, an optional sign, then decimal
// digits up to the first other byte; empty or non-numeric text gives 0. Values
// beyond the 32-bit range saturate instead of being undefined.
std::int32_t TextToInt(std::string_view text);

// "%d" of value.
std::string IntToText(std::int32_t value);

// value in fixed notation with that many decimals, rounded as printf's "%.*f"
// rounds, and always with '.' for the decimal point: printf follows the C locale,
// which the desktop program sets from the user's, and files and exports must not.
std::string DecimalToText(double value, int decimals);

// The whole number a count box starts with: its leading decimal digits (no blanks,
// no sign), 0 when it starts with none, held at the top of the unsigned 32-bit range.
std::uint32_t TextToCount(std::string_view text);
// Whether the whole number a count box starts with is more than TextToCount holds,
// so that a box can refuse it rather than store less than was typed.
bool IsCountBeyondRange(std::string_view text);

// A quantity typed where nothing else may be typed: the whole text is one to ten
// decimal digits (no blanks, no sign) worth at most the top of the unsigned 32-bit
// range; nothing for any other text.
std::optional<std::uint32_t> ReadWholeCount(std::string_view text);

// The decimal number at the start of the text as the C library reads one: leading
// blanks, an optional sign, digits with an optional decimal point and fraction, an
// optional exponent; the decimal point is always '.'. 0 when no number starts the
// text, and for anything that is not a finite number ("inf", "nan", "1e999").
double TextToDecimal(std::string_view text);

}  // namespace provisio
