#pragma once

// How the C library's allocator treats the memory the program frees.

namespace osr::foundation::util {

// Keeps up to 64 MB of freed memory per allocator arena in the process, and serves blocks of up to
// 32 MB from the heap instead of fresh mappings (the ceiling the allocator's own adaptive rule
// would reach). By default the allocator hands freed memory at the top of a heap back to the
// system at once: an evaluation of a kinetic plate frees and builds tens of megabytes of tables on
// every edit, and paid a page fault per 4 KB each time, on a virtual machine over ten times the
// evaluation's own work. Call once at the start of main, before any thread starts; does nothing
// where the C library is not glibc.
void keep_freed_heap_memory();

} // namespace osr::foundation::util
