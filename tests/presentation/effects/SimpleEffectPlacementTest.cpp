// Where a simple effect is placed: the thirteen bind types with and without caster and target,
// following the caster, bone bindings on a pooled role model (and the wait for an actor that is
// not initialised yet), and the UI preparation.
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/render/MeshRenderer.h"
#include "presentation/effects/EffectCommon.h"
#include "resources/pools/PoolObj.h"
#include "support/VectorExpect.h"

namespace noxtest {
namespace {

// Checks where EffectMgr puts an effect's own node: its position, parent, facing and layer. The
// fixture sets up a caster and a target that differ in place, facing and factor, so that mixing
// them up changes a result, and most placement is checked straight after creation, before a frame
// runs. Bone bindings use pooled models and test actors instead, and need frames for loading or
// for the actor to become ready. Positions are compared per component within 0.0001, since rotated
// directions carry rounding errors.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class PlacementTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        // The base set-up has to come first. Caster and target then stand ten units from the
        // origin on different axes, so their difference is (-10, 0, 10), the vector behind the
        // bind 5 row and the target-facing test.
        caster = MakeActor("caster", {10, 0, 0}, 90);  // faces +x
        caster->effectScale = 2;
        caster->billboardHeight = 3;
        target = MakeActor("target", {0, 0, 10}, 180);  // faces -z
        target->effectScale = 0.5f;
        target->billboardHeight = 1.5f;
    }
    SimpleEffect* Place(int32_t uid, int32_t bind, bool withCaster, bool withTarget) {
        std::shared_ptr<EffectData> d = Data(uid, bind);
        // Height, forward distance and the position argument are all non-zero and differ from one
        // another, so a term that is left out or applied twice shows in the expected coordinates.
        d->offset_height = 1;
        d->offset_forward = 2;
        d->duration = 2;
        return EffectMgr::createSkillEffect(d, withCaster ? caster : nullptr, withTarget ? target : nullptr, false,
                                            {1, 2, 3}, nullptr, nullptr);
    }
    TestActor* caster = nullptr;
    TestActor* target = nullptr;
};

TEST_F(PlacementTest, EachBindTypePlacesTheOwnNode) {
    enum Parent { None, Root, Caster, Target };
    struct Case {
        int32_t bind;
        bool withCaster, withTarget;
        engine::Vector3 position;
        Parent parent;
    };
    // Worked rows: bind 2 starts at the caster (10, 0, 0), goes 2 forward along +x and up 1 x 2 +
    // 0.01, giving (12, 2.01, 0). Bind 5 adds 2 x (-10, 0, 10) to the target (0, 0, 10), giving x
    // -20 and z 30, with height 1 x 0.5 + 0.01. Binds 10 and 11 add the billboard height without a
    // factor: 3 + 1 = 4 and 1.5 + 1 = 2.5.
    const Case cases[] = {
        {1, true, true, {1, 3.01f, 3}, Root},
        {2, true, false, {12, 2.01f, 0}, Caster},   // height x factor 2, forward along the caster
        {2, false, false, {0, 1.01f, 2}, None},
        {3, true, true, {0, 1.01f, 8}, Target},     // no factor
        {3, false, true, {0, 1.01f, 8}, Target},
        {3, false, false, {0, 1.01f, 2}, None},
        {4, true, false, {12, 2.01f, 0}, Root},
        {4, false, false, {0, 0, 0}, Root},
        {5, true, true, {-20, 0.51f, 30}, Root},    // d = target - caster (not normalised)
        {5, false, true, {0, 0.51f, 8}, Root},
        {5, true, false, {10, 1.01f, 2}, Root},
        {5, false, false, {0, 0, 0}, Root},
        {9, true, true, {0, 1.01f, 8}, Target},
        {10, true, false, {12, 4, 0}, Caster},
        {10, false, false, {0, 0, 0}, None},
        {11, true, true, {0, 2.5f, 8}, Target},
        {11, false, false, {0, 0, 0}, None},
        {12, true, true, {0, 0, 0}, None},
        {13, true, false, {13, 2, -1}, Caster},     // caster + R·1 + U·2 + F·3
        {13, false, false, {1, 2, 3}, None},
        {0, true, true, {0, 0, 0}, None},           // outside 1..13: not placed
    };
    // Effects from earlier rows are not removed, so each row takes a fresh id.
    int32_t uid = 1;
    for (const Case& c : cases) {
        // Names the row in failure messages, which would otherwise all point at the same lines of
        // the loop.
        SCOPED_TRACE("bind " + std::to_string(c.bind) + (c.withCaster ? " caster" : "") + (c.withTarget ? " target" : ""));
        SimpleEffect* e = Place(uid++, c.bind, c.withCaster, c.withTarget);
        ExpectNear(e->transform()->position(), c.position);
        engine::Transform* parent = e->transform()->parent();
        switch (c.parent) {
            case None: EXPECT_EQ(parent, nullptr); break;
            case Root: EXPECT_EQ(parent, EffectCommon::rootInstanceEffectTrans()); break;
            case Caster: EXPECT_EQ(parent, caster->transform()); break;
            case Target: EXPECT_EQ(parent, target->transform()); break;
        }
        // The row with bind 0 is left out here, since the object is expected just for types in the
        // valid range.
        if (c.bind >= 1 && c.bind <= 13) {
            ASSERT_NE(e->EffectObject(), nullptr);
            EXPECT_EQ(e->EffectObject()->transform()->parent(), e->transform());
        }
    }
    // The whole list is compared, so a second row touching the caster's speed would fail as well.
    EXPECT_EQ(caster->speeds, (std::vector<float>{2}));  // bind 12: the caster's billboard timer
}

