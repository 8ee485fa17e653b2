#pragma once
// The root of a UI tree: graphics below it (on its object or its descendants) are drawn with
// it. `additionalShaderChannels` names the vertex channels, beyond position, colour and uv0,
// that the canvas passes on to its graphics' shaders. A root canvas (no canvas above it) draws
// in its sort order; a nested canvas draws with its root unless it overrides sorting, and then
// in its own order. A screen-space root canvas covers the screen: its scale factor (set by a
// canvas scaler) is its object's scale and its rect is the screen divided by it. Nothing is
// drawn headless. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/render/Camera.h"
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

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Camera;
class Graphic;

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool on) { pixelPerfect_ = on; }
    float scaleFactor() const { return scaleFactor_; }
    // Non-positive factors are refused (logged); the old factor stays.
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    // The topmost canvas at or above this one.
    Canvas* rootCanvas() const;
    // The order this canvas is drawn in: its own when root or overriding, else its parent's.
    int32_t renderOrder() const;
    // Lays a screen-space root canvas over a screen of `width` x `height` pixels: its object
    // is scaled by the scale factor, centred on the screen and sized to the screen over it.
    void FitScreen(float width, float height);
    // The enabled canvases, in the order they were enabled.
    static std::vector<Canvas*> EnabledCanvases();

    // The display a screen-space overlay canvas draws to.
    int32_t targetDisplay() const { return targetDisplay_; }
    void SetTargetDisplay(int32_t display) { targetDisplay_ = display; }
    int32_t sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int32_t layer) { sortingLayerID_ = layer; }
    // The camera of a camera or world-space canvas; null for an overlay or when none is set.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }

    // The enabled graphics this canvas draws, in the order they registered with it (see
    // GraphicRegistry). Nested canvases keep their own.
    const std::vector<Ref<Graphic>>& graphics() const { return graphics_; }
    void RegisterGraphic(Graphic* graphic);
    void UnregisterGraphic(const Graphic* graphic);
    // Gives the graphics this canvas draws their depth: their place in hierarchy order, from 0.
    // Runs each frame after the late updates; tests may call it, or set depths themselves.
    void UpdateDepths();

    AdditionalCanvasShaderChannels additionalShaderChannels() const { return channels_; }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels c) { channels_ = c; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateDepths(); }
    // "additionalShaderChannels": the flags as a number; "renderMode", "sortingOrder",
    // "overrideSorting", "pixelPerfect", "targetDisplay", "sortingLayerID".
    void OnDeserialize(const json::Value& fields) override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    float scaleFactor_ = 1.0f;
    int32_t targetDisplay_ = 0;
    int32_t sortingLayerID_ = 0;
    Ref<Camera> worldCamera_;
    std::vector<Ref<Graphic>> graphics_;
    AdditionalCanvasShaderChannels channels_ = AdditionalCanvasShaderChannels::None;
};

}  // namespace engine
