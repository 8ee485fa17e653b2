#pragma once
// Per-renderer property values laid over a renderer's materials without copying them: colours
// and vectors by property name. A renderer keeps a copy of the block it was given
// (Renderer::SetPropertyBlock) and hands it back with GetPropertyBlock. Main thread.
#include <map>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    // (0, 0, 0, 0) when the property was never set.
    Color GetColor(const std::string& property) const {
        auto at = colors_.find(property);
        return at == colors_.end() ? Color::clear() : at->second;
    }
    void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
    // The zero vector when the property was never set.
    Vector4 GetVector(const std::string& property) const {
        auto at = vectors_.find(property);
        return at == vectors_.end() ? Vector4{} : at->second;
    }
    bool HasProperty(const std::string& property) const { return colors_.count(property) || vectors_.count(property); }
    bool isEmpty() const { return colors_.empty() && vectors_.empty(); }
    void Clear() {
        colors_.clear();
        vectors_.clear();
    }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
};

}  // namespace engine
