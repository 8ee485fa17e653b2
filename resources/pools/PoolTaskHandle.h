#pragma once
// One waiting request of a pool load task, and the two handler kinds of pool requests. Both
// are the system's comparable handler type, so a request is withdrawn by handler identity and
// a handler whose owner object was destroyed is skipped.
#include <memory>
#include <string>

#include "core/base/Delegate.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace VelaBundle {

// A scene-object request's answer: (lower-case path, ok, the copy or null).
using PoolObjHandler = Delegate<void(const std::string& path, bool ok, engine::GameObject* obj)>;
// A named-asset request's answer: (lower-case path, ok, the asset or null).
using PoolAssetHandler = Delegate<void(const std::string& path, bool ok, std::shared_ptr<engine::Object> obj)>;

struct PoolTaskHandle {
    PoolObjHandler handle;
    bool isCreatePool = false;  // the request only wants the pool: no object is handed out
    PoolAssetHandler assetHandle;
    std::string assetId;        // the asset's name inside the bundle
};

}  // namespace VelaBundle
