#pragma once
// The engine's scene classes as the scripts see them, the small part they use to reach UI
// objects: GameObject (Find by name or path, name, activeSelf, SetActive, transform) and
// Transform (Find below it, gameObject, name, childCount, GetChild). Objects are held weakly:
// a destroyed one reads nil. Main thread.
struct lua_State;

namespace LuaBind {

void BindEngineTypes(lua_State* L);

}  // namespace LuaBind
