// The billboard widget on live roles: the classes and kinds the factory makes, arrival and the
// one arrangement after it, rows closing up, facing and scaling on the simulated clock, the
// widget switched off while nothing shows, heights and positions, masks and disposal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "BillboardFixture.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/math/Quaternion.h"
#include "presentation/billboard/BillboardWidgets.h"
#include "presentation/billboard/NamePart.h"
#include "support/VectorExpect.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using noxtest::BillboardTest;

// Keeps the order in which Parts() yields the kinds, so comparing two results checks the order of
// the parts as well as which ones exist.
std::vector<BillboardType> KindsOf(const BaseBillboardWidget* w) {
    std::vector<BillboardType> kinds;
    for (const auto& [kind, part] : w->Parts()) kinds.push_back(kind);
    return kinds;
}

struct ClassCase {
    RoleType type;
    // A reference because std::type_info cannot be copied. The object that typeid returns lives
    // until the program ends, so the reference stays valid.
    const std::type_info& widget;
    std::vector<BillboardType> kinds;  // the parts in the order added
    // Expected size of Layouts(). It can be smaller than the number of kinds, since parts may
    // share a row: a player has 12 parts in 9 rows.
    size_t rows;
};

TEST_F(BillboardTest, EachRoleTypeGetsItsClassAndItsWholeTableOfParts) {
    using B = BillboardType;
    const std::vector<B> player = {B::Blood, B::Soul, B::Treasure, B::Appellation, B::Name, B::Guild,
                                   B::Buff, B::Vip, B::Realm, B::Leader, B::ImageTitle, B::IceBlock};
    // The player's table without Blood and Soul. The two bars account for the drop from 12 parts
    // to 10 and from 9 rows to 7.
    const std::vector<B> mainPlayer = {B::Treasure, B::Appellation, B::Name, B::Guild, B::Buff,
                                       B::Vip, B::Realm, B::Leader, B::ImageTitle, B::IceBlock};
    const std::vector<B> robot = {B::Blood, B::Soul, B::Appellation, B::Name, B::Guild, B::Buff, B::Vip, B::Realm};
    const std::vector<B> entity = {B::Title, B::Name, B::Blood, B::Soul, B::Buff,
                                   B::SceneTitle, B::MonsterIcon, B::EffectNodeTitle, B::IceBlock};
    // The dragon has the entity table plus Appellation at the end. It must be appended last
    // because the vectors are compared element by element; it also raises the rows from 8 to 9.
    std::vector<B> dragon = entity;
    dragon.push_back(B::Appellation);
    const std::vector<ClassCase> cases = {
        {RoleType::Player, typeid(PlayerBillboardWidget), player, 9},
        {RoleType::CityLordAvatar, typeid(PlayerBillboardWidget), player, 9},
        {RoleType::MainPlayer, typeid(MainPlayerBillboardWidget), mainPlayer, 7},
        {RoleType::Robot, typeid(RobotBillboardWidget), robot, 6},
        {RoleType::EarlyRobot, typeid(RobotBillboardWidget), robot, 6},
        {RoleType::Monster, typeid(EntityBillboardWidget), entity, 8},
        {RoleType::Avatar, typeid(EntityBillboardWidget), entity, 8},
        {RoleType::CityDragon, typeid(CityDragonBillboardWidget), dragon, 9},
        {RoleType::NPC, typeid(NpcBillboardWidget), {B::Task, B::Name, B::SceneTitle}, 3},
        {RoleType::CityWarStatue, typeid(NpcBillboardWidget), {B::Task, B::Name, B::SceneTitle}, 3},
        {RoleType::Altar, typeid(AltarTransNpcBillboardWidget), {B::Name, B::AltarTransSoul, B::SceneTitle}, 3},
        {RoleType::AltarTrans, typeid(AltarTransNpcBillboardWidget), {B::Name, B::AltarTransSoul, B::SceneTitle}, 3},
        {RoleType::NetPet, typeid(PetBillboardWidget), {B::Name}, 1},
        {RoleType::Pet, typeid(PetBillboardWidget), {B::Name}, 1},
        {RoleType::DropEntity, typeid(DropEntityBillboardWidget), {B::Name}, 1},
        {RoleType::Entity, typeid(BaseBillboardWidget), {B::Name}, 1},
        {RoleType::Trap, typeid(BaseBillboardWidget), {B::Name}, 1},
    };
    // One role serves all the cases: MakeFor rewrites the type in its data before asking the
    // factory for a widget.
    EntityRole* role = Role(1);
    ASSERT_NE(role, nullptr);
    for (const ClassCase& c : cases) {
        BaseBillboardWidget* w = MakeFor(role, c.type);
        const int type = static_cast<int>(c.type);
        // typeid on the dereferenced pointer gives the dynamic type, so the class must match
        // exactly. A dynamic_cast would also accept a subclass.
        EXPECT_EQ(typeid(*w), c.widget) << type;
        EXPECT_EQ(w->gameObject()->name(), "Billboard") << type;
        EXPECT_EQ(w->transform()->parent(), role->transform()) << type;
        EXPECT_EQ(KindsOf(w), c.kinds) << type;
        EXPECT_EQ(w->Layouts().size(), c.rows) << type;
        // Disposed before the next case, so the billboards made here do not pile up on the shared
        // role.
        w->Dispose();
    }
    EXPECT_FALSE(HasLog(engine::LogType::Log, "is left out"));
}

