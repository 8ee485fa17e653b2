#include "resources/pools/ResPoolTask.h"

#include <exception>

#include "platform/engine/Log.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/pools/PoolCacheMgr.h"

namespace VelaBundle {

void ResPoolTask::serve(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset,
                        const char* taskName, bool audioGetsMainObject) {
    bool success = false;
    if (ok) {
        if (type == PoolType::None) type = PoolType::UseTime;
        success = createCache(asset) != nullptr;
    }
    std::map<int32_t, PoolTaskHandle> entries = std::move(handles_);
    handles_.clear();
    for (const auto& [key, entry] : entries) {
        if (!entry.assetHandle || entry.assetHandle.IsTargetDestroyed()) continue;
        try {
            if (!ok) {
                entry.assetHandle.Invoke(path, false, nullptr);
                continue;
            }
            std::shared_ptr<engine::Object> obj;
            if (audioGetsMainObject && puType == PoolUseType::Audio) obj = asset->Content();
            else if (success && !entry.isCreatePool) obj = PoolCacheMgr::GetAsset(path, entry.assetId);
            entry.assetHandle.Invoke(path, success, obj);
        } catch (const std::exception&) {
            engine::Debug::LogError(trace(taskName, path));
        }
    }
}

void ResPoolTask::ProcessHandle(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset) {
    serve(path, ok && asset, asset, "ResPoolTask", true);
}

}  // namespace VelaBundle
