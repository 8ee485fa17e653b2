#pragma once
// The afterimage trail of a role: a component on the role's object that, while the role moves
// and the trail is on, snapshots the poses of the role's skinned meshes every _IntervalTime
// seconds of movement and draws every live snapshot each frame (an immediate draw, no scene
// object) with a transparent material whose alpha falls until the snapshot is _SurvivalTime
// seconds old (real time since start-up, not game time).
//
// The component owns every mesh and material of its snapshots. An expired snapshot goes to an
// idle list and is reused with the meshes and materials it baked the first time (only its
// matrices change), so once the first _SurvivalTime seconds of a trail have passed nothing is
// baked or made any more. A snapshot abandoned half way (a renderer was destroyed) destroys
// what it made, or goes back to the idle list when it was a reused one.
//
// Life: Initilize (the owner's node) -> RefreshMeshRenderer (renderers collected) ->
// SetGhostShadowState(true) -> snapshots while moving -> ResetRenderers (before a model change)
// or Dispose. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// One renderer's part of a snapshot: its baked mesh, one material per slot (null: the slot is
// not drawn) and the renderer's local-to-world matrix at the snapshot.
class MeshInfo {
public:
    std::shared_ptr<engine::Mesh> _Mesh;
    std::vector<std::shared_ptr<engine::Material>> _Materials;
    engine::Matrix4x4 _Matrix;
    // Per slot: the material has "_TintColor" (read once when it is made; the trail's own
    // materials do not change their properties).
    std::vector<bool> tinted_;

    // Destroys the mesh and every material, and forgets them.
    void Dispose();
};

// One snapshot: its alpha, its start (real time) and its life, and one MeshInfo per renderer.
class GhostItem {
public:
    GhostItem(float alpha, float duration);
    float _Alpha = 0;
    float _StartTime = 0;
    float _Duration = 0;
    std::vector<MeshInfo> _meshInfoList;

    void SetStartTime();
    void SetAlpha(float alpha) { _Alpha = alpha; }
    void Dispose();
};

class GhostShadow : public engine::Component {
public:
    static constexpr const char* kCutoutShader = "tess/Transparent/Cutout/GhostShadow";
    static constexpr const char* kModeShader = "tess/Character/GhostShadowMode";

    bool _OpenGhostShadow = false;
    float _SurvivalTime = 2;
    float _IntervalTime = 0.02f;
    float _InitialAlpha = 0.8f;

    // The owner's node: the node of the object the component sits on.
    void Initilize();
    // The owner's position; zero once it is gone.
    engine::Vector3 Position() const;
    // With an owner and not yet initialised: destroys every snapshot, collects the active
    // skinned renderers of the owner's tree and marks the component initialised.
    void RefreshMeshRenderer();
    void SetGhostShadowState(bool open) { _OpenGhostShadow = open; }
    // Not initialised any more, every snapshot destroyed; silent until RefreshMeshRenderer.
    void ResetRenderers();
    // Forgets the owner, destroys every snapshot and switches the trail off. Idempotent.
    void Dispose();
    // Disposes each snapshot of the list and empties it.
    static void destoryGhost(std::vector<std::unique_ptr<GhostItem>>& list);

    // ---- read by tests and benchmarks ----
    bool IsInit() const { return isInit; }
    size_t LiveCount() const { return _ghostItemList.size(); }
    size_t IdleCount() const { return _ghostPoolList.size(); }
    size_t RendererCount() const { return _SkinnedMeshRenderers.size(); }
    const std::vector<std::unique_ptr<GhostItem>>& LiveItems() const { return _ghostItemList; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void makeSnapshot();
    void ageAndDraw();
    // The snapshot material of one source slot (null when the slot is not to be drawn).
    static std::shared_ptr<engine::Material> ghostMaterial(const std::shared_ptr<engine::Material>& source);

    float _Time = 0;
    engine::Vector3 lastPos = engine::Vector3::zero();
    std::vector<std::unique_ptr<GhostItem>> _ghostItemList;
    std::vector<std::unique_ptr<GhostItem>> _ghostPoolList;
    std::vector<GhostItem*> m_delList;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _SkinnedMeshRenderers;
    bool isInit = false;
    engine::Ref<engine::Transform> _transform;
};
