#pragma once
// A camera: the view values the client sets (field of view, orthographic size, clip planes)
// and its viewport rectangle (`rect`, 0..1 of the screen, the whole screen by default; and
// `pixelRect`, that rectangle in pixels of the current screen size). Rendering on or off is
// the component's enabled flag. Nothing is drawn. Lookups: the main camera (the first enabled
// camera on an active object tagged "MainCamera"), every enabled camera, and the camera on an
// object or its children.
//
// Each frame, after LateUpdate, every enabled camera renders in depth order (RenderPipeline):
// the hooks of its object (ICameraHooks), the render recorded in the render log, then the
// image passes (IImageEffect). A disabled camera renders only when Render or RenderWithShader
// is called.
//
// A render into a target texture draws the camera's view into it. Headless there is no scene
// drawing, so the image is a fixed pattern that tests can check: in 8 x 8 pixel cells like a
// chess board, the cells whose column plus row is even are "scene" (PatternColor: red grows
// across, green up, blue 96, opaque), the others show what the clear leaves (the background
// colour for SolidColor, kSkyColor for Skybox, the target's earlier pixels for Depth and
// Nothing). A render to the screen draws no pixels. Main thread.
//
// Description: {"type": "Camera", "fieldOfView": 60, "orthographic": false, "orthographicSize": 5,
// "nearClipPlane": 0.3, "farClipPlane": 1000, "depth": 0, "clearFlags": 1,
// "backgroundColor": [r, g, b, a], "useOcclusionCulling": true, "allowHDR": true,
// "allowMSAA": true}, every field optional.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class GameObject;
class RenderTexture;
class Shader;

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// Extra textures a camera renders for its image passes (flags): scene depth, depth with
// normals, motion vectors; and how it lights, by the engine's numbers. Recorded only, headless.
enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
enum class RenderingPath : int32_t { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredShading = 3 };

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
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;

    // Width over height of the view: the screen's unless set (ResetAspect goes back to it).
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }
    // World to the camera's view space: the node's position and rotation (not its scale), with
    // z negated, so that the view looks down -z as the projection expects; or the matrix set
    // (until reset).
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m) { worldToCamera_ = m, hasWorldToCamera_ = true; }
    void ResetWorldToCameraMatrix() { hasWorldToCamera_ = false; }
    // View space to clip space (depth -1 at the near plane, 1 at the far plane): perspective
    // from fieldOfView and aspect, or orthographic from orthographicSize; or the matrix set
    // (until reset).
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m) { projection_ = m, hasProjection_ = true; }
    void ResetProjectionMatrix() { hasProjection_ = false; }

    static constexpr int32_t kPatternCell = 8;
    static constexpr Color32 kSkyColor{135, 170, 215, 255};
    // Whether the pattern's scene covers the pixel (x, y from the bottom left).
    static bool PatternCovers(int32_t x, int32_t y) { return ((x / kPatternCell) + (y / kPatternCell)) % 2 == 0; }
    // The scene's colour at a covered pixel of a width x height image.
    static Color32 PatternColor(int32_t x, int32_t y, int32_t width, int32_t height);
    // Renders the view once now (into targetTexture, or the screen), with the hooks and image
    // passes, whether the camera is enabled or not.
    void Render();
    // Render with every object drawn by the shader (null: its own) for the replacement tag;
    // recorded with the render.
    void RenderWithShader(const Shader* shader, const std::string& replacementTag);

    // Projections use the whole screen (the viewport rect is not applied to them): pixel
    // sizes are the target texture's, or the screen's without one.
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
    // The enabled cameras of the current engine that draw in the frame loop, in the order they
    // were enabled, into out (cleared first; its storage is reused).
    static void EnabledCameras(std::vector<Camera*>& out);

protected:
    void OnDeserialize(const json::Value& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix4x4 worldToCamera_, projection_;
    bool hasWorldToCamera_ = false, hasProjection_ = false;
    Rect rect_{0, 0, 1, 1};
    float aspect_ = 0.0f;  // 0: the screen's
};

}  // namespace engine