TEST_F(PlacementTest, FacingFollowsTheCasterOnlyForCasterLocalSpace) {
    // Bind 2 hangs under the caster and bind 4 under the shared root. Both start out facing the
    // caster's +x, so the later difference comes from following alone.
    SimpleEffect* local = Place(1, 2, true, false);
    SimpleEffect* world = Place(2, 4, true, false);
    ExpectNear(local->transform()->forward(), {1, 0, 0});
    ExpectNear(world->transform()->forward(), {1, 0, 0});
    // The caster's model turns (its node does not): the local one follows at the next frame.
    caster->turned = engine::Vector3(0, 0, 1);
    // The facing is renewed per frame, so without this step the local effect would still show the
    // old direction.
    Frames(1);
    ExpectNear(local->transform()->forward(), caster->Forward());
    ExpectNear(world->transform()->forward(), {1, 0, 0});
}

TEST_F(PlacementTest, TargetLocalSpaceTakesTheTargetLayerAndFacesAwayFromTheCaster) {
    // The layer is set before the effect is created, because the effect takes it over while being
    // placed.
    target->gameObject()->SetLayer(LayerHelper::Role());
    SimpleEffect* e = Place(1, 3, true, true);
    EXPECT_EQ(e->gameObject()->layer(), LayerHelper::Role());
    EXPECT_EQ(e->EffectObject()->layer(), LayerHelper::Role());
    // The direction runs from caster to target, (-10, 0, 10), normalised to about (-0.71, 0,
    // 0.71). The target's own facing, -z, plays no part.
    ExpectNear(e->transform()->forward(), engine::Vector3(-1, 0, 1).normalized());
}

TEST_F(PlacementTest, UIEffectsGoToTheUILayerWithASortingOrderAndEverythingSwitchedOn) {
    // The z of the position argument picks the sorting order: 0 falls back to 1000, and 7.9 is cut
    // to 7, not rounded to 8.
    for (float z : {0.0f, 7.9f}) {
        std::shared_ptr<EffectData> d = Data(z > 0 ? 2 : 1, 8, kSpark);
        SimpleEffect* e = EffectMgr::createSkillEffect(d, caster, nullptr, false, {0, 0, z}, nullptr, nullptr);
        ASSERT_TRUE(RunUntilLoaded(e));
        EXPECT_EQ(e->transform()->parent(), caster->transform());
        // The tree goes to the UI layer; hung under the caster, the own object alone takes its layer.
        EXPECT_EQ(e->gameObject()->layer(), caster->gameObject()->layer());
        EXPECT_EQ(e->EffectObject()->layer(), LayerHelper::UI());
        EXPECT_TRUE(e->gameObject()->dontDestroyOnLoad());
        // Passing true includes inactive children, so a renderer the preparation missed on a
        // switched-off node is found too.
        for (engine::Renderer* r : e->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
            EXPECT_EQ(r->sortingOrder(), z > 0 ? 7 : 1000);
            EXPECT_EQ(r->gameObject()->layer(), LayerHelper::UI());
            EXPECT_TRUE(r->enabled());
        }
        // z is kept as a real coordinate besides serving as the sorting order, and y gets the same
        // small lift of 0.01 as in the table above.
        ExpectNear(e->transform()->localPosition(), {0, 0.01f, z});
    }
}

