// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The household's goal: how long the storage must last, by when it must be
// complete, and how often purchases are made towards it.

#include <cstdint>
#include <string_view>

#include "model/Date.h"

namespace provisio {

// How often purchases are made. The values are the ones the files hold.
enum class PurchaseInterval : std::int32_t {
    Weekly = 0,
    BiWeekly = 1,
    Monthly = 2,
    Quarterly = 3,
    SemiAnnually = 4,
    AllAtOnce = 5,
};

class Goal {
public:
    static constexpr std::int32_t kIntervalCount = 6;  // codes 0..5

    // 0 weeks and interval -1 (neither set yet); goal date one year (365 days) from now.
    Goal();

    void SetHaveBy(const Date& date) { m_haveBy = date; }

    std::int32_t m_weeks = 0;      // goal period; 0 = not yet set
    std::int32_t m_interval = -1;  // purchase interval code 0..5; -1 = not yet set
    Date m_haveBy;                 // goal date
};

// How many purchases of the interval fall in a number of whole weeks: weeks / 1, 2,
// 4.3 (a month), 13 or 26, rounded down; 1 for all at once and for a code outside
// 0..5. May be 0 when the weeks are fewer than one interval.
std::int32_t PurchasesInWeeks(std::int32_t interval, std::int32_t weeks);

// The interval's name as the goal line shows it ("Weekly", "Bi-weekly", "Monthly",
// "Quarterly", "Semi-annually", "All at once"); empty for a code outside 0..5.
std::string_view GoalIntervalName(std::int32_t interval);
// The interval's entry in the Goals page's choice list ("Weekly", "Bi-Weekly",
// "Monthly", "Quarterly", "Semi-Annually", "All At Once"); empty outside 0..5.
std::string_view GoalIntervalEntry(std::int32_t interval);

}  // namespace provisio
