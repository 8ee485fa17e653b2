#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "NavTestMeshes.h"
#include "entities/navigation/NaviRequest.h"
#include "platform/engine/Time.h"

using engine::Vector3;

namespace {

// A processor stepped by the test (no seek thread) on the simulated clock, with a 10 x 1
// corridor installed as map "town".
class NaviRequestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetCurrent(clock);
        Install("town", navtest::CellMesh(10, 1, 1, nullptr), {});
    }
    void TearDown() override { engine::Time::SetCurrent(nullptr); }

    void Install(const std::string& map, const navtest::NavTestMesh& mesh, std::vector<AStarNode> nodes) {
        processor.UpdateData(map, mesh.triangles, std::move(nodes), mesh.grid, mesh.rect, mesh.step);
    }

    std::shared_ptr<engine::Clock> clock = std::make_shared<engine::Clock>(engine::Clock::Options{});
    NaviRequest processor{NaviRequest::ThreadMode::Manual};
    const Vector3 west{0.5f, 0, 0.5f}, east{9.5f, 0, 0.5f};
};

}  // namespace

TEST_F(NaviRequestFixture, TicketsAreDistinctAndEachAnswerIsCollectedOnce) {
    const int32_t a = processor.Request("town", west, east, false);
    const int32_t b = processor.Request("town", east, west, false);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_FALSE(processor.HasTicket(a));
    EXPECT_TRUE(processor.SeekOnce());
    EXPECT_TRUE(processor.HasTicket(a));
    EXPECT_FALSE(processor.HasTicket(b));  // one request per pass
    EXPECT_TRUE(processor.SeekOnce());
    EXPECT_FALSE(processor.SeekOnce());

    const auto answerB = processor.GetPathData(b);
    ASSERT_TRUE(answerB);
    EXPECT_EQ(answerB->seekerid, b);
    EXPECT_EQ(answerB->Path, (std::vector<Vector3>{east, west}));
    EXPECT_EQ(answerB->timestramp, clock->WallClockMilliseconds());
    const auto answerA = processor.GetPathData(a);
    ASSERT_TRUE(answerA);
    EXPECT_EQ(answerA->Code, SeekerStatuCode::Success);
    EXPECT_EQ(answerA->mapid, "town");
    EXPECT_EQ(answerA->end, east);
    EXPECT_EQ(answerA->Path.front(), west);
    EXPECT_FALSE(processor.GetPathData(a));
    EXPECT_FALSE(processor.HasTicket(a));

    // Tickets keep counting: an answered ticket is not handed out again.
    const int32_t c = processor.Request("town", west, east, false);
    EXPECT_GT(c, b);
}

TEST_F(NaviRequestFixture, FailuresCarryTheRequestedEnd) {
    const Vector3 offMesh(50, 0, 50);
    const int32_t t = processor.Request("town", west, offMesh, false);
    processor.SeekOnce();
    const auto answer = processor.GetPathData(t);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Code, SeekerStatuCode::NoStartTriOrEndTri);
    EXPECT_EQ(answer->end, offMesh);
    EXPECT_TRUE(answer->Path.empty());

    NaviRequest empty(NaviRequest::ThreadMode::Manual);
    EXPECT_EQ(empty.RequestSeekAsync("", west, east, false).Code, SeekerStatuCode::NoMeshData);
}

TEST_F(NaviRequestFixture, RequestForAnotherMapAnswersFailed) {
    const int32_t queued = processor.Request("town", west, east, false);
    // The map changes between the request and its answer; the new map's data would find a path.
    Install("field", navtest::CellMesh(10, 1, 1, nullptr), {});
    processor.SeekOnce();
    const auto answer = processor.GetPathData(queued);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Code, SeekerStatuCode::Failed);
    EXPECT_EQ(answer->mapid, "town");

    const PathData direct = processor.RequestSeekAsync("town", west, east, false);
    EXPECT_EQ(direct.Code, SeekerStatuCode::Failed);
    const PathData onField = processor.RequestSeekAsync("field", west, east, false);
    EXPECT_EQ(onField.Code, SeekerStatuCode::Success);
    EXPECT_EQ(onField.seekerid, 0);
    EXPECT_EQ(onField.timestramp, 0);
    EXPECT_EQ(onField.mapid, "field");
    EXPECT_EQ(onField.end, east);
    EXPECT_EQ(onField.Path, (std::vector<Vector3>{west, east}));
}

