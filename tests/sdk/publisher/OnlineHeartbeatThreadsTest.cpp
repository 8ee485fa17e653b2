// The heartbeat on the simulated clock against the loopback endpoint: the wait each reply
// asks for, one heartbeat however often it is started, and a heartbeat that outlives a
// scene load.
#include <gtest/gtest.h>

#include "platform/engine/scene/SceneManager.h"
#include "sdk/publisher/OnlineHeartbeat.h"
#include "sdk/publisher/PublisherFixture.h"

namespace noxtest {
namespace {

using Quillon::OnlineHeartbeat;

class OnlineHeartbeatThreadsTest : public PublisherTest {
protected:
    // Waits until the heartbeat has handled the reply to its n-th "online" request.
    bool HandledReplies(size_t n) {
        return RunFramesUntil([&] {
            size_t handled = 0;
            for (const auto& e : log) handled += e.message.rfind("Request online, response: ", 0) == 0 ||
                                                 e.message.rfind("Request online, response: (not Base64", 0) == 0;
            return Publisher().Count("online") >= n && handled >= n;
        });
    }
    // Checks that the next heartbeat comes `seconds` after the reply: not 5 s before, then
    // within 5 s after.
    void ExpectNextAfter(double seconds) {
        ASSERT_TRUE(HandledReplies(1));
        engine->clock().AdvanceSimulated(seconds - 5);
        Frames(2);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Frames(2);
        EXPECT_EQ(Publisher().Count("online"), 1u) << "came early";
        engine->clock().AdvanceSimulated(10);
        EXPECT_TRUE(RunFramesUntil([&] { return Publisher().Count("online") >= 2; })) << "did not come";
    }
};

struct IntervalCase {
    const char* name;
    int status;
    std::string reply;  // Base64-encoded before it is sent, unless raw
    bool raw;
    double seconds;
};

class HeartbeatIntervalThreadsTest : public OnlineHeartbeatThreadsTest,
                                     public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(HeartbeatIntervalThreadsTest, WaitsWhatTheReplyAsks) {
    const IntervalCase& c = GetParam();
    Publisher().Answer("online", c.status, c.raw ? c.reply : FakePublisher::Encode(c.reply));
    OnlineHeartbeat::Instance()->Start();
    ExpectNextAfter(c.seconds);
    EXPECT_EQ(Publisher().badRequests(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HeartbeatIntervalThreadsTest,
    ::testing::Values(IntervalCase{"interval300", 200, R"({"resultCode":200,"data":{"interval":300}})", false, 300},
                      IntervalCase{"absent", 200, R"({"resultCode":200,"data":{}})", false, 120},
                      IntervalCase{"code500", 200, R"({"resultCode":500,"data":{"interval":300}})", false, 120},
                      IntervalCase{"zero", 200, R"({"resultCode":200,"data":{"interval":0}})", false, 120},
                      IntervalCase{"negative", 200, R"({"resultCode":200,"data":{"interval":-5}})", false, 120},
                      IntervalCase{"textInterval", 200, R"({"resultCode":200,"data":{"interval":"x"}})", false, 120},
                      IntervalCase{"notJson", 200, "garbage", false, 120},
                      IntervalCase{"notBase64", 200, "%%%", true, 120},
                      IntervalCase{"httpError", 503, "", true, 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineHeartbeatThreadsTest, StartTwiceRunsOneHeartbeat) {
    Publisher();
    OnlineHeartbeat::Instance()->Start();
    OnlineHeartbeat::Instance()->Start();
    ASSERT_TRUE(HandledReplies(1));
    Frames(5);
    EXPECT_EQ(Publisher().Count("online"), 1u);
    engine->clock().AdvanceSimulated(125);
    ASSERT_TRUE(RunFramesUntil([&] { return Publisher().Count("online") >= 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Frames(3);
    EXPECT_EQ(Publisher().Count("online"), 2u);
}

TEST_F(OnlineHeartbeatThreadsTest, LivesThroughASceneLoad) {
    Publisher();
    engine::SceneManager::RegisterScene("map2", R"({"objects":[{"name":"Ground"}]})");
    OnlineHeartbeat::Instance()->Start();
    ASSERT_TRUE(HandledReplies(1));
    engine::SceneManager::LoadScene("map2");
    Frames(3);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "map2");
    engine->clock().AdvanceSimulated(125);
    EXPECT_TRUE(RunFramesUntil([&] { return Publisher().Count("online") >= 2; }));
}

TEST(HeartbeatInterval, ReadsOnlyAcceptedPositiveIntervals) {
    EXPECT_EQ(OnlineHeartbeat::IntervalOf(R"({"resultCode":200,"data":{"interval":45}})"), 45);
    EXPECT_EQ(OnlineHeartbeat::IntervalOf(R"({"resultCode":"200","data":{"interval":45}})"), 120);
    EXPECT_EQ(OnlineHeartbeat::IntervalOf(R"({"resultCode":200,"data":[45]})"), 120);
    EXPECT_EQ(OnlineHeartbeat::IntervalOf("[]"), 120);
}

}  // namespace
}  // namespace noxtest
