// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates as a plan file holds them.

#include <string_view>

#include "model/Date.h"

namespace provisio {

// The date the file holds, or fallback. Files hold dates as m/d/yyyy; those are
// read directly (a plan holds one or two per purchase and per history event),
// anything else, and any m/d/yyyy that is not a real date, goes through the
// general reader.
Date FileDateOr(std::string_view text, const Date& fallback);

}  // namespace provisio