TEST_F(BillboardTest, OneArrangementInTheLateStepAfterTheLastPartArrives) {
    EntityRole* role = Role(1);
    BaseBillboardWidget* w = MakeFor(role, RoleType::Player);
    w->set(BillboardType::Name, "Hero");
    w->Load();
    int framesBefore = 0;
    // The limit of 30 frames makes a part that never arrives end in the failed assertion below
    // instead of an endless loop.
    while (w->LoadedCount() < w->Parts().size() && framesBefore < 30) {
        EXPECT_EQ(w->ResortCount(), 0);  // rows wait for the last part
        // A change sent in each waiting frame shows that new values do not bring the arrangement
        // forward either.
        w->set(BillboardType::Guild, "Knights");
        Frames(1);
        ++framesBefore;
    }
    ASSERT_EQ(w->LoadedCount(), w->Parts().size());
    // No frame has run since the one that ended the loop, so the arrangement must have happened
    // within that same frame.
    EXPECT_EQ(w->ResortCount(), 1);  // in the frame the last part arrived
    Frames(3);
    EXPECT_EQ(w->ResortCount(), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Log, "billboard of role 1 arranged: 12 parts"));
}

TEST_F(BillboardTest, ABillboardWithoutPartsReportsAtOnceAndNeverArranges) {
    class Bare : public BaseBillboardWidget {
    public:
        // An empty table: Load() has nothing to wait for.
        void CreateParts() override {}
    };
    class Counting : public EntityRole {
    public:
        void onBillboardLoad() override { ++loads; }
        int loads = 0;
    };
    auto* role = engine::GameObject::Create("bare")->AddComponent<Counting>();
    auto* w = engine::GameObject::Create("Billboard")->AddComponent<Bare>();
    // The role has to be attached before Load(), because Load() reports to it straight away.
    w->Attach(role);
    w->Load();
    // Checked before any frame runs, so the report comes from inside Load() itself and not from a
    // later update.
    EXPECT_EQ(role->loads, 1);
    Frames(3);
    EXPECT_EQ(w->ResortCount(), 0);
    w->Dispose();
}

TEST_F(BillboardTest, APartDisposedWhileLoadingNeverReportsNorGetsItsTemplate) {
    EntityRole* role = Role(1);
    BaseBillboardWidget* w = MakeFor(role, RoleType::Player);
    w->Load();
    BasePart* guild = w->getPart(BillboardType::Guild);
    ASSERT_TRUE(guild->IsLoading());
    guild->Dispose();
    // RunUntilArrived would give up with false here, as one part will never arrive. A fixed 40
    // frames gives the other parts ample time.
    Frames(40);
    EXPECT_EQ(guild->Target(), nullptr);
    // The disposed part still stands in Parts(), so the count stops at 11 of 12 and the
    // arrangement, which waits for all of them, never comes.
    EXPECT_EQ(w->LoadedCount(), w->Parts().size() - 1);
    EXPECT_EQ(w->ResortCount(), 0);
}

