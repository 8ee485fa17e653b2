// The sit, jump, crawl and merge states on spawned roles and the simulated clock (30 frames a
// second): the seated styles, the timings of a jump and its end however the tween goes, crawl
// mode with its triggers once per stay, the merge's timings, a failed body and a merge during
// a merge; and the transition rules of these states.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/TimerMgr.h"
#include "entities/EntityFixture.h"
#include "entities/RecordingBillboard.h"
#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/RoleData.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/CrawlState.h"
#include "entities/states/DeadState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/JumpState.h"
#include "entities/states/MergeState.h"
#include "entities/states/SitState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/camera/IPlayerCamera.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

class Named : public RoleStateBase {
public:
    explicit Named(StateFlags flag) : RoleStateBase(flag) {}
};

// The player camera as the jump sees it.
class JumpCamera : public IPlayerCamera {
public:
    engine::Transform* GetTransform() override { return nullptr; }
    void SetRotationSmoothing(float s) override { smoothing = s; }
    void UpdateAngle(float y, float p) override {
        yaw = y;
        pitch = p;
    }
    void ChangeFollowType(int type) override { follow = type; }
    float GetDistance() const override { return distance; }
    float GetMaxDistance() const override { return 10; }
    void SetDistance(float d) override { distance = d; }
    int follow = 1;
    float distance = 3, yaw = -1, pitch = 0, smoothing = 0;
};

class PostureStatesTest : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        noxtest::MakeGround();
        VelaTimer::TimerMgr::Initilize();
        noxtest::RecordingBillboard::Install(&board);
    }
    void TearDown() override {
        IPlayerCamera::Register(nullptr);
        tween::TweenManager::Instance()->KillAll();
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
    // A spawned role at position with the given states added.
    Role* Posed(int64_t id, std::vector<std::shared_ptr<BaseState>> states, Vector3 position = {0, 0, 0}) {
        Role* role = Spawn(id);
        if (!role) return nullptr;
        EntityMgr::Roles().GetData(id)->MoveSpeed = 6;
        for (auto& s : states) role->FSM()->AddState(std::move(s));
        role->Kick(position);
        return role;
    }
    void Seconds(float s) {
        const float start = engine::Time::realtimeSinceStartup();
        while (engine::Time::realtimeSinceStartup() - start < s - 1e-4f) Frames(1);
    }
    // A callback that records the role ids it gets.
    FSMCallback Recorder(std::vector<int64_t>& ids) {
        return [&ids](const engine::Variant& id) { ids.push_back(id.AsInt()); };
    }
    static engine::Animator* Anim(Role* role) { return role->TheAnimator()->animator(); }
    static const std::string& State(Role* role) { return role->FSM()->CurrentStateFlag; }

    noxtest::RecordingBillboard* board = nullptr;
};

}  // namespace

// The rules of the sit and crawl states for every name, and of the jump and merge states with
// and without a running jump or merge.
TEST_F(PostureStatesTest, AllowMatrix) {
    Record(1, RoleType::Player);
    const std::vector<std::string> crawlRefuses = {"Resume", "Run",  "Attack", "NormalAttack", "SkillAttack",
                                                   "BeAttack", "Buff", "Merge", "ReHit"};
    struct Row {
        const char* name;
        std::shared_ptr<RoleStateBase> state;
        std::vector<std::string> refused;
        bool allowOnly = false;
    };
    auto jumping = std::make_shared<JumpState>();
    jumping->canOut = false;
    auto merging = std::make_shared<MergeState>();
    merging->canOut = false;
    const std::vector<Row> rows = {
        {"SitState", std::make_shared<SitState>(), {"Resume", "Dead", "Attack", "NormalAttack", "SkillAttack", "BeAttack"}},
        {"CrawlState", std::make_shared<CrawlState>(), crawlRefuses},
        {"MainPlayerCrawlState", std::make_shared<MainPlayerCrawlState>(), crawlRefuses},
        {"CrawlIdleState", std::make_shared<CrawlIdleState>(), crawlRefuses},
        {"JumpState idle", std::make_shared<JumpState>(), {}},
        {"JumpState jumping", jumping, {"Dead", "Destroy"}, true},
        {"MergeState idle", std::make_shared<MergeState>(), {}},
        {"MergeState merging", merging, {"Merge"}, true},
    };
    for (const Row& row : rows) {
        row.state->Awake(nullptr, 1);
        for (int32_t flag = 0; flag <= static_cast<int32_t>(StateFlags::Buff); ++flag) {
            Named next(static_cast<StateFlags>(flag));
            const std::string& name = next.ActionFlag();
            const bool listed = std::find(row.refused.begin(), row.refused.end(), name) != row.refused.end();
            const bool allowed = row.allowOnly ? listed : !listed;
            EXPECT_EQ(row.state->Allow(next, FSMArgs::create({std::make_shared<BeAttackData>()})), allowed)
                << row.name << " -> " << name;
        }
    }
}

