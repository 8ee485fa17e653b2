// Part entities, entity roles and story actors: the parts made and loaded after the body,
// part changes held during a merge, body changes (also to the body shown and failed ones),
// the mount standing for the body, the idle stance, attacks reaching the weapon, and the
// story actor's walk and layer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EntityFixture.h"
#include "entities/CGActor.h"
#include "entities/PartEntity.h"
#include "entities/states/CGIdleState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/parts/MountPart.h"
#include "presentation/parts/RolePartFactory.h"
#include "presentation/parts/WeaponPart.h"

namespace noxtest {
namespace {

// A part that logs what its entity asks of it.
template <class Base>
class FakePart : public Base {
public:
    // Flag and model id are fixed when the part is made. ChangePart only logs, so ModelId goes on
    // returning the first id after a change.
    FakePart(PartFlags flag, int32_t model) : flag_(flag), model_(model) {}
    PartFlags partFlag() const override { return flag_; }
    int32_t ModelId() const override { return model_; }
    void loadPart(int32_t id) override { note("load " + std::to_string(id)); }
    void UnPart() override { note("unpart"); }
    // The two ways of unbinding are logged under different words, so a test can tell a reset from
    // the plain unbinding of a body change.
    void UnBind(bool isReset) override { note(isReset ? "unbind reset" : "unbind"); }
    // Sets the flag that the fake weapon reports through isBind. UnBind leaves it set, and the
    // idle stance test writes it directly.
    void Bind() override {
        note("bind");
        bound = true;
    }
    void ChangePart(int32_t id) override { note("change " + std::to_string(id)); }
    void ChangeBodyHight() override { note("height"); }
    void ChangeToTransparent() override { note("transparent"); }
    void ChangeToNormal() override { note("normal"); }
    // The body is empty until a test fills it. For a mount that is the switch: while it is empty
    // the role's own body stands, and once it is filled the mount stands for the body.
    engine::GameObject* GetBody() const override { return body.get(); }
    engine::GameObject* Prefab() const override { return body.get(); }
    void resetBindPoint() override { note("reset"); }

    void note(std::string what) { log.push_back(std::move(what)); }
    std::vector<std::string> log;
    engine::Ref<engine::GameObject> body;
    bool bound = false;

private:
    PartFlags flag_;
    int32_t model_;
};

// Adds the calls that only a weapon receives. They go into the same log as the common ones, so a
// test can check the order across both kinds.
class FakeWeapon : public FakePart<WeaponPart> {
public:
    using FakePart::FakePart;
    bool isBind() const override { return bound; }
    void onAttack(int64_t guid) override { note("attack " + std::to_string(guid)); }
    void onAttackComplete(int64_t guid) override { note("attack done " + std::to_string(guid)); }
    void InIdle() override { note("idle"); }
    void onChangeDazuo() override { note("dazuo"); }
    void onChangeMainJob() override { note("mainjob"); }
    void onReloadRoleComplete(bool success) override { note(success ? "reloaded" : "reload failed"); }
};

using FakeMount = FakePart<MountPart>;
using FakeOther = FakePart<RolePartBase>;

// Puts a maker into RolePartFactory so that spawned roles get logging fakes. `order` keeps the
// sequence in which parts were asked for, and `made` shares ownership of them, so their logs can
// be read even after the role has dropped its parts. `made` holds one part for each flag: after
// several spawns it gives the parts of the latest role.
class PartEntityTest : public EntityTest {
protected:
    static constexpr int32_t kGhost = 1004;  // a row whose bundle does not exist

    void AddResources(Rows& modelInfo, Rows& modelConfig) override {
        // The row and its config both exist, linked by the name "ghost", so looking the model up
        // succeeds and the failure comes later, from loading the bundle. That is a different path
        // from kNoRow, which fails at once.
        modelInfo.push_back({"1004", R"({"ID":1004,"Model":"ghost","Scale":1,"height":2})"});
        modelConfig.push_back({"ghost", R"({"Id":"ghost","ResPath":"Prefabs/Role/Ghost","PsNum":0})"});
    }

