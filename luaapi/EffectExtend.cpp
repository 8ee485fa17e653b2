#include "luaapi/EffectExtend.h"

#include <string>

#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/Facade.h"
#include "presentation/effects/EffectData.h"
#include "presentation/effects/EffectMgr.h"

namespace {

EffectActorRef RoleActor(int64_t id) {
    return EffectActorRef(static_cast<IEffectActor*>(EntityMgr::Roles().GetRole(id)));
}

}  // namespace

std::shared_ptr<EffectData> EffectExtend::GetEffectData() { return EffectMgr::Instance()->GetCacheEffectData(); }

void EffectExtend::CreateSkillEffect(const std::shared_ptr<EffectData>& data, int64_t casterId, int64_t targetId,
                                     float x, float y, float z, const std::optional<LuaBind::FunctionRef>& onComplete,
                                     const std::optional<LuaBind::FunctionRef>& onBegin) {
    if (!data) {
        engine::Debug::LogError("EffectExtend.CreateSkillEffect: no record");
        return;
    }
    EffectPlayComplete complete;
    if (onComplete && onComplete->IsAlive())
        complete = [fn = *onComplete](int32_t id, engine::GameObject* o) { fn.Call(id, o); };
    OnEffectBegin begin;
    if (onBegin && onBegin->IsAlive()) begin = [fn = *onBegin](int32_t id) { fn.Call(id); };
    EffectMgr::createSkillEffect(data, RoleActor(casterId), RoleActor(targetId), false, engine::Vector3(x, y, z),
                                 std::move(complete), std::move(begin));
}

void EffectExtend::RemoveEffect(int32_t fxid) { EffectMgr::Instance()->Remove(fxid); }

void EffectExtend::Bind(lua_State* L) {
    using engine::Color;
    LuaBind::ClassBuilder<Color>(L, "Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Static("New", [](float r, float g, float b, std::optional<float> a) { return Color(r, g, b, a.value_or(1)); });

    using D = EffectData;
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
        .Function("RemoveEffect", &EffectExtend::RemoveEffect);
}