// "Sit" without a style or with 0 takes style 2030, else the style given; seated, the role
// refuses death and hits but stands up for "Idle".
TEST_F(PostureStatesTest, SitTakesItsStyle) {
    Role* role = Posed(1, {std::make_shared<SitState>(), std::make_shared<DestroyDeadState>(),
                           std::make_shared<Named>(StateFlags::BeAttack)});
    ASSERT_NE(role, nullptr);
    for (auto [args, action] : std::vector<std::pair<std::shared_ptr<FSMArgs>, float>>{
             {nullptr, 2030.0f}, {FSMArgs::create({0}), 2030.0f}, {FSMArgs::create({2034}), 2034.0f}}) {
        ASSERT_EQ(role->TransFSM(StateFlags::Sit, args), FSMChangeStatu::Success);
        EXPECT_FLOAT_EQ(Anim(role)->GetFloat("action"), action);
    }
    auto hit = DataCachePoolMgr::GetCacheBeAttackData();
    EXPECT_EQ(role->TransFSM(StateFlags::BeAttack, FSMArgs::create({hit})), FSMChangeStatu::Fail);
    EXPECT_TRUE(hit->IsInCachePool());
    EXPECT_EQ(role->TransFSM(StateFlags::Dead), FSMChangeStatu::Fail);
    EXPECT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Success);
}

// A jump of 1 s: take-off 0.1 s after the request, the landing clip at 90 % of the tween, the
// callback 0.1 s after it (each within a frame or two, the timers' granularity); requests are
// refused meanwhile, the billboard is hidden and the main player's camera follows fixed, then
// everything is back and the role waits in "Jump".
TEST_F(PostureStatesTest, JumpTimingsCameraAndBillboard) {
    auto camera = std::make_shared<JumpCamera>();
    IPlayerCamera::Register(camera);
    Role* role = Posed(1, {std::make_shared<JumpState>()});
    ASSERT_TRUE(role && board);
    EntityMgr::Roles().PlayerID = 1;
    std::vector<int64_t> landed;
    ASSERT_EQ(role->TransFSM(StateFlags::Jump, FSMArgs::create({1.0f, Vector3(6, 3, 0), Recorder(landed)})),
              FSMChangeStatu::Success);
    EXPECT_EQ(role->TransFSM(StateFlags::Jump, FSMArgs::create({1.0f, Vector3(0, 0, 6)})), FSMChangeStatu::Fail);
    EXPECT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Fail);
    const float t0 = engine::Time::realtimeSinceStartup();
    float takeOff = -1, jumpEnd = -1, callback = -1, top = 0;
    bool refusedInFlight = true;
    for (int i = 0; i < 60 && landed.empty(); ++i) {
        Frames(1);
        const float t = engine::Time::realtimeSinceStartup() - t0;
        if (takeOff < 0 && Anim(role)->GetBool("jump")) {
            takeOff = t;
            EXPECT_FALSE(board->Shown());
            EXPECT_EQ(camera->follow, JumpState::kFollowFixed);
            EXPECT_FLOAT_EQ(camera->distance, 5);  // half the maximum
            EXPECT_NEAR(camera->yaw, 90, 1e-3);    // towards +x
            EXPECT_FLOAT_EQ(camera->pitch, JumpState::kCameraPitch);
        }
        if (jumpEnd < 0 && Anim(role)->GetBool("jumpEnd")) jumpEnd = t;
        if (!landed.empty()) callback = t;
        else refusedInFlight = refusedInFlight && role->TransFSM(StateFlags::Idle) == FSMChangeStatu::Fail;
        top = std::max(top, role->Position().y);
    }
    ASSERT_EQ(landed, std::vector<int64_t>{1});
    const float frame = 1.0f / 30;
    EXPECT_NEAR(takeOff, 0.1f, 2 * frame);
    EXPECT_NEAR(jumpEnd - takeOff, 0.9f, 2 * frame);
    EXPECT_NEAR(callback - takeOff, 1.1f, 2 * frame);
    EXPECT_TRUE(refusedInFlight);
    EXPECT_GT(top, 19);  // 20 above the start at the arc's top
    EXPECT_NEAR(role->Position().x, 6, 1e-3);
    EXPECT_NEAR(role->Position().y, 0, 1e-3);  // the ground below the target
    EXPECT_TRUE(board->Shown());
    EXPECT_GE(board->activations, 1);
    EXPECT_EQ(camera->follow, JumpState::kFollowSmooth);
    EXPECT_EQ(State(role), "Jump");
    EXPECT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Success);
}

