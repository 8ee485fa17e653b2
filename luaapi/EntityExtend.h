#pragma once
// The scripts' entity facade (Lua "EntityExtend"): creating, finding, removing and
// questioning roles; moving them, switching their states, the main player's joystick and the
// combat records; the billboard members (texts, visibility, colours, sizes and blinking of a
// role's billboard parts by BillboardType number). Static, no state; main thread.
//
// Every member that takes a role id finds it with EntityLookup::GetRole (dynamic, static or
// "either" registry, as the class the member needs): a missing role, or one of another class,
// does nothing or gives the member's neutral answer. Vectors come from Lua as three numbers
// and go back as a Vector3.
//
// Bind registers every member in one list; the facades of looks, skills and the camera extend
// the same Lua table by re-opening LuaBind::Facade(L, "EntityExtend").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector.h"

struct lua_State;
class Actor;
class AttackData;
class BeAttackData;
class BuffStateData;
class MainPlayer;
class RoleData;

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

    // ---- creation and removal ----
    using Created = std::function<void(int64_t id)>;
    // Takes the model (FashionId when positive, else SkinId), registers the record and queues
    // the entity (built on a later frame, at most one a frame; created is called then).
    // Always true. A record the registry refuses (its id has one already) goes back to its
    // pool; the queue builds from the registered one. Throws for a null record.
    static bool create(std::shared_ptr<RoleData> dt, Created created);
    // Builds the static entity now, its class from the role type. False when the entity was
    // made (true only when none came out). A skin id of -1 is logged and the creation goes on.
    static bool createStatic(std::shared_ptr<RoleData> dt, Created created);
    // Cancels a waiting creation, then disposes the entity and recycles its record.
    static void DestoryEntity(int64_t id);
    static void DestoryStaticEntity(int64_t id);
    static std::shared_ptr<RoleData> GetRoleData();

    // ---- lookups and questions ----
    static bool HasEntity(int64_t id);
    // False also when the model object is gone: the static entry is removed then.
    static bool HasStaticEntity(int64_t id);
    static Actor* GetEntityRole(int64_t id);
    static engine::Vector3 GetEntityPos(int64_t id);
    static bool EntityPositionIsInvaild(int64_t id);
    // True when no walkable ground is under the point.
    static bool IsInvaildPosition(float x, float y, float z);
    static engine::Vector3 GetEntityForward(int64_t id);
    static engine::Vector3 GetEntityRotation(int64_t id);
    static float GetEntityDistance(int64_t id1, int64_t id2);
    static float GetEntityDistanceByXZ(int64_t id1, int64_t id2);
    static bool GetEntityVector3Equal(int64_t id, float x, float y, float z, float compare);
    // The main player's current road path; none without a main player.
    static std::optional<std::vector<engine::Vector3>> getMainPlayerRoadPath();
    // The ground point dis ahead along the model's forward, shortened until ground is found.
    static engine::Vector3 GetForwardPos(int64_t id, float dis);
    // The ground under the point (or the point) lifted by 0.05; the missing position as is.
    static engine::Vector3 GetGroundPos(float x, float y, float z);
    static bool RoleIsMask(int64_t id);
    // Whether the role is hidden from the main player's view: farther than 15 in front of the
    // camera or 5 behind it, masked, or nothing to judge by.
    static bool ActorIsMask(int64_t id);
    static bool ObserveActorIsMask(int64_t observeId, int64_t targetId);
    // Touch picking: the name of the first object the camera ray through the screen point hits
    // that is an unmasked role, else of the first hit; none when nothing is hit.
    static std::optional<std::string> GetHits(float x, float y, int32_t distance, int32_t mask);

    // ---- role data and state switches ----
    static void SetActive(int64_t id, bool active);
    static void SetStaticActive(int64_t id, bool active);
    static void ChangeBoolAttr(int64_t id, int32_t btype, bool value);
    static void ChangeNeedDoDeath(int64_t id, bool value);
    static void ChangeIsInDazuo(int64_t id, bool value);
    static void ChangeMainJob(int64_t id, int32_t job);
    static void AttachAudioListener(int64_t id);
    static void UnAttachAudioListener(int64_t id);

    // ---- moves ----
    static void DoMove(int64_t id, float cx, float cy, float cz, float tx, float ty, float tz,
                       int64_t preArriveTargetServerTime);
    static void InitMove(int64_t id, float x, float y, float z);
    static void StopMove(int64_t id, float x, float y, float z);
    static void Kick(int64_t id, float x, float y, float z);
    static void KickStatic(int64_t id, float x, float y, float z);
    static void DropKick(int64_t id, float sx, float sy, float sz, float tx, float ty, float tz);
    static void DropToMainPlayer(int64_t id);
    // Bullets only: flying to a point or after a role.
    static void GoToTargetPos(int64_t id, float x, float y, float z);
    static void GoToTarget(int64_t id, int64_t targetId);
    static void SetEntityRotate(int64_t id, float angle);
    static void SetStaticEntityRotate(int64_t id, float angle);
    static void NavigateTo(int64_t id, float x, float y, float z);
    static void NavigateToByClick(int64_t id, float x, float y, float z);
    static void NavigateToUseHighWay(int64_t id, float x, float y, float z);
    static void StopMoveBySkill(int64_t id);
    static void LookAtId(int64_t id, int64_t targetId);
    static void BreakDodgeTo(int64_t id);
    // The main player's position is sent first; whether the dodge started.
    static bool DodgeTo(int64_t id, float x, float y, float z, float dodgeSpeed);
    static bool DodgeToCallBack(int64_t id, float x, float y, float z, float dodgeSpeed, Created callback);
    static void SetMoveTo(int64_t id, float x, float y, float z, float speed, float addTime, bool isDir);
    static void SetFlyTo(int64_t id, float x, float y, float z, float speed, bool isFly);
    // True when a ray from the role along dir over dis meets nothing on that one layer.
    static bool CanMoveTo(int64_t id, float dx, float dy, float dz, float dis, int32_t layer);
    static void ChangeSpeed(int64_t id, float speed);
    static void SetMoveLock(int64_t id, bool isLock);
    static bool IsInFly(int64_t id);
    // Places the actor with the player camera fixed, then turns the camera to it at once.
    static void FlashKick(int64_t id, float x, float y, float z);
    static void FlashKickLastDistance(int64_t id, float x, float y, float z);
    // Only when no walkable ground is under the role: kicked to the point when it has ground,
    // else to the default point.
    static void verifyKickInit(int64_t id, float x, float y, float z, float dx, float dy, float dz);
    // Only for the main player: angle < 0 navigates plainly, else to the trigger point and
    // then facing that angle.
    static void NavigateToByTrgger(int64_t id, float x, float y, float z, float angle);
    // A monster's server position: run to it (ten times its speed) when it is at most 1 ahead
    // along its forward and more than 1 away; otherwise nothing.
    static void UpdatePos(int64_t id, float x, float y, float z);
    // Players and monsters farther than 1 from the point move there.
    static void VerifyPos(int64_t id, float x, float y, float z);
    static void LookAtPos(int64_t id, float x, float y, float z);
    static void LookAtPosByMotion(int64_t id, float x, float y, float z);
    static void MoveWithOutAni(int64_t id, float x, float y, float z, float moveSpeed, float moveStep);
    static void EntityDeath(int64_t id);
    static void BreakMove(int64_t id);

    // ---- states and animation ----
    // Whether the role's current state is that one (a StateFlags value); a skill attack in its
    // Backing or End phase counts as over. False for a missing role or one without a machine.
    static bool IsInState(int64_t id, int32_t state);
    // Changes state unless the role is in it already.
    static void SetState(int64_t id, int32_t state);
    static void EntityRevive(int64_t id);
    static bool LockAttackByFSM(int64_t id);
    static void BreakAttack(int64_t beAttackId);
    static void PlayJump(int64_t id, float dur, float x, float y, float z, Created callback);
    static void PlayMerge(int64_t id, float dur, int32_t action, int32_t skinId, const std::string& appear,
                          Created callback);
    static void ChangeMergeState(int64_t id, bool merge);
    static void ChangeAnimatorSpeed(int64_t id, float speed);
    static void RestActionValue(int64_t id);
    static void PlayMotion(int64_t id, const std::string& motion);
    static void PlayStaticMotion(int64_t id, const std::string& motion);
    static void PlayAnimator(int64_t id, int32_t value);
    static void PlaySpeedAnimator(int64_t id, int32_t value);
    static void ForceToStand(int64_t id);
    static void SetEntityAnimClip(int64_t id, std::vector<std::string> names, std::vector<std::string> resources);
    static void RoleScaleTo(int64_t id, float scale, float time);

    // ---- the main player's joystick (nothing without a main player) ----
    static void ControlStart();
    static void ControlActivate(float x, float y);
    // Stores the direction only.
    static void ControlChangeDir(float x, float y);
    static void ControlDeActivate();

    // ---- the map's air walls ----
    // Raises (active) or lowers the map's air wall of that index.
    static void AirWallSetActive(int32_t index, bool active);
    static void RemoveAllAirWall();

    // ---- combat records ----
    // The attacker (data.Launther) takes the record, or it goes back to its pool and the
    // answer is false.
    static bool Attack(std::shared_ptr<AttackData> data);
    // The victim is data.beAttackId. A killing hit sets the last attacker, releases the main
    // player's joystick and sends the role to Dead, and the record goes back to its pool; any
    // other hit of an initialised role is handed to it (it keeps the record); else, and for a
    // missing victim, the record goes back. Nothing for a null record.
    static void BeAttack(std::shared_ptr<BeAttackData> data);
    // As Attack, for the role data.launther.
    static bool DoBuffState(std::shared_ptr<BuffStateData> data);

    // The facade's members, in one list.
    static void Bind(lua_State* L);

private:
    static MainPlayer* mainPlayer();
    static bool isMaskFrom(Actor* target, Actor* observer);
};
