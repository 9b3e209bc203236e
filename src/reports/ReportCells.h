// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cell texts the reports share, so that every report writes a figure the same way.

#include <cstdint>
#include <string>

namespace provisio {

class Date;

// A quantity as a plain decimal ("12").
std::string ReportCountText(std::uint64_t count);
// Cents as dollars with two decimals and a dollar sign ("$40.00").
std::string ReportDollarText(std::uint64_t cents);
// A shelf life in months: empty for 0, "2 Y" for a whole number of years, else "18 M".
std::string ReportShelfLifeText(std::int32_t months);
// "Survival", "Standard" or "Luxury"; any other value (a catalog row may hold
// one) as its number, so that a damaged entry stays visible.
std::string ReportPriorityText(std::int32_t priority);
// "3/5/1999".
std::string ReportShortDateText(const Date& date);
// "March 5, 1999": the full month name, the day without a leading zero, the year.
std::string ReportLongDateText(const Date& date);

// How far have goes toward required, as a sort key: have x 100 / required, not
// capped; 0 when nothing is required.
std::uint64_t ReportPercentValue(std::uint64_t have, std::uint64_t required);
// The same as a cell: capped at "100", and "100" when nothing is required.
std::string ReportPercentText(std::uint64_t have, std::uint64_t required);
// A lacking quantity as a cell: empty when nothing is lacking.
std::string ReportLackText(std::uint64_t lacking);

}  // namespace provisio
