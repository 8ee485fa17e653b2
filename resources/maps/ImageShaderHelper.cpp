/*
 * Hands callers one lazily loaded material as a shared pointer, so a copy they hold stays valid
 * after Release drops the static reference.
 */
#include "resources/maps/ImageShaderHelper.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::shared_ptr<engine::Material> ImageShaderHelper::texMaterial_;

std::shared_ptr<engine::Material> ImageShaderHelper::GetOutlineMaterial() {
    if (!texMaterial_) {
        texMaterial_ = engine::Resources::Load<engine::Material>(kOutlineMatPath);
        if (!texMaterial_) engine::Debug::LogError(kOutlineMatMissing);
    }
    return texMaterial_;
}
