#pragma once
// What the two model views share: built-in materials with a shader fallback, and the colour
// texts of changeMaterial. Main thread.
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"

namespace VelaUI::ModelViewSupport {

// The built-in material resource at path or, when absent, a new material on the named shader
// (found by name; a material with that shader name when the build lacks the shader).
std::shared_ptr<engine::Material> BuiltinMaterial(const std::string& path, const std::string& shader);
// "r,g,b,a" with four decimal values 0..255 (spaces around them allowed). Anything else throws
// std::invalid_argument.
engine::Color32 ParseColor32(const std::string& text);

}  // namespace VelaUI::ModelViewSupport