TEST_F(BillboardTest, RowsCloseUpWhenAPartHasNothingToShow) {
    EntityRole* role = Role(1);
    BaseBillboardWidget* w = MakeFor(role, RoleType::Player);
    w->set(BillboardType::Name, "Hero");
    // The bars and the buff row below are hidden, so the name's row comes first.
    for (BillboardType kind : {BillboardType::IceBlock, BillboardType::Buff, BillboardType::Soul, BillboardType::Blood})
        w->setBillboardActive(kind, false);
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    Frames(1);
    // The guild row is empty: the name's centre row sits at the bottom (name height 0.3).
    NamePart* name = static_cast<NamePart*>(w->getPart(BillboardType::Name));
    // Positions are row centres: a row 0.3 high that starts at 0 has its centre at 0.15.
    EXPECT_NEAR(name->Target()->localPosition().y, 0.15f, 1e-5f);
    // A guild set up empty was hidden at its set-up; the scripts show it with its text.
    w->set(BillboardType::Guild, "Knights");
    w->setBillboardActive(BillboardType::Guild, true);
    Frames(1);
    BasePart* guild = w->getPart(BillboardType::Guild);
    EXPECT_NEAR(guild->Target()->localPosition().y, 0.15f, 1e-5f);
    // The guild now fills 0 to 0.3, which moves the name's row to 0.3 to 0.6 with its centre at
    // 0.45.
    EXPECT_NEAR(name->Target()->localPosition().y, 0.45f, 1e-5f);
}

struct ScaleCase {
    float distance;
    float scale;
};

