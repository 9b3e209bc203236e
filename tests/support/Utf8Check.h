// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether bytes are well-formed UTF-8 (no overlong forms, nothing past U+10FFFF).

#include <cstddef>
#include <string>

// The lead byte sets the sequence length: 0x80–0xC1 and 0xF5–0xFF give 0 and fail at once. For
// example, "é" is C3 A9: C3 gives length 2, A9 passes the 10xxxxxx test, and i moves on by 2.
inline bool IsValidUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80                   ? 1
                          : (b >= 0xC2 && b <= 0xDF) ? 2
                          : (b >= 0xE0 && b <= 0xEF) ? 3
                          : (b >= 0xF0 && b <= 0xF4) ? 4
                                                     : 0;
        // A lead byte whose sequence runs past the end of the string fails too.
        if (len == 0 || i + len > s.size())
            return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}
