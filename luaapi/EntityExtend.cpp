/*
 * Lets scripts act on roles by id: it holds the billboard methods, the air wall switches and the
 * table that binds the EntityExtend facade to Lua. A typical billboard call finds the actor
 * through one of two lookups, turns the script's number into a BillboardType and forwards to the
 * actor; without an actor it does nothing. The lookup a method uses decides which roles it can
 * reach, so swapping one for the other changes behaviour. Lua callbacks pass through FromLua,
 * which makes them the C++ function type that the bound methods take.
 */
#include "luaapi/EntityExtend.h"

#include <optional>
#include <utility>

#include "entities/Actor.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/data/RoleData.h"
#include "entities/data/RoleType.h"
#include "luaapi/EntityLookup.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"
#include "platform/lua/FunctionRef.h"
#include "world/scene/SceneAirWallHelp.h"

namespace {
// Scripts pass the part of the billboard as a plain number. The cast does no range check, so the
// number must be the value of a BillboardType enumerator, and reordering that enum changes what
// existing scripts address.
BillboardType kind(int32_t ptype) { return static_cast<BillboardType>(ptype); }
// Leaves the registry argument out and so gets the lookup's default one. The result is null for an
// unknown id, and callers test it before use.
Actor* dynamicActor(int64_t id) { return EntityLookup::GetRole<Actor>(id); }
// Names Registry::Either, so the methods built on it are not tied to the default registry that
// dynamicActor searches.
Actor* eitherActor(int64_t id) { return EntityLookup::GetRole<Actor>(id, EntityLookup::Registry::Either); }
}  // namespace

// Without an actor the result is a default-constructed Vector3. A script cannot tell that from a
// real position of the same value, so it should ask HasEntity or HasStaticEntity first when the
// difference matters.
engine::Vector3 EntityExtend::GetBillboardPos(int64_t id) {
    Actor* a = eitherActor(id);
    return a ? a->getBillboardPos() : engine::Vector3{};
}

// Switches one part of the billboard, chosen by ptype. SetBillboardActive, spelled with a small b,
// is a separate function that switches the whole billboard object and finds the actor by the other
// lookup.
void EntityExtend::SetBillBoardActive(int64_t id, int32_t ptype, bool isActive) {
    if (Actor* a = eitherActor(id)) a->setBillboardActive(kind(ptype), isActive);
}

// This method and the add, remove and refresh calls below share one shape: find the actor in
// either registry, cast ptype, forward. The string goes to the actor unchanged, and its meaning
// depends on the part.
void EntityExtend::SetBillBoardInfo(int64_t id, int32_t ptype, const std::string& s) {
    if (Actor* a = eitherActor(id)) a->set(kind(ptype), s);
}

void EntityExtend::AddBillBoardInfo(int64_t id, int32_t ptype, const std::string& s) {
    if (Actor* a = eitherActor(id)) a->add(kind(ptype), s);
}

void EntityExtend::RemoveBillBoardInfo(int64_t id, int32_t ptype, const std::string& s) {
    if (Actor* a = eitherActor(id)) a->remove(kind(ptype), s);
}

void EntityExtend::RefreshBillBoard(int64_t id, int32_t ptype) {
    if (Actor* a = eitherActor(id)) a->refresh(kind(ptype));
}

// Does the work of SetBillBoardActive with the part fixed to Name, but through dynamicActor, so
// the two can differ in the roles they reach.
void EntityExtend::SetNameTitleActive(int64_t id, bool isActive) {
    if (Actor* a = dynamicActor(id)) a->setBillboardActive(BillboardType::Name, isActive);
}

// Sets the task image for NPCs alone; for another role type the call is dropped without a log
// line.
void EntityExtend::updateNpcTaskState(int64_t id, const std::string& image) {
    Actor* a = dynamicActor(id);
    std::shared_ptr<RoleData> record = a ? a->Data() : nullptr;
    // The record can be set only if the actor was found, so testing the record also covers the
    // pointer a. The shared_ptr keeps the record alive while its type is read.
    if (record && record->Type() == RoleType::NPC) a->set(BillboardType::Task, image);
}

// The value goes to the actor's OnRoleScale as given; no billboard is touched directly here.
void EntityExtend::ChangeRoleBillHeight(int64_t id, float h) {
    if (Actor* a = dynamicActor(id)) a->OnRoleScale(h);
}

