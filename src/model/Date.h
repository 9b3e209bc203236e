// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point in time as days since 30 December 1899 (the fraction is the time of
// day), with a status. A null date means "no date": goods that do not expire.

#include <compare>
#include <string>
#include <string_view>

namespace provisio {

class Date {
public:
    enum class Status { Valid, Invalid, Null };

    // A default date is null.
    Date() = default;
    static Date FromDays(double days);
    // An impossible civil date (2/30/2000) or a year outside 100..9999 gives an invalid date.
    static Date FromYmd(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static Date Null() { return Date(); }
    static Date Invalid();

    Status GetStatus() const { return m_status; }
    bool IsValid() const { return m_status == Status::Valid; }
    bool IsNull() const { return m_status == Status::Null; }
    double Days() const { return m_days; }

    int Year() const;
    int Month() const;
    int Day() const;
    // The same day at midnight.
    Date DatePart() const;

    // Difference in days (this - other) as a real number.
    double DaysSince(const Date& other) const { return m_days - other.m_days; }
    Date AddDays(int days) const;

    // Chronological order; null and invalid dates order by status after valid ones.
    std::partial_ordering operator<=>(const Date& other) const;
    bool operator==(const Date& other) const;

    // "m/d/yyyy" without leading zeros; empty for a null or invalid date.
    std::string Format() const;
    // "yyyy-mm-dd" (ISO 8601, always four year digits); empty for a null or invalid date.
    std::string FormatIso() const;

    // Reads the date part of text: "3/7/1999", "3/7/99", "1999-03-07", "March 7, 1999",
    // "Mar 7 1999", "7 March 1999"; a trailing time of day is ignored. Two-digit years
    // map 00-29 to 20xx and 30-99 to 19xx. Returns false (out untouched) when the text
    // is not a real date.
    static bool Parse(std::string_view text, Date& out);

private:
    double m_days = 0.0;
    Status m_status = Status::Null;
};

}  // namespace provisio
