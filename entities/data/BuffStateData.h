#pragma once
// A buff motion a role is to play, filled by the scripts and handed to the role's state
// machine; pooled by DataCachePoolMgr. It has no disposed flag. Main thread.
#include <cstdint>
#include <string>

#include "core/data/TypeRegistry.h"
#include "entities/data/CachePooled.h"

class BuffStateData : public CachePooled {
    NOX_TYPE(BuffStateData)
    int64_t launther = 0;       // role id of the buff's source
    std::string motion;         // animator trigger the buff state sets
    int32_t cloudMoveOrRotate = 0;  // as in AttackData
    int32_t canBreak = 0;       // AttackBreakType

    void Dispose() {
        motion.clear();
        launther = 0;
        cloudMoveOrRotate = 0;
        canBreak = 0;
    }
};

NOX_DESCRIBE(BuffStateData) {
    t.Field("launther", &BuffStateData::launther);
    t.Field("motion", &BuffStateData::motion);
    t.Field("cloudMoveOrRotate", &BuffStateData::cloudMoveOrRotate);
    t.Field("canBreak", &BuffStateData::canBreak);
}