// Goes from the actor to its billboard interface, then to the engine component behind it, and last
// to that component's game object. A break anywhere in the chain leaves go null and ends the call.
void EntityExtend::SetBillboardActive(int64_t id, bool isActive) {
    Actor* a = dynamicActor(id);
    IActorBillboard* b = a ? a->billboard() : nullptr;
    // IActorBillboard is not used as a component directly, so the cast looks for an
    // engine::Component in the same object. It gives null both for a null billboard and for one
    // that is not a component.
    auto* widget = dynamic_cast<engine::Component*>(b);
    engine::GameObject* go = widget ? widget->gameObject() : nullptr;
    if (!go) return;
    // b needs no test of its own, because go was reached through it. When showing, the billboard
    // is told before its object becomes active; when hiding, OnActiveBillboard is not called.
    if (isActive) b->OnActiveBillboard();
    go->SetActive(isActive);
}

// Takes the colour as a string, as setPartColorHex does. The two lead to different actor methods,
// setColor and setColorHex, so the text must be in the form the chosen one reads.
void EntityExtend::SetPartColor(int64_t id, int32_t ptype, const std::string& color) {
    if (Actor* a = dynamicActor(id)) a->setColor(kind(ptype), color);
}

void EntityExtend::setPartColorHex(int64_t id, int32_t ptype, const std::string& color) {
    if (Actor* a = dynamicActor(id)) a->setColorHex(kind(ptype), color);
}

void EntityExtend::SetPartSize(int64_t id, int32_t ptype, int32_t size) {
    if (Actor* a = dynamicActor(id)) a->setSize(kind(ptype), size);
}

void EntityExtend::SetPartAni(int64_t id, int32_t ptype, bool isPlay) {
    if (Actor* a = dynamicActor(id)) a->setAni(kind(ptype), isPlay);
}

namespace {
// A Lua callback taking a role id; none for nil or a missing argument.
EntityExtend::Created FromLua(const std::optional<LuaBind::FunctionRef>& f) {
    // The first test guards the second, since an empty optional must not be dereferenced.
    // Returning nullptr gives an empty Created, which means no callback. The closure copies the
    // reference because f is gone once the bound call returns, while a jump or a dodge can end
    // later.
    if (!f || !f->IsAlive()) return nullptr;
    return [fn = *f](int64_t id) { fn.Call(id); };
}
}  // namespace

