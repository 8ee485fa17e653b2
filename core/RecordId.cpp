#include "core/RecordId.h"

#include <atomic>

namespace VelaUtils {

int32_t RecordId::Next() {
    static std::atomic<uint32_t> counter{0};
    uint32_t id;
    do {
        id = counter.fetch_add(1, std::memory_order_relaxed) + 1;
    } while (id == 0);
    return static_cast<int32_t>(id);
}

}  // namespace VelaUtils