TEST_F(EffectTest, ABoneEffectHangsOnTheBoneAndIsRegisteredWithThePooledModel) {
    Record(21, RoleType::Entity, kSwordman);
    EntityMgr::create(EntityMgr::Roles().GetData(21), nullptr);
    // The role's model loads over several frames, and a bone can be looked up once it is there.
    for (int i = 0; i < 30 && !Initialised(21); ++i) Frames(1);
    Actor* role = EntityMgr::Roles().GetRole(21);
    ASSERT_TRUE(role && role->Initilized());
    SimpleEffect* e = EffectMgr::createSkillEffect(Data(1, 6, "fx_sword_weapon"), role, nullptr, false, {}, nullptr, nullptr);
    ASSERT_TRUE(RunUntilLoaded(e));
    ASSERT_NE(e->transform()->parent(), nullptr);
    EXPECT_EQ(e->transform()->parent()->gameObject()->name(), "weapon");
    EXPECT_FLOAT_EQ(e->Scaler(), 2);
    auto* poolObj = role->Prefab()->GetComponent<VelaBundle::PoolObj>();
    ASSERT_NE(poolObj, nullptr);
    // The effect is counted on the pooled model itself, so the model knows that something foreign
    // hangs on its bones.
    EXPECT_EQ(poolObj->RefCount(), 1u);

    // A model without that bone: unparented at the origin.
    Actor* hero = Spawn(22);
    ASSERT_NE(hero, nullptr);
    // Moves the hero off the origin, so that the zero position below cannot be mistaken for the
    // hero's own place.
    hero->transform()->SetPosition({4, 0, 4});
    SimpleEffect* lost = EffectMgr::createSkillEffect(Data(2, 7, "fx_sword_weapon"), nullptr, hero, false, {}, nullptr, nullptr);
    ASSERT_TRUE(RunUntilLoaded(lost));
    EXPECT_EQ(lost->transform()->parent(), nullptr);
    ExpectNear(lost->transform()->position(), {0, 0, 0});

    // Bind type 7 without a target: nothing placed, no failure.
    SimpleEffect* none = EffectMgr::createSkillEffect(Data(3, 7), role, nullptr, false, {}, nullptr, nullptr);
    // Bind 7 looks at the target alone: a caster with a suitable bone is present, yet it is not
    // used as a substitute.
    EXPECT_EQ(none->transform()->parent(), nullptr);
}

TEST_F(EffectTest, ABoneBindingWaitsForItsActorToInitialise) {
    TestActor* actor = MakeActor("actor", {}, 0);
    engine::GameObject* bone = engine::GameObject::Create("weapon");
    bone->transform()->SetParent(actor->transform(), false);
    // Has to be set before the effect is created; with a ready actor the binding would not need to
    // wait.
    actor->initialised = false;
    std::shared_ptr<EffectData> d = Data(2, 7);
    d->bundle = "fx_weapon";
    d->showType = 2;
    SimpleEffect* waiting = EffectMgr::createSkillEffect(d, nullptr, actor, false, {}, nullptr, nullptr);
    // The bone already exists during these frames, so it is the actor's state that holds the
    // placement back.
    Frames(2);
    EXPECT_EQ(waiting->transform()->parent(), nullptr);
    actor->initialised = true;
    // One frame after the actor becomes ready is enough, so the waiting effect looks again by
    // itself and needs no second call.
    Frames(1);
    EXPECT_EQ(waiting->transform()->parent(), bone->transform());
    // The actor destroyed while an effect waits for it: the placement ends where it is.
    TestActor* other = MakeActor("other", {}, 0);
    other->initialised = false;
    d = Data(3, 7);
    d->bundle = "fx_weapon";
    d->showType = 2;
    SimpleEffect* orphan = EffectMgr::createSkillEffect(d, nullptr, other, false, {}, nullptr, nullptr);
    engine::Object::Destroy(other->gameObject());
    Frames(2);
    // The effect outlives the actor it waited for: it can still be read here and has stayed
    // without a parent.
    EXPECT_EQ(orphan->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace noxtest
