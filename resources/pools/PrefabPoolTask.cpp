#include "resources/pools/PrefabPoolTask.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/pools/PoolCacheMgr.h"
#include "resources/pools/PoolObj.h"

namespace VelaBundle {

engine::GameObject* PrefabPoolTask::instantiateNone(const std::shared_ptr<VelaAsset>& asset,
                                                    const std::string& path) const {
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset->Content());
    if (!prefab || !prefab->root()) return nullptr;
    engine::GameObject* obj = engine::Instantiate(*prefab);
    if (!obj) return nullptr;
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    if (!poolObj) poolObj = obj->AddComponent<PoolObj>();
    poolObj->ResId = path;
    poolObj->Trans = engine::Ref<engine::Transform>(obj->transform());
    poolObj->PType = PoolType::None;
    poolObj->PUType = puType;
    return obj;
}

void PrefabPoolTask::serve(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset,
                           const char* taskName, bool withMessage) {
    bool success = false;
    const bool pooled = type != PoolType::None;
    if (ok && pooled) {
        success = createCache(asset) != nullptr;
    } else if (ok) {
        auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset->Content());
        success = prefab && prefab->root();
    }
    // A snapshot: a handler may request this path again, which starts a new task.
    std::map<int32_t, PoolTaskHandle> entries = std::move(handles_);
    handles_.clear();
    for (const auto& [key, entry] : entries) {
        if (!entry.handle || entry.handle.IsTargetDestroyed()) continue;
        try {
            engine::GameObject* obj = nullptr;
            if (ok && success && !entry.isCreatePool)
                obj = pooled ? PoolCacheMgr::GetObject(path) : instantiateNone(asset, path);
            entry.handle.Invoke(path, ok && success, obj);
        } catch (const std::exception& e) {
            const std::string where = trace(taskName, path);
            engine::Debug::LogError(withMessage ? std::string(e.what()) + "\n" + where : where);
        }
    }
}

void PrefabPoolTask::ProcessHandle(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset) {
    serve(path, ok && asset, asset, "PrefabPoolTask", true);
    if (asset) asset->updateUseTime();
}

}  // namespace VelaBundle
