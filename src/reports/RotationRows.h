// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Rotation: single purchases of foodstuffs of a shown priority, earliest
// expiration first (goods already expired at the top), up to a horizon of a number
// of coming months. Goods that do not expire are not listed. The order is fixed:
// no Sort menu, no clickable headers, no "Sorted: " text. Eight columns.
//
// The window's months field maps onto it:
//     the field shows GetMonths(); when it loses the focus, EnterMonths(text);
//     when that returns false, show GetMonthsInvalidMessage() (GetMonths() is kept).

#include <cstdint>
#include <string_view>

#include "reports/ReportRows.h"

namespace provisio {

class Date;
class Purchase;

class RotationRows final : public ReportRows {
public:
    // Days a month counts for the horizon.
    static constexpr double kDaysPerMonth = 30.416666666666668;

    // Built from doc over 1 month.
    explicit RotationRows(const PlanDocument& doc);

    static const ReportDefinition& Definition();

    std::uint32_t GetMonths() const { return m_months; }
    // Sets the number of coming months and rebuilds.
    void SetMonths(std::uint32_t nMonths);
    // The field lost the focus with this text in it. A whole number 0 .. 4294967295
    // (blanks around it allowed) becomes the number of months; any other text is
    // refused and returns false, the months staying as they were. The rows are
    // rebuilt in either case.
    bool EnterMonths(std::string_view text);
    // What the window says when EnterMonths refuses a text.
    static std::string_view GetMonthsInvalidMessage();
    // The months the text gives, or false for a text that is not a whole number
    // 0 .. 4294967295.
    static bool ParseMonths(std::string_view text, std::uint32_t& nMonths);

protected:
    void Build(std::vector<ReportRow>& rows) override;
    void BuildFoodstuff(const Aisle& aisle, const Foodstuff& food, std::vector<ReportRow>& rows) override;
    // The list stops at the first purchase beyond the horizon. When every
    // expiration date is a whole day, that is the same as leaving out each purchase
    // beyond it, which one foodstuff's rows can do alone; a time of day in an
    // expiration date breaks that, and then only a whole rebuild is exact.
    bool CanRebuildOneFoodstuff() const override { return m_wholeDays; }

private:
    struct Entry;
    void Collect(const Aisle& aisle, const Foodstuff& food, std::vector<Entry>& entries);
    static ReportRow MakeRow(const Entry& e);
    bool IsWithinHorizon(const Entry& e, const Date& now) const;

    std::uint32_t m_months = 1;
    // Every expiration date collected is a whole day (no time of day).
    bool m_wholeDays = true;
};

}  // namespace provisio
