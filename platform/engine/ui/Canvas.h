#pragma once
// The root of a UI tree: graphics below it (on its object or its descendants) are drawn with
// it. `additionalShaderChannels` names the vertex channels, beyond position, colour and uv0,
// that the canvas passes on to its graphics' shaders. Nothing is drawn headless. Main thread.
#include <cstdint>

#include "platform/engine/scene/Component.h"

namespace engine {

// Flags, numbered as the engine's.
enum class AdditionalCanvasShaderChannels : int32_t {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};

constexpr AdditionalCanvasShaderChannels operator|(AdditionalCanvasShaderChannels a, AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr AdditionalCanvasShaderChannels operator&(AdditionalCanvasShaderChannels a, AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr AdditionalCanvasShaderChannels& operator|=(AdditionalCanvasShaderChannels& a, AdditionalCanvasShaderChannels b) {
    return a = a | b;
}
// Whether every flag of `flags` is set in `set`.
constexpr bool HasChannels(AdditionalCanvasShaderChannels set, AdditionalCanvasShaderChannels flags) {
    return (set & flags) == flags;
}

class Canvas : public Component {
public:
    AdditionalCanvasShaderChannels additionalShaderChannels() const { return channels_; }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels c) { channels_ = c; }

protected:
    // "additionalShaderChannels": the flags as a number.
    void OnDeserialize(const json::Value& fields) override;

private:
    AdditionalCanvasShaderChannels channels_ = AdditionalCanvasShaderChannels::None;
};

}  // namespace engine
