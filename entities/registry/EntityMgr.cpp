// The creation queue.
//
// Layout: a first-in first-out deque of (role id, callback) entries and a hash set of the ids
// that are waiting. addRoleFactory refuses an id already in the set, so an id has at most one
// live entry; removeRoleFactory only takes the id out of the set, and the entry is skipped
// when it comes out. The task on the asset task host makes createCountByFrame attempts and
// waits for the next frame, with one awaiter made once. Each attempt is caught on its own: a
// failure is logged and the queue goes on.
//
// The class table maps every role-type byte to the class name of its row and its maker.
#include "entities/registry/EntityMgr.h"

#include <array>
#include <exception>
#include <string>

#include "core/scene/MathHelper.h"
#include "entities/BulletEntity.h"
#include "entities/CGActor.h"
#include "entities/EarlyRobot.h"
#include "entities/EntityRole.h"
#include "entities/LAvatar.h"
#include "entities/MoveTrapEntity.h"
#include "entities/NetAvatar.h"
#include "entities/NetCallBobot.h"
#include "entities/NetPet.h"
#include "entities/Pet.h"
#include "entities/Robot.h"
#include "entities/TrapEntity.h"
#include "entities/Walker.h"
#include "entities/monster/AltarEntity.h"
#include "entities/monster/EscapeMonster.h"
#include "entities/monster/Monster.h"
#include "entities/npc/AirNpc.h"
#include "entities/npc/GpuNpc.h"
#include "entities/npc/GpuPatrolNpc.h"
#include "entities/npc/Npc.h"
#include "entities/npc/PatrolNpc.h"
#include "entities/npc/PortalNpc.h"
#include "entities/player/BombermanNetMonster.h"
#include "entities/player/BombermanNetPlayer.h"
#include "entities/player/BombermanPlayer.h"
#include "entities/player/MainPlayer.h"
#include "entities/player/NetPlayer.h"
#include "entities/statics/DropEntity.h"
#include "entities/statics/GatherEntity.h"
#include "entities/statics/TouchEntity.h"
#include "entities/statics/TriggerGather.h"
#include "entities/vehicle/NetTruckEntity.h"
#include "entities/vehicle/NetWeddingCarEntity.h"
#include "entities/vehicle/ToyEntity.h"
#include "entities/vehicle/TruckEntity.h"
#include "entities/vehicle/WeddingCarEntity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/bundles/AssetThread.h"