    void SetUp() override {
        EntityTest::SetUp();
        // The model ids are read from the record when a part is made, so a test that wants certain
        // ids must set them on the record before it creates the entity.
        RolePartFactory::SetMaker([this](PartFlags flag, PartEntity& owner) -> std::shared_ptr<RolePartBase> {
            order.push_back(flag);
            std::shared_ptr<RoleData> record = owner.Data();
            std::shared_ptr<RolePartBase> part;
            switch (flag) {
                case PartFlags::Mount: part = std::make_shared<FakeMount>(flag, record->MountId); break;
                case PartFlags::Weapon: part = std::make_shared<FakeWeapon>(flag, record->WeaponId()); break;
                case PartFlags::Wing: part = std::make_shared<FakeOther>(flag, record->WingId); break;
                default: part = std::make_shared<FakeOther>(flag, record->MagicWeaponId); break;
            }
            made[flag] = part;
            return part;
        });
    }
    void TearDown() override {
        // The maker captures this fixture, so it has to be removed before the fixture goes away.
        // The parts may hold game objects and are released before the base is torn down.
        RolePartFactory::SetMaker(nullptr);
        made.clear();
        EntityTest::TearDown();
    }

    template <class T = FakeOther>
    T& Part(PartFlags flag) {
        // The cast is unchecked: T must be the type the maker built for that flag, FakeWeapon for
        // the weapon and FakeMount for the mount. A flag for which no part was made throws in
        // at().
        return *std::static_pointer_cast<T>(made.at(flag));
    }
    // Runs frames until the role has reported `count` reload completions.
    bool WaitReloads(size_t count) {
        // The count covers everything the sink holds, not just what arrives after this call, so
        // the second reload of a test is awaited with 2. After 30 frames the wait gives up and
        // returns false.
        for (int i = 0; i < 30 && sink->Of(LuaCallCmd::onReloadRoleComplete).size() < count; ++i) Frames(1);
        return sink->Of(LuaCallCmd::onReloadRoleComplete).size() >= count;
    }

