#pragma once
// The UI form of the scene-object load task: served as PrefabPoolTask, without touching the
// asset's last use, and a handler's exception is logged by its trace only. (The manager makes
// a PrefabPoolTask for UI requests.) Main thread.
#include "resources/pools/PrefabPoolTask.h"

namespace VelaBundle {

class UIPoolTask : public PrefabPoolTask {
public:
    void ProcessHandle(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset) override {
        serve(path, ok && asset, asset, "UIPoolTask", false);
    }
};

}  // namespace VelaBundle
