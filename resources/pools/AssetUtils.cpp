/*
 * Turns a model id into a bundle path through its configuration row and passes the request on to
 * PoolMgr. Load and UnLoad lower-case the id alike, so both reach the same row.
 */
#include "resources/pools/AssetUtils.h"

#include <exception>
#include <memory>

#include "platform/base/AsciiCase.h"
#include "platform/engine/Log.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelConfig.h"

namespace VelaBundle {

void AssetUtils::Load(const std::string& id, const PoolObjHandler& handler, bool isBuildIn, PoolType type,
                      PoolUseType useType, int32_t useInterval, int32_t poolCount) {
    std::shared_ptr<ModelConfig> row = ConfMgr::Get<ModelConfig>(base::AsciiLowered(id));
    if (row) {
        PoolMgr::Create(row->ResPath, handler, isBuildIn, type, useType, useInterval, poolCount);
        return;
    }
    // The handler runs inside this call; a std::exception it throws is logged here and does not
    // reach the caller of Load.
    try {
        handler.Invoke(id, false, nullptr);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + "\n  at VelaBundle.AssetUtils.Load (" + id + ")");
    }
}

void AssetUtils::UnLoad(const std::string& id, const PoolObjHandler& handler) {
    if (std::shared_ptr<ModelConfig> row = ConfMgr::Get<ModelConfig>(base::AsciiLowered(id)))
        PoolMgr::UnCreate(row->ResPath, handler);
}

}  // namespace VelaBundle
