#pragma once
// Model ids of the model table in front of the pools: a ModelInfo row's Model names the
// resource id that AssetUtils turns into a bundle path. Main thread.
#include <cstdint>

#include "resources/pools/PoolMgr.h"

namespace VelaBundle {

class ModelLoader {
public:
    // Without a row, or with an empty Model, the handler gets (the id as decimal text, false,
    // null) at once.
    static void Load(int32_t id, const PoolObjHandler& handler, bool isBuildIn = false,
                     PoolType type = PoolType::UseTime, PoolUseType useType = PoolUseType::Model,
                     int32_t useInterval = PoolMgr::kDefaultInterval, int32_t poolCount = 0);
    // Withdraws a waiting request of the row's model; nothing without a row.
    static void UnLoad(int32_t id, const PoolObjHandler& handler);
};

}  // namespace VelaBundle
