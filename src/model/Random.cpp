// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Random.h"

#include <cstdint>

namespace provisio {

namespace {
std::uint32_t g_state = 1;
}

int Random::Next()
{
    // Unsigned arithmetic wraps modulo 2^32 each step; the result keeps bits 16 to 30 of the
    // state, 15 bits.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void Random::Reset()
{
    g_state = 1;
}

}  // namespace provisio
