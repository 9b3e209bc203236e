// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Date.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace provisio {

namespace {

using namespace std::chrono;

// 1899-12-30 is day 0 here; 1970-01-01 is day 25569.
constexpr int kEpochOffset = 25569;

// Gives the whole day count for a calendar date, or nothing for a year outside 100..9999 or a date
// year_month_day rejects, such as February 30. 1970-01-01 gives 0 + 25569 = 25569.
std::optional<double> DaysOf(int y, int m, int d)
{
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31)
        return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok())
        return std::nullopt;
    return static_cast<double>(sys_days{ymd}.time_since_epoch().count() + kEpochOffset);
}

year_month_day CivilOf(double dt)
{
    // Floors before converting, so the time of day is dropped and a negative fraction counts as
    // the day before: -0.5 gives day -1.
    const auto whole = static_cast<long long>(std::floor(dt));
    return year_month_day{sys_days{days{whole - kEpochOffset}}};
}

int MonthFromName(std::string_view word)
{
    static constexpr std::array<std::string_view, 12> names = {"january",   "february", "march",    "april",
                                                               "may",       "june",     "july",     "august",
                                                               "september", "october",  "november", "december"};
    // Fewer than three letters never match. A trailing dot is dropped, so "Sept." matches
    // september as a prefix, while "ja." shrinks to two letters and fails the length check in the
    // loop.
    if (word.size() < 3)
        return 0;
    std::string lower;
    for (char c : word)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.back() == '.')
        lower.pop_back();
    for (size_t i = 0; i < names.size(); ++i) {
        if (lower.size() <= names[i].size() && names[i].substr(0, lower.size()) == lower && lower.size() >= 3)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int ExpandYear(int value, size_t digits)
{
    // Two digits or fewer choose a century: 29 gives 2029, 30 gives 1930, and 5 gives 2005. Longer
    // years are kept as written.
    if (digits <= 2)
        return value < 30 ? 2000 + value : 1900 + value;
    return value;
}

struct Token {
    enum Kind { Number, Word, Sep } kind;
    std::string text;
};

// Splits the text into numbers, words and separators; stops at the first time of day.
std::optional<std::vector<Token>> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        if (std::isdigit(c)) {
            size_t j = i;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
            // Digits followed by a colon start a time of day; they and everything after are left
            // out, so "3/7/1999 10:30" tokenizes as 3, 7, 1999 with their separators.
            if (j < text.size() && text[j] == ':')
                break;  // a time of day follows the date
            tokens.push_back({Token::Number, std::string(text.substr(i, j - i))});
            i = j;
        } else if (std::isalpha(c)) {
            size_t j = i;
            // Words take in dots, so "Mar." is a single word. A dot elsewhere is a separator, as
            // in "7.3.1999".
            while (j < text.size() && (std::isalpha(static_cast<unsigned char>(text[j])) || text[j] == '.'))
                ++j;
            tokens.push_back({Token::Word, std::string(text.substr(i, j - i))});
            i = j;
        } else if (c == '/' || c == '-' || c == ',' || c == '.') {
            tokens.push_back({Token::Sep, std::string(1, static_cast<char>(c))});
            ++i;
        } else {
            // Any other character makes the whole text unreadable.
            return std::nullopt;
        }
    }
    return tokens;
}

bool ToInt(const std::string& digits, int& value)
{
    // At most four digits are taken, so std::stoi cannot overflow here.
    if (digits.empty() || digits.size() > 4)
        return false;
    value = std::stoi(digits);
    return true;
}

}  // namespace

Date Date::FromDays(double days)
{
    Date d;
    // A non-finite or out-of-range day count gives an invalid date.
    if (!std::isfinite(days) || days < -657434.0 || days >= 2958466.0)
        return Invalid();
    d.m_days = days;
    d.m_status = Status::Valid;
    return d;
}

