// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace provisio {

// The program's one pseudo-random generator, yielding 0..32767. It is never
// seeded, so a fresh run draws the same identifiers; tests reset it.

class Random {
public:
    static int Next();
    static void Reset();
};

}  // namespace provisio
