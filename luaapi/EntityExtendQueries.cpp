// EntityExtend: creating and removing roles, finding them and answering questions about them,
// and the switches of their records.
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/Actor.h"
#include "entities/DynamicEntity.h"
#include "entities/EntityRole.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/data/RoleData.h"
#include "entities/data/RoleType.h"
#include "entities/player/MainPlayer.h"
#include "entities/statics/BombermanBombEntity.h"
#include "entities/statics/BoxHinderEntity.h"
#include "entities/statics/CoverEntity.h"
#include "entities/statics/TouchEntity.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/EntityLookup.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/audio/AppAudioListenerWidget.h"
#include "world/camera/PlayerCameraWidget.h"

using EntityLookup::Registry;
using engine::Vector3;

namespace {

// The record takes the model the scripts chose: the fashion when there is one, else the skin.
void takeModel(RoleData& dt) { dt.ChangModel(dt.FashionId > 0 ? dt.FashionId : dt.SkinId); }

// The dynamic registry is searched before the static one. A missing role answers (0, 0, 0), so
// callers cannot tell it from a role standing at the origin.
Vector3 positionOf(int64_t id) {
    return EntityLookup::Ask<Actor>(id, Registry::Either, EntityLookup::kNoPosition,
                                    [](Actor& a) { return a.Position(); });
}

// T is the class to build and must derive from Actor, since createStatic keeps the result as an
// Actor*. The callback is moved on, so the caller must not use it afterwards.
template <class T>
T* makeStatic(const std::shared_ptr<RoleData>& dt, EntityExtend::Created created) {
    return StaticEntityMgr::create<T>(dt, std::move(created));
}

// The whole name must be a decimal number: "1024" gives 1024, while "1024_a", "+5", an empty name
// or a number too big for int64 gives 0. The end check rejects trailing text, which from_chars
// alone would accept.
int64_t idFromName(const std::string& name) {
    int64_t id = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    return ec == std::errc() && end == name.data() + name.size() ? id : 0;
}

}  // namespace

// ---- creation and removal ----

bool EntityExtend::create(std::shared_ptr<RoleData> dt, Created created) {
    if (!dt) throw std::invalid_argument("EntityExtend.create: no role record");
    takeModel(*dt);
    const int64_t id = dt->ID;
    RolesPool& roles = EntityMgr::Roles();
    roles.AddData(id, dt);
    // What the pool now holds for the id is read back, because AddData may have kept another
    // record. The comparison below is by pointer, so an equal copy still counts as a different
    // record.
    std::shared_ptr<RoleData> registered = roles.GetData(id);
    // A refused record is nobody's: back to its pool. The queue serves the registered one.
    if (registered != dt) DataCachePoolMgr::RecycleRoleData(dt);
    // The callback follows whichever record is registered, even when dt itself was refused. The
    // true below is returned on every path that gets here and does not say that an entity exists
    // yet.
    if (registered) EntityMgr::addRoleFactory(registered, std::move(created));
    return true;
}

bool EntityExtend::createStatic(std::shared_ptr<RoleData> dt, Created created) {
    if (!dt) throw std::invalid_argument("EntityExtend.createStatic: no role record");
    // This only logs; the record is still registered and built. With SkinId -1 and FashionId 12
    // takeModel picks 12, with FashionId 0 it picks -1.
    if (dt->SkinId == -1)
        engine::Debug::LogError("lua创建静态实体错误 请检查SwapPoint表对应的npc_type在npc表是否存在 : fid:" +
                                std::to_string(dt->FashionId) + " sid:" + std::to_string(dt->SkinId) +
                                " id:" + std::to_string(dt->ID));
    takeModel(*dt);
    StaticEntityMgr::Roles().AddData(dt->ID, dt);
    Actor* made = nullptr;
    // Each case moves the callback, which works because a single branch runs per call. A type
    // without a case of its own becomes a plain EntityRole.
    switch (dt->Type()) {
    case RoleType::Teleporter:
    case RoleType::Trigger:
    case RoleType::LocalTrigger: made = makeStatic<TouchEntity>(dt, std::move(created)); break;
    case RoleType::CoverTrigger: made = makeStatic<CoverEntity>(dt, std::move(created)); break;
    case RoleType::BoxHinder: made = makeStatic<BoxHinderEntity>(dt, std::move(created)); break;
    case RoleType::BombermanBomb: made = makeStatic<BombermanBombEntity>(dt, std::move(created)); break;
    default: made = makeStatic<EntityRole>(dt, std::move(created)); break;
    }
    return made == nullptr;
}

void EntityExtend::DestoryEntity(int64_t id) {
    // The queued creation is dropped before the record, so that no pending entry is left for an id
    // whose data is gone.
    EntityMgr::removeRoleFactory(id);
    EntityMgr::Roles().RemoveData(id);
}

