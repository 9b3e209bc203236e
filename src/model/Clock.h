// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one source of "now". Production reads the system clock (local
// time); tests pin it so that ages, expirations and goal dates are repeatable.

#include "model/Date.h"

namespace provisio {

class Clock {
public:
    static Date Now();
    static void Pin(const Date& now);
    static void Unpin();
};

}  // namespace provisio
