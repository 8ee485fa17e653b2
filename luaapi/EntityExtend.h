#pragma once
// The scripts' entity facade (Lua "EntityExtend"), its billboard members: texts, visibility,
// colours, sizes and blinking of a role's billboard parts (by BillboardType number), the
// billboard's position and height, and showing the whole billboard again turned to the camera;
// the main player's joystick and trigger navigation; hits handed to their victims.
// Static, no state; main thread.
//
// Lookups: "either" members take the dynamic registry's actor, else the static one's
// (GetBillboardPos, SetBillBoardActive, SetBillBoardInfo, AddBillBoardInfo,
// RemoveBillBoardInfo, RefreshBillBoard); the others the dynamic registry's only. A missing
// role does nothing, and GetBillboardPos then gives (0, 0, 0); a kind the billboard lacks does
// nothing. updateNpcTaskState acts on roles whose record is of the NPC type (4).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/math/Vector.h"

struct lua_State;
class Actor;
class BeAttackData;
class MainPlayer;

class EntityExtend {
public:
    static engine::Vector3 GetBillboardPos(int64_t id);
    static void SetBillBoardActive(int64_t id, int32_t ptype, bool isActive);
    static void SetBillBoardInfo(int64_t id, int32_t ptype, const std::string& s);
    static void AddBillBoardInfo(int64_t id, int32_t ptype, const std::string& s);
    static void RemoveBillBoardInfo(int64_t id, int32_t ptype, const std::string& s);
    static void RefreshBillBoard(int64_t id, int32_t ptype);
    static void SetNameTitleActive(int64_t id, bool isActive);
    static void updateNpcTaskState(int64_t id, const std::string& image);
    static void ChangeRoleBillHeight(int64_t id, float h);
    // Shows or hides the billboard's object; showing turns it to the camera first.
    static void SetBillboardActive(int64_t id, bool isActive);
    static void SetPartColor(int64_t id, int32_t ptype, const std::string& color);
    static void setPartColorHex(int64_t id, int32_t ptype, const std::string& color);
    static void SetPartSize(int64_t id, int32_t ptype, int32_t size);
    static void SetPartAni(int64_t id, int32_t ptype, bool isPlay);

    // Movement of bullets (dynamic registry): placed at once, flying to a point or after a
    // role. A role that is not a bullet does nothing.
    static void Kick(int64_t id, float x, float y, float z);
    static void GoToTargetPos(int64_t id, float x, float y, float z);
    static void GoToTarget(int64_t id, int64_t targetId);

    // ---- the main player's joystick (nothing without a main player) ----
    static void ControlStart();
    static void ControlActivate(float x, float y);
    // Stores the direction only.
    static void ControlChangeDir(float x, float y);
    static void ControlDeActivate();
    // Only for the main player: angle < 0 navigates plainly, else to the trigger point and
    // then facing that angle.
    static void NavigateToByTrgger(int64_t id, engine::Vector3 target, float angle);

    // Whether the role's current state is that one (a StateFlags value); a skill attack in its
    // Backing or End phase counts as over. False for a missing role or one without a machine.
    static bool IsInState(int64_t id, int32_t state);

    // ---- the map's air walls ----
    // Raises (active) or lowers the map's air wall of that index.
    static void AirWallSetActive(int32_t index, bool active);
    static void RemoveAllAirWall();

    // ---- combat records ----
    // The victim is data.beAttackId. A killing hit sets the last attacker, releases the main
    // player's joystick and sends the role to Dead, and the record goes back to its pool; any
    // other hit of an initialised role is handed to it (it keeps the record); else the record
    // goes back. Nothing for a missing victim or a null record.
    static void BeAttack(std::shared_ptr<BeAttackData> data);

    // The facade's members, in one list.
    static void Bind(lua_State* L);

private:
    static Actor* dynamicActor(int64_t id);
    static Actor* eitherActor(int64_t id);
    static MainPlayer* mainPlayer();
};
