// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the data files hold them: plain signed decimals.

#include <cstdint>
#include <string>
#include <string_view>

// The value atoi gives: leading blanks skipped, an optional sign, then decimal
// digits up to the first other byte; empty or non-numeric text gives 0. Values
// beyond the 32-bit range saturate instead of being undefined.
std::int32_t TextToInt(std::string_view text);

// "%d" of value.
std::string IntToText(std::int32_t value);
