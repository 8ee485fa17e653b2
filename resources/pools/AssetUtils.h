#pragma once
// Model ids of the model configuration in front of the pools: a ModelConfig row's ResPath is
// the bundle path requested through PoolMgr.Create. Main thread.
#include <cstdint>
#include <string>

#include "resources/pools/PoolMgr.h"

namespace VelaBundle {

class AssetUtils {
public:
    // The row of the lower-cased id; without one the handler gets (id, false, null) at once.
    static void Load(const std::string& id, const PoolObjHandler& handler, bool isBuildIn = false,
                     PoolType type = PoolType::UseTime, PoolUseType useType = PoolUseType::Model,
                     int32_t useInterval = PoolMgr::kDefaultInterval, int32_t poolCount = 0);
    // Withdraws a waiting request of the row's ResPath; nothing without a row.
    static void UnLoad(const std::string& id, const PoolObjHandler& handler);
};

}  // namespace VelaBundle
