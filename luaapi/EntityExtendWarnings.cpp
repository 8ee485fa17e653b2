/*
 * Script calls about warnings and afterimage trails are turned into work on a role's components or
 * on the trap manager. Calls that take a role id go through EntityLookup::Do, which runs the given
 * lambda at once and only when the id has an entity of the wanted class. Trap warnings bypass that
 * lookup and are addressed by trap id, from creation through update to removal. Bind publishes the
 * members under the facade name that EntityExtend uses.
 */
#include "luaapi/EntityExtendWarnings.h"

#include <cmath>
#include <string>

#include "entities/EntityRole.h"
#include "entities/Role.h"
#include "luaapi/EntityLookup.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"
#include "presentation/effects/GhostShadow.h"
#include "presentation/skill/WarnTrapMgr.h"
#include "presentation/skill/Warning.h"

void EntityExtendWarnings::DoWarn(int64_t id, bool isRe, float length, float width, float time) {
    // One check covers both shapes, since length and width are reused as angle and radius. It runs
    // before the lookup, so bad numbers are logged even for an unknown role.
    if (!std::isfinite(length) || !std::isfinite(width) || !std::isfinite(time)) {
        engine::Debug::LogError("EntityExtend.DoWarn: the warning of role " + std::to_string(id) +
                                " is refused: its length, width or time is not a finite number");
        return;
    }
    EntityLookup::Do<EntityRole>(id, EntityLookup::Registry::Dynamic, [&](EntityRole& role) {
        engine::GameObject* own = role.gameObject();
        // The role may outlive its game object, and a component cannot be added to a destroyed
        // one.
        if (!own || own->IsDestroyed()) return;
        // Each call adds a further Warning component; an earlier one on the same object is neither
        // reused nor removed here.
        auto* w = own->AddComponent<Warning>();
        w->isRect = isRe;
        w->time = time;
        // DoWarn(id, false, 60, 5, 2) sets angle 60, radius 5 and time 2; with true the same
        // numbers give a rectangle of length 60 and width 5.
        if (isRe) {
            w->length = length;
            w->width = width;
        } else {
            w->angle = length;
            w->radius = width;
        }
    });
}

void EntityExtendWarnings::DoTrapWarn(int32_t trapId, float x, float y, float z, float angleY, bool isRe,
                                      float length, float width, float time, float runTime, bool showWave,
                                      int64_t roleId, bool isInEye) {
    WarnTrapMgr::create<TrapWarning>(trapId, {x, y, z}, angleY, isRe, length, width, time, runTime, showWave, roleId,
                                     isInEye);
}

void EntityExtendWarnings::DoTrapWarnSimple(int32_t trapId, float x, float y, float z, float angleY, bool isRe,
                                            float length, float width, float time, float runTime, bool showWave,
                                            int64_t roleId) {
    // The trailing false fills the isInEye argument, which this variant does not offer to scripts.
    WarnTrapMgr::create<SimpleTrapWarning>(trapId, {x, y, z}, angleY, isRe, length, width, time, runTime, showWave,
                                           roleId, false);
}

void EntityExtendWarnings::RemoveTrapWarn(int32_t trapId) { WarnTrapMgr::remove(trapId); }
void EntityExtendWarnings::ClearTrapWarn() { WarnTrapMgr::clear(); }
void EntityExtendWarnings::UpdateTrapWarn(int32_t trapId, float time) { WarnTrapMgr::update(trapId, time); }

void EntityExtendWarnings::CreateGhostShadow(int64_t id) {
    EntityLookup::Do<Role>(id, EntityLookup::Registry::Dynamic, [](Role& role) {
        if (GhostShadow* ghost = role.Ghost()) {
            // The renderers are gathered before the trail is switched on, so it starts with the
            // current model's meshes.
            ghost->RefreshMeshRenderer();
            ghost->SetGhostShadowState(true);
        }
    });
}

// Only the renderers are collected anew; the on or off state is not touched here.
void EntityExtendWarnings::ResetGhostShadow(int64_t id) {
    EntityLookup::Do<Role>(id, EntityLookup::Registry::Dynamic, [](Role& role) {
        if (GhostShadow* ghost = role.Ghost()) ghost->ResetRenderers();
    });
}

void EntityExtendWarnings::RemoveGhostShadow(int64_t id) {
    EntityLookup::Do<Role>(id, EntityLookup::Registry::Dynamic, [](Role& role) {
        if (GhostShadow* ghost = role.Ghost()) ghost->SetGhostShadowState(false);
    });
}

// Argument lists are taken from the member signatures, so changing a signature changes what
// scripts must pass.
void EntityExtendWarnings::Bind(lua_State* L) {
    LuaBind::Facade(L, "EntityExtend")
        .Function("DoWarn", &EntityExtendWarnings::DoWarn)
        .Function("DoTrapWarn", &EntityExtendWarnings::DoTrapWarn)
        .Function("DoTrapWarnSimple", &EntityExtendWarnings::DoTrapWarnSimple)
        .Function("RemoveTrapWarn", &EntityExtendWarnings::RemoveTrapWarn)
        .Function("ClearTrapWarn", &EntityExtendWarnings::ClearTrapWarn)
        .Function("UpdateTrapWarn", &EntityExtendWarnings::UpdateTrapWarn)
        .Function("CreateGhostShadow", &EntityExtendWarnings::CreateGhostShadow)
        .Function("ResetGhostShadow", &EntityExtendWarnings::ResetGhostShadow)
        .Function("RemoveGhostShadow", &EntityExtendWarnings::RemoveGhostShadow);
}
