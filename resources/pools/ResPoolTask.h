#pragma once
// The load task of asset pools (use types Atlas and Audio): the arrived bundle becomes a pool
// (a task of type None is made UseTime) and each request gets the pool's asset of its name,
// or none when it only wanted the pool; an audio request always gets the bundle's main object.
// Main thread.
#include "resources/pools/BasePoolTask.h"

namespace VelaBundle {

class ResPoolTask : public BasePoolTask {
public:
    void ProcessHandle(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset) override;

protected:
    void serve(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset, const char* taskName,
               bool audioGetsMainObject);
};

}  // namespace VelaBundle
