/*
 * Numbers the kinds of world object and registers each number under its name for the type system.
 * RoleData::SetType turns an integer into one of these by keeping its low byte, without checking
 * that the byte names a kind. Code that switches on a RoleType therefore has to cope with values
 * that match no enumerator. The enumeration and the description list below it are kept by hand and
 * have to agree.
 */
#pragma once
// The kinds of world object, as a byte: the type of RoleData's role type. Values that name no
// kind (for instance 41, 42 or anything above 76) are still carried as the byte they are.
#include <cstdint>

#include "core/data/TypeRegistry.h"

// The fixed uint8_t base makes each value from 0 to 255 valid to hold, named or not. For example,
// SetType(301) keeps 45, which has no name here, and SetType(-1) keeps 255.
enum class RoleType : uint8_t {
    // The type of a fresh RoleData and of one that Dispose has reset.
    None = 0,
    // Player, NetPet and MainPlayer (1, 3 and 5) are the kinds whose reaction flags RoleData
    // forces to true on reading.
    Player = 1,
    Monster = 2,
    NetPet = 3,
    NPC = 4,
    MainPlayer = 5,
    Entity = 6,
    Teleporter = 7,
    DropEntity = 8,
    GatherEntity = 9,
    Trigger = 10,
    LocalTrigger = 11,
    Pet = 12,
    Partner = 13,
    CGActor = 14,
    Trap = 15,
    MoveTrap = 16,
    LineBullet = 17,
    TraceBullet = 18,
    ParabolaBullet = 19,
    ReverseBullet = 20,
    NetTruck = 21,
    Truck = 22,
    Robot = 23,
    RobTruckMat = 24,
    NetAvatar = 25,
    Avatar = 26,
    PortalNpc = 27,
    CGFightActor = 28,
    AirNpc = 29,
    Walker = 30,
    Altar = 31,
    AltarTrans = 32,
    PlayerSkinMonster = 33,
    StaticDrop = 34,
    CityWarStatue = 35,
    CityLordAvatar = 36,
    CrossRobFlagNpc = 37,
    CampMonster = 38,
    NetWeddingCar = 39,
    WeddingCar = 40,
    // The numbers jump from here on, so each value is written out; an enumerator inserted without
    // one would take the previous value plus one.
    CoverTrigger = 43,
    EscapeMonster = 47,
    ToyEntity = 53,
    EarlyRobot = 56,
    MainBomberMan = 57,
    NetBomberMan = 58,
    BoxHinder = 59,
    MonsterBomberMan = 60,
    BombermanBomb = 61,
    PatrolNpc = 65,
    GpuNpc = 68,
    GpuPatrolNpc = 69,
    TriggerGather = 71,
    CityDragon = 73,
    // New kinds have to stay at or below 255, the most that both the base type and SetType's mask
    // can carry.
    CallRobot = 76,
};

// Each name is a string separate from its enumerator, so the compiler does not notice a missing or
// misspelt entry. A new kind needs a line here as well as in the enumeration.
NOX_DESCRIBE_ENUM(RoleType) {
    t.Member("None", RoleType::None);
    t.Member("Player", RoleType::Player);
    t.Member("Monster", RoleType::Monster);
    t.Member("NetPet", RoleType::NetPet);
    t.Member("NPC", RoleType::NPC);
    t.Member("MainPlayer", RoleType::MainPlayer);
    t.Member("Entity", RoleType::Entity);
    t.Member("Teleporter", RoleType::Teleporter);
    t.Member("DropEntity", RoleType::DropEntity);
    t.Member("GatherEntity", RoleType::GatherEntity);
    t.Member("Trigger", RoleType::Trigger);
    t.Member("LocalTrigger", RoleType::LocalTrigger);
    t.Member("Pet", RoleType::Pet);
    t.Member("Partner", RoleType::Partner);
    t.Member("CGActor", RoleType::CGActor);
    t.Member("Trap", RoleType::Trap);
    t.Member("MoveTrap", RoleType::MoveTrap);
    t.Member("LineBullet", RoleType::LineBullet);
    t.Member("TraceBullet", RoleType::TraceBullet);
    t.Member("ParabolaBullet", RoleType::ParabolaBullet);
    t.Member("ReverseBullet", RoleType::ReverseBullet);
    t.Member("NetTruck", RoleType::NetTruck);
    t.Member("Truck", RoleType::Truck);
    t.Member("Robot", RoleType::Robot);
    t.Member("RobTruckMat", RoleType::RobTruckMat);
    t.Member("NetAvatar", RoleType::NetAvatar);
    t.Member("Avatar", RoleType::Avatar);
    t.Member("PortalNpc", RoleType::PortalNpc);
    t.Member("CGFightActor", RoleType::CGFightActor);
    t.Member("AirNpc", RoleType::AirNpc);
    t.Member("Walker", RoleType::Walker);
    t.Member("Altar", RoleType::Altar);
    t.Member("AltarTrans", RoleType::AltarTrans);
    t.Member("PlayerSkinMonster", RoleType::PlayerSkinMonster);
    t.Member("StaticDrop", RoleType::StaticDrop);
    t.Member("CityWarStatue", RoleType::CityWarStatue);
    t.Member("CityLordAvatar", RoleType::CityLordAvatar);
    t.Member("CrossRobFlagNpc", RoleType::CrossRobFlagNpc);
    t.Member("CampMonster", RoleType::CampMonster);
    t.Member("NetWeddingCar", RoleType::NetWeddingCar);
    t.Member("WeddingCar", RoleType::WeddingCar);
    t.Member("CoverTrigger", RoleType::CoverTrigger);
    t.Member("EscapeMonster", RoleType::EscapeMonster);
    t.Member("ToyEntity", RoleType::ToyEntity);
    t.Member("EarlyRobot", RoleType::EarlyRobot);
    t.Member("MainBomberMan", RoleType::MainBomberMan);
    t.Member("NetBomberMan", RoleType::NetBomberMan);
    t.Member("BoxHinder", RoleType::BoxHinder);
    t.Member("MonsterBomberMan", RoleType::MonsterBomberMan);
    t.Member("BombermanBomb", RoleType::BombermanBomb);
    t.Member("PatrolNpc", RoleType::PatrolNpc);
    t.Member("GpuNpc", RoleType::GpuNpc);
    t.Member("GpuPatrolNpc", RoleType::GpuPatrolNpc);
    t.Member("TriggerGather", RoleType::TriggerGather);
    t.Member("CityDragon", RoleType::CityDragon);
    t.Member("CallRobot", RoleType::CallRobot);
}
