#include "luaapi/EntityExtend.h"

#include "entities/Actor.h"
#include "entities/BulletEntity.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/player/MainPlayer.h"
#include "entities/states/AttackState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "entities/data/RoleType.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/StaticEntityMgr.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"
#include "world/scene/SceneAirWallHelp.h"

namespace {
BillboardType kind(int32_t ptype) { return static_cast<BillboardType>(ptype); }
}  // namespace

Actor* EntityExtend::dynamicActor(int64_t id) { return EntityMgr::Roles().GetRole<Actor>(id); }

Actor* EntityExtend::eitherActor(int64_t id) {
    if (Actor* a = EntityMgr::Roles().GetRole<Actor>(id)) return a;
    return StaticEntityMgr::Roles().GetRole<Actor>(id);
}

engine::Vector3 EntityExtend::GetBillboardPos(int64_t id) {
    Actor* a = eitherActor(id);
    return a ? a->getBillboardPos() : engine::Vector3{};
}

void EntityExtend::SetBillBoardActive(int64_t id, int32_t ptype, bool isActive) {
    if (Actor* a = eitherActor(id)) a->setBillboardActive(kind(ptype), isActive);
}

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

void EntityExtend::SetNameTitleActive(int64_t id, bool isActive) {
    if (Actor* a = dynamicActor(id)) a->setBillboardActive(BillboardType::Name, isActive);
}

void EntityExtend::updateNpcTaskState(int64_t id, const std::string& image) {
    Actor* a = dynamicActor(id);
    std::shared_ptr<RoleData> record = a ? a->Data() : nullptr;
    if (record && record->Type() == RoleType::NPC) a->set(BillboardType::Task, image);
}

void EntityExtend::ChangeRoleBillHeight(int64_t id, float h) {
    if (Actor* a = dynamicActor(id)) a->OnRoleScale(h);
}

void EntityExtend::SetBillboardActive(int64_t id, bool isActive) {
    Actor* a = dynamicActor(id);
    IActorBillboard* b = a ? a->billboard() : nullptr;
    auto* widget = dynamic_cast<engine::Component*>(b);
    engine::GameObject* go = widget ? widget->gameObject() : nullptr;
    if (!go) return;
    if (isActive) b->OnActiveBillboard();
    go->SetActive(isActive);
}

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

void EntityExtend::Kick(int64_t id, float x, float y, float z) {
    if (Actor* a = dynamicActor(id)) a->Kick(engine::Vector3{x, y, z});
}

void EntityExtend::GoToTargetPos(int64_t id, float x, float y, float z) {
    if (auto* bullet = EntityMgr::Roles().GetRole<BulletEntity>(id)) bullet->goToTargetPos(engine::Vector3{x, y, z});
}

void EntityExtend::GoToTarget(int64_t id, int64_t targetId) {
    if (auto* bullet = EntityMgr::Roles().GetRole<BulletEntity>(id)) bullet->goToTarget(targetId);
}

void EntityExtend::Bind(lua_State* L) {
    LuaBind::Facade(L, "EntityExtend")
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
        .Function("Kick", &EntityExtend::Kick)
        .Function("GoToTargetPos", &EntityExtend::GoToTargetPos)
        .Function("GoToTarget", &EntityExtend::GoToTarget)
        .Function("ControlStart", &EntityExtend::ControlStart)
        .Function("ControlActivate", &EntityExtend::ControlActivate)
        .Function("ControlChangeDir", &EntityExtend::ControlChangeDir)
        .Function("ControlDeActivate", &EntityExtend::ControlDeActivate)
        .Function("NavigateToByTrgger", &EntityExtend::NavigateToByTrgger)
        .Function("IsInState", &EntityExtend::IsInState)
        .Function("AirWallSetActive", &EntityExtend::AirWallSetActive)
        .Function("RemoveAllAirWall", &EntityExtend::RemoveAllAirWall)
        .Function("BeAttack", &EntityExtend::BeAttack);
}

// ---- the main player ----

MainPlayer* EntityExtend::mainPlayer() {
    const int64_t id = EntityMgr::Roles().PlayerID;
    return id != 0 ? EntityMgr::Roles().GetRole<MainPlayer>(id) : nullptr;
}

void EntityExtend::ControlStart() {
    if (MainPlayer* p = mainPlayer()) p->ControlStart();
}

void EntityExtend::ControlActivate(float x, float y) {
    if (MainPlayer* p = mainPlayer()) p->ControlActivate({x, y});
}

void EntityExtend::ControlChangeDir(float x, float y) {
    if (MainPlayer* p = mainPlayer()) p->ControlChangeDir({x, y});
}

void EntityExtend::ControlDeActivate() {
    if (MainPlayer* p = mainPlayer()) p->ControlDeActivate();
}

void EntityExtend::NavigateToByTrgger(int64_t id, engine::Vector3 target, float angle) {
    MainPlayer* p = EntityMgr::Roles().GetRole<MainPlayer>(id);
    if (!p) return;
    if (angle < 0)
        p->NavigateTo(target, true);
    else
        p->NavigateToByTrigger(target, angle);
}

void EntityExtend::AirWallSetActive(int32_t index, bool active) {
    if (active)
        SceneAirWallHelp::showItemByIndex(index);
    else
        SceneAirWallHelp::hideItemByIndex(index);
}

void EntityExtend::RemoveAllAirWall() { SceneAirWallHelp::removeAll(); }

bool EntityExtend::IsInState(int64_t id, int32_t state) {
    Role* role = EntityMgr::Roles().GetRole<Role>(id);
    FSMWidget* fsm = role ? role->FSM() : nullptr;
    if (!fsm) return false;
    const std::string& name = StateFlagsString::FlagsToString(state);
    if (fsm->CurrentStateFlag != name) return false;
    if (name == StateFlagsString::SkillAttack())
        if (auto* attack = dynamic_cast<AttackState*>(fsm->CurrentState())) {
            const AttackActionState phase = attack->AttackStateFlag();
            if (phase == AttackActionState::Backing || phase == AttackActionState::End) return false;
        }
    return true;
}

// ---- combat records ----

void EntityExtend::BeAttack(std::shared_ptr<BeAttackData> data) {
    if (!data) return;
    Role* victim = EntityMgr::Roles().GetRole<Role>(data->beAttackId);
    if (!victim) return;
    if (data->isDeath) {
        victim->setLastAttack(data->Launther);
        if (auto* p = dynamic_cast<MainPlayer*>(victim)) p->ControlDeActivate();
        victim->TransFSM(StateFlags::Dead);
        DataCachePoolMgr::RecycleBeAttackData(data);
        return;
    }
    if (victim->Initilized() && !victim->IsDispose()) {
        victim->BeAttack(std::move(data));
        return;
    }
    DataCachePoolMgr::RecycleBeAttackData(data);
}
