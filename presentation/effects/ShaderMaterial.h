#pragma once
// A new material of a shader named by the game (looked up through the bundle services' shader
// search). A shader that cannot be found is logged once per name and the material names it
// anyway, so its values are still set and read. Main thread.
#include <memory>
#include <string>

#include "platform/engine/render/Material.h"

class ShaderMaterial {
public:
    static std::shared_ptr<engine::Material> Make(const std::string& shaderName);
};
