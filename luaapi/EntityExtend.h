#pragma once
// The scripts' entity facade (Lua "EntityExtend"), its billboard members: texts, visibility,
// colours, sizes and blinking of a role's billboard parts (by BillboardType number), the
// billboard's position and height, and showing the whole billboard again turned to the camera.
// Static, no state; main thread.
//
// Lookups: "either" members take the dynamic registry's actor, else the static one's
// (GetBillboardPos, SetBillBoardActive, SetBillBoardInfo, AddBillBoardInfo,
// RemoveBillBoardInfo, RefreshBillBoard); the others the dynamic registry's only. A missing
// role does nothing, and GetBillboardPos then gives (0, 0, 0); a kind the billboard lacks does
// nothing. updateNpcTaskState acts on roles whose record is of the NPC type (4).
#include <cstdint>
#include <string>

#include "platform/engine/math/Vector.h"

struct lua_State;
class Actor;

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

    // The members, in one list.
    static void Bind(lua_State* L);

private:
    static Actor* dynamicActor(int64_t id);
    static Actor* eitherActor(int64_t id);
};
