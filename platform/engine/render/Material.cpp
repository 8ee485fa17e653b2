/*
 * Builds materials from JSON or from another material, and reads their named properties back. Each
 * kind of value lives in its own map, so a name set as a float is not seen by the colour or vector
 * getters. Each constructor raises the shared live count and the destructor lowers it, so the two
 * must stay paired.
 */
#include "platform/engine/render/Material.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<Material> Material::FromDescription(std::string name, const json::Value& description, std::string& error) {
    if (!description.is_object()) {
        error = "material description is not a JSON object";
        return nullptr;
    }
    // An empty shader text is accepted; only a missing or non-text value is refused.
    const json::Value& shader = json::Member(description, "shader");
    if (!shader.is_string()) {
        error = "material description names no \"shader\"";
        return nullptr;
    }
    auto material = std::make_shared<Material>(shader.get<std::string>());
    material->SetName(std::move(name));
    // The new material's own queue is the fallback, so a description without "renderQueue" gives
    // 2000.
    material->SetRenderQueue(static_cast<int32_t>(json::ReadInt(description, "renderQueue", material->renderQueue())));
    return material;
}

// The Object base starts fresh instead of being copied. Textures are shared with the source, since
// only their pointers are copied.
Material::Material(const Material& other)
    : Object(),
      shaderName_(other.shaderName_),
      name_(other.name_),
      colors_(other.colors_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      textures_(other.textures_),
      keywords_(other.keywords_),
      renderQueue_(other.renderQueue_) {
    ++liveCount_;
}

Material::Material(const std::shared_ptr<Shader>& shader) : shaderName_(shader ? shader->name() : std::string()) {
    ++liveCount_;
}

// Looks up with find, since operator[] would insert the name and make HasProperty true after a
// mere read.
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
    return colors_.count(p) || floats_.count(p) || vectors_.count(p) || textures_.count(p);
}

}  // namespace engine
