#pragma once
// Counting replacements of the global allocation functions (malloc-backed on purpose) for the
// benchmarks that report heap allocations. Each benchmark is one source file and one binary, so
// exactly one file includes this header. `noxbench::gAllocations` counts every allocation the
// binary makes, on any thread.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace noxbench {
inline std::atomic<int64_t> gAllocations{0};
}  // namespace noxbench

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    noxbench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    noxbench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
