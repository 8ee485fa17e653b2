/*
 * Turns script calls into effects: a script takes a record from GetEffectData, fills its fields
 * through the binding made in Bind, and passes it to one of the Create methods. Those for roles
 * meet in PlayForRoles, those for a weapon model or a plain node in PlayOnNode, and both wrap the
 * Lua callbacks before handing over to EffectMgr. The Remove and Change methods address a live
 * effect by its id. LoadEffect and ReleaseEffect stand apart, as they deal in pooled objects and
 * not in effect records.
 */
#include "luaapi/EffectExtend.h"

#include <string>

#include "core/text/PathText.h"
#include "entities/Actor.h"
#include "entities/EntityRole.h"
#include "luaapi/AppPoolExtend.h"
#include "luaapi/EntityLookup.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/Facade.h"
#include "presentation/effects/EffectData.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/EffectTransform.h"
#include "presentation/parts/RolePartBase.h"
#include "resources/pools/PoolMgr.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelConfig.h"

namespace {

// A missing role comes back as null, and static_cast keeps null as null, so the ref is then built
// around no actor. The role is passed as a raw pointer, whereas PlayOnNode gives its ref a
// shared_ptr.
EffectActorRef RoleActor(int64_t id) {
    return EffectActorRef(static_cast<IEffectActor*>(EntityMgr::Roles().GetRole(id)));
}

}  // namespace

std::shared_ptr<EffectData> EffectExtend::GetEffectData() { return EffectMgr::Instance()->GetCacheEffectData(); }

namespace {

// An empty function stands for no callback, whether the argument was absent or its reference is no
// longer alive. Otherwise the closure holds a copy of the reference, because onComplete is the
// caller's and the effect can finish after the script's call has returned.
EffectPlayComplete Completion(const std::optional<LuaBind::FunctionRef>& onComplete) {
    if (!onComplete || !onComplete->IsAlive()) return {};
    return [fn = *onComplete](int32_t id, engine::GameObject* o) { fn.Call(id, o); };
}

// Built like Completion, but the begin callback carries the id alone, with no object.
OnEffectBegin Beginning(const std::optional<LuaBind::FunctionRef>& onBegin) {
    if (!onBegin || !onBegin->IsAlive()) return {};
    return [fn = *onBegin](int32_t id) { fn.Call(id); };
}

// Shared path of CreateSkillEffect and CreateCGSkillEffect, which differ just in isCG and in
// member, the name put into the log line. A null record ends the call before a role is looked up
// or a callback wrapped, so neither callback runs.
void PlayForRoles(const char* member, bool isCG, const std::shared_ptr<EffectData>& data, int64_t casterId,
                  int64_t targetId, engine::Vector3 init, const std::optional<LuaBind::FunctionRef>& onComplete,
                  const std::optional<LuaBind::FunctionRef>& onBegin) {
    if (!data) {
        engine::Debug::LogError(std::string("EffectExtend.") + member + ": no record");
        return;
    }
    EffectMgr::createSkillEffect(data, RoleActor(casterId), RoleActor(targetId), isCG, init, Completion(onComplete),
                                 Beginning(onBegin));
}

// An effect bound to a plain node, the node wrapped as the effect's actor.
void PlayOnNode(const std::shared_ptr<EffectData>& data, engine::Transform* node, engine::Vector3 init,
                const std::optional<LuaBind::FunctionRef>& onComplete) {
    // Called to have the manager made on first use; the result is not needed, since
    // createTransEffect is static. It has to stay ahead of that call.
    EffectMgr::Instance();
    // The wrapper is new for each call and owned through the shared_ptr in the ref. The node
    // itself goes in as a raw pointer, so nothing here keeps it alive.
    EffectMgr::createTransEffect(data, EffectActorRef(std::make_shared<EffectTransform>(node)), init,
                                 Completion(onComplete));
}

}  // namespace

void EffectExtend::CreateSkillEffect(const std::shared_ptr<EffectData>& data, int64_t casterId, int64_t targetId,
                                     float x, float y, float z, const std::optional<LuaBind::FunctionRef>& onComplete,
                                     const std::optional<LuaBind::FunctionRef>& onBegin) {
    PlayForRoles("CreateSkillEffect", false, data, casterId, targetId, {x, y, z}, onComplete, onBegin);
}

