#include "Platform/Os/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace os {

void DiscardPages(char* begin, char* end) {
    static const auto kPageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + kPageSize - 1) / kPageSize * kPageSize;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / kPageSize * kPageSize;
    // A failure only leaves the pages where they were.
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace os
