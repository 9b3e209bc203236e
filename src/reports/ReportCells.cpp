// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportCells.h"

#include <array>

#include "model/Date.h"
#include "model/Money.h"
#include "model/Priority.h"

namespace provisio {

std::string ReportCountText(std::uint64_t count)
{
    return std::to_string(count);
}

std::string ReportDollarText(std::uint64_t cents)
{
    return Money::FromCents(cents).Format(Money::Style::Dollar);
}

std::string ReportShelfLifeText(std::int32_t months)
{
    // No shelf life shows as an empty cell rather than "0 M".
    if (months == 0)
        return {};
    // Whole years come first: 24 gives "2 Y", while 18 leaves 6 over and falls through to "18 M".
    if (months % 12 == 0)
        return std::to_string(months / 12) + " Y";
    return std::to_string(months) + " M";
}

std::string ReportPriorityText(std::int32_t priority)
{
    const std::string_view name = PriorityName(priority);
    // PriorityName yields an empty view for a value it has no name for, and that value prints as
    // its decimal, so 7 gives "7".
    return name.empty() ? std::to_string(priority) : std::string(name);
}

std::string ReportShortDateText(const Date& date)
{
    return date.Format();
}

std::string ReportLongDateText(const Date& date)
{
    static constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
    if (!date.IsValid())
        return {};
    const int month = date.Month();
    // A valid date could still report a month outside 1..12, and this guard keeps the kMonths
    // index in range; month 3 picks kMonths[2].
    if (month < 1 || month > 12)
        return {};
    return std::string(kMonths[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(date.Day()) + ", " +
           std::to_string(date.Year());
}

std::uint64_t ReportPercentValue(std::uint64_t have, std::uint64_t required)
{
    // Integer division truncates: have 2 of 3 gives 66, and have 5 of 2 gives 250.
    return required == 0 ? 0 : have * 100 / required;
}

std::string ReportPercentText(std::uint64_t have, std::uint64_t required)
{
    // Any have >= required, including required 0, prints "100"; 1 of 3 prints "33".
    return have < required ? ReportCountText(ReportPercentValue(have, required)) : "100";
}

std::string ReportLackText(std::uint64_t lacking)
{
    return lacking > 0 ? ReportCountText(lacking) : std::string();
}

}  // namespace provisio