void EffectExtend::CreateCGSkillEffect(const std::shared_ptr<EffectData>& data, int64_t casterId, int64_t targetId,
                                       float x, float y, float z,
                                       const std::optional<LuaBind::FunctionRef>& onComplete,
                                       const std::optional<LuaBind::FunctionRef>& onBegin) {
    PlayForRoles("CreateCGSkillEffect", true, data, casterId, targetId, {x, y, z}, onComplete, onBegin);
}

// Walks from the role to its magic weapon part and on to the model, each step giving null when the
// one before did, so one test at the end covers them all. Unlike CreateTransEffect, it also
// returns without a log line when the record is null.
void EffectExtend::CreateMWSkillEffect(const std::shared_ptr<EffectData>& data, int64_t casterId, float x, float y,
                                       float z, const std::optional<LuaBind::FunctionRef>& onComplete,
                                       const std::optional<LuaBind::FunctionRef>& /*onBegin*/) {
    if (!data) return;
    EntityRole* role = EntityLookup::GetRole<EntityRole>(casterId);
    RolePartBase* weapon = role ? role->GetPart(PartFlags::MagicWeapon) : nullptr;
    engine::GameObject* model = weapon ? weapon->Prefab() : nullptr;
    // A pointer that is not null is not enough, as the engine object may already be destroyed
    // while the part still points to it. Both tests must come before transform() is called.
    if (!model || model->IsDestroyed()) return;
    PlayOnNode(data, model->transform(), {x, y, z}, onComplete);
}

void EffectExtend::CreateTransEffect(const std::shared_ptr<EffectData>& data, engine::Transform* transform, float x,
                                     float y, float z, const std::optional<LuaBind::FunctionRef>& onComplete) {
    // PlayOnNode tests neither pointer, so both are checked here. The one message covers either
    // case and does not tell which was null.
    if (!data || !transform) {
        engine::Debug::LogError("EffectExtend.CreateTransEffect: no record or no node");
        return;
    }
    PlayOnNode(data, transform, {x, y, z}, onComplete);
}

void EffectExtend::RemoveEffect(int32_t fxid) { EffectMgr::Instance()->Remove(fxid); }

void EffectExtend::ChangeEffectColor(int32_t fxid, float r, float g, float b, float a) {
    EffectMgr::Instance()->ChangeEffectColor(fxid, engine::Color(r, g, b, a));
}

void EffectExtend::ChangeEffectRotate(int32_t fxid, float x, float y, float z) {
    EffectMgr::Instance()->ChangeEffectRotate(fxid, {x, y, z});
}

// The first three numbers are the position, the last three the scale: (5, 1, 2, 3, 1, 1, 1) puts
// effect 5 at (1, 2, 3) with scale 1 on each axis. A script that wants only to move an effect must
// still pass the scale it should have.
void EffectExtend::ChangeEffectTrans(int32_t fxid, float x, float y, float z, float sx, float sy, float sz) {
    EffectMgr::Instance()->ChangeEffectTrans(fxid, {x, y, z}, {sx, sy, sz});
}

int32_t EffectExtend::GetShowEffectCount() {
    // Has the manager made before the static count is read, as in PlayOnNode.
    EffectMgr::Instance();
    return EffectMgr::GetShowEffectCount();
}

void EffectExtend::LoadEffect(const std::string& id, const LuaBind::FunctionRef& handler, bool isBuildIn,
                              int32_t ptype, int32_t userInterval, int32_t initCount) {
    // Rows are looked up by the lower-cased id, so FX_Hit and fx_hit find the same row. Without a
    // row the handler gets this key and not the caller's spelling, which matters to a script that
    // matches answers to requests by name.
    const std::string key = VelaUtils::PathText::ToLowerAscii(id);
    std::shared_ptr<ModelConfig> row = ConfMgr::Get<ModelConfig>(key);
    if (!row) {
        // The handler runs before LoadEffect returns, so a script must have set up whatever its
        // handler reads before it makes the call. The cast gives the null the type of an object
        // pointer instead of nullptr_t.
        if (handler.IsAlive()) handler.Call(key, false, static_cast<engine::GameObject*>(nullptr));
        return;
    }
    AppPoolExtend::Options o;
    o.isBuildIn = isBuildIn;
    o.ptype = ptype;
    o.putype = 0;  // no particular use
    o.userInterval = userInterval;
    o.initCount = initCount;
    AppPoolExtend::Load(row->ResPath, handler, o);
}

