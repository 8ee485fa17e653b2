#pragma once
// The pool of an audio bundle: no copies, only the bundle's asset, whose clips are handed out
// by name. Main thread.
#include "resources/pools/BasePool.h"

namespace VelaBundle {

class AudioPool : public BasePool {
public:
    void setResPsNum() override { psNum_ = 0; }
    void setContext(const std::shared_ptr<VelaAsset>& asset) override { asset_ = asset; }
    void preLoad() override {}
    // The bundle's asset of that name, or null.
    std::shared_ptr<engine::Object> getAsset(const std::string& name) override;
    engine::GameObject* create() override { return nullptr; }
    void onDispose() override {}
};

}  // namespace VelaBundle
