#include "presentation/billboard/BillboardWidgets.h"

#include "presentation/billboard/AppellationPart.h"
#include "presentation/billboard/HorizontalPartLayout.h"
#include "presentation/billboard/NamePart.h"
#include "presentation/billboard/TreasurePart.h"

void EntityBillboardWidget::CreateParts() { createEntityParts(); }

void PlayerBillboardWidget::CreateParts() {
    auto blood = pictureKind(BillboardType::Blood);
    auto soul = pictureKind(BillboardType::Soul);
    auto treasure = addNew<TreasurePart>();
    auto appellation = addNew<AppellationPart>();
    auto name = addNew<PlayerNamePart>();
    auto guild = addNew<GuildPart>();
    auto buff = pictureKind(BillboardType::Buff);
    auto vip = pictureKind(BillboardType::Vip);
    auto realm = pictureKind(BillboardType::Realm);
    auto leader = pictureKind(BillboardType::Leader);
    auto imageTitle = pictureKind(BillboardType::ImageTitle);
    auto iceBlock = pictureKind(BillboardType::IceBlock);
    addRow(iceBlock);
    addRow(buff);
    addRow(soul);
    addRow(blood);
    addRow(guild);
    addCenterRow(leader, realm, name, vip);
    addRow(appellation);
    addRow(treasure);
    addRow(imageTitle);
}

void MainPlayerBillboardWidget::CreateParts() {
    auto treasure = addNew<TreasurePart>();
    auto appellation = addNew<AppellationPart>();
    auto name = addNew<PlayerNamePart>();
    auto guild = addNew<GuildPart>();
    auto buff = pictureKind(BillboardType::Buff);
    auto vip = pictureKind(BillboardType::Vip);
    auto realm = pictureKind(BillboardType::Realm);
    auto leader = pictureKind(BillboardType::Leader);
    auto imageTitle = pictureKind(BillboardType::ImageTitle);
    auto iceBlock = pictureKind(BillboardType::IceBlock);
    addRow(iceBlock);
    addRow(buff);
    addRow(guild);
    addCenterRow(leader, realm, name, vip);
    addRow(appellation);
    addRow(treasure);
    addRow(imageTitle);
}

void RobotBillboardWidget::CreateParts() {
    auto blood = pictureKind(BillboardType::Blood);
    auto soul = pictureKind(BillboardType::Soul);
    auto appellation = addNew<AppellationPart>();
    auto name = addNew<NamePart>();
    auto guild = addNew<GuildPart>();
    auto buff = pictureKind(BillboardType::Buff);
    auto vip = pictureKind(BillboardType::Vip);
    auto realm = pictureKind(BillboardType::Realm);
    addRow(buff);
    addRow(soul);
    addRow(blood);
    addRow(guild);
    addCenterRow(nullptr, realm, name, vip);
    addRow(appellation);
}

void CityDragonBillboardWidget::CreateParts() {
    createEntityParts();
    addRow(addNew<AppellationPart>());
}

void NpcBillboardWidget::CreateParts() {
    auto task = pictureKind(BillboardType::Task);
    auto name = addNew<NamePart>();
    auto sceneTitle = addNew<SceneTitlePart>();
    addRow(sceneTitle);
    addRow(name);
    addRow(task);
}

void AltarTransNpcBillboardWidget::CreateParts() {
    auto name = addNew<NamePart>();
    auto soul = pictureKind(BillboardType::AltarTransSoul);
    auto sceneTitle = addNew<SceneTitlePart>();
    addRow(soul);
    addRow(sceneTitle);
    addRow(name);
}

void PetBillboardWidget::CreateParts() { addRow(addNew<PlayerNamePart>()); }

void DropEntityBillboardWidget::CreateParts() { addRow(addNew<DropNamePart>()); }
