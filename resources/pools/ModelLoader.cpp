/*
 * Looks up a model id's row and forwards the request to AssetUtils under the row's Model; an id
 * that leads nowhere is answered on the spot.
 */
#include "resources/pools/ModelLoader.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "resources/pools/AssetUtils.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"

namespace VelaBundle {

void ModelLoader::Load(int32_t id, const PoolObjHandler& handler, bool isBuildIn, PoolType type, PoolUseType useType,
                       int32_t useInterval, int32_t poolCount) {
    std::shared_ptr<ModelInfo> row = ConfMgr::Get<ModelInfo>(id);
    if (row && !row->Model.empty()) {
        AssetUtils::Load(row->Model, handler, isBuildIn, type, useType, useInterval, poolCount);
        return;
    }
    // An exception from the handler is logged and goes no further, so the caller of Load does not
    // see it.
    try {
        handler.Invoke(std::to_string(id), false, nullptr);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + "\n  at VelaBundle.ModelLoader.Load (" + std::to_string(id) + ")");
    }
}

// The request is matched by handler, so pass the same id and handler as to Load.
void ModelLoader::UnLoad(int32_t id, const PoolObjHandler& handler) {
    if (std::shared_ptr<ModelInfo> row = ConfMgr::Get<ModelInfo>(id)) AssetUtils::UnLoad(row->Model, handler);
}

}  // namespace VelaBundle