TEST_F(NaviRequestFixture, UncollectedAnswerExpiresAfterFiveSeconds) {
    const int32_t old = processor.Request("town", west, east, false);
    processor.SeekOnce();
    clock->AdvanceSimulated(3.0);
    const int32_t young = processor.Request("town", west, east, false);
    processor.SeekOnce();
    clock->AdvanceSimulated(2.0);  // old is exactly 5000 ms old: not yet expired
    EXPECT_FALSE(processor.GetPathData(9999));
    processor.SeekOnce();
    EXPECT_TRUE(processor.HasTicket(old));

    clock->AdvanceSimulated(0.001);
    const int32_t pending = processor.Request("town", west, east, false);
    EXPECT_FALSE(processor.GetPathData(pending));  // marks old
    EXPECT_TRUE(processor.HasTicket(old));         // removed by the next pass, not at once
    processor.SeekOnce();
    EXPECT_FALSE(processor.HasTicket(old));
    EXPECT_TRUE(processor.HasTicket(young));
    EXPECT_TRUE(processor.HasTicket(pending));
}

TEST_F(NaviRequestFixture, HighWayWithoutGraphUsesTheTriangleSearch) {
    const PathData answer = processor.RequestSeekAsync("town", west, east, true);
    EXPECT_EQ(answer.Code, SeekerStatuCode::Success);
    EXPECT_EQ(answer.Path, (std::vector<Vector3>{west, east}));
}

// A 30 x 1 corridor with waypoints along it; the graph route is joined to the start and end
// by triangle searches.
TEST_F(NaviRequestFixture, HighWayRoutes) {
    const navtest::NavTestMesh mesh = navtest::CellMesh(30, 1, 1, nullptr);
    const Vector3 n1(5.5f, 0, 0.5f), n2(15.5f, 0, 0.5f), n3(25.5f, 0, 0.5f);
    const Vector3 start(1.5f, 0, 0.5f), end(28.5f, 0, 0.5f);

    // Two nodes: both kept.
    Install("road", mesh, {AStarNode(1, n1, {2}), AStarNode(2, n3, {1})});
    PathData answer = processor.RequestSeekAsync("road", start, end, true);
    EXPECT_EQ(answer.Code, SeekerStatuCode::Success);
    EXPECT_EQ(answer.Path, (std::vector<Vector3>{start, n1, n3, end}));

    // Three nodes: only the middle one is kept.
    Install("road", mesh, {AStarNode(1, n1, {2}), AStarNode(2, n2, {1, 3}), AStarNode(3, n3, {2})});
    answer = processor.RequestSeekAsync("road", start, end, true);
    EXPECT_EQ(answer.Path, (std::vector<Vector3>{start, n2, end}));
    // Without useHighWay the graph is not used.
    EXPECT_EQ(processor.RequestSeekAsync("road", start, end, false).Path, (std::vector<Vector3>{start, end}));

    // A graph route that fails is Failed, whatever the graph search said.
    Install("road", mesh, {AStarNode(1, n1, {}), AStarNode(3, n3, {})});
    answer = processor.RequestSeekAsync("road", start, end, true);
    EXPECT_EQ(answer.Code, SeekerStatuCode::Failed);
    EXPECT_TRUE(answer.Path.empty());

    // No node within reach of the points: Failed.
    Install("road", mesh, {AStarNode(1, {90000, 0, 90000}, {})});
    EXPECT_EQ(processor.RequestSeekAsync("road", start, end, true).Code, SeekerStatuCode::Failed);

    // A node off the mesh: the joining triangle search fails with its own code.
    Install("road", mesh, {AStarNode(1, {1.5f, 0, 5}, {2}), AStarNode(2, n3, {1})});
    EXPECT_EQ(processor.RequestSeekAsync("road", start, end, true).Code, SeekerStatuCode::NoStartTriOrEndTri);
}

TEST_F(NaviRequestFixture, ReleaseDropsQueueAndAnswers) {
    const int32_t answered = processor.Request("town", west, east, false);
    processor.SeekOnce();
    processor.Request("town", west, east, false);
    processor.Release();
    EXPECT_FALSE(processor.SeekThreadRunning());
    EXPECT_EQ(processor.QueuedCount(), 0u);
    EXPECT_FALSE(processor.HasTicket(answered));
    EXPECT_FALSE(processor.SeekOnce());
}

TEST_F(NaviRequestFixture, CancelWithdrawsQueuedAndStoredAnswers) {
    const int32_t queued = processor.Request("town", west, east, false);
    const int32_t stored = processor.Request("town", east, west, false);
    ASSERT_TRUE(processor.SeekOnce());  // answers the first
    processor.Cancel(queued);           // its answer is stored: discarded
    processor.Cancel(stored);           // still queued: dropped
    EXPECT_FALSE(processor.HasTicket(queued));
    EXPECT_EQ(processor.QueuedCount(), 0u);
    EXPECT_FALSE(processor.SeekOnce());
    EXPECT_EQ(processor.AnswerCount(), 0u);
    processor.Cancel(12345);  // never issued: nothing happens
    processor.Cancel(0);
    const int32_t next = processor.Request("town", west, east, false);
    EXPECT_TRUE(processor.SeekOnce());
    EXPECT_TRUE(processor.HasTicket(next));
}
