// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value a report row has under one sort key: a text (compared byte by byte,
// case-sensitively), a count or amount (quantities, cents), a signed number (shelf
// life and priority as the catalog holds them) or a real number (the Summary's
// group factor). One key always gives values of one kind.

#include <cstdint>
#include <string>
#include <variant>

namespace provisio {

using ReportSortValue = std::variant<std::string, std::uint64_t, std::int64_t, double>;

// -1, 0 or 1. Texts compare as unsigned bytes, which for UTF-8 is code-point order.
// Values of different kinds (never produced by one key) order by kind.
int CompareReportSortValues(const ReportSortValue& a, const ReportSortValue& b);

}  // namespace provisio
