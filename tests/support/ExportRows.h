// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing exports made on different days: the export without its date row.

#include <string>

// The bytes without row 1 (the date); unchanged when there is no such row.
inline std::string WithoutDateRow(const std::string& bytes)
{
    const std::size_t first = bytes.find("\r\n");
    const std::size_t second = first == std::string::npos ? first : bytes.find("\r\n", first + 2);
    if (second == std::string::npos)
        return bytes;
    return bytes.substr(0, first + 2) + bytes.substr(second + 2);
}