// Counterpart of LoadEffect, taking the object itself; a played effect is ended by its id through
// RemoveEffect instead.
void EffectExtend::ReleaseEffect(engine::GameObject* object) { VelaBundle::PoolMgr::Destroy(object); }

void EffectExtend::Bind(lua_State* L) {
    using engine::Color;
    // Alpha is optional in New: New(1, 0.5, 0) gives a = 1, while New(1, 0.5, 0, 0) keeps the 0
    // that was passed.
    LuaBind::ClassBuilder<Color>(L, "Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Static("New", [](float r, float g, float b, std::optional<float> a) { return Color(r, g, b, a.value_or(1)); });

    using D = EffectData;
    // Scripts address the fields by these strings, so renaming a C++ member must leave its string
    // as it is. _isDispose exposes the stored member, while IsDispose goes through the method of
    // that name.
    LuaBind::ClassBuilder<D>(L, "EffectData")
        .Field("uniqueID", &D::uniqueID)
        .Field("id", &D::id)
        .Field("etype", &D::etype)
        .Field("eclass", &D::eclass)
        .Field("audio", &D::audio)
        .Field("volume", &D::volume)
        .Field("audioLoop", &D::audioLoop)
        .Field("bindtype", &D::bindtype)
        .Field("anchor", &D::anchor)
        .Field("bundle", &D::bundle)
        .Field("duration", &D::duration)
        .Field("offset_height", &D::offset_height)
        .Field("offset_forward", &D::offset_forward)
        .Field("shaker_force", &D::shaker_force)
        .Field("shaker_type", &D::shaker_type)
        .Field("shaker_delay", &D::shaker_delay)
        .Field("shaker_timer", &D::shaker_timer)
        .Field("shaker_repeat", &D::shaker_repeat)
        .Field("shader_amplitude", &D::shader_amplitude)
        .Field("arguments", &D::arguments)
        .Field("color", &D::color)
        .Field("rotate", &D::rotate)
        .Field("isRandom", &D::isRandom)
        .Field("showType", &D::showType)
        .Field("moveSpeed", &D::moveSpeed)
        .Field("poolType", &D::poolType)
        .Field("poolCount", &D::poolCount)
        .Field("poolUserInterval", &D::poolUserInterval)
        .Field("_isDispose", &D::_isDispose)
        .Property("IsDispose", &D::IsDispose);

    LuaBind::Facade(L, "EffectExtend")
        .Function("GetEffectData", &EffectExtend::GetEffectData)
        .Function("CreateSkillEffect", &EffectExtend::CreateSkillEffect)
        .Function("CreateCGSkillEffect", &EffectExtend::CreateCGSkillEffect)
        .Function("CreateMWSkillEffect", &EffectExtend::CreateMWSkillEffect)
        .Function("CreateTransEffect", &EffectExtend::CreateTransEffect)
        .Function("RemoveEffect", &EffectExtend::RemoveEffect)
        .Function("ChangeEffectColor", &EffectExtend::ChangeEffectColor)
        .Function("ChangeEffectRotate", &EffectExtend::ChangeEffectRotate)
        .Function("ChangeEffectTrans", &EffectExtend::ChangeEffectTrans)
        .Function("GetShowEffectCount", &EffectExtend::GetShowEffectCount)
        .Function("LoadEffect",
                  [](const std::string& id, const LuaBind::FunctionRef& handler, std::optional<bool> isBuildIn,
                     std::optional<int32_t> ptype, std::optional<int32_t> userInterval,
                     std::optional<int32_t> initCount) {
                      // The C++ method has no default arguments, so the lambda supplies them: a
                      // script call with just an id and a handler runs as LoadEffect(id, handler,
                      // false, 1, 1, 0).
                      LoadEffect(id, handler, isBuildIn.value_or(false), ptype.value_or(1),
                                 userInterval.value_or(1), initCount.value_or(0));
                  })
        .Function("ReleaseEffect", &EffectExtend::ReleaseEffect);
}
