#pragma once
// Planar reflection: a hidden camera renders the player camera's view mirrored in the nearest
// visible reflective surface into a texture that the reflective materials sample under
// reflectionSampler.
//
// After all updates of each frame (a frame hook after LateUpdate, before the cameras render):
// with a player camera, the visible surface of reflectiveObjects nearest to it (squared
// distance; the first listed among equals; never one whose renderer is not visible) becomes
// reflectiveSurfaceHeight and the reflection is rendered for the player camera
// (RenderHelpCameras), at most once per camera per frame.
//
// The reflection camera, made on first use, is named <object>Reflection<camera>, found in the
// scene by that name or created, logs "Shardwick: created internal reflection camera <name>",
// is disabled (rendered by hand), draws reflectionMask with a black solid clear, and renders
// into a texture of 0.5 (0.75 with highQuality) of the camera's pixel size, 24-bit depth,
// RGB565 where supported. Its view is the camera's view times the plane's mirror matrix, its
// projection the camera's made oblique so that its near plane is the surface (offset by
// clipPlaneOffset); it renders with replacementShader for the tag "Reflection" with back faces
// reversed.
//
// When it starts it remembers each reflective material's texture under reflectionSampler, and
// disables itself on a device without render textures; when disabled it puts them back.
// Main thread.
//
// Description fields: "reflectiveObjects" (object names or paths), "reflectionMask",
// "reflectiveMaterials" (names of materials in loaded bundles), "replacementShader",
// "highQuality", "clearColor", "reflectionSampler", "clipPlaneOffset".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

class IE_Reflection : public engine::Component {
public:
    static constexpr const char* kCreatedLog = "Shardwick: created internal reflection camera ";
    static constexpr const char* kReplacementTag = "Reflection";

    std::vector<engine::Ref<engine::GameObject>> reflectiveObjects;
    int32_t reflectionMask = ~0;
    std::vector<std::shared_ptr<engine::Material>> reflectiveMaterials;
    engine::Ref<engine::Transform> reflectiveSurfaceHeight;
    std::shared_ptr<engine::Shader> replacementShader;
    bool highQuality = false;
    engine::Color clearColor{0, 0, 0, 1};
    std::string reflectionSampler = "_ReflectionTex";
    float clipPlaneOffset = 0.07f;
    engine::Vector3 oldpos;
    engine::Ref<engine::Camera> reflectionCamera;
    std::vector<engine::Ref<engine::Camera>> helperCameras;  // rendered this frame
    std::vector<std::shared_ptr<engine::Object>> initialReflectionTextures;

    void HighQuality(bool on) { highQuality = on; }
    // One frame's work: the nearest visible surface, then the render for the player camera.
    void LateFrame();
    // The reflection for camera c, unless it was rendered for c this frame.
    void RenderHelpCameras(engine::Camera* c);

    // The mirror matrix of the plane (n, d) (points p with n . p + d = 0).
    static engine::Matrix4x4 CalculateReflectionMatrix(engine::Vector4 plane);
    // The projection made oblique so that its near plane is clipPlane (in camera space).
    static engine::Matrix4x4 CalculateObliqueMatrix(engine::Matrix4x4 projection, engine::Vector4 clipPlane);
    // The plane through pos with normal normal, taken into the camera's space.
    engine::Vector4 CameraSpacePlane(const engine::Camera& camera, engine::Vector3 pos, engine::Vector3 normal,
                                     float sideSign) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    engine::Camera* CreateReflectionCameraFor(engine::Camera& c);
    std::vector<std::string> objectNames_;  // from the description, found at Awake
    int64_t hook_ = 0;
    bool remembered_ = false;
};
