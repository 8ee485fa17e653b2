#pragma once
// The scripts' entity facade (Lua "EntityExtend"), its camera and scene members: making and
// destroying the main camera, what the player camera follows, its angles, zoom, mode and
// follow type, turning away to look at a role and back, culling, the grey picture, the scan
// wave, world points on the screen and the occlusion boxes. Bind re-opens the facade.
//
// "The camera" is PlayerCameraWidget::Instance(). Every member that uses it does nothing
// without one, or answers its neutral value (named at each member). Roles are looked up in the
// dynamic registry; the main player is the registry's PlayerID. Static, no state; main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/math/Vector.h"

struct lua_State;

class EntityExtendCamera {
public:
    using Complete = std::function<void()>;

    // ---- the main camera ----
    // PlayerCameraWidget::CreateMianCamera: made once, then found and set up again.
    static void CreateMianCamera();
    // Destroys the object named "MainCamera" (at the end of the frame), when there is one.
    static void DestoryMainCamera();

    // ---- what the camera follows ----
    // Only for the main player's id, when its role exists: the camera follows it at once.
    static void CreateFollowCamera(int64_t id);
    // Any role: followed at once, then the camera's yaw becomes the role model's (pitch and
    // distance kept) through SetCameraAngle.
    static void CreateFollowCameraForOther(int64_t id);

    // ---- angles, distance and zoom ----
    // With a main player: yaw and pitch, the distance unless it is 0, then the look-at at once.
    static void SetCameraAngle(float angleX, float angleY, float distance);
    // Yaw and pitch (the yaw is the role model's when the role exists), and the distance
    // unless it is 0; the camera turns there smoothly.
    static void SetCameraAngleDistance(int64_t id, float angleX, float angleY, float distance);
    // Needs the main player and its model (a missing model is logged as an error): with
    // isLookPlayer the yaw is the model's; SetCameraAngle, then the pitch alone when
    // isUpdateAngleY.
    static void LookAtPlayerBack(float angleX, float angleY, float distance, bool isLookPlayer, bool isUpdateAngleY);
    // As LookAtPlayerBack but with the given rotation smoothing and no look-at at once: the
    // camera turns there smoothly.
    static void LookAtPlayerBackAni(float angleX, float angleY, float distance, float rotaionSmoothing,
                                    bool isLookPlayer, bool isUpdateAngleY);
    // Whether touches zoom, and the look-at distance (also the distance now).
    static void SetCameraZoom(bool isCan, float distance);

    // ---- modes ----
    // CameraHandlerType 1 to 5 (another number is logged and refused).
    static void ChangePlayerCameraMode(int32_t type);
    // FollowType 1 Smooth or 2 Fixed (another number is logged and refused).
    static void ChangeFollowType(int32_t type);
    // The camera's handler type; 1 (Free) without a camera.
    static int32_t GetHandlerType();
    // The active handler's origin position; (0, 0, 0) without a camera.
    static engine::Vector3 GetOrgPos();

    // ---- looking at a role ----
    // An initialised role: the main player turns to face it across the ground, the camera and
    // the role shadow are switched off, and complete is kept back (the scripts end the look
    // with UnCameraLookAtEntity). Any other id: complete at once. The offsets are not read.
    static void CameraLookAtEntity(int64_t id, float camOffsetX, float camOffsetY, const Complete& complete);
    // Calls complete [opt]; nothing else.
    static void UnCameraLookAtEntity(const Complete& complete);

    // ---- picture ----
    // Hides (isHide) or shows one layer (0 to 31) in the camera's culling mask.
    static void cullingLayer(int32_t layer, bool isHide);
    static void setCameraGray(bool gray);
    // The scan wave tinted r, g, b, a (0 to 1), the fog going to fog.
    static void OpenScanner(float r, float g, float b, float a, float fog, bool isTween);
    static void CloseScanner(bool isTween);

    // ---- screen points ----
    // Screen pixels (z the depth in front of the camera); the point itself without a camera.
    static engine::Vector3 WorldToScreenPoint(float x, float y, float z);
    // The role's billboard point on the screen; (0, 0, 0) without a camera.
    static engine::Vector3 WorldToScreenPointByBillBoardPos(int64_t id);

    // ---- occlusion boxes ----
    static void OcclusionInit();
    static void OcclusionClear();

    // Re-opens "EntityExtend" with the members above.
    static void Bind(lua_State* L);
};
