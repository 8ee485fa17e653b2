#pragma once
// A material: a shader name, named properties (colours, floats, vectors), keywords and a
// render queue. Nothing is drawn; the values are what the client set, read back as set.
// Held by shared_ptr. Main thread.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/JsonFields.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Material : public Object {
public:
    explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) { ++liveCount_; }
    // A new material drawn with the shader (a null shader gives a material with no shader name).
    explicit Material(const std::shared_ptr<Shader>& shader);
    // A copy with the same shader and values (an instance of another material).
    Material(const Material& other);
    ~Material() override { --liveCount_; }

    // How many materials exist in the process (made in code, loaded or copied): what a leak
    // of per-renderer materials shows up in.
    static int64_t LiveCount() { return liveCount_; }

    // From a description {"shader": "Rhom Shaders/UI/OutlineEx", "renderQueue": 3000}: "shader"
    // (text) required, "renderQueue" optional. Null, with the reason in error, otherwise.
    static std::shared_ptr<Material> FromDescription(std::string name, const json::Value& description, std::string& error);

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string name) { shaderName_ = std::move(name); }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    // (0, 0, 0, 0) when the property was never set.
    Color GetColor(const std::string& property) const;
    Color color() const { return GetColor("_Color"); }
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    // Integer properties are kept as floats, as the shaders read them.
    void SetInt(const std::string& property, int32_t value) { floats_[property] = static_cast<float>(value); }
    int32_t GetInt(const std::string& property) const { return static_cast<int32_t>(GetFloat(property)); }
    void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
    Vector4 GetVector(const std::string& property) const;
    // Whether the property was set (as any kind).
    bool HasProperty(const std::string& property) const;
    // Textures by property name; "_MainTex" is the main texture. Null when never set.
    void SetTexture(const std::string& property, std::shared_ptr<Object> texture) { textures_[property] = std::move(texture); }
    std::shared_ptr<Object> GetTexture(const std::string& property) const {
        auto at = textures_.find(property);
        return at == textures_.end() ? nullptr : at->second;
    }
    std::shared_ptr<Object> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Object> texture) { SetTexture("_MainTex", std::move(texture)); }

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) > 0; }
    int32_t renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int32_t q) { renderQueue_ = q; }

protected:
    // A material made in code is gone once destroyed: it is marked at once, and a renderer or
    // graphic that still holds it draws nothing with it.
    void OnDestroyRequested() override { MarkDestroyed(); }
    void OnDestroyImmediate() override { MarkDestroyed(); }

private:
    std::string shaderName_;
    std::string name_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Object>> textures_;
    std::set<std::string> keywords_;
    int32_t renderQueue_ = 2000;
    static inline std::atomic<int64_t> liveCount_{0};  // materials may be decoded off the main thread
};

}  // namespace engine