void EntityExtend::Bind(lua_State* L) {
    using Fn = std::optional<LuaBind::FunctionRef>;
    // The strings are the names scripts call, so their spelling is part of the interface:
    // DestoryEntity or IsInvaildPosition can change only together with the scripts. Functions that
    // take a callback are wrapped in lambdas, because the C++ side wants a Created and Lua gives a
    // function reference.
    LuaBind::Facade(L, "EntityExtend")
        // creation and removal
        .Function("create", [](std::shared_ptr<RoleData> dt, Fn created) { return create(std::move(dt), FromLua(created)); })
        .Function("createStatic",
                  [](std::shared_ptr<RoleData> dt, Fn created) { return createStatic(std::move(dt), FromLua(created)); })
        .Function("DestoryEntity", &EntityExtend::DestoryEntity)
        .Function("DestoryStaticEntity", &EntityExtend::DestoryStaticEntity)
        .Function("GetRoleData", &EntityExtend::GetRoleData)
        // lookups and questions
        .Function("HasEntity", &EntityExtend::HasEntity)
        .Function("HasStaticEntity", &EntityExtend::HasStaticEntity)
        .Function("GetEntityRole", &EntityExtend::GetEntityRole)
        .Function("GetEntityPos", &EntityExtend::GetEntityPos)
        .Function("EntityPositionIsInvaild", &EntityExtend::EntityPositionIsInvaild)
        .Function("IsInvaildPosition", &EntityExtend::IsInvaildPosition)
        .Function("GetEntityForward", &EntityExtend::GetEntityForward)
        .Function("GetEntityRotation", &EntityExtend::GetEntityRotation)
        .Function("GetEntityDistance", &EntityExtend::GetEntityDistance)
        .Function("GetEntityDistanceByXZ", &EntityExtend::GetEntityDistanceByXZ)
        .Function("GetEntityVector3Equal", &EntityExtend::GetEntityVector3Equal)
        .Function("getMainPlayerRoadPath", &EntityExtend::getMainPlayerRoadPath)
        .Function("GetForwardPos", &EntityExtend::GetForwardPos)
        .Function("GetGroundPos", &EntityExtend::GetGroundPos)
        .Function("RoleIsMask", &EntityExtend::RoleIsMask)
        .Function("ActorIsMask", &EntityExtend::ActorIsMask)
        .Function("ObserveActorIsMask", &EntityExtend::ObserveActorIsMask)
        .Function("GetHits", &EntityExtend::GetHits)
        // role data and state switches
        .Function("SetActive", &EntityExtend::SetActive)
        .Function("SetStaticActive", &EntityExtend::SetStaticActive)
        .Function("ChangeBoolAttr", &EntityExtend::ChangeBoolAttr)
        .Function("ChangeNeedDoDeath", &EntityExtend::ChangeNeedDoDeath)
        .Function("ChangeIsInDazuo", &EntityExtend::ChangeIsInDazuo)
        .Function("ChangeMainJob", &EntityExtend::ChangeMainJob)
        .Function("AttachAudioListener", &EntityExtend::AttachAudioListener)
        .Function("UnAttachAudioListener", &EntityExtend::UnAttachAudioListener)
        // moves
        .Function("DoMove", &EntityExtend::DoMove,
                  [](int64_t id, float cx, float cy, float cz, float tx, float ty, float tz) {
                      // Second form of DoMove for scripts that leave out the last argument, which
                      // is then 0: DoMove(7, 0, 0, 0, 3, 0, 4) runs as DoMove(7, 0, 0, 0, 3, 0, 4,
                      // 0). MoveWithOutAni has a short form made the same way.
                      DoMove(id, cx, cy, cz, tx, ty, tz, 0);
                  })
        .Function("InitMove", &EntityExtend::InitMove)
        .Function("StopMove", &EntityExtend::StopMove)
        .Function("Kick", &EntityExtend::Kick)
        .Function("KickStatic", &EntityExtend::KickStatic)
        .Function("DropKick", &EntityExtend::DropKick)
        .Function("DropToMainPlayer", &EntityExtend::DropToMainPlayer)
        .Function("GoToTargetPos", &EntityExtend::GoToTargetPos)
        .Function("GoToTarget", &EntityExtend::GoToTarget)
        .Function("SetEntityRotate", &EntityExtend::SetEntityRotate)
        .Function("SetStaticEntityRotate", &EntityExtend::SetStaticEntityRotate)
        .Function("NavigateTo", &EntityExtend::NavigateTo)
        .Function("NavigateToByClick", &EntityExtend::NavigateToByClick)
        .Function("NavigateToUseHighWay", &EntityExtend::NavigateToUseHighWay)
        .Function("StopMoveBySkill", &EntityExtend::StopMoveBySkill)
        .Function("LookAtId", &EntityExtend::LookAtId)
        .Function("BreakDodgeTo", &EntityExtend::BreakDodgeTo)
        .Function("DodgeTo", &EntityExtend::DodgeTo)
        .Function("DodgeToCallBack",
                  [](int64_t id, float x, float y, float z, float speed, Fn callback) {
                      // The result of DodgeToCallBack is passed back to the script, so the return
                      // has to stay; the jump and merge wrappers below return nothing.
                      return DodgeToCallBack(id, x, y, z, speed, FromLua(callback));
                  })
        .Function("SetMoveTo", &EntityExtend::SetMoveTo)
        .Function("SetFlyTo", &EntityExtend::SetFlyTo)
        .Function("CanMoveTo", &EntityExtend::CanMoveTo)
        .Function("ChangeSpeed", &EntityExtend::ChangeSpeed)
        .Function("SetMoveLock", &EntityExtend::SetMoveLock)
        .Function("IsInFly", &EntityExtend::IsInFly)
        .Function("FlashKick", &EntityExtend::FlashKick)
        .Function("FlashKickLastDistance", &EntityExtend::FlashKickLastDistance)
        .Function("verifyKickInit", &EntityExtend::verifyKickInit)
        .Function("NavigateToByTrgger", &EntityExtend::NavigateToByTrgger)
        .Function("UpdatePos", &EntityExtend::UpdatePos)
        .Function("VerifyPos", &EntityExtend::VerifyPos)
        .Function("LookAtPos", &EntityExtend::LookAtPos)
        .Function("LookAtPosByMotion", &EntityExtend::LookAtPosByMotion)
        .Function("MoveWithOutAni", &EntityExtend::MoveWithOutAni,
                  [](int64_t id, float x, float y, float z, float speed) { MoveWithOutAni(id, x, y, z, speed, 0); })
        .Function("EntityDeath", &EntityExtend::EntityDeath)
        .Function("BreakMove", &EntityExtend::BreakMove)
        // states and animation
        .Function("IsInState", &EntityExtend::IsInState)
        .Function("SetState", &EntityExtend::SetState)
        .Function("EntityRevive", &EntityExtend::EntityRevive)
        .Function("LockAttackByFSM", &EntityExtend::LockAttackByFSM)
        .Function("BreakAttack", &EntityExtend::BreakAttack)
        .Function("PlayJump",
                  [](int64_t id, float dur, float x, float y, float z, Fn callback) {
                      // The callback may be left out, in which case FromLua hands PlayJump an
                      // empty function.
                      PlayJump(id, dur, x, y, z, FromLua(callback));
                  })
        .Function("PlayMerge",
                  [](int64_t id, float dur, int32_t action, int32_t skinId, const std::string& appear, Fn callback) {
                      // Apart from the callback, the arguments go through unchanged and in the
                      // same order. action and skinId are both int32_t, so swapping them would
                      // still compile.
                      PlayMerge(id, dur, action, skinId, appear, FromLua(callback));
                  })
        .Function("ChangeMergeState", &EntityExtend::ChangeMergeState)
        .Function("ChangeAnimatorSpeed", &EntityExtend::ChangeAnimatorSpeed)
        .Function("RestActionValue", &EntityExtend::RestActionValue)
        .Function("PlayMotion", &EntityExtend::PlayMotion)
        .Function("PlayStaticMotion", &EntityExtend::PlayStaticMotion)
        .Function("PlayAnimator", &EntityExtend::PlayAnimator)
        .Function("PlaySpeedAnimator", &EntityExtend::PlaySpeedAnimator)
        .Function("ForceToStand", &EntityExtend::ForceToStand)
        .Function("SetEntityAnimClip", &EntityExtend::SetEntityAnimClip)
        .Function("RoleScaleTo", &EntityExtend::RoleScaleTo)
        // the main player's joystick
        .Function("ControlStart", &EntityExtend::ControlStart)
        .Function("ControlActivate", &EntityExtend::ControlActivate)
        .Function("ControlChangeDir", &EntityExtend::ControlChangeDir)
        .Function("ControlDeActivate", &EntityExtend::ControlDeActivate)
        // combat records
        .Function("Attack", &EntityExtend::Attack)
        .Function("BeAttack", &EntityExtend::BeAttack)
        .Function("DoBuffState", &EntityExtend::DoBuffState)
        // billboards
        .Function("GetBillboardPos", &EntityExtend::GetBillboardPos)
        .Function("SetBillBoardActive", &EntityExtend::SetBillBoardActive)
        .Function("SetBillBoardInfo", &EntityExtend::SetBillBoardInfo)
        .Function("AddBillBoardInfo", &EntityExtend::AddBillBoardInfo)
        .Function("RemoveBillBoardInfo", &EntityExtend::RemoveBillBoardInfo)
        .Function("RefreshBillBoard", &EntityExtend::RefreshBillBoard)
        .Function("SetNameTitleActive", &EntityExtend::SetNameTitleActive)
        .Function("updateNpcTaskState", &EntityExtend::updateNpcTaskState)
        .Function("ChangeRoleBillHeight", &EntityExtend::ChangeRoleBillHeight)
        .Function("SetBillboardActive", &EntityExtend::SetBillboardActive)
        .Function("SetPartColor", &EntityExtend::SetPartColor)
        .Function("setPartColorHex", &EntityExtend::setPartColorHex)
        .Function("SetPartSize", &EntityExtend::SetPartSize)
        .Function("SetPartAni", &EntityExtend::SetPartAni)
        // the map's air walls
        .Function("AirWallSetActive", &EntityExtend::AirWallSetActive)
        .Function("RemoveAllAirWall", &EntityExtend::RemoveAllAirWall);
}

// One script function covers both directions, with the wall chosen by index. The index is handed
// on as it comes, without a range check here.
void EntityExtend::AirWallSetActive(int32_t index, bool active) {
    if (active)
        SceneAirWallHelp::showItemByIndex(index);
    else
        SceneAirWallHelp::hideItemByIndex(index);
}

// Acts on all air walls at once and takes no index; to switch a single wall, scripts use
// AirWallSetActive.
void EntityExtend::RemoveAllAirWall() { SceneAirWallHelp::removeAll(); }
