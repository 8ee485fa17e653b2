#pragma once
// The billboard classes of the role kinds (BillboardFactroy picks one by the record's role
// type). Each only chooses its parts, in the order they are added (and load), and its rows,
// bottom to top; a row in braces is a centre row:
//   PlayerBillboardWidget (Player 1, CityLordAvatar 36): Blood, Soul, Treasure, Appellation,
//     Name (PlayerNamePart), Guild, Buff, Vip, Realm, Leader (hidden), ImageTitle, IceBlock;
//     rows IceBlock; Buff; Soul; Blood; Guild; {Leader, Realm, Name, Vip}; Appellation;
//     Treasure; ImageTitle.
//   MainPlayerBillboardWidget (MainPlayer 5): the player's without Blood and Soul.
//   RobotBillboardWidget (Robot 23, EarlyRobot 56): Blood, Soul, Appellation, Name, Guild,
//     Buff, Vip, Realm; rows Buff; Soul; Blood; Guild; {Realm, Name, Vip}; Appellation.
//   EntityBillboardWidget (Monster 2, Avatar 26): Title, Name, Blood, Soul, Buff, SceneTitle,
//     MonsterIcon, EffectNodeTitle, IceBlock; rows IceBlock; Buff; Soul; Blood;
//     EffectNodeTitle; SceneTitle; MonsterIcon and Name; Title.
//   CityDragonBillboardWidget (CityDragon 73): the entity's, then Appellation on top.
//   NpcBillboardWidget (NPC 4, CityWarStatue 35): Task, Name, SceneTitle; rows SceneTitle;
//     Name; Task.
//   AltarTransNpcBillboardWidget (Altar 31, AltarTrans 32): Name, AltarTransSoul, SceneTitle;
//     rows AltarTransSoul; SceneTitle; Name.
//   PetBillboardWidget (NetPet 3, Pet 12): Name (PlayerNamePart).
//   DropEntityBillboardWidget (DropEntity 8): Name (DropNamePart).
// The kinds PetTitle and Alliance are placed by none of them.
#include <memory>

#include "presentation/billboard/BaseBillboardWidget.h"

class EntityBillboardWidget : public BaseBillboardWidget {
public:
    void CreateParts() override;
};

class PlayerBillboardWidget : public EntityBillboardWidget {
public:
    void CreateParts() override;
};

class RobotBillboardWidget : public EntityBillboardWidget {
public:
    void CreateParts() override;
};

class MainPlayerBillboardWidget : public BaseBillboardWidget {
public:
    void CreateParts() override;
};

class CityDragonBillboardWidget : public BaseBillboardWidget {
public:
    void CreateParts() override;
};

class NpcBillboardWidget : public BaseBillboardWidget {
public:
    void CreateParts() override;
};

class AltarTransNpcBillboardWidget : public BaseBillboardWidget {
public:
    void CreateParts() override;
};

class PetBillboardWidget : public BaseBillboardWidget {
public:
    void CreateParts() override;
};

class DropEntityBillboardWidget : public BaseBillboardWidget {
public:
    void CreateParts() override;
};
