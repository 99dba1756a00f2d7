// SPDX-License-Identifier: GPL-3.0-or-later
// Huge-page advice for large buffers.
#include "common/large_pages.h"

#include <cstdint>

#include <sys/mman.h>

namespace vetrano::memory {

// Advises huge pages only for whole 2 MiB blocks inside the buffer, ignoring madvise's result.
void preferLargePages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    // Rounds inward, sparing neighbouring memory: 6 MiB at address 3 MiB gives 4 to 8 MiB.
    auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHuge - 1);
    // Without a whole block, end can fall below begin and the unsigned length would wrap.
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace vetrano::memory