void EntityExtend::DestoryStaticEntity(int64_t id) { StaticEntityMgr::Roles().RemoveData(id); }

// The record comes from the same cache that create returns a refused one to.
std::shared_ptr<RoleData> EntityExtend::GetRoleData() { return DataCachePoolMgr::GetCacheRoleData(); }

// ---- lookups and questions ----

bool EntityExtend::HasEntity(int64_t id) {
    // Being registered is not enough: an entity whose prefab is still null answers false.
    return EntityLookup::Ask<Actor>(id, Registry::Dynamic, false, [](Actor& a) { return a.Prefab() != nullptr; });
}

// Asking can change the registry: a static entity found without a prefab has its record removed,
// so this is not a pure question. An id with no entity answers false and removes nothing.
bool EntityExtend::HasStaticEntity(int64_t id) {
    Actor* a = EntityLookup::GetRole<Actor>(id, Registry::Static);
    if (!a) return false;
    if (a->Prefab()) return true;
    StaticEntityMgr::Roles().RemoveData(id);
    return false;
}

Actor* EntityExtend::GetEntityRole(int64_t id) { return EntityLookup::GetRole<Actor>(id, Registry::Either); }

Vector3 EntityExtend::GetEntityPos(int64_t id) { return positionOf(id); }

bool EntityExtend::EntityPositionIsInvaild(int64_t id) {
    // For a missing role this tests the ground at (0, 0, 0), so the answer then depends on the
    // scene and not on the role.
    const Vector3 p = positionOf(id);
    return IsInvaildPosition(p.x, p.y, p.z);
}

bool EntityExtend::IsInvaildPosition(float x, float y, float z) {
    // The ground query reports failure by returning the Invalid3 marker, which is why a position
    // is compared here instead of a flag.
    return MathHelper::Vector3Equal(GameUtil::GetGroundMask({x, y, z}), MathHelper::Invalid3);
}

Vector3 EntityExtend::GetEntityForward(int64_t id) {
    return EntityLookup::Ask<Actor>(id, Registry::Dynamic, EntityLookup::kNoForward,
                                    [](Actor& a) { return a.Forward(); });
}

Vector3 EntityExtend::GetEntityRotation(int64_t id) {
    return EntityLookup::Ask<Actor>(id, Registry::Dynamic, EntityLookup::kNoRotation,
                                    [](Actor& a) { return a.RotationAngles(); });
}

float EntityExtend::GetEntityDistance(int64_t id1, int64_t id2) {
    // Either role may be dynamic or static. A missing one counts as standing at the origin, so the
    // result is then the other role's distance from (0, 0, 0).
    return Vector3::Distance(positionOf(id1), positionOf(id2));
}

float EntityExtend::GetEntityDistanceByXZ(int64_t id1, int64_t id2) {
    Vector3 a = positionOf(id1), b = positionOf(id2);
    // Both heights are flattened first: (0, 10, 0) and (3, 2, 4) are 5 apart here, whatever their
    // y.
    a.y = b.y = 0;
    return Vector3::Distance(a, b);
}

bool EntityExtend::GetEntityVector3Equal(int64_t id, float x, float y, float z, float compare) {
    return MathHelper::Vector3EqualXZ(positionOf(id), {x, y, z}, compare);
}

std::optional<std::vector<Vector3>> EntityExtend::getMainPlayerRoadPath() {
    MainPlayer* p = mainPlayer();
    // No main player gives nullopt, which keeps that case apart from a player whose path is empty.
    if (!p) return std::nullopt;
    return p->RoadPath();
}

Vector3 EntityExtend::GetForwardPos(int64_t id, float dis) {
    DynamicEntity* e = EntityLookup::GetRole<DynamicEntity>(id);
    // The direction comes from the model's transform, so an entity without a prefab is answered
    // like a missing one, with (0, 0, 0).
    engine::GameObject* model = e ? e->Prefab() : nullptr;
    if (!model) return EntityLookup::kNoPosition;
    return GameUtil::GetSamplePoint3(e->Position(), model->transform()->forward(), dis);
}

Vector3 EntityExtend::GetGroundPos(float x, float y, float z) {
    const Vector3 point{x, y, z};
    // An invalid point goes back unchanged, without the lift below, so the caller can still
    // recognise it as invalid.
    if (MathHelper::IsInvalid(point)) return point;
    Vector3 g = GameUtil::GetGround(point);
    // Where no ground is found the point itself is used, and it is lifted too: (4, 3, 5) becomes
    // (4, 3.05, 5).
    if (MathHelper::Vector3Equal(g, MathHelper::Invalid3)) g = point;
    g.y += 0.05f;
    return g;
}

bool EntityExtend::RoleIsMask(int64_t id) {
    // A missing role counts as masked, in line with the two view questions below.
    return EntityLookup::Ask<Actor>(id, Registry::Dynamic, true, [](Actor& a) { return a.isAllMask(); });
}