// A jump whose tween is killed from outside ends as a landing: the role is put at the landing
// point and the callback runs, so the role takes requests again.
TEST_F(PostureStatesTest, KilledJumpEndsAsALanding) {
    Role* role = Posed(1, {std::make_shared<JumpState>()});
    ASSERT_NE(role, nullptr);
    std::vector<int64_t> landed;
    role->TransFSM(StateFlags::Jump, FSMArgs::create({1.0f, Vector3(0, 0, 8), Recorder(landed)}));
    Seconds(0.4f);
    auto* jump = dynamic_cast<JumpState*>(role->FSM()->CurrentState());
    ASSERT_TRUE(jump && jump->jumpSeq());
    tween::TweenManager::Instance()->KillAll();
    EXPECT_EQ(landed, std::vector<int64_t>{1});
    EXPECT_TRUE(jump->canOut);
    EXPECT_NEAR(role->Position().z, 8, 1e-3);
    EXPECT_NEAR(role->Position().y, 0, 1e-3);
    Seconds(1.5f);
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Success);
}

// "Dead" during a jump is accepted: the jump stops, the role comes down at its landing point
// with its billboard shown, and the jump's callback never comes.
TEST_F(PostureStatesTest, DeathDuringAJump) {
    Role* role = Posed(1, {std::make_shared<JumpState>(), std::make_shared<DestroyDeadState>()});
    ASSERT_TRUE(role && board);
    std::vector<int64_t> landed;
    role->TransFSM(StateFlags::Jump, FSMArgs::create({1.0f, Vector3(4, 0, 4), Recorder(landed)}));
    Seconds(0.5f);
    EXPECT_GT(role->Position().y, 5);
    ASSERT_EQ(role->TransFSM(StateFlags::Dead), FSMChangeStatu::Success);
    EXPECT_NEAR(role->Position().x, 4, 1e-3);
    EXPECT_NEAR(role->Position().y, 0, 1e-3);
    EXPECT_TRUE(board->Shown());
    Seconds(1.5f);
    EXPECT_TRUE(landed.empty());
    EXPECT_NEAR(role->Position().x, 4, 1e-3);
}

