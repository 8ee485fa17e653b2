/*
 * Fills each billboard class with its parts and rows. The overrides make parts with addNew and
 * hand them to addRow or addCenterRow, and the two sequences are independent: moving an addRow
 * line changes the stacking, while moving an addNew line changes the order in which parts are
 * added. A part that is made but given to no row would have no place in the stack.
 */
#include "presentation/billboard/BillboardWidgets.h"

#include "presentation/billboard/AppellationPart.h"
#include "presentation/billboard/BuffPart.h"
#include "presentation/billboard/EnergyPart.h"
#include "presentation/billboard/HorizontalPartLayout.h"
#include "presentation/billboard/NamePart.h"
#include "presentation/billboard/TitlePart.h"
#include "presentation/billboard/TreasurePart.h"

// Uses the builder inherited from the base widget, which CityDragonBillboardWidget calls too, so a
// change there shows on both.
void EntityBillboardWidget::CreateParts() { createEntityParts(); }

// Does not call the EntityBillboardWidget version it overrides, so none of the entity's parts come
// along.
void PlayerBillboardWidget::CreateParts() {
    auto blood = addNew<BloodPart>();
    auto soul = addNew<SoulPart>();
    auto treasure = addNew<TreasurePart>();
    auto appellation = addNew<AppellationPart>();
    auto name = addNew<PlayerNamePart>();
    auto guild = addNew<GuildPart>();
    auto buff = addNew<BuffPart>();
    auto vip = addNew<VipPart>();
    auto realm = addNew<RealmPart>();
    auto leader = addNew<LeaderPart>();
    auto imageTitle = addNew<ImageTitlePart>();
    auto iceBlock = addNew<IceBlockPart>();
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

// Repeats the player's list instead of calling it; a part meant for both classes must be added in
// both places.
void MainPlayerBillboardWidget::CreateParts() {
    auto treasure = addNew<TreasurePart>();
    auto appellation = addNew<AppellationPart>();
    auto name = addNew<PlayerNamePart>();
    auto guild = addNew<GuildPart>();
    auto buff = addNew<BuffPart>();
    auto vip = addNew<VipPart>();
    auto realm = addNew<RealmPart>();
    auto leader = addNew<LeaderPart>();
    auto imageTitle = addNew<ImageTitlePart>();
    auto iceBlock = addNew<IceBlockPart>();
    addRow(iceBlock);
    addRow(buff);
    addRow(guild);
    addCenterRow(leader, realm, name, vip);
    addRow(appellation);
    addRow(treasure);
    addRow(imageTitle);
}

void RobotBillboardWidget::CreateParts() {
    auto blood = addNew<BloodPart>();
    auto soul = addNew<SoulPart>();
    auto appellation = addNew<AppellationPart>();
    auto name = addNew<NamePart>();
    auto guild = addNew<GuildPart>();
    auto buff = addNew<BuffPart>();
    auto vip = addNew<VipPart>();
    auto realm = addNew<RealmPart>();
    addRow(buff);
    addRow(soul);
    addRow(blood);
    addRow(guild);
    // The null stands in the leader's position, so realm, name and vip keep the same arguments as
    // in the player's row.
    addCenterRow(nullptr, realm, name, vip);
    addRow(appellation);
}

void CityDragonBillboardWidget::CreateParts() {
    // Must come first: rows stack upwards in call order, so the appellation added afterwards lands
    // above the entity's rows.
    createEntityParts();
    addRow(addNew<AppellationPart>());
}

void NpcBillboardWidget::CreateParts() {
    auto task = addNew<TaskPart>();
    auto name = addNew<NamePart>();
    auto sceneTitle = addNew<SceneTitlePart>();
    addRow(sceneTitle);
    addRow(name);
    addRow(task);
}

void AltarTransNpcBillboardWidget::CreateParts() {
    auto name = addNew<NamePart>();
    auto soul = addNew<AltarTransSoulPart>();
    auto sceneTitle = addNew<SceneTitlePart>();
    addRow(soul);
    addRow(sceneTitle);
    addRow(name);
}

void PetBillboardWidget::CreateParts() { addRow(addNew<PlayerNamePart>()); }

void DropEntityBillboardWidget::CreateParts() { addRow(addNew<DropNamePart>()); }