    std::vector<PartFlags> order;
    std::map<PartFlags, std::shared_ptr<RolePartBase>> made;
};

using Log = std::vector<std::string>;

TEST_F(PartEntityTest, TheStandardPartsAreMadeInOrderAndLoadTheRecordsModels) {
    Record(301);
    std::shared_ptr<RoleData> record = EntityMgr::Roles().GetData(301);
    // The ids are set between registering the record and creating the entity, because the parts
    // read them while they are made.
    record->MountId = 7001;
    record->WingId = 7005;
    record->SetWeaponId(7004);
    EntityMgr::create(record, [this](int64_t id) { created.push_back(id); });
    for (int i = 0; i < 30 && !Initialised(301); ++i) Frames(1);
    EntityRole* role = EntityMgr::Roles().GetRole<EntityRole>(301);
    ASSERT_TRUE(role);
    // The order is part of the contract: the mount comes first and the weapon last.
    EXPECT_EQ(order, (std::vector<PartFlags>{PartFlags::Mount, PartFlags::MagicWeapon, PartFlags::Wing, PartFlags::Weapon}));
    EXPECT_EQ(Part<FakeMount>(PartFlags::Mount).log, (Log{"load 7001"}));
    EXPECT_EQ(Part(PartFlags::Wing).log, (Log{"load 7005"}));
    EXPECT_EQ(Part<FakeWeapon>(PartFlags::Weapon).log, (Log{"load 7004"}));
    EXPECT_EQ(role->WeaponPartEntity(), made[PartFlags::Weapon].get());
    EXPECT_EQ(role->MountPartPartEntity(), made[PartFlags::Mount].get());
    EXPECT_TRUE(role->Audio());
    EXPECT_TRUE(role->isAbleToEnemy());
    // A part entity's body keeps its particle sizes: the row scale goes on its transform only.
    EXPECT_EQ(role->Prefab()->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    // Dispose unloads every part and empties the map.
    role->Dispose();
    // The role has let go of the part by now. The log is still readable because the fixture owns
    // the part as well.
    EXPECT_EQ(Part(PartFlags::Wing).log.back(), "unpart");
    EXPECT_TRUE(role->Parts().empty());
}

TEST_F(PartEntityTest, WithoutAPartAWeaponOrWingChangeOnlyUpdatesTheRecord) {
    // The maker is removed before the spawn, so this role never gets any parts.
    RolePartFactory::SetMaker(nullptr);
    EntityRole* role = Spawn(302);
    ASSERT_TRUE(role);
    EXPECT_TRUE(role->Parts().empty());
    role->ChangePart(PartFlags::Weapon, kIdleWeapon);
    role->ChangePart(PartFlags::Wing, 7005);
    role->ChangePart(PartFlags::MagicWeapon, 7002);
    std::shared_ptr<RoleData> record = role->Data();
    // Without a part there is nothing to load, so the weapon and wing ids just go into the record
    // and no reload is reported. The weapon also sets the record's idle flag, here to true for
    // kIdleWeapon. A magic weapon change is not recorded in this case, and its id stays 0.
    EXPECT_EQ(record->WeaponId(), kIdleWeapon);
    EXPECT_TRUE(record->isIdle2);
    EXPECT_EQ(record->WingId, 7005);
    EXPECT_EQ(record->MagicWeaponId, 0);
    EXPECT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete).size(), 0u);
}

TEST_F(PartEntityTest, ChangesHeldDuringAMergeKeepTheNewestAndApplyAfterTheNextBodyChange) {
    EntityRole* role = Spawn(303);
    ASSERT_TRUE(role);
    auto& wing = Part(PartFlags::Wing);
    auto& mount = Part<FakeMount>(PartFlags::Mount);
    // Drops the entries that spawning left behind, so that the later comparisons of the whole log
    // see only what this test causes.
    wing.log.clear();
    mount.log.clear();
    role->SetInMerge(true);
    role->ChangePart(PartFlags::Wing, 11);
    // One change is held for each part, and a newer one replaces it. 11 is never seen by the wing,
    // which later gets 12 alone.
    role->ChangePart(PartFlags::Wing, 12);
    role->ChangePart(PartFlags::Mount, 21);  // mounts are never held
    EXPECT_TRUE(wing.log.empty());
    EXPECT_EQ(mount.log, (Log{"change 21"}));
    EXPECT_EQ(role->HeldPartChanges(), (std::map<PartFlags, int32_t>{{PartFlags::Wing, 12}}));

    // The finished body change is what releases the held changes. The test never switches the
    // merge off, and "change 12" still arrives.
    role->ChangeBody(kKnight);
    EXPECT_EQ(role->Data()->FashionId, kKnight);
    ASSERT_TRUE(WaitReloads(1));
    EXPECT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete)[0].value, "true");
    // Unbound before the new body is placed, bound on it, bind points found again, then the
    // newest held change.
    // (The old body's materials are put back before it goes, parts included.)
    EXPECT_EQ(wing.log, (Log{"unbind", "normal", "bind", "reset", "change 12"}));
    EXPECT_TRUE(role->HeldPartChanges().empty());
    EXPECT_EQ(role->Prefab()->name().find("knight"), 0u);
    EXPECT_EQ(Part<FakeWeapon>(PartFlags::Weapon).log.back(), "reloaded");
}

TEST_F(PartEntityTest, ABodyChangeToTheBodyShownStillAppliesTheHeldChanges) {
    EntityRole* role = Spawn(304);
    ASSERT_TRUE(role);
    auto& wing = Part(PartFlags::Wing);
    wing.log.clear();
    role->SetInMerge(true);
    role->ChangePart(PartFlags::Wing, 13);
    // A spawned role already shows kHero, so there is nothing to load and no completion is
    // reported. The held changes must be applied inside this call, since no later completion would
    // do it. The body stays in place, which is why the wing is neither unbound nor bound again.
    role->ChangeBody(kHero);
    EXPECT_EQ(wing.log, (Log{"reset", "change 13"}));
    EXPECT_TRUE(role->HeldPartChanges().empty());
    EXPECT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete).size(), 0u);  // nothing was loaded
}

// The parts may be unbound only once the new body has really loaded. Here the load fails after
// some frames, so the wing's log must stay empty: an early unbind would leave it detached from a
// body that is still shown. The held change is kept for the next body change that works.
TEST_F(PartEntityTest, AFailedBodyChangeKeepsTheOldBodyBoundAndTheHeldChangesWaiting) {
    EntityRole* role = Spawn(305);
    ASSERT_TRUE(role);
    engine::GameObject* old = role->Prefab();
    auto& wing = Part(PartFlags::Wing);
    wing.log.clear();
    role->SetInMerge(true);
    role->ChangePart(PartFlags::Wing, 14);
    std::vector<bool> handled;
    role->SetPartLoadHandle([&](bool ok) { handled.push_back(ok); });
    role->ChangeBody(kGhost);
    ASSERT_TRUE(WaitReloads(1));
    EXPECT_EQ(sink->Of(LuaCallCmd::onReloadRoleComplete)[0].value, "false");
    EXPECT_EQ(role->Prefab(), old);
    EXPECT_TRUE(wing.log.empty());
    EXPECT_EQ(role->HeldPartChanges(), (std::map<PartFlags, int32_t>{{PartFlags::Wing, 14}}));
    EXPECT_EQ(handled, (std::vector<bool>{false}));
    EXPECT_EQ(Part<FakeWeapon>(PartFlags::Weapon).log.back(), "reload failed");
}