// A crawling role told to go along a path of two legs enters "Crawl" (its run request turns
// into a crawl), walks both legs, arrives in "CrawlIdle"; each crawl trigger fires once per
// stay, "Run" is refused and "Idle" ends crawl mode.
TEST_F(PostureStatesTest, CrawlInAndOut) {
    Role* role = Posed(1, {std::make_shared<CrawlState>(), std::make_shared<CrawlIdleState>()});
    ASSERT_NE(role, nullptr);
    ASSERT_EQ(role->TransFSM(StateFlags::CrawlIdle), FSMChangeStatu::Success);
    EXPECT_TRUE(Anim(role)->GetBool("motion31"));
    Anim(role)->ResetTrigger("motion31");
    role->PathRequestComplete({Vector3(2, 0, 0), Vector3(2, 0, 2)});
    EXPECT_EQ(State(role), "Crawl");
    EXPECT_TRUE(Anim(role)->GetBool("motion32"));
    Anim(role)->ResetTrigger("motion32");
    EXPECT_EQ(role->TransFSM(StateFlags::Run, FSMArgs::create({Vector3(9, 0, 9), 6.0f, true})), FSMChangeStatu::Fail);
    bool secondLeg = false;
    for (int i = 0; i < 60 && State(role) == "Crawl"; ++i) {
        Frames(1);
        secondLeg = secondLeg || role->Position().z > 0.5f;
        EXPECT_FALSE(Anim(role)->GetBool("motion32"));  // not again for the second leg
    }
    EXPECT_TRUE(secondLeg);
    EXPECT_EQ(State(role), "CrawlIdle");
    EXPECT_NEAR(role->Position().x, 2, 0.05);
    EXPECT_NEAR(role->Position().z, 2, 0.05);
    EXPECT_TRUE(Anim(role)->GetBool("motion31"));  // a new stay in CrawlIdle
    ASSERT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Success);
    role->PathRequestComplete({Vector3(0, 0, 0)});
    EXPECT_EQ(State(role), "Run");
}

// The local player crawls nowhere while it rides; otherwise its crawl target goes to the
// position sync.
TEST_F(PostureStatesTest, MainPlayerCrawlHonoursTheMoveLock) {
    Role* role = Posed(1, {std::make_shared<MainPlayerCrawlState>(), std::make_shared<CrawlIdleState>()});
    ASSERT_NE(role, nullptr);
    role->TransFSM(StateFlags::CrawlIdle);
    role->SetMoveLockState(true);
    role->TransRunFSM(FSMArgs::create({Vector3(3, 0, 0), 6.0f}));
    EXPECT_EQ(State(role), "Crawl");
    Frames(10);
    EXPECT_NEAR(role->Position().x, 0, 1e-3);
    role->SetMoveLockState(false);
    role->TransRunFSM(FSMArgs::create({Vector3(3, 0, 0), 6.0f}));
    Frames(30);
    EXPECT_NEAR(role->Position().x, 3, 0.05);
    SyncHelper::RemoveCache(1);
}

// A merge to the body the role already wears completes at once: the callback, then "Idle".
TEST_F(PostureStatesTest, MergeToTheWornBodyCompletesAtOnce) {
    Role* role = Posed(1, {std::make_shared<MergeState>()});
    ASSERT_NE(role, nullptr);
    EntityMgr::Roles().GetData(1)->FashionId = kKnight;
    std::vector<int64_t> done;
    role->TransFSM(StateFlags::Merge, FSMArgs::create({1.0f, 7, kKnight, Recorder(done)}));
    EXPECT_EQ(done, std::vector<int64_t>{1});
    EXPECT_EQ(State(role), "Idle");
}

