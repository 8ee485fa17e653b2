#include "core/base/RecordIds.h"

#include <atomic>

namespace {
std::atomic<uint64_t> gCounter{0};

uint64_t Take() { return gCounter.fetch_add(1, std::memory_order_relaxed) + 1; }
}  // namespace

int32_t RecordIds::Next() {
    // Past 2^31 - 1 ids the 32-bit form would repeat; skip to values that fit, never 0.
    for (;;) {
        uint64_t v = Take() & 0x7fffffffu;
        if (v != 0) return static_cast<int32_t>(v);
    }
}

int64_t RecordIds::NextLong() { return static_cast<int64_t>(Take() & 0x7fffffffffffffffull); }