TEST_F(PartEntityTest, UnPartOfTheBodyGoesBackToTheSkinAndOfAPartForgetsItsHeldChange) {
    EntityRole* role = Spawn(306);
    ASSERT_TRUE(role);
    role->ChangeBody(kKnight);
    ASSERT_TRUE(WaitReloads(1));
    // The record goes back at once, with FashionId 0 and the hero row as its model. The body
    // itself follows some frames later as a second reload, hence the wait for 2.
    role->UnPart(PartFlags::Body);
    EXPECT_EQ(role->Data()->FashionId, 0);
    EXPECT_EQ(role->Data()->Model()->ID, kHero);
    ASSERT_TRUE(WaitReloads(2));
    EXPECT_EQ(role->Prefab()->name().find("hero"), 0u);

    auto& wing = Part(PartFlags::Wing);
    role->SetInMerge(true);
    role->ChangePart(PartFlags::Wing, 15);
    // Taking the part off acts immediately, even during a merge. The held 15 must be dropped too,
    // or the next body change would put the wing back on.
    role->UnPart(PartFlags::Wing);
    EXPECT_EQ(wing.log.back(), "unpart");
    EXPECT_TRUE(role->HeldPartChanges().empty());
}

// Each caller gets exactly one answer, also when a newer request overtakes its own. Both reloads
// start before any frame runs, so the first "ghost failed" comes from being replaced and not from
// the missing bundle.
TEST_F(PartEntityTest, ASupersededReloadIsAnsweredWithFailure) {
    EntityRole* role = Spawn(307);
    ASSERT_TRUE(role);
    std::vector<std::string> answers;
    role->reloadRole(kGhost, [&](bool ok) { answers.push_back(std::string("ghost ") + (ok ? "ok" : "failed")); });
    role->reloadRole(kKnight, [&](bool ok) { answers.push_back(std::string("knight ") + (ok ? "ok" : "failed")); });
    EXPECT_EQ(answers, (std::vector<std::string>{"ghost failed"}));
    // The overtaken reload must not send a completion to Lua. If it did, this wait would end at
    // once, before the knight had loaded.
    ASSERT_TRUE(WaitReloads(1));
    EXPECT_EQ(answers, (std::vector<std::string>{"ghost failed", "knight ok"}));
}

TEST_F(PartEntityTest, AMountWithAModelStandsForTheBodyAndSetsTheHeightAfterAReload) {
    EntityRole* role = Spawn(308);
    ASSERT_TRUE(role);
    engine::GameObject* own = role->Prefab();
    auto& mount = Part<FakeMount>(PartFlags::Mount);
    EXPECT_FALSE(role->GetIsMount());
    // Filling the fake's body is all it takes to be mounted. From here on Prefab returns the
    // horse, while Body still returns the role's own model.
    mount.body = engine::Ref<engine::GameObject>(engine::GameObject::Create("horse"));
    EXPECT_TRUE(role->GetIsMount());
    EXPECT_EQ(role->Prefab(), mount.body.get());
    EXPECT_EQ(role->Body(), own);
    mount.log.clear();
    role->ChangeBody(kKnight);
    ASSERT_TRUE(WaitReloads(1));
    // The mount passes through the same unbinding and binding as other parts, with one extra step:
    // the height is set after it is bound to the new body and before the bind points are looked up
    // again.
    EXPECT_EQ(mount.log, (Log{"unbind", "normal", "bind", "height", "reset"}));
    // The own body was replaced under the mount, and the old one went back.
    EXPECT_NE(role->Body(), own);
    EXPECT_EQ(role->Body()->name().find("knight"), 0u);
}