// The view test shared by the two mask questions: the target is hidden when it is farther
// from the observer than 15 while in front of the camera, or than 5 behind it.
bool EntityExtend::isMaskFrom(Actor* target, Actor* observer) {
    engine::Transform* camera = PlayerCameraWidget::GetTransform();
    // Without a camera or a target the answer is hidden. The observer is not checked here, so
    // callers must pass one that is not null; both callers below do.
    if (!camera || !target || target->isMask()) return true;
    const Vector3 pos = target->Position();
    const float d = Vector3::Distance(pos, observer->Position());
    Vector3 toRole = pos - camera->position();
    // With y zeroed, the height difference adds nothing to the dot product, so only the horizontal
    // offset decides which side of the camera the target is on.
    toRole.y = 0;
    const float s = Vector3::Dot(toRole, camera->forward());
    // A target 12 from the observer is visible with s = 8 and hidden with s = -8. Exactly 15 in
    // front is still visible, and s = 0 uses the shorter limit.
    return s > 0 ? d > 15 : d > 5;
}

bool EntityExtend::ActorIsMask(int64_t id) {
    MainPlayer* me = mainPlayer();
    if (!me) return true;
    // The main player never hides from itself; this comes before the view test, so it holds even
    // without a camera.
    if (id == me->ID()) return false;
    return isMaskFrom(EntityLookup::GetRole<Actor>(id), me);
}

bool EntityExtend::ObserveActorIsMask(int64_t observeId, int64_t targetId) {
    Actor* observer = EntityLookup::GetRole<Actor>(observeId);
    Actor* target = EntityLookup::GetRole<Actor>(targetId);
    if (!observer || !target) return true;
    // The main player is visible to every observer, but only after both lookups succeeded: a
    // missing observer still answers true.
    if (targetId == EntityMgr::Roles().PlayerID) return false;
    return isMaskFrom(target, observer);
}

std::optional<std::string> EntityExtend::GetHits(float x, float y, int32_t distance, int32_t mask) {
    engine::Camera* camera = PlayerCameraWidget::GetCamera();
    if (!camera) return std::nullopt;
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(camera->ScreenPointToRay({x, y, 0}), static_cast<float>(distance), mask);
    if (hits.empty()) return std::nullopt;
    // The first hit in the returned order is the fallback when no hit belongs to an unmasked role.
    // The loop replaces it with the first such role and stops.
    const engine::RaycastHit* chosen = &hits.front();
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* collider = hit.collider.get();
        if (!collider) continue;
        // A role's collider sits on the object named by its id.
        Actor* role = EntityMgr::Roles().GetRole(idFromName(collider->gameObject()->name()));
        if (role && !role->isMask()) {
            chosen = &hit;
            break;
        }
    }
    engine::Transform* t = chosen->transform();
    if (!t) return std::nullopt;
    return t->gameObject()->name();
}

// ---- role data and state switches ----

void EntityExtend::SetActive(int64_t id, bool active) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [active](Actor& a) { a.SetActive(active); });
}

void EntityExtend::SetStaticActive(int64_t id, bool active) {
    EntityLookup::Do<Actor>(id, Registry::Static, [active](Actor& a) { a.SetActive(active); });
}

void EntityExtend::ChangeBoolAttr(int64_t id, int32_t btype, bool value) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) {
        if (auto record = a.Data()) record->ChangeBoolAttr(btype, value);
    });
}

void EntityExtend::ChangeNeedDoDeath(int64_t id, bool value) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) {
        if (auto record = a.Data()) record->SetIsNeedDoDeath(value);
    });
}

void EntityExtend::ChangeIsInDazuo(int64_t id, bool value) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) {
        if (auto record = a.Data()) record->SetIsInDazuo(value);
        // The hook runs after the record is changed, so it can read the new value, and it runs
        // even when the actor has no record. ChangeMainJob below keeps the same order.
        a.onChangeDazuo();
    });
}

void EntityExtend::ChangeMainJob(int64_t id, int32_t job) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) {
        if (auto record = a.Data()) record->MainJob = job;
        a.onChangeMainJob();
    });
}

void EntityExtend::AttachAudioListener(int64_t id) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [](Actor& a) { AppAudioListenerWidget::Attach(a.gameObject()); });
}

void EntityExtend::UnAttachAudioListener(int64_t id) {
    // UnAttach takes no role: the id only decides whether the call is made.
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [](Actor&) { AppAudioListenerWidget::UnAttach(); });
}

// ---- the main player ----

MainPlayer* EntityExtend::mainPlayer() {
    const int64_t id = EntityMgr::Roles().PlayerID;
    // PlayerID 0 means that no main player is set, and the lookup is skipped.
    return id != 0 ? EntityLookup::GetRole<MainPlayer>(id) : nullptr;
}