Date Date::FromYmd(int y, int m, int d, int hour, int minute, int second)
{
    auto days = DaysOf(y, m, d);
    if (!days)
        return Invalid();
    // The time of day is added as a fraction of a day: 12:00:00 adds 43200 / 86400 = 0.5.
    return FromDays(*days + (hour * 3600 + minute * 60 + second) / 86400.0);
}

Date Date::Invalid()
{
    Date d;
    d.m_status = Status::Invalid;
    return d;
}

int Date::Year() const
{
    return static_cast<int>(CivilOf(m_days).year());
}
int Date::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CivilOf(m_days).month()));
}
int Date::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CivilOf(m_days).day()));
}

Date Date::DatePart() const
{
    if (!IsValid())
        return *this;
    return FromDays(std::floor(m_days));
}

Date Date::AddDays(int days) const
{
    if (!IsValid())
        return *this;
    return FromDays(m_days + days);
}

std::partial_ordering Date::operator<=>(const Date& other) const
{
    // Dates of different status order by status alone. Two non-valid dates of the same status
    // compare equivalent, whatever m_days holds.
    if (m_status != other.m_status)
        return m_status <=> other.m_status;
    if (m_status != Status::Valid)
        return std::partial_ordering::equivalent;
    return m_days <=> other.m_days;
}

bool Date::operator==(const Date& other) const
{
    if (m_status != other.m_status)
        return false;
    return m_status != Status::Valid || m_days == other.m_days;
}

std::string Date::Format() const
{
    if (!IsValid())
        return {};
    const auto ymd = CivilOf(m_days);
    char buf[32];
    // Month and day are written without leading zeros, as in "3/7/1999"; FormatIso pads to
    // "1999-03-07".
    std::snprintf(buf, sizeof buf, "%u/%u/%d", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(ymd.year()));
    return buf;
}

std::string Date::FormatIso() const
{
    if (!IsValid())
        return {};
    const auto ymd = CivilOf(m_days);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return buf;
}

bool Date::Parse(std::string_view text, Date& out)
{
    auto tokens = Tokenize(text);
    if (!tokens || tokens->empty())
        return false;
    std::vector<Token> parts;
    // Separators are dropped, so any mix of "/", "-", ",", "." or spaces between the three parts
    // reads the same.
    for (auto& t : *tokens)
        if (t.kind != Token::Sep)
            parts.push_back(t);
    if (parts.size() != 3)
        return false;

    int y = 0, m = 0, d = 0;
    const auto& a = parts[0];
    const auto& b = parts[1];
    const auto& c = parts[2];
    if (a.kind == Token::Number && b.kind == Token::Number && c.kind == Token::Number) {
        int va = 0, vb = 0, vc = 0;
        if (!ToInt(a.text, va) || !ToInt(b.text, vb) || !ToInt(c.text, vc))
            return false;
        // Three or more digits in the first part mark a year-first date, and the year is then not
        // expanded.
        if (a.text.size() >= 3) {  // year first: 1999-03-07
            y = va;
            m = vb;
            d = vc;
        } else {  // month first: 3/7/1999
            m = va;
            d = vb;
            y = ExpandYear(vc, c.text.size());
        }
    } else if (a.kind == Token::Word && b.kind == Token::Number && c.kind == Token::Number) {
        // An unknown month name gives 0, which DaysOf rejects below; "March 7, 1999" reads as
        // month 3, day 7, year 1999.
        m = MonthFromName(a.text);
        if (!ToInt(b.text, d) || !ToInt(c.text, y))
            return false;
        y = ExpandYear(y, c.text.size());
    } else if (a.kind == Token::Number && b.kind == Token::Word && c.kind == Token::Number) {
        // "7 Mar 1999" reads the day first, then the month name.
        m = MonthFromName(b.text);
        if (!ToInt(a.text, d) || !ToInt(c.text, y))
            return false;
        y = ExpandYear(y, c.text.size());
    } else {
        return false;
    }
    auto days = DaysOf(y, m, d);
    if (!days)
        return false;
    // Only the day is set, since Tokenize already cut off any time of day.
    out = FromDays(*days);
    return true;
}

}  // namespace provisio
