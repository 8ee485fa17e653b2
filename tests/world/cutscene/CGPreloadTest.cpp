// Preloading a cut-scene: camera paths loaded at once, urls loaded one after the other through
// the pools, failures recorded and logged, one completion per preload, and no nesting when
// the pools answer inside the request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CutSceneFixture.h"

namespace {

using Urls = std::optional<std::vector<std::string>>;
using Ids = std::optional<std::vector<int32_t>>;

class CGPreloadTest : public noxtest::CutSceneTest {
protected:
    static CGPreloadHelper& Preload() { return *CGPreloadHelper::Instance(); }
};

TEST_F(CGPreloadTest, AbsentListsCompleteAtOnceAndPathIdsAloneLoadThePathsFirst) {
    int done = 0;
    Preload().PreloadRes(std::nullopt, std::nullopt, [&] { ++done; });
    EXPECT_EQ(done, 1);

    PathFile(2, noxtest::ReadSource("demo/scripts/data/camerapath/1.xml"));
    Preload().PreloadRes(std::vector<std::string>{}, std::vector<int32_t>{1, 2}, [&] {
        ++done;
        EXPECT_NE(PathObject(1), nullptr);
        EXPECT_NE(PathObject(2), nullptr);
    });
    EXPECT_EQ(done, 2);
    ASSERT_NE(PathObject(2), nullptr);
    EXPECT_EQ(PathObject(2)->name(), "cpa_2");
    Frames(5);
    EXPECT_EQ(done, 2);
}

TEST_F(CGPreloadTest, UrlsLoadInTurnFailuresAreKeptWithoutObjectAndADuplicateKeepsItsFirst) {
    int done = 0;
    Preload().PreloadRes(std::vector<std::string>{"Prefabs/CG/Tree", "Prefabs/CG/Nothing", "Prefabs/CG/Tree"},
                         std::vector<int32_t>{404, 1}, [&] { ++done; });
    // The missing camera path is logged and skipped; the other one is loaded.
    EXPECT_TRUE(HasLog(engine::LogType::Error, "camera path 404 (data/camerapath/404.xml) is missing"));
    EXPECT_EQ(Pool().CPS.count(404), 0u);
    EXPECT_NE(PathObject(1), nullptr);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(RunFramesUntil([&] { return done > 0; }));
    Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Preload().pending(), 0u);

    ASSERT_EQ(Pool().PreObj.size(), 2u);
    ASSERT_EQ(Pool().PreObj.count("Prefabs/CG/Nothing"), 1u);
    EXPECT_FALSE(Pool().PreObj.at("Prefabs/CG/Nothing"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "Load CGRes Error url:Prefabs/CG/Nothing"));
    engine::GameObject* tree = Pool().PreObj.at("Prefabs/CG/Tree").get();
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->activeSelf());
    // The second copy of the url was not kept anywhere: it went back to the pools.
    int trees = 0;
    for (engine::GameObject* object : engine->AllObjects())
        trees += !object->IsDestroyed() && object->name().rfind("tree", 0) == 0;
    EXPECT_EQ(trees, 1);
}

TEST_F(CGPreloadTest, OverlappingPreloadsEachCompleteOnceAfterTheirOwnUrls) {
    std::vector<std::string> order;
    Preload().PreloadRes(std::vector<std::string>{"Prefabs/CG/Tree"}, std::nullopt, [&] {
        order.push_back("first");
        EXPECT_EQ(Pool().PreObj.count("Prefabs/CG/Tree"), 1u);
        EXPECT_EQ(Pool().PreObj.count("Prefabs/CG/Rock"), 0u);
    });
    Preload().PreloadRes(std::vector<std::string>{"Prefabs/CG/Rock"}, std::vector<int32_t>{}, [&] {
        order.push_back("second");
        EXPECT_EQ(Pool().PreObj.count("Prefabs/CG/Rock"), 1u);
    });
    // A preload with nothing of its own still waits for the urls queued before it.
    Preload().PreloadRes(std::vector<std::string>{}, std::nullopt, [&] { order.push_back("third"); });
    ASSERT_TRUE(RunFramesUntil([&] { return order.size() >= 3; }));
    Frames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

// The depth of the calling stack, in bytes below the test body's frame.
uintptr_t gBase = 0;
uintptr_t gDeepest = 0;
[[gnu::noinline]] void MeasureDepth() {
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (gBase > here && gBase - here > gDeepest) gDeepest = gBase - here;
}

TEST_F(CGPreloadTest, AnswersGivenInsideTheRequestRunAsALoopNotAsNestedCalls) {
    // A pool that keeps the url's copies: requests are answered inside the call.
    ASSERT_TRUE(MakePool("Prefabs/CG/Rock"));

    constexpr int kUrls = 400;
    std::vector<std::string> urls(kUrls, "Prefabs/CG/Rock");
    gBase = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    gDeepest = 0;
    bool inside = false;
    Preload().PreloadRes(urls, std::nullopt, [&] {
        MeasureDepth();
        inside = true;
    });
    ASSERT_TRUE(inside) << "the cached answers should have come inside the requests";
    // Nested answers would stack one pool request per url (well over 100 bytes each).
    EXPECT_LT(gDeepest, 64u * 1024u);
    EXPECT_EQ(Preload().pending(), 0u);
}

TEST_F(CGPreloadTest, AReleasedHelperIgnoresLateAnswers) {
    int done = 0;
    Preload().PreloadRes(std::vector<std::string>{"Prefabs/CG/Tree"}, std::nullopt, [&] { ++done; });
    CGPreloadHelper::Release();
    Frames(30);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Pool().PreObj.empty());
}

}  // namespace
