/*
 * Builds a material from a shader name, falling back to the bare name when the lookup fails.
 */
#include "presentation/effects/ShaderMaterial.h"

#include <set>

#include "platform/engine/Log.h"
#include "resources/bundles/AssetLoader.h"

std::shared_ptr<engine::Material> ShaderMaterial::Make(const std::string& shaderName) {
    std::shared_ptr<engine::Shader> shader = VelaBundle::AssetLoader::GetShader(shaderName);
    if (!shader) {
        static std::set<std::string> logged;
        // insert reports whether the name was new, which limits the warning to the first miss.
        if (logged.insert(shaderName).second)
            engine::Debug::LogWarning("shader " + shaderName + " not found; its materials name it anyway");
    }
    return std::make_shared<engine::Material>(shader ? shader->name() : shaderName);
}
