// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a program's heap is set up before it does anything else.

namespace provisio {

// Asks for transparent huge pages on the first 64 MB of the heap and keeps
// freed memory for reuse instead of returning it. Both programs fill fresh
// memory at once: the command-line tool reads a plan into tens of megabytes of
// small blocks (foodstuffs, purchases, table rows); the desktop program paints
// its first window into a backing store of a few megabytes and builds its
// windows from thousands of small blocks. With 4 KB pages each page costs a
// fault, which on a virtual machine takes microseconds: a large plan's resave
// spent half its time on some 8,000 of them and takes about 400 with huge
// pages, and the desktop program's start-up lost about a tenth of its time to
// some 900. Only advice: where the kernel or the C library declines, the heap
// works as before. Call it first in main, before any thread starts.
void PrepareProcessHeap();

}  // namespace provisio
