/*
 * Turns a role into a billboard. Create makes a new scene object, lets addWidget choose the
 * component class from the record's type, and attaches the role last, once the widget already sits
 * on its object. Install hands the same function to Actor, which then receives the widget as a
 * plain engine::Component.
 */
#include "presentation/billboard/BillboardFactroy.h"

#include "entities/Actor.h"
#include "entities/data/RoleType.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/billboard/BillboardWidgets.h"

namespace {
BaseBillboardWidget* addWidget(engine::GameObject* go, RoleType type) {
    switch (type) {
        case RoleType::Player:
        case RoleType::CityLordAvatar: return go->AddComponent<PlayerBillboardWidget>();
        case RoleType::MainPlayer: return go->AddComponent<MainPlayerBillboardWidget>();
        case RoleType::Robot:
        case RoleType::EarlyRobot: return go->AddComponent<RobotBillboardWidget>();
        case RoleType::Monster:
        case RoleType::Avatar: return go->AddComponent<EntityBillboardWidget>();
        case RoleType::CityDragon: return go->AddComponent<CityDragonBillboardWidget>();
        case RoleType::NPC:
        case RoleType::CityWarStatue: return go->AddComponent<NpcBillboardWidget>();
        case RoleType::Altar:
        case RoleType::AltarTrans: return go->AddComponent<AltarTransNpcBillboardWidget>();
        case RoleType::NetPet:
        case RoleType::Pet: return go->AddComponent<PetBillboardWidget>();
        case RoleType::DropEntity: return go->AddComponent<DropEntityBillboardWidget>();
        // RoleType::None and types without a case above get the plain base widget, so an unlisted
        // type still has a billboard.
        default: return go->AddComponent<BaseBillboardWidget>();
    }
}
}  // namespace

BaseBillboardWidget* BillboardFactroy::Create(Actor& role) {
    engine::GameObject* go = engine::GameObject::Create("Billboard");
    std::shared_ptr<RoleData> record = role.Data();
    // The record may be null; such a role counts as RoleType::None and falls to the default case
    // of addWidget.
    BaseBillboardWidget* widget = addWidget(go, record ? record->Type() : RoleType::None);
    widget->Attach(&role);
    return widget;
}

void BillboardFactroy::Install() {
    Actor::SetBillboardFactory([](Actor& actor) -> engine::Component* { return Create(actor); });
}
