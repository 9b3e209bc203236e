// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Clock.h"

#include <ctime>
#include <optional>

namespace provisio {

namespace {
// A function-local static holds the pinned time; while it is set, Now returns it unchanged.
std::optional<Date>& Pinned()
{
    static std::optional<Date> pinned;
    return pinned;
}
}  // namespace

Date Clock::Now()
{
    if (Pinned())
        return *Pinned();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets. FromYmd turns the time of day
    // into a fraction of the day.
    return Date::FromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec);
}

void Clock::Pin(const Date& now)
{
    Pinned() = now;
}
void Clock::Unpin()
{
    Pinned().reset();
}

}  // namespace provisio
