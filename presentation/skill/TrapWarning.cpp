// The shader vector "_XY_time_Sstep" carries the area's size in x, y (width, length for a
// rectangle; length, width for a circular area) and the fill progress in z and w.
//
// Placement at the start step: a warning of a role (roleId > 0) hangs under the role's node,
// 10 up, looking straight down without turning with it; any other lies 10 above the ground
// under its position (its position itself when there is no ground there), looking down and
// turned by angleY.
#include "presentation/skill/TrapWarning.h"

#include <cmath>
#include <limits>

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/RolesPool.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Projector.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/ShaderMaterial.h"
#include "presentation/skill/WarnTrapMgr.h"

namespace {
const engine::Color kEyeReady{1, 1, 1, 1};
const engine::Color kEyeGo{0.3f, 0.3f, 0.3f, 1};
const engine::Color kRed{0.96f, 0.26f, 0.26f, 1};
}  // namespace

float TrapWarning::Smooth(float c, float target, float& vel, float frameTime) {
    if (!(frameTime > 0)) return c;
    const float smoothing = target == 0 ? std::numeric_limits<float>::infinity() : c / target;
    return engine::Mathf::SmoothDamp(c, target, vel, smoothing, std::numeric_limits<float>::infinity(), frameTime);
}

void TrapWarning::Start() {
    engine::GameObject* own = gameObject();
    auto* p = own->AddComponent<engine::Projector>();
    p->farClipPlane = 50;
    p->fieldOfView = 30;
    p->orthographic = true;
    p->orthographicSize = 1;
    p->ignoreLayers = kIgnoreLayers;
    auto material = ShaderMaterial::Make(kShader);
    material->SetVector(kVector, v4);
    material->SetFloat("_OR", isRect ? 0.0f : 1.0f);
    material->SetColor("_readyColor", isInEye ? kEyeReady : kRed);
    material->SetColor("_goColor", isInEye ? kEyeGo : kRed);
    p->material = material;
    projector_ = engine::Ref<engine::Projector>(p);

    engine::Transform* t = transform();
    if (roleId <= 0) {
        engine::Vector3 g = GameUtil::GetGround(initPos);
        if ((g - MathHelper::Invalid3).sqrMagnitude() < 1e-10f) g = initPos;
        t->SetPosition({g.x, g.y + height, g.z});
        t->SetRotation(engine::Quaternion::Euler(90, angleY, 0));
    } else {
        Actor* role = EntityMgr::Roles().GetRole<Actor>(roleId);
        engine::Transform* node = role ? role->Transform() : nullptr;
        if (!node) return;  // no role: the projector stays where its object was made
        t->SetParent(node, true);
        t->SetLocalPosition({0, height, 0});
        t->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    }
    isInit = true;
}

float TrapWarning::progress(float s) const {
    if (!(time > 0)) return 1;
    return engine::Mathf::Clamp01(s / time);
}

float SimpleTrapWarning::progress(float s) const {
    if (!(time > 0)) return 0;
    return engine::Mathf::Clamp01(1 - s / time);
}

void SimpleTrapWarning::afterFill() {
    if (v >= time) WarnTrapMgr::remove(uid);
}

void TrapWarning::Update() {
    if (!showWave) return;
    const float dt = engine::Time::deltaTime();
    v += dt;
    const float c = v + run;
    const float s = Smooth(c, passTime, vel, dt);
    float p = progress(s);
    if (!std::isfinite(p)) p = 0;
    v4.z = v4.w = startS + (endS - startS) * p;
    if (engine::Projector* pr = projector_.get())
        if (pr->material) pr->material->SetVector(kVector, v4);
    afterFill();
}