namespace {

using Maker = Actor* (*)(engine::GameObject*);

// One row of the class table. The null maker is just the default: RowOf fills all rows with a real
// one first, which is why create calls make without a test.
struct ClassRow {
    const char* name = "EntityRole";
    Maker make = nullptr;
};

// Gives all entity classes one function signature, so the table can hold them as plain pointers. T
// must convert to Actor.
template <class T>
Actor* Make(engine::GameObject* object) {
    return object->AddComponent<T>();
}

// Built once, on the first call, and read-only afterwards. The cast to uint8_t keeps the index
// within 0 to 255, so each lookup hits one of the 256 rows. Type 33 finds NetPlayer; type 6, which
// has no row of its own, finds the EntityRole fallback that was filled in first.
const ClassRow& RowOf(RoleType type) {
    static const std::array<ClassRow, 256> table = [] {
        std::array<ClassRow, 256> rows;
        rows.fill(ClassRow{"EntityRole", &Make<EntityRole>});
        auto own = [&rows](std::initializer_list<int> types, const char* name, Maker make) {
            for (int t : types) rows[static_cast<size_t>(t)] = ClassRow{name, make};
        };
        own({1, 33, 36}, "NetPlayer", &Make<NetPlayer>);
        own({2, 73}, "Monster", &Make<Monster>);
        own({3}, "NetPet", &Make<NetPet>);
        own({4, 32, 35}, "Npc", &Make<Npc>);
        own({5}, "MainPlayer", &Make<MainPlayer>);
        own({7, 10, 11}, "TouchEntity", &Make<TouchEntity>);
        own({8}, "DropEntity", &Make<DropEntity>);
        own({9}, "GatherEntity", &Make<GatherEntity>);
        own({12}, "Pet", &Make<Pet>);
        own({14}, "CGActor", &Make<CGActor>);
        own({15}, "TrapEntity", &Make<TrapEntity>);
        own({16}, "MoveTrapEntity", &Make<MoveTrapEntity>);
        own({17, 18, 19, 20}, "BulletEntity", &Make<BulletEntity>);
        own({21}, "NetTruckEntity", &Make<NetTruckEntity>);
        own({22}, "TruckEntity", &Make<TruckEntity>);
        own({23, 28}, "Robot", &Make<Robot>);
        own({25}, "NetAvatar", &Make<NetAvatar>);
        own({26}, "LAvatar", &Make<LAvatar>);
        own({27}, "PortalNpc", &Make<PortalNpc>);
        own({29}, "AirNpc", &Make<AirNpc>);
        own({30}, "Walker", &Make<Walker>);
        own({31}, "AltarEntity", &Make<AltarEntity>);
        own({39}, "NetWeddingCarEntity", &Make<NetWeddingCarEntity>);
        own({40}, "WeddingCarEntity", &Make<WeddingCarEntity>);
        own({47}, "EscapeMonster", &Make<EscapeMonster>);
        own({53}, "ToyEntity", &Make<ToyEntity>);
        own({56}, "EarlyRobot", &Make<EarlyRobot>);
        own({57}, "BombermanPlayer", &Make<BombermanPlayer>);
        own({58}, "BombermanNetPlayer", &Make<BombermanNetPlayer>);
        own({60}, "BombermanNetMonster", &Make<BombermanNetMonster>);
        own({65}, "PatrolNpc", &Make<PatrolNpc>);
        own({68}, "GpuNpc", &Make<GpuNpc>);
        own({69}, "GpuPatrolNpc", &Make<GpuPatrolNpc>);
        own({71}, "TriggerGather", &Make<TriggerGather>);
        own({76}, "NetCallBobot", &Make<NetCallBobot>);
        return rows;
    }();
    return table[static_cast<uint8_t>(type)];
}

// A missing template does not stop creation: if the load or the instantiation yields nothing, an
// empty object is made instead, and the warning is logged once per process rather than for each
// role.
engine::GameObject* MakeRoleObject() {
    if (std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(EntityMgr::kRoleTemplate))
        if (engine::GameObject* object = engine::Instantiate(*prefab)) return object;
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Debug::LogWarning(std::string("EntityMgr: no role template \"") + EntityMgr::kRoleTemplate +
                                  "\" in the built-in resources; roles are made on empty objects");
    }
    return engine::GameObject::Create();
}

// The running task and the host it runs on: a host released (at quit, or with its engine)
// takes the task with it, and a later initilize starts a new one.
engine::RoutineHandle gTask;
engine::Ref<VelaBundle::AssetThread> gHost;
// creating tests this before each step, so clearing it ends the loop at its next resume.
bool gRunning = false;

}  // namespace

const std::shared_ptr<RolesPool>& EntityMgr::RolesShared() {
    static const std::shared_ptr<RolesPool> roles = std::make_shared<RolesPool>();
    return roles;
}

std::deque<EntityMgr::RoleCreateWaiting>& EntityMgr::waitings() {
    static std::deque<RoleCreateWaiting> queue;
    return queue;
}

std::unordered_set<int64_t>& EntityMgr::loadId() {
    static std::unordered_set<int64_t> ids;
    return ids;
}

const char* EntityMgr::ClassNameOf(RoleType type) { return RowOf(type).name; }
bool EntityMgr::HasClass(RoleType type) { return RowOf(type).make != nullptr; }

// The flag alone is not enough, because a host or engine that goes away leaves it true. Asking for
// a live host and a running routine as well lets initilize start again after such a loss.
bool EntityMgr::IsRunning() {
    engine::Engine* current = engine::Engine::Current();
    return gRunning && gHost.IsLive() && current && current->routines().IsRunning(gTask);
}

