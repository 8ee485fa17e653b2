// Snapshot lists: _ghostItemList holds the live snapshots oldest first, _ghostPoolList the
// expired ones kept for reuse (taken from its back). Ageing marks the expired ones in
// m_delList and moves them to the idle list after the loop, so the list is never changed
// while it is visited.
//
// The alpha of a drawn snapshot is multiplied each frame by (1 - age / life): the factor of
// the current frame multiplies what the frames before left, so it falls faster than linearly.
#include "presentation/effects/GhostShadow.h"

#include <algorithm>
#include <string>

#include "core/scene/LayerHelper.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/ShaderMaterial.h"

namespace {
// Which of these properties a source material has decides in ghostMaterial what its ghost is drawn
// with.
const std::string kMainTex = "_MainTex";
const std::string kMatCap = "_MatCap_A";
const std::string kTint = "_TintColor";
}  // namespace

// ---- MeshInfo, GhostItem ----

void MeshInfo::Dispose() {
    // Resetting the shared pointer only drops a reference, so the engine object is destroyed
    // explicitly first.
    if (_Mesh) engine::Object::Destroy(_Mesh.get());
    _Mesh.reset();
    for (auto& m : _Materials)
        if (m) engine::Object::Destroy(m.get());
    _Materials.clear();
    // Runs parallel to _Materials, index by index, so the two are cleared together.
    tinted_.clear();
}

GhostItem::GhostItem(float alpha, float duration) : _Alpha(alpha), _Duration(duration) { SetStartTime(); }

// Uses the clock that ageAndDraw reads, so the difference between the two is the age in seconds.
void GhostItem::SetStartTime() { _StartTime = engine::Time::realtimeSinceStartup(); }

void GhostItem::Dispose() {
    for (MeshInfo& info : _meshInfoList) info.Dispose();
    _meshInfoList.clear();
}

// ---- GhostShadow ----

void GhostShadow::Initilize() { _transform = engine::Ref<engine::Transform>(gameObject() ? transform() : nullptr); }

engine::Vector3 GhostShadow::Position() const {
    engine::Transform* t = _transform.get();
    return t ? t->position() : engine::Vector3::zero();
}

// m_delList holds raw pointers to items of these lists, so callers clear it before calling this.
void GhostShadow::destoryGhost(std::vector<std::unique_ptr<GhostItem>>& list) {
    for (auto& item : list) item->Dispose();
    list.clear();
}

