#pragma once
// A pool-limit row: how many objects a pool of one use type keeps and how many it deletes at
// a time (ids 0 to 5, 100 to 105 on low-quality devices), and the clear interval (id 999).
// Key: ID as decimal text.
#include <cstdint>
#include <string>

#include "resources/tables/ConfBase.h"

class PoolCacheConfig : public ConfBase {
    NOX_TYPE(PoolCacheConfig)
    int32_t ID = 0;
    std::string name;
    int32_t limitCounts = 0;
    int32_t deleteCounts = 0;

    std::string UniqueID() const override { return std::to_string(ID); }
};

NOX_DESCRIBE(PoolCacheConfig) {
    t.Base<ConfBase>();
    t.Field("ID", &PoolCacheConfig::ID);
    t.Field("name", &PoolCacheConfig::name);
    t.Field("limitCounts", &PoolCacheConfig::limitCounts);
    t.Field("deleteCounts", &PoolCacheConfig::deleteCounts);
}
