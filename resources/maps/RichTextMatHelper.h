#pragma once
// The two shared materials the rich-text control draws its inline quads with, loaded from the
// packaged resources on first use. A load that finds no material is tried again on the next
// call; a loaded one is kept until Release. Main thread.
#include <memory>

#include "platform/engine/render/Material.h"

class RichTextMatHelper {
public:
    static constexpr const char* kQuadMatPath = "mats/QuadMat";
    static constexpr const char* kStaticQuadMatPath = "mats/staticQuadMat";

    // The material "mats/QuadMat"; null when the resource is missing or not a material.
    static std::shared_ptr<engine::Material> QuadMat();
    // The material "mats/staticQuadMat"; null when the resource is missing or not a material.
    static std::shared_ptr<engine::Material> StaticQuadMat();
    // Drops both kept materials (the next call loads again): shutdown and tests.
    static void Release();

private:
    static std::shared_ptr<engine::Material> quadMat_;
    static std::shared_ptr<engine::Material> staticQuadMat_;
};
