#pragma once
// The pool of an atlas bundle: no copies, only the bundle's asset, whose sprites are handed out
// by name through the atlas map on its main object. Making the pool locks the cached atlas
// texture bundle ("altas/" + the map's atlas name) and marks it expired. Main thread.
#include "resources/pools/BasePool.h"

namespace VelaBundle {

class AltasPool : public BasePool {
public:
    void setResPsNum() override { psNum_ = 0; }
    // Keeps the asset; logs "RES - " + path + " 图集映射找不到!!!!!!!!!!!!!" without an atlas map.
    void setContext(const std::shared_ptr<VelaAsset>& asset) override;
    void preLoad() override {}
    // The sprite of that name, or null.
    std::shared_ptr<engine::Object> getAsset(const std::string& name) override;
    engine::GameObject* create() override { return nullptr; }
    void onDispose() override {}
};

}  // namespace VelaBundle
