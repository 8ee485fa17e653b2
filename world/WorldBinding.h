#pragma once
// The Lua surface of the world's services, listed in one place (WorldBinding.cpp):
//   SceneNavmeshDataHelper: Parse(mapid) -> bool (the map id must be one file name),
//     EnanbleColliderWall(enable).
struct lua_State;

class WorldBinding {
public:
    static void Bind(lua_State* L);
};
