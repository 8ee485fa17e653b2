/*
 * Builds a new named material for a camera effect; when the shader isn't found, it logs a warning
 * and passes on the requested name instead.
 */
#include "world/camera/EffectMaterial.h"

#include "platform/engine/Log.h"
#include "resources/bundles/AssetLoader.h"

std::shared_ptr<engine::Material> MakeEffectMaterial(const std::string& shaderName) {
    std::shared_ptr<engine::Shader> shader = VelaBundle::AssetLoader::GetShader(shaderName);
    if (!shader) engine::Debug::LogWarning("camera effect: shader " + shaderName + " not found");
    auto material = std::make_shared<engine::Material>(shader ? shader->name() : shaderName);
    material->SetName(shaderName);
    return material;
}
