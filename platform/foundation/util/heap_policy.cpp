#include "foundation/util/heap_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace osr::foundation::util {

void keep_freed_heap_memory()
{
#if defined(__GLIBC__)
    constexpr int mapping_threshold = 32 * 1024 * 1024;
    // The allocator's own rule: trim above twice the mapping threshold.
    constexpr int trim_threshold = 2 * mapping_threshold;
    mallopt(M_MMAP_THRESHOLD, mapping_threshold);
    mallopt(M_TRIM_THRESHOLD, trim_threshold);
#endif
}

} // namespace osr::foundation::util