void EntityMgr::initilize() {
    if (IsRunning()) return;
    // Set before the task starts: creating checks it first, and would end at once if it ran while
    // this was still false.
    gRunning = true;
    gTask = VelaBundle::AssetThread::DoTaskAnsyc(creating());
    gHost = engine::Ref<VelaBundle::AssetThread>(VelaBundle::AssetThread::Instance());
    if (!gTask) {
        // Taken back because no task exists. Entries already queued are left alone, and a later
        // successful call will serve them.
        gRunning = false;
        engine::Debug::LogError("EntityMgr.initilize: no task host to run the creation task on");
    }
}

void EntityMgr::Release() {
    gRunning = false;
    if (gTask) VelaBundle::AssetThread::StopTask(gTask);
    gTask = {};
    gHost.Reset();
    // Queue and id set are cleared together. Ids left in the set without an entry would make
    // addRoleFactory refuse them from then on.
    waitings().clear();
    loadId().clear();
}

bool EntityMgr::addRoleFactory(const std::shared_ptr<RoleData>& record, CreatedCallback created) {
    if (!record) {
        engine::Debug::LogError("EntityMgr.addRoleFactory: no record");
        return false;
    }
    // The insert is both the duplicate test and the reservation. Only the id and callback are
    // queued, so the record must be in the registry by the time the entry is served, or nothing is
    // built.
    if (!loadId().insert(record->ID).second) return false;
    waitings().push_back(RoleCreateWaiting{record->ID, std::move(created)});
    return true;
}

void EntityMgr::removeRoleFactory(int64_t id) { loadId().erase(id); }

engine::Routine EntityMgr::creating() {
    static const engine::NextFrame endOfFrame;
    while (gRunning) {
        Step();
        co_await endOfFrame;
    }
}

// An attempt spent on a cancelled entry still counts. With createCountByFrame at 1, three queued
// ids of which one was cancelled take three frames. The catches sit inside the loop because an
// exception leaving here would pass into creating and end its loop.
void EntityMgr::Step() {
    for (int32_t i = 0; i < createCountByFrame; ++i) {
        try {
            attempt();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(e.what()) + "\n  at EntityMgr.creating");
        } catch (...) {
            engine::Debug::LogError("EntityMgr.creating: a creation failed");
        }
    }
}

// The entry leaves the queue and its id leaves the set before create runs. A creation that throws
// is therefore not retried, and the same id may be queued again from inside the creation.
void EntityMgr::attempt() {
    if (waitings().empty()) return;
    RoleCreateWaiting entry = std::move(waitings().front());
    waitings().pop_front();
    const int64_t id = entry.id;
    CreatedCallback created = std::move(entry.created);
    entry.dispose();
    if (loadId().erase(id) == 0) return;  // cancelled
    create(Roles().GetData(id), std::move(created));
}

void EntityMgr::create(const std::shared_ptr<RoleData>& record, CreatedCallback created) {
    if (!record) return;
    const int64_t id = record->ID;
    RolesPool& roles = Roles();
    if (Actor* live = roles.GetRole(id); live && !live->IsDestroyed()) return;
    // Picks the model before the entity exists: a FashionId above 0 wins, otherwise the skin
    // counts. FashionId 0 with SkinId 1203 gives 1203.
    record->ChangModel(record->FashionId > 0 ? record->FashionId : record->SkinId);
    const RoleType type = record->Type();
    // Asks the registry again, since create can be called directly with a record that was never
    // added; no entity is built for such a record.
    if (roles.GetData(id)) {
        const ClassRow& row = RowOf(type);
        engine::GameObject* object = MakeRoleObject();
        object->SetName(std::to_string(id));
        object->transform()->SetPosition(MathHelper::Invalid3);
        Actor* entity = row.make(object);
        // Registered before SetData, so a lookup of this id made during SetData already finds the
        // entity. The callback is handed on to SetData, not called here.
        roles.AddRoleObject(id, entity);
        entity->SetData(id, std::move(created));
    }
    // Set after SetData has returned. NetPlayer::PetEntity and RolesPool::RemoveAllExceptMe
    // compare ids with it.
    if (type == RoleType::MainPlayer) roles.PlayerID = id;
}
