#include "platform/engine/render/Material.h"

namespace engine {

Material::Material(const Material& other)
    : Object(),
      shaderName_(other.shaderName_),
      name_(other.name_),
      colors_(other.colors_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      keywords_(other.keywords_),
      renderQueue_(other.renderQueue_) {}

Color Material::GetColor(const std::string& p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

float Material::GetFloat(const std::string& p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& p) const {
    auto it = vectors_.find(p);
    return it == vectors_.end() ? Vector4{} : it->second;
}

bool Material::HasProperty(const std::string& p) const {
    return colors_.count(p) || floats_.count(p) || vectors_.count(p);
}

}  // namespace engine