void GhostShadow::RefreshMeshRenderer() {
    engine::Transform* t = _transform.get();
    // Does nothing while isInit is set; ResetRenderers, Dispose or an abandoned snapshot clears
    // it.
    if (!t || isInit) return;
    m_delList.clear();
    // Old snapshots cannot be kept, idle ones included: their mesh entries are matched to
    // renderers by index, and the list collected below may differ in order or length.
    destoryGhost(_ghostItemList);
    destoryGhost(_ghostPoolList);
    _SkinnedMeshRenderers.clear();
    for (engine::SkinnedMeshRenderer* r : t->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        _SkinnedMeshRenderers.emplace_back(r);
    isInit = true;
}

// Clearing isInit stops Update at its first line until RefreshMeshRenderer has collected the
// renderers again.
void GhostShadow::ResetRenderers() {
    isInit = false;
    m_delList.clear();
    destoryGhost(_ghostItemList);
    destoryGhost(_ghostPoolList);
}

void GhostShadow::Dispose() {
    _transform.Reset();
    isInit = false;
    m_delList.clear();
    destoryGhost(_ghostItemList);
    destoryGhost(_ghostPoolList);
    _SkinnedMeshRenderers.clear();
    _OpenGhostShadow = false;
}

// If Dispose was already called, the lists are empty and the repeat changes nothing.
void GhostShadow::OnDestroy() { Dispose(); }

void GhostShadow::Update() {
    if (!isInit) return;
    const engine::Vector3 pos = Position();
    // Compares squared lengths, so the threshold is a distance of 0.00001: a move of 0.00002 gives
    // 4e-10 and passes, one of 0.000005 gives 2.5e-11 and returns. Snapshots are taken, aged and
    // drawn only on frames that pass.
    if ((pos - lastPos).sqrMagnitude() < 1e-10f) return;
    // Updated even while the ghost is switched off, so the distance covered meanwhile does not
    // count as movement when it is switched on.
    lastPos = pos;
    if (!_OpenGhostShadow) return;
    if (_SkinnedMeshRenderers.empty()) {
        _OpenGhostShadow = false;
        return;
    }
    _Time += engine::Time::deltaTime();
    if (_Time >= _IntervalTime) {
        // Starts again from zero without carrying the excess: with an interval of 0.1 and frames
        // of 0.04, a snapshot falls on every third frame, at 0.12.
        _Time = 0;
        makeSnapshot();
    }
    if (isInit) ageAndDraw();
    else RefreshMeshRenderer();  // a renderer vanished while snapshotting: collect them again
}

// The order of the tests matters: a source with both _MatCap_A and _TintColor takes the cutout
// shader. A null result leaves that material slot undrawn.
std::shared_ptr<engine::Material> GhostShadow::ghostMaterial(const std::shared_ptr<engine::Material>& source) {
    if (!source || source->IsDestroyed() || !source->HasProperty(kMainTex)) return nullptr;
    if (source->HasProperty(kMatCap)) {
        auto m = ShaderMaterial::Make(kCutoutShader);
        m->SetTexture(kMainTex, source->GetTexture(kMainTex));
        return m;
    }
    // A copy, because ageAndDraw writes the fading alpha into it, which must not show on the
    // role's own material.
    if (source->HasProperty(kTint)) return std::make_shared<engine::Material>(*source);
    auto m = ShaderMaterial::Make(kModeShader);
    m->SetTexture(kMainTex, source->GetTexture(kMainTex));
    return m;
}

void GhostShadow::makeSnapshot() {
    std::unique_ptr<GhostItem> item;
    const bool reused = !_ghostPoolList.empty();
    if (reused) {
        item = std::move(_ghostPoolList.back());
        _ghostPoolList.pop_back();
        // Ageing has worn the old alpha down, and the old start time would make the snapshot
        // expire at once, so both are renewed.
        item->SetAlpha(_InitialAlpha);
        item->SetStartTime();
    } else {
        item = std::make_unique<GhostItem>(_InitialAlpha, _SurvivalTime);
    }
    for (size_t i = 0; i < _SkinnedMeshRenderers.size(); ++i) {
        engine::SkinnedMeshRenderer* r = _SkinnedMeshRenderers[i].get();
        if (!r || r->IsDestroyed()) {
            // Abandoned: a reused snapshot keeps what it baked for later, a new one gives back
            // what it made so far.
            isInit = false;
            if (reused) _ghostPoolList.push_back(std::move(item));
            else item->Dispose();
            return;
        }
        const engine::Matrix4x4 matrix = r->transform()->localToWorldMatrix();
        // A reused snapshot only takes the renderer's current matrix; its baked mesh and materials
        // stay, which spares a new bake.
        if (reused && i < item->_meshInfoList.size()) {
            item->_meshInfoList[i]._Matrix = matrix;
            continue;
        }
        MeshInfo info;
        info._Mesh = std::make_shared<engine::Mesh>("Ghost");
        r->BakeMesh(*info._Mesh);
        for (const auto& source : r->sharedMaterials()) {
            // Null results are stored too, so that the position in the list still equals the
            // submesh index used for drawing.
            info._Materials.push_back(ghostMaterial(source));
            // Remembered here so that ageAndDraw need not query the property for each material on
            // each frame.
            info.tinted_.push_back(info._Materials.back() && info._Materials.back()->HasProperty(kTint));
        }
        info._Matrix = matrix;
        item->_meshInfoList.push_back(std::move(info));
    }
    // Reached only when every renderer was handled, so a partly built snapshot is never drawn.
    _ghostItemList.push_back(std::move(item));
}

void GhostShadow::ageAndDraw() {
    const float now = engine::Time::realtimeSinceStartup();
    const int32_t layer = LayerHelper::Default();
    for (auto& item : _ghostItemList) {
        const float age = now - item->_StartTime;
        if (item->_Duration < age) {
            // The raw pointer stays valid through the move below, since moving a unique_ptr does
            // not relocate the item it owns.
            m_delList.push_back(item.get());
            continue;
        }
        // With a life of 1 s, a starting alpha of 0.8 and draws at ages 0.25, 0.5 and 0.75, the
        // alpha goes 0.6, 0.3, 0.075; a linear fade would still be at 0.2.
        item->_Alpha = item->_Alpha * (1 - age / item->_Duration);
        for (const MeshInfo& info : item->_meshInfoList) {
            for (size_t k = 0; k < info._Materials.size(); ++k) {
                const auto& m = info._Materials[k];
                if (!m) continue;
                // Only materials with _TintColor take the alpha; the others are drawn unchanged
                // until the snapshot expires.
                if (info.tinted_[k]) {
                    engine::Color c = m->GetColor(kTint);
                    c.a = item->_Alpha;
                    m->SetColor(kTint, c);
                }
                // Submits the mesh for the current frame only, so each live snapshot is submitted
                // again on every pass; k selects the submesh.
                engine::Graphics::DrawMesh(info._Mesh, info._Matrix, m, layer, nullptr, static_cast<int32_t>(k), false,
                                           false);
            }
        }
    }
    if (m_delList.empty()) return;
    for (GhostItem* expired : m_delList) {
        // Searched by address because each erase shifts the items behind it, so remembered
        // positions would go stale.
        auto at = std::find_if(_ghostItemList.begin(), _ghostItemList.end(),
                               [expired](const std::unique_ptr<GhostItem>& p) { return p.get() == expired; });
        if (at == _ghostItemList.end()) continue;
        // Ownership moves to the idle list first; the erase then removes just the empty pointer
        // left behind.
        _ghostPoolList.push_back(std::move(*at));
        _ghostItemList.erase(at);
    }
    m_delList.clear();
}
