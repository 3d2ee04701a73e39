// Counts every heap allocation of the process, for benchmarks that report allocations per
// frame or per call. Include it in exactly one file of a benchmark program: it replaces the
// global allocation functions. (GCC takes the free() in the replaced delete for a mismatch
// with the replaced new, which is malloc underneath.)
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace counting {
inline std::atomic<long long> allocations{0};
}  // namespace counting

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    counting::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
