// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the command-line tool's heap is set up before it reads a plan.

namespace provisio {

// Asks for transparent huge pages on the first 64 MB of the heap and keeps
// freed memory for reuse instead of returning it. A plan read into a fresh
// process fills tens of megabytes with small blocks (foodstuffs, purchases,
// table rows); with 4 KB pages each page costs a fault, which on a virtual
// machine takes microseconds: a large plan's resave spent half its time on
// some 8,000 of them, and takes about 400 with huge pages. Only advice: where
// the kernel or the C library declines, the heap works as before.
void PrepareHeapForOnePlan();

}  // namespace provisio
