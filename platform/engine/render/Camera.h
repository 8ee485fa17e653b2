#pragma once
// A camera: the view values the client sets (field of view, orthographic size, clip planes)
// and its viewport rectangle (`rect`, 0..1 of the screen, the whole screen by default; and
// `pixelRect`, that rectangle in pixels of the current screen size). Rendering on or off is
// the component's enabled flag. Nothing is drawn. Lookups: the main camera (the first enabled
// camera on an active object tagged "MainCamera"), every enabled camera, and the camera on an
// object or its children.
//
// Render draws the camera's view once into its target texture. Headless there is no scene
// drawing, so the image is a fixed pattern that tests can check: in 8 x 8 pixel cells like a
// chess board, the cells whose column plus row is even are "scene" (PatternColor: red grows
// across, green up, blue 96, opaque), the others show what the clear leaves (the background
// colour for SolidColor, kSkyColor for Skybox, the target's earlier pixels for Depth and
// Nothing). Image passes on the camera's object (IImageEffect) then run in order. Main thread.
//
// Description: {"type": "Camera", "fieldOfView": 60, "orthographic": false, "orthographicSize": 5,
// "nearClipPlane": 0.3, "farClipPlane": 1000, "depth": 0, "clearFlags": 1,
// "backgroundColor": [r, g, b, a], "useOcclusionCulling": true, "allowHDR": true,
// "allowMSAA": true}, every field optional.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class GameObject;
class RenderTexture;

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int32_t targetDisplay = 0;  // the display the camera draws to
    float depth = 0.0f;         // drawing order among cameras: lower first
    bool useOcclusionCulling = true;
    bool allowHDR = true;
    bool allowMSAA = true;  // multi-sample anti-aliasing
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    // Where Render draws; null: the screen (nothing is kept headless).
    std::shared_ptr<RenderTexture> targetTexture;
    // The layers drawn: bit 1 << layer (every layer by default; 0 draws nothing).
    int32_t cullingMask = ~0;

    // Width over height of the view: the screen's unless set (ResetAspect goes back to it).
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }
    // World to the camera's view space: the node's position and rotation (not its scale), with
    // z negated, so that the view looks down -z as the projection expects.
    Matrix4x4 worldToCameraMatrix() const;
    // View space to clip space (depth -1 at the near plane, 1 at the far plane): perspective
    // from fieldOfView and aspect, or orthographic from orthographicSize.
    Matrix4x4 projectionMatrix() const;

    static constexpr int32_t kPatternCell = 8;
    static constexpr Color32 kSkyColor{135, 170, 215, 255};
    // Whether the pattern's scene covers the pixel (x, y from the bottom left).
    static bool PatternCovers(int32_t x, int32_t y) { return ((x / kPatternCell) + (y / kPatternCell)) % 2 == 0; }
    // The scene's colour at a covered pixel of a width x height image.
    static Color32 PatternColor(int32_t x, int32_t y, int32_t width, int32_t height);
    // Renders the view once into targetTexture, then the image passes. Nothing without a
    // target texture.
    void Render();

    // Projections use the whole screen (the viewport rect is not applied to them): pixel
    // sizes are the screen's.
    float pixelWidth() const;
    float pixelHeight() const;
    Vector3 forward() const;
    // A world point as screen pixels (origin bottom left) and, as z, its distance in front of
    // the camera along forward (negative behind it). A point in the camera's plane of a
    // perspective view gives z = 0 and x, y at the centre.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Screen pixels over the screen size: 0..1 across the view; z kept.
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // The ray from the near plane through the screen point (pixels; z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

    Rect rect() const { return rect_; }
    // Parts are kept in 0..1 (NaN counts as 0), the size cut to what is left of the screen.
    void SetRect(Rect r);
    // rect scaled by Screen::width() and Screen::height().
    Rect pixelRect() const;

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Every enabled camera on an active object of the current engine, in creation order.
    static std::vector<Camera*> allCameras();
    static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }
    // The camera on the object or on one of its active descendants (depth first); null when
    // the object is null or there is none.
    static Camera* FindOn(const GameObject* object);

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    Rect rect_{0, 0, 1, 1};
    float aspect_ = 0.0f;  // 0: the screen's
};

}  // namespace engine
