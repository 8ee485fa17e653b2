/*
 * Filters trigger events by tag and passes them to Lua, using one command for both directions with
 * the flag telling enter from exit.
 */
#include "world/scene/SceneAreaListener.h"

#include <nlohmann/json.hpp>

#include "core/lua/VelaLuaCallMgr.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"

// A null collider or one without an object does not count.
bool SceneAreaListener::counts(engine::Collider* other) const {
    return other && other->gameObject() && other->gameObject()->CompareTag(trigger_tag);
}

void SceneAreaListener::OnTriggerEnter(engine::Collider* other) {
    if (counts(other)) VelaLuaCallMgr::callIntBool(LuaCallCmd::OnEnterSceneArea, areaTag, true);
}

void SceneAreaListener::OnTriggerExit(engine::Collider* other) {
    if (counts(other)) VelaLuaCallMgr::callIntBool(LuaCallCmd::OnEnterSceneArea, areaTag, false);
}

// The current values serve as fallbacks, so a field left out keeps its default.
void SceneAreaListener::OnDeserialize(const engine::json::Value& fields) {
    trigger_tag = engine::json::ReadString(fields, "trigger_tag", trigger_tag);
    areaTag = static_cast<int32_t>(engine::json::ReadInt(fields, "areaTag", areaTag));
}
