// Loading camera paths from their files into the cut-scene tables, and playing and stopping
// them on the cut-scene camera.
#include <gtest/gtest.h>

#include <string>

#include "CutSceneFixture.h"
#include "support/VectorExpect.h"
#include "world/camerapath/CameraPath.h"
#include "world/cutscene/CGCameraPathHelper.h"

namespace {

// The tests write a path file under an id, let the loader build an object from it into the pool's
// CPS table, and then play or stop that id. The table entry is what marks a path as loaded, so
// most checks look at the entry and at the object separately.
class CGCameraPathTest : public noxtest::CutSceneTest {
protected:
    // Frames until pred holds, at most seconds of game time.
    bool RunFor(float seconds, const std::function<bool()>& pred) {
        // Thirty frames make one second, so 10 seconds are at most 300 frames. The condition is
        // tested before each frame, so one that already holds costs no time, and once more after
        // the last frame.
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
};

TEST_F(CGCameraPathTest, APathIsReadOnceAndReadAgainAfterItPlayedToItsEnd) {
    // A failed load must not mark the id as loaded, or the attempt after the file is written would
    // find nothing.
    ASSERT_TRUE(CGPreloadHelper::LoadCameraPath(7) == false);  // no file yet
    PathFile(7, noxtest::ReadSource("demo/scripts/data/camerapath/1.xml"));
    ASSERT_TRUE(CGPreloadHelper::LoadCameraPath(7));
    engine::GameObject* first = PathObject(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "cpa_7");
    noxtest::ExpectNear(first->transform()->position(), {4, 6, -6});

    // The file changes on disk: a loaded id is not read again.
    PathFile(7, DemoPathWith("<positionx>4</positionx>", "<positionx>40</positionx>"));
    ASSERT_TRUE(CGPreloadHelper::LoadCameraPath(7));
    EXPECT_EQ(PathObject(7), first);

    int done = 0;
    CGCameraPathHelper::PlayCameraPath(3, 7, [&] { ++done; });
    // The play in progress is published in two static fields: the path id and the uid of the
    // action that started it.
    EXPECT_EQ(CGCameraPathHelper::cpid, 7);
    EXPECT_EQ(CGCameraPathHelper::actionUid, 3);
    ASSERT_TRUE(RunFor(10, [&] { return done > 0; }));
    // Reaching the end drops the table entry. That is why the next load reads the file again and
    // picks up x 40.
    EXPECT_EQ(PathObject(7), nullptr);
    ASSERT_TRUE(CGPreloadHelper::LoadCameraPath(7));
    noxtest::ExpectNear(PathObject(7)->transform()->position(), {40, 6, -6});
}

TEST_F(CGCameraPathTest, AFileThatDoesNotLoadIsLoggedOnceAndLeavesNothing) {
    struct Case {
        int32_t id;
        std::string text;  // "" : no file
        std::string logged;
    };
    // Each case fails at a different stage: finding the file, finding an element, resolving a
    // point index and parsing a number.
    const Case cases[] = {
        {11, "", "camera path 11 (data/camerapath/11.xml) is missing or empty"},
        {12, DemoPathWith("<pathSpeed>10</pathSpeed>", ""), "camera path 12 (data/camerapath/12.xml) did not load: "
                                                            "missing element camerapath>animator>pathSpeed"},
        {13, DemoPathWith("<point>2</point>", "<point>3</point>"), "Index out of range"},
        {14, DemoPathWith("<speed>12</speed>", "<speed>fast</speed>"), "Speeds>Speed 0>speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (!c.text.empty()) PathFile(c.id, c.text);
        // Cleared just before the load and counted before the play below, so the single error
        // belongs to this load alone.
        log.clear();
        EXPECT_FALSE(CGPreloadHelper::LoadCameraPath(c.id));
        EXPECT_EQ(Pool().CPS.count(c.id), 0u);
        EXPECT_EQ(CountLog(engine::LogType::Error), 1);
        EXPECT_TRUE(HasLog(engine::LogType::Error, c.logged)) << (log.empty() ? "" : log.back().message);
        int done = 0;
        // Playing a path that cannot be loaded still completes, within the call, so the action
        // waiting for it goes on.
        CGCameraPathHelper::PlayCameraPath(0, c.id, [&] { ++done; });
        EXPECT_EQ(done, 1);
        // Destroyed objects leave the scene at the end of a frame, so one has to pass before the
        // search.
        Frames(1);
        EXPECT_EQ(engine::GameObject::Find("CameraPath"), nullptr);  // the half-built object is gone
    }
}

TEST_F(CGCameraPathTest, APlayedPathMovesTheCutSceneCameraToItsEndThenIsRemovedAndCallsBackOnce) {
    int done = 0;
    // No load precedes this call: playing brings in the path, and the cut-scene camera exists
    // afterwards as well.
    CGCameraPathHelper::PlayCameraPath(1, 1, [&] { ++done; });
    engine::Camera* cg = StoryCGPoolMgr::ExistingCGCamera();
    ASSERT_NE(cg, nullptr);
    // A Ref notices when its object is destroyed, so it can be tested after the path is gone,
    // which a plain pointer could not.
    engine::Ref<engine::GameObject> path = PathObject(1);
    ASSERT_TRUE(path);
    auto* animator = path->GetComponent<CameraPathAnimator>();
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_EQ(animator->animationObject.get(), cg->transform());
    Frames(5);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(RunFor(10, [&] { return done > 0; }));
    // The end of the path: its last point (20, 0, 8) relative to the object at (4, 6, -6).
    noxtest::ExpectNear(cg->transform()->position(), {24, 6, 2}, 0.05f);
    EXPECT_EQ(Pool().CPS.count(1), 0u);
    // The table entry goes first and the object later. The extra second also gives a second
    // callback time to show.
    Frames(30);
    EXPECT_FALSE(path);
    EXPECT_EQ(done, 1);
}

TEST_F(CGCameraPathTest, TwoPlaysInARowEachFinishTheirOwnPath) {
    // Path 2 is three times slower than path 1.
    PathFile(2, DemoPathWith("<speed>12</speed>", "<speed>4</speed>"));
    int first = 0, second = 0;
    // The slower path starts first, so the later play ends while it is still under way. Each
    // finish must then clean up its own path id, not whichever play came last.
    CGCameraPathHelper::PlayCameraPath(1, 2, [&] { ++first; });
    CGCameraPathHelper::PlayCameraPath(2, 1, [&] { ++second; });
    engine::Ref<engine::GameObject> slow = PathObject(2);
    ASSERT_TRUE(RunFor(10, [&] { return second > 0; }));
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(slow);  // the second play's finish left the first play's path alone
    EXPECT_TRUE(slow->GetComponent<CameraPathAnimator>()->isPlaying());
    // The slow path needs more time than the others, so the limit is doubled to 20 s.
    ASSERT_TRUE(RunFor(20, [&] { return first > 0; }));
    Frames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Pool().CPS.empty());
}

TEST_F(CGCameraPathTest, APathThatBeganByItselfIsPlayedFromItsStart) {
    engine::GameObject::Create("stand_in");
    std::string text = DemoPathWith("<animationObject></animationObject>", "<animationObject>stand_in</animationObject>");
    // "<playOnStart>False" is 13 + 5 = 18 characters; the closing tag after it stays in place. If
    // the text were not found, replace would throw and the test would fail loudly.
    text.replace(text.find("<playOnStart>False"), 18, "<playOnStart>True");
    PathFile(3, text);
    int done = 0;
    // Preloading takes optional lists, of resource names and of path ids; here just the second is
    // given.
    CGPreloadHelper::Instance()->PreloadRes(std::nullopt, std::vector<int32_t>{3}, [&] { ++done; });
    auto* animator = PathObject(3)->GetComponent<CameraPathAnimator>();
    Frames(150);  // it ran along the path on its own and finished
    EXPECT_FALSE(animator->isPlaying());

    int played = 0;
    CGCameraPathHelper::PlayCameraPath(0, 3, [&] { ++played; });
    Frames(15);
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(animator->isPlaying());
    // After half a second the path is under way but short of its middle. Had the play resumed from
    // where the first run ended, it would be at or near 1.
    EXPECT_GT(animator->percentage(), 0.0f);
    EXPECT_LT(animator->percentage(), 0.5f);
    ASSERT_TRUE(RunFor(10, [&] { return played > 0; }));
}

TEST_F(CGCameraPathTest, StopRemovesThePathWithoutCallingBackAndAnUnknownIdDoesNothing) {
    CGCameraPathHelper::StopCameraPath(5);
    int done = 0;
    CGCameraPathHelper::PlayCameraPath(0, 1, [&] { ++done; });
    engine::Ref<engine::GameObject> path = PathObject(1);
    Frames(5);
    CGCameraPathHelper::StopCameraPath(5);
    EXPECT_TRUE(path);
    CGCameraPathHelper::StopCameraPath(1);
    EXPECT_EQ(Pool().CPS.count(1), 0u);
    // More than six seconds, so a completion still pending would have time to fire. A stop is not
    // an arrival and must not call back.
    Frames(200);
    EXPECT_FALSE(path);
    EXPECT_EQ(done, 0);
}

}  // namespace
