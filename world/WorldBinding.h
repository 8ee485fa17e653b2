#pragma once
// The Lua surface of the world's services, listed in one place (WorldBinding.cpp):
//   SceneNavmeshDataHelper: Parse(mapid) -> bool (the map id must be one file name),
//     EnanbleColliderWall(enable).
//   OcclusionBoxHelper: Parse(mapid), Initilize(), Clear(), FadedCount() -> int.
//   PlayerCamera (the camera itself is made and steered through EntityExtend): ChangeMode(type),
//     UpdateAngle(yaw, pitch), Yaw() -> number, DistanceTo(role id) -> number (-1 without the
//     camera or the role).
//   CameraEffects (CameraEffectsBinding.cpp): shakes, fades, gray, the scan wave and the shadow.
struct lua_State;

class WorldBinding {
public:
    static void Bind(lua_State* L);
};
