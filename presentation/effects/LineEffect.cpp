// The strip mesh is one unit long along z and sits on the effect object; each frame the own
// node goes to the caster's point and the effect object is scaled along z to the strip's
// length and turned to look at the target's point, so the strip runs from one to the other.
#include "presentation/effects/LineEffect.h"


#include "core/scene/LayerHelper.h"
#include "entities/Role.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace {

// A role's character controller, or null; `isRole` tells whether the actor is a role at all.
engine::CharacterController* ControllerOf(IEffectActor* actor, bool& isRole) {
    auto* role = dynamic_cast<Role*>(actor);
    isRole = role != nullptr;
    return role ? role->CC() : nullptr;
}

engine::Vector3 PointOf(IEffectActor* actor) {
    engine::Transform* node = actor ? actor->Transform() : nullptr;
    if (!node) return engine::Vector3::zero();
    engine::Vector3 p = node->position();
    bool isRole = false;
    if (engine::CharacterController* cc = ControllerOf(actor, isRole)) p.y += cc->height() * 0.5f;
    return p;
}

// The actor can be joined: it has a node and, when it is a role, a character controller.
bool Joinable(IEffectActor* actor) {
    if (!actor || !actor->Transform()) return false;
    bool isRole = false;
    engine::CharacterController* cc = ControllerOf(actor, isRole);
    return !isRole || cc;
}

}  // namespace

engine::Vector3 LineEffect::CasterPosiiton() const { return PointOf(_caster.get()); }
engine::Vector3 LineEffect::TargetPosition() const { return PointOf(_target.get()); }

std::shared_ptr<engine::Mesh> LineEffect::BuildStrip(float thickness) {
    const float w = 1.0f / thickness;
    auto mesh = std::make_shared<engine::Mesh>("LineEffect");
    mesh->SetVertices({{-w, 0, 1}, {-w, 0, 0}, {w, 0, 0}, {w, 0, 1}, {0, -w, 1}, {0, -w, 0}, {0, w, 0}, {0, w, 1}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    mesh->SetNormals(std::vector<engine::Vector3>(8, engine::Vector3(0, 0, 1)));
    mesh->RecalculateBounds();
    return mesh;
}

void LineEffect::onRoleSpawned(const std::string& urlRef, bool success, engine::GameObject* o) {
    if (!takeTemplate(urlRef, success, o)) return;
    _scaler = 1;
    attachSelf();
    playEffect();
    if (isDestroy) return;  // the scripts' end callback removed it
    playAudio();
    auto* filter = o->GetComponent<engine::MeshFilter>();
    if (!filter) filter = o->AddComponent<engine::MeshFilter>();
    filter->SetMesh(BuildStrip(_thickness));
    _scale = engine::Vector3::one();
    if (isCG) SetLayerRecursively(o, LayerHelper::Default());
    started_ = true;
    if (OnEffectBegin begin = onBegin) begin(id);
}

void LineEffect::Update() {
    SimpleEffect::Update();
    if (isDestroy || !started_) return;
    IEffectActor* caster = _caster.get();
    IEffectActor* target = _target.get();
    engine::GameObject* effectObject = EffectObject();
    engine::Transform* own = ownNode();
    if (!effectObject || !own || !Joinable(caster) || !Joinable(target)) return;
    const engine::Vector3 a = PointOf(caster);
    const engine::Vector3 b = PointOf(target);
    own->SetPosition(a);
    const float d = engine::Vector3::Distance(a, b);
    float length;
    if (d > _dist && !_linked) {
        const float m = _config && _config->moveSpeed != 0 ? _config->moveSpeed : 1.0f;
        length = _dist + d * engine::Time::deltaTime() * m;
    } else {
        _linked = true;
        length = d;
    }
    _scale.z = length;
    _dist = length;
    engine::Transform* t = effectObject->transform();
    t->SetLocalScale(_scale);
    if ((b - t->position()).sqrMagnitude() >= 1e-10f) t->LookAt(b);
}
