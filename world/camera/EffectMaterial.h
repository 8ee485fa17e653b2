#pragma once
// A material for a camera effect, on the shader found by name through the asset layer (the
// shader bundle, then the engine's built-in shaders). A missing shader is logged once per
// call and the material still names it, so the effect keeps its values and draws nothing.
#include <memory>
#include <string>

#include "platform/engine/render/Material.h"

std::shared_ptr<engine::Material> MakeEffectMaterial(const std::string& shaderName);