TEST_F(BillboardTest, FacesTheCameraAndScalesWithItsDistance) {
    EntityRole* role = Role(1);
    BaseBillboardWidget* w = WidgetOf(role);
    ASSERT_TRUE(RunUntilArrived(w));
    Frames(1);
    ASSERT_TRUE(w->enabled());
    const Quaternion look = Quaternion::Euler(20, 35, 0);
    cameraObject->transform()->SetRotation(look);
    // Up to distance 10 the scale follows 0.1 + 0.09 * distance, so 5 gives 0.1 + 0.45 = 0.55.
    // From 10 on it stays at 1, and 48 itself is still within range.
    const std::vector<ScaleCase> cases = {{0, 0.1f}, {5, 0.55f}, {10, 1}, {30, 1}, {48, 1}};
    for (const ScaleCase& c : cases) {
        cameraObject->transform()->SetPosition(w->transform()->position() + Vector3{0, 0, -c.distance});
        Frames(1);
        EXPECT_NEAR(w->transform()->localScale().x, c.scale, 1e-4f) << c.distance;
        // The billboard takes over the camera's rotation and does not aim at its position, so the
        // expected value is the same at each distance, even at 0.
        EXPECT_NEAR(Quaternion::Angle(w->transform()->rotation(), look), 0, 0.05f) << c.distance;
    }
    // Back to 0.55 first: a scale kept from here can be told apart from the 1 that a far camera
    // would give.
    cameraObject->transform()->SetPosition(w->transform()->position() + Vector3{0, 0, -5});
    Frames(1);
    // Beyond 48 the billboard keeps its scale and rotation.
    cameraObject->transform()->SetPosition(w->transform()->position() + Vector3{0, 0, -48.01f});
    cameraObject->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Frames(1);
    EXPECT_NEAR(w->transform()->localScale().x, 0.55f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(w->transform()->rotation(), look), 0, 0.05f);
    // Shown again, it turns to the camera at once.
    w->OnActiveBillboard();
    // No frame runs in between and the camera is still beyond 48, so the call itself turns the
    // billboard, whatever the distance.
    EXPECT_NEAR(Quaternion::Angle(w->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.05f);
}

TEST_F(BillboardTest, TheWidgetIsOffWhileNoPartShows) {
    EntityRole* role = Role(1);
    BaseBillboardWidget* w = WidgetOf(role);
    ASSERT_TRUE(RunUntilArrived(w));
    cameraObject->transform()->SetPosition(w->transform()->position() + Vector3{0, 0, -20});
    Frames(1);
    // Name is the one part of this role's billboard, so hiding it leaves nothing to show.
    w->setBillboardActive(BillboardType::Name, false);
    EXPECT_FALSE(w->enabled());
    cameraObject->transform()->SetPosition(w->transform()->position() + Vector3{0, 0, -2});
    Frames(2);
    // Distance 20 had set the scale to 1. An update at distance 2 would have made it 0.28, the
    // value expected once the widget is on again.
    EXPECT_NEAR(w->transform()->localScale().x, 1, 1e-4f);  // not updated while off
    w->setBillboardActive(BillboardType::Name, true);
    EXPECT_TRUE(w->enabled());
    Frames(1);
    EXPECT_NEAR(w->transform()->localScale().x, 0.28f, 1e-4f);
    // A kind the billboard lacks changes nothing and asks for no arrangement.
    const int before = w->ResortCount();
    w->set(BillboardType::Guild, "Knights");
    Frames(1);
    EXPECT_EQ(w->ResortCount(), before);
}

TEST_F(BillboardTest, HeightsAndPositions) {
    EntityRole* role = Role(1);
    role->transform()->SetPosition({3, 0, 4});
    BaseBillboardWidget* w = WidgetOf(role);
    EXPECT_NEAR(w->bhight, role->GetBillboardHeight(), 1e-6f);
    w->ChangeHight(1.5f, 2, 0.5f);
    noxtest::ExpectNear(w->transform()->localPosition(), {1.5f, 2, 0.5f});
    // The role stands at (3, 0, 4): height 2 and depth 0.5 are added, while x stays 3 although the
    // transform itself is moved by 1.5.
    noxtest::ExpectNear(w->getPos(), {3, 2, 4.5f});  // the sideways offset is not added
    noxtest::ExpectNear(role->getBillboardPos(), {3, 2, 4.5f});
    // The form with two arguments takes height and depth and puts the sideways offset back to 0.
    w->ChangeHight(1.2f, 0.3f);
    noxtest::ExpectNear(w->transform()->localPosition(), {0, 1.2f, 0.3f});
    role->OnRoleScale(0);  // back to the model's height
    // The depth of 0.3 set above is cleared together with the height.
    noxtest::ExpectNear(w->transform()->localPosition(), {0, role->GetBillboardHeight(), 0});
}

TEST_F(BillboardTest, MasksSpareNameTreasureIconAndSceneTitle) {
    EntityRole* role = Role(1);
    BaseBillboardWidget* w = MakeFor(role, RoleType::Player);
    w->set(BillboardType::Guild, "Knights");
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    w->SetBodyMask(true);
    for (const auto& [kind, part] : w->Parts()) {
        ASSERT_NE(part->Target(), nullptr) << static_cast<int>(kind);
        // A player's billboard has neither a monster icon nor a scene title, so just two of the
        // four spared kinds can occur here.
        const bool spared = kind == BillboardType::Name || kind == BillboardType::Treasure;
        EXPECT_EQ(part->isMask(), !spared) << static_cast<int>(kind);
        EXPECT_EQ(part->Target()->gameObject()->layer(), spared ? LayerHelper::Title() : LayerHelper::NoMainCamera())
            << static_cast<int>(kind);
    }
    // This variant spares no kind: the name and the treasure are masked too.
    w->SetBodyMaskAll(true);
    for (const auto& [kind, part] : w->Parts()) EXPECT_TRUE(part->isMask()) << static_cast<int>(kind);
    w->SetBodyMaskAll(false);
    for (const auto& [kind, part] : w->Parts()) EXPECT_EQ(part->Target()->gameObject()->layer(), LayerHelper::Title());
}

TEST_F(BillboardTest, DisposalReturnsEveryTemplateAndDestroysTheObject) {
    EntityRole* role = Role(1);
    BaseBillboardWidget* w = MakeFor(role, RoleType::Player);
    w->set(BillboardType::Name, "Hero");
    // Starts the blink so that a timer is running when the widget is disposed.
    w->setAni(BillboardType::Name, true);
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    // Refs can still be asked about their object after it is destroyed, which a raw pointer does
    // not allow. They are gathered after arrival because a part has no Target() before that.
    std::vector<engine::Ref<engine::GameObject>> templates;
    for (const auto& [kind, part] : w->Parts()) templates.emplace_back(part->Target()->gameObject());
    engine::Ref<engine::GameObject> billboard(w->gameObject());
    auto* name = static_cast<NamePart*>(w->getPart(BillboardType::Name));
    // Shared ownership keeps the part alive after the widget drops its list, so its timer can
    // still be read below.
    auto keep = std::static_pointer_cast<NamePart>(name->shared_from_this());
    EXPECT_NE(keep->BlinkTimer(), -1);
    w->Dispose();
    w->Dispose();  // idempotent
    EXPECT_TRUE(w->Parts().empty());
    EXPECT_EQ(keep->BlinkTimer(), -1);
    Frames(1);
    EXPECT_FALSE(billboard);
    for (const auto& t : templates) {
        EXPECT_TRUE(t.IsLive());  // back in its pool, not destroyed with the billboard
    }
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
