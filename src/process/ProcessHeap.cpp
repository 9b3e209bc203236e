// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/ProcessHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace provisio {

void PrepareProcessHeap()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHeap = std::size_t{64} << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    // The heap grows in steps of kHeap, keeps up to twice that when blocks are
    // freed, and serves blocks below kHeap itself rather than mapping each.
    mallopt(M_TOP_PAD, static_cast<int>(kHeap));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeap));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeap));
    // One block grows the heap now, so that the advice covers the memory the
    // plan will be read into; untouched pages of it cost nothing.
    void* block = std::malloc(kHeap / 2);
    if (block == nullptr)
        return;
    const auto from = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(kHugePage - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
#endif
}

}  // namespace provisio
