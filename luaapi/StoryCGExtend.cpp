#include "luaapi/StoryCGExtend.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"
#include "platform/lua/FunctionRef.h"
#include "presentation/effects/EffectData.h"
#include "world/cutscene/CGActorHelper.h"

namespace {
using Fn = std::optional<LuaBind::FunctionRef>;

CGActorHelper::Complete FromLua(const Fn& f) {
    if (!f || !f->IsAlive()) return nullptr;
    return [fn = *f] { fn.Call(); };
}
}  // namespace

void StoryCGExtend::Bind(lua_State* L) {
    LuaBind::Facade(L, "StoryCGExtend")
        .Function("LookAtAngle", &CGActorHelper::LookAtAngle)
        .Function("ScaleEntity", &CGActorHelper::ScaleEntity)
        .Function("FloatEntity", &CGActorHelper::FloatEntity)
        .Function("Kick", &CGActorHelper::Kick)
        .Function("ActorBindModel",
                  [](int64_t id, int32_t modelId, const std::string& bindName, Fn complete) {
                      CGActorHelper::ActorBindModel(id, modelId, bindName, FromLua(complete));
                  })
        .Function("PlayMotion", &CGActorHelper::PlayMotion)
        .Function("PlayAnimation", &CGActorHelper::PlayAnimation)
        .Function("EntityMoveTo",
                  [](int64_t id, int32_t type, float x, float y, float z, float duration, Fn complete) {
                      CGActorHelper::EntityMoveTo(id, type, x, y, z, duration, FromLua(complete));
                  })
        .Function("ActorMoveTo",
                  [](int64_t id, const std::string& motion, float x, float y, float z, float speed, Fn complete) {
                      CGActorHelper::ActorMoveTo(id, motion, x, y, z, speed, FromLua(complete));
                  })
        .Function("GoMoveTo",
                  [](engine::GameObject* object, int32_t type, float x, float y, float z, float duration, Fn complete) {
                      CGActorHelper::GoMoveTo(object, type, x, y, z, duration, FromLua(complete));
                  })
        .Function("EntityRotateTo", &CGActorHelper::EntityRotateTo)
        .Function("EntityLookAtActor", &CGActorHelper::EntityLookAtActor)
        .Function("EntityAppearEffect", &CGActorHelper::EntityAppearEffect)
        .Function("EntityDissolveEffect",
                  [](int64_t id, float duration, int32_t type, float r, float g, float b, float a) {
                      CGActorHelper::EntityDissolveEffect(id, duration, type, engine::Color{r, g, b, a});
                  })
        .Function("GoDissolveEffect",
                  [](engine::GameObject* object, float duration, int32_t type, float r, float g, float b, float a) {
                      CGActorHelper::GoDissolveEffect(object, duration, type, engine::Color{r, g, b, a});
                  })
        .Function("EntityPlayEffect", &CGActorHelper::EntityPlayEffect);
}
