/*
 * Registers GameObject and Transform with the Lua state, wrapping engine calls in small lambdas.
 * Object results are returned as engine::Ref, so scripts can move from one class to the other
 * without keeping the object alive.
 */
#include "platform/lua/EngineTypes.h"

#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/ClassBuilder.h"

namespace LuaBind {

void BindEngineTypes(lua_State* L) {
    using engine::GameObject;
    using engine::Transform;
    // Two userdata that box the same object are different values to Lua, so __eq compares the
    // addresses of the objects behind them.
    ClassBuilder<GameObject>(L, "GameObject")
        .Static("Find", [](const std::string& nameOrPath) { return engine::Ref<GameObject>(GameObject::Find(nameOrPath)); })
        .Property("name", [](const GameObject& g) { return g.name(); })
        .Property("activeSelf", [](const GameObject& g) { return g.activeSelf(); })
        .Property("activeInHierarchy", [](const GameObject& g) { return g.activeInHierarchy(); })
        .Method("SetActive", [](GameObject& g, bool on) { g.SetActive(on); })
        .Property("transform", [](const GameObject& g) { return engine::Ref<Transform>(g.transform()); })
        .Metamethod("__eq", [](const GameObject& a, const GameObject& b) { return &a == &b; });
    // A transform without a game object gives an empty name instead of dereferencing null.
    // GetChild receives the script's index unchanged, with no shift from Lua's counting from 1.
    ClassBuilder<Transform>(L, "Transform")
        .Method("Find", [](Transform& t, const std::string& path) { return engine::Ref<Transform>(t.Find(path)); })
        .Property("gameObject", [](const Transform& t) { return engine::Ref<GameObject>(t.gameObject()); })
        .Property("name", [](const Transform& t) { return t.gameObject() ? t.gameObject()->name() : std::string(); })
        .Property("childCount", [](const Transform& t) { return t.childCount(); })
        .Method("GetChild", [](Transform& t, int32_t i) { return engine::Ref<Transform>(t.GetChild(i)); })
        .Metamethod("__eq", [](const Transform& a, const Transform& b) { return &a == &b; });
}

}  // namespace LuaBind
