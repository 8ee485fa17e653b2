#pragma once
// The atlas form of the asset load task: served as ResPoolTask without the audio rule. (The
// manager makes a ResPoolTask for Atlas requests.) Main thread.
#include "resources/pools/ResPoolTask.h"

namespace VelaBundle {

class AltasPoolTask : public ResPoolTask {
public:
    void ProcessHandle(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset) override {
        serve(path, ok && asset, asset, "AltasPoolTask", false);
    }
};

}  // namespace VelaBundle
