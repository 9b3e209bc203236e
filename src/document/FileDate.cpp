// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileDate.h"

namespace provisio {

namespace {

// Digits of text[from, from + count), or -1 when one of them is not a digit.
int Digits(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        // Callers pass at most four characters, so the value stays within 9999 and cannot
        // overflow.
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

Date FileDateOr(std::string_view text, const Date& fallback)
{
    const std::size_t first = text.find('/');
    const std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    // Takes the direct path only for the m/d/yyyy shape: one or two characters before the first
    // slash, one or two between the slashes and exactly four after the second. For m/dd/yyyy,
    // first is 1 and second is 4.
    if (first >= 1 && first <= 2 && second != std::string_view::npos && second - first - 1 >= 1 &&
        second - first - 1 <= 2 && text.size() - second - 1 == 4) {
        const int m = Digits(text, 0, first);
        const int d = Digits(text, first + 1, second - first - 1);
        const int y = Digits(text, second + 1, 4);
        if (m >= 0 && d >= 0 && y >= 0) {
            const Date date = Date::FromYmd(y, m, d);
            // A month or day out of range, such as month 13, gives an invalid date and falls
            // through to the general reader.
            if (date.IsValid())
                return date;
        }
    }
    Date date;
    return Date::Parse(text, date) ? date : fallback;
}

}  // namespace provisio
