// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace provisio {

// Messages about typed input that several windows show and the command line
// prints, kept here so that every place words them the same.

// A count field (quantity, months, goal) that does not hold a whole number above 0.
inline constexpr char kInvalidNumberMessage[] = "Please enter a positive integer.";

}  // namespace provisio