// The first case meets all three conditions and wants the second stance. Each of the others breaks
// just one: MainJob is 1, the record's flag is off, or the weapon is not bound. A condition that
// is dropped by mistake therefore fails its own case.
TEST_F(PartEntityTest, TheSecondIdleStanceNeedsTheRecordsFlagAMainClassOtherThanOneAndABoundWeapon) {
    struct Case {
        bool isIdle2;
        int32_t mainJob;
        bool weaponBound;
        bool wanted;
    };
    int64_t id = 310;
    for (const Case& c : {Case{true, 0, true, true}, Case{true, 1, true, false}, Case{false, 0, true, false},
                          Case{true, 0, false, false}}) {
        // A new role for each case, with ids from 311 on, keeps the stance of one case from
        // leaking into the next. Part then returns the weapon of the role just spawned.
        EntityRole* role = Spawn(++id);
        ASSERT_TRUE(role);
        std::shared_ptr<RoleData> record = role->Data();
        record->isIdle2 = c.isIdle2;
        record->MainJob = c.mainJob;
        Part<FakeWeapon>(PartFlags::Weapon).bound = c.weaponBound;
        role->ChangeAnimatorStand();
        EXPECT_EQ(role->GetAnimator()->isUseIdle2(), c.wanted) << id;
    }
}

TEST_F(PartEntityTest, AttacksIdlingAndMaterialsReachLuaAndTheParts) {
    EntityRole* role = Spawn(320);
    ASSERT_TRUE(role);
    auto& weapon = Part<FakeWeapon>(PartFlags::Weapon);
    auto& wing = Part(PartFlags::Wing);
    // Spawning has already written to the logs and the sink. All three are emptied so that the
    // exact comparisons below count only the calls made here.
    weapon.log.clear();
    wing.log.clear();
    sink->calls.clear();
    role->onAttack(77);
    role->onAttackComplete(77);
    role->InIdle();
    role->onChangeDazuo();
    role->onChangeMainJob();
    role->ChangeToTransparent();
    role->ChangeToNormal();
    // The weapon hears of attacks, idling and job changes as well as materials, in the order of
    // the calls. The wing gets only the material changes, as its shorter log shows.
    EXPECT_EQ(weapon.log, (Log{"attack 77", "attack done 77", "idle", "dazuo", "mainjob", "transparent", "normal"}));
    EXPECT_EQ(wing.log, (Log{"transparent", "normal"}));
    ASSERT_EQ(sink->Of(LuaCallCmd::ReqOnAttack).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::ReqOnAttack)[0].value, "77");
    EXPECT_EQ(sink->Of(LuaCallCmd::ReqOnAttackComplete).size(), 1u);
    EXPECT_EQ(sink->Of(LuaCallCmd::onIdle).size(), 1u);
    role->RecordMountInfo(99, 3);
    EXPECT_EQ(role->GetRecordCopilotID(), 99);
    EXPECT_EQ(role->GetRecordSitStyle(), 3);
}

TEST_F(PartEntityTest, AStoryActorReportsTheEndOfAWalkOnceAndLivesOnTheCutSceneLayer) {
    // The record's type decides which class is created, and the typed lookup below depends on it
    // being CGActor.
    Record(330, RoleType::CGActor);
    EntityMgr::create(EntityMgr::Roles().GetData(330), nullptr);
    for (int i = 0; i < 30 && !Initialised(330); ++i) Frames(1);
    CGActor* actor = EntityMgr::Roles().GetRole<CGActor>(330);
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->Body()->layer(), LayerHelper::CGRole());
    // The layer has to be set on the children as well as on the body, since a child does not take
    // over its parent's layer by itself.
    for (engine::Transform* child : actor->Body()->transform()->children())
        EXPECT_EQ(child->gameObject()->layer(), LayerHelper::CGRole());
    EXPECT_TRUE(dynamic_cast<CGIdleState*>(actor->FSM()->CurrentState()));
    int done = 0;
    actor->SetPosition({0, 0, 0});
    EXPECT_EQ(actor->ActorMoveTo(engine::Vector3{0, 0, 1}, "run", 4, [&] { ++done; }),
              FSMChangeStatu::Success);
    EXPECT_EQ(actor->FSM()->CurrentStateFlag, StateFlagsString::Run());
    // The end of the walk is reported by hand, so no frames have to run. The first call uses up
    // the pending callback, and the second finds none, which leaves the count at 1.
    actor->OnMoveReached(true);
    actor->OnMoveReached(true);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(actor->HasPendingMove());
}

}  // namespace
}  // namespace noxtest
