#pragma once
// The component on a model camera: a camera that renders into a square render texture taken
// from the engine's temporary pool (512 or, in high quality, 1024 pixels a side), with a child
// "Root" under which a model view parents its model. The camera pool (UIRenderTextureCameraPool)
// adds it, lends the camera out and resets it when it comes back. Not exposed to Lua. Main
// thread.
#include <cstdint>
#include <memory>

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Transform.h"

namespace VelaUI {

class RenderTextureCamera : public engine::Component {
public:
    static constexpr int32_t kLowSide = 512;
    static constexpr int32_t kHighSide = 1024;
    static constexpr int32_t kDepthBits = 16;
    static constexpr float kFarClipPlane = 100.0f;

    // Id of the current borrowing; -1 while the camera is free.
    int32_t GUID = -1;

    // Called once by the pool after the component was added: takes the transform and the
    // camera, sets the far clip plane to 100, clears the target texture, switches occlusion
    // culling off, drops any texture, low quality, and finds the direct child "Root".
    void init();
    // createRT, then the texture. Every read discards the texture's contents (the camera draws
    // into it again each frame).
    std::shared_ptr<engine::RenderTexture> RTexture() {
        createRT();
        return renderTexture;
    }
    // Nothing without a camera. Takes a temporary texture (side by quality, 16-bit depth,
    // ARGB32) when there is none, else frees the present one's storage; either way the texture
    // becomes the camera's target.
    void createRT();
    // A new quality resizes a present texture (its contents go); without one, only the choice
    // is kept for the next texture.
    void setQuality(bool isHigh);
    // size > 0: orthographic projection of that size. Other sizes change nothing.
    void setOrthographic(float size);
    void setCamerEnable(bool enable);
    void reInit() { setCamerEnable(true); }
    void setPostion(float x, float y, float z);
    engine::Transform* Root() const { return root.get(); }
    // Back to the free state: perspective, disabled, low quality, no texture, at the origin.
    void reset();
    // Gives a present texture back to the temporary pool and clears the camera's target.
    void releaseRT();

    engine::Camera* camera() const { return rcamera.get(); }
    const std::shared_ptr<engine::RenderTexture>& texture() const { return renderTexture; }
    float OrthographicSize() const { return orthographicSize; }
    bool IsHighQuality() const { return isHighQuality; }
    // The placement coordinate the pool gave the current borrowing; 0 while free.
    int32_t placement() const { return placement_; }
    void setPlacement(int32_t d) { placement_ = d; }

protected:
    void OnDestroy() override;

private:
    int32_t side() const { return isHighQuality ? kHighSide : kLowSide; }

    engine::Ref<engine::Camera> rcamera;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Ref<engine::Transform> root;
    float orthographicSize = -1.0f;  // -1 in perspective mode
    bool isHighQuality = false;
    engine::Ref<engine::Transform> _tr;
    int32_t placement_ = 0;
};

}  // namespace VelaUI
