// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace provisio {

// The pictures compiled into the program (resources/provisio.qrc). They live in a
// static library, so they must be registered explicitly before first use.

void EnsureProvisioResources();

}  // namespace provisio
