#pragma once
// The load task of scene-object pools (use types None, Model, UI, Effect). With a pool type
// other than None the arrived bundle becomes a pool and each request gets a copy from it (or
// none when it only wanted the pool); with type None no pool is made and each request that
// wants an object gets a fresh copy of the bundle's main object, destroyed when given back.
// Main thread.
#include "resources/pools/BasePoolTask.h"

namespace engine {
class GameObject;
}

namespace VelaBundle {

class PrefabPoolTask : public BasePoolTask {
public:
    void ProcessHandle(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset) override;

protected:
    // Serves the entries; a handler's exception is logged (with its message when withMessage)
    // and the next entry is served.
    void serve(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset, const char* taskName,
               bool withMessage);
    // A new instance of the main object signed as a pool-less copy (PType None).
    engine::GameObject* instantiateNone(const std::shared_ptr<VelaAsset>& asset, const std::string& path) const;
};

}  // namespace VelaBundle
