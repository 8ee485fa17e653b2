#pragma once
// Per-renderer property values laid over a renderer's materials without copying them: colours,
// floats, vectors and textures by property name or by property id (Shader::PropertyToID). A
// renderer keeps a copy of the block it was given (Renderer::SetPropertyBlock) and hands it
// back with GetPropertyBlock. A value never set reads as the default (zero, null). Setting a
// property that is already in the block allocates nothing. Main thread.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetColor(const std::string& property, Color value) { Put(colors_, property, value); }
    void SetColor(int32_t id, Color value) { SetColor(Shader::PropertyName(id), value); }
    // (0, 0, 0, 0) when the property was never set.
    Color GetColor(const std::string& property) const { return Read(colors_, property, Color::clear()); }
    Color GetColor(int32_t id) const { return GetColor(Shader::PropertyName(id)); }
    void SetFloat(const std::string& property, float value) { Put(floats_, property, value); }
    void SetFloat(int32_t id, float value) { SetFloat(Shader::PropertyName(id), value); }
    // 0 when the property was never set.
    float GetFloat(const std::string& property) const { return Read(floats_, property, 0.0f); }
    float GetFloat(int32_t id) const { return GetFloat(Shader::PropertyName(id)); }
    void SetVector(const std::string& property, Vector4 value) { Put(vectors_, property, value); }
    // The zero vector when the property was never set.
    Vector4 GetVector(const std::string& property) const { return Read(vectors_, property, Vector4{}); }
    void SetVector(int32_t id, Vector4 value) { SetVector(Shader::PropertyName(id), value); }
    Vector4 GetVector(int32_t id) const { return GetVector(Shader::PropertyName(id)); }
    void SetTexture(const std::string& property, std::shared_ptr<Object> texture) { Put(textures_, property, std::move(texture)); }
    void SetTexture(int32_t id, std::shared_ptr<Object> texture) { SetTexture(Shader::PropertyName(id), std::move(texture)); }
    // Null when the property was never set.
    std::shared_ptr<Object> GetTexture(const std::string& property) const { return Read(textures_, property, std::shared_ptr<Object>()); }
    std::shared_ptr<Object> GetTexture(int32_t id) const { return GetTexture(Shader::PropertyName(id)); }

    bool HasProperty(const std::string& property) const {
        return colors_.count(property) || floats_.count(property) || vectors_.count(property) || textures_.count(property);
    }
    bool isEmpty() const { return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
        vectors_.clear();
        textures_.clear();
    }

private:
    // An empty name (an unknown id) is ignored.
    template <class T, class V>
    static void Put(std::map<std::string, T, std::less<>>& map, const std::string& property, V&& value) {
        if (property.empty()) return;
        if (auto at = map.find(property); at != map.end()) at->second = std::forward<V>(value);
        else map.emplace(property, std::forward<V>(value));
    }
    template <class T>
    static T Read(const std::map<std::string, T, std::less<>>& map, const std::string& property, T fallback) {
        auto at = map.find(property);
        return at == map.end() ? fallback : at->second;
    }

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> textures_;
};

}  // namespace engine