// Without an appearance the merge plays "merge", waits its duration, changes the body and
// completes once the body is in place; with one, the action value plays, the appearance
// trigger comes with the new body and the merge completes 0.3 s later. Only "Merge" is
// accepted meanwhile, and the clip's reset leaves the appearance's action alone.
TEST_F(PostureStatesTest, MergeTimingsWithAndWithoutAnAppearance) {
    for (bool withAppear : {false, true}) {
        SCOPED_TRACE(withAppear ? "appearance" : "plain");
        const int64_t id = withAppear ? 2 : 1;
        Role* role = Posed(id, {std::make_shared<MergeState>()}, {withAppear ? 5.0f : 0.0f, 0, 0});
        ASSERT_NE(role, nullptr);
        engine::GameObject* before = role->Prefab();
        Anim(role)->ResetTrigger("merge");  // a pooled model may carry the last test's trigger
        std::vector<int64_t> done;
        auto args = withAppear ? FSMArgs::create({0.5f, 7, kKnight, std::string("appear1"), Recorder(done)})
                               : FSMArgs::create({0.5f, 7, kKnight, Recorder(done)});
        ASSERT_EQ(role->TransFSM(StateFlags::Merge, args), FSMChangeStatu::Success);
        EXPECT_EQ(Anim(role)->GetBool("merge"), !withAppear);
        EXPECT_FLOAT_EQ(Anim(role)->GetFloat("action"), withAppear ? 7.0f : 0.0f);
        EXPECT_EQ(role->TransFSM(StateFlags::Idle), FSMChangeStatu::Fail);
        role->FSM()->resetEvent(engine::AnimationEvent{});
        EXPECT_FLOAT_EQ(Anim(role)->GetFloat("action"), withAppear ? 7.0f : 0.0f);
        Seconds(0.45f);
        EXPECT_EQ(role->Prefab(), before);
        float bodyAt = -1;
        const float start = engine::Time::realtimeSinceStartup();
        for (int i = 0; i < 60 && done.empty(); ++i) {
            Frames(1);
            if (bodyAt < 0 && role->Prefab() != before) {
                bodyAt = engine::Time::realtimeSinceStartup() - start;
                if (withAppear) EXPECT_TRUE(Anim(role)->GetBool("appear1"));
            }
        }
        const float doneAt = engine::Time::realtimeSinceStartup() - start;
        ASSERT_EQ(done, std::vector<int64_t>{id});
        ASSERT_GE(bodyAt, 0);
        if (withAppear) EXPECT_NEAR(doneAt - bodyAt, MergeState::kAppearTime, 0.05);
        else EXPECT_NEAR(doneAt, bodyAt, 1e-4);
        EXPECT_EQ(State(role), "Idle");
        EXPECT_EQ(role->TransFSM(StateFlags::Merge, FSMArgs::create({0.1f, 0, kKnight})), FSMChangeStatu::Success);
    }
}

// A merge whose body cannot load, or whose skin id is 0, still ends: callback, then "Idle".
TEST_F(PostureStatesTest, MergeWithoutABodyStillEnds) {
    for (int32_t skin : {kNoRow, 0}) {
        SCOPED_TRACE(skin);
        const int64_t id = skin == 0 ? 2 : 1;
        Role* role = Posed(id, {std::make_shared<MergeState>()}, {skin == 0 ? 5.0f : 0.0f, 0, 0});
        ASSERT_NE(role, nullptr);
        EntityMgr::Roles().GetData(id)->FashionId = kHero;
        std::vector<int64_t> done;
        role->TransFSM(StateFlags::Merge, FSMArgs::create({0.2f, 0, skin, Recorder(done)}));
        for (int i = 0; i < 90 && done.empty(); ++i) Frames(1);
        EXPECT_EQ(done, std::vector<int64_t>{id});
        EXPECT_EQ(State(role), "Idle");
    }
}

// A "Merge" during a merge replaces it: the first count-down never changes the body and the
// first callback never comes; the second merge runs its own full time.
TEST_F(PostureStatesTest, MergeDuringAMerge) {
    auto state = std::make_shared<MergeState>();
    Role* role = Posed(1, {state});
    ASSERT_NE(role, nullptr);
    engine::GameObject* before = role->Prefab();
    std::vector<int64_t> first, second;
    role->TransFSM(StateFlags::Merge, FSMArgs::create({0.6f, 0, kKnight, Recorder(first)}));
    const int32_t firstTimer = state->onMergeIngId();
    Seconds(0.3f);
    ASSERT_EQ(role->TransFSM(StateFlags::Merge, FSMArgs::create({0.6f, 0, kKnight, Recorder(second)})),
              FSMChangeStatu::Success);
    EXPECT_NE(state->onMergeIngId(), firstTimer);
    Seconds(0.5f);  // past the first merge's time
    EXPECT_EQ(role->Prefab(), before);
    for (int i = 0; i < 60 && second.empty(); ++i) Frames(1);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int64_t>{1});
    EXPECT_NE(role->Prefab(), before);
    EXPECT_EQ(state->onMergeIngId(), -1);
    EXPECT_EQ(state->doCompleteId(), -1);
}
