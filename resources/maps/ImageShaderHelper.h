#pragma once
// The shared outline material, loaded from the packaged resources on first use and kept until
// Release. Main thread.
#include <memory>

#include "platform/engine/render/Material.h"

class ImageShaderHelper {
public:
    static constexpr const char* kOutlineMatPath = "mats/OutlineMat";
    static constexpr const char* kOutlineMatMissing = "没有找到材质OutlineMat.mat";

    // The material "mats/OutlineMat". When it cannot be loaded the engine error
    // kOutlineMatMissing is logged, null is returned and the next call tries again.
    static std::shared_ptr<engine::Material> GetOutlineMaterial();
    // Drops the kept material (the next call loads again): shutdown and tests.
    static void Release() { texMaterial_.reset(); }

private:
    static std::shared_ptr<engine::Material> texMaterial_;
};
