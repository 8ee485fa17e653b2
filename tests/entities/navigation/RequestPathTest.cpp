// Path requests of an actor: the straight line in plain sight, the queued search, only the
// latest request answered, time-out and failures.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "NavTestMeshes.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "entities/navigation/NaviHandler.h"
#include "entities/navigation/RequestPathWidget.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using engine::Vector3;

namespace {

struct Report {
    bool complete = false;
    std::deque<Vector3> path;
    int32_t code = 0;
    Vector3 goal;
};

class RecordingAgent : public IPathRequestAgent {
public:
    void PathRequestComplete(std::deque<Vector3> path) override { reports.push_back({true, std::move(path), 0, {}}); }
    void PathRequestFail(int32_t code, Vector3 goal) override { reports.push_back({false, {}, code, goal}); }
    std::vector<Report> reports;
};

// A 4 x 2 field of unit cells without cell (2, 0), and a wall on the BlockWallMask layer over
// that cell: from the west end of row 0 the east end is behind the wall, the field's row 1
// in plain sight.
class RequestPathTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NaviHandler::initilize(NaviRequest::ThreadMode::Manual);
        const auto mesh = navtest::CellMesh(4, 2, 1, [](int c, int r) { return c == 2 && r == 0; });
        NaviHandler::UpdateData("field", mesh.triangles, {}, mesh.grid, mesh.rect, mesh.step);
        auto* wall = engine::GameObject::Create("wall");
        wall->SetLayer(LayerHelper::BlockWallMask());
        wall->transform()->SetPosition({2.5f, 0, 0.5f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({1, 4, 1});
        actor = engine::GameObject::Create("actor");
        actor->transform()->SetPosition(west);
        widget = actor->AddComponent<RequestPathWidget>();
        widget->SetAgent(&agent);
    }
    void TearDown() override {
        NaviHandler::Release();
        EngineTest::TearDown();
    }
    NaviRequest& service() { return *NaviHandler::Current(); }

    const Vector3 west{0.5f, 0, 0.5f}, east{3.5f, 0, 0.5f}, eastUp{3.5f, 0, 1.5f}, westUp{0.5f, 0, 1.5f};
    engine::GameObject* actor = nullptr;
    RequestPathWidget* widget = nullptr;
    RecordingAgent agent;
};

}  // namespace

TEST_F(RequestPathTest, NearTargetIsIgnoredAndPlainSightAnsweredAtOnce) {
    widget->RequestPath("field", west + Vector3(0.2f, 0, 0), false);
    EXPECT_TRUE(agent.reports.empty());
    EXPECT_EQ(service().QueuedCount(), 0u);

    widget->RequestPath("field", westUp, false);
    ASSERT_EQ(agent.reports.size(), 1u);
    EXPECT_TRUE(agent.reports[0].complete);
    EXPECT_EQ(agent.reports[0].path, std::deque<Vector3>{westUp});
    EXPECT_EQ(service().QueuedCount(), 0u);
    EXPECT_FALSE(widget->HasActiveRequest());
}

TEST_F(RequestPathTest, TargetBehindAWallIsSearchedAndWalkedWithoutTheStart) {
    widget->RequestPath("field", east, false);
    EXPECT_TRUE(agent.reports.empty());
    EXPECT_TRUE(widget->HasActiveRequest());
    Frames(2);  // nothing answered yet: keeps waiting
    EXPECT_TRUE(agent.reports.empty());
    ASSERT_TRUE(service().SeekOnce());
    Frames(1);
    ASSERT_EQ(agent.reports.size(), 1u);
    ASSERT_TRUE(agent.reports[0].complete);
    const auto& path = agent.reports[0].path;
    ASSERT_GE(path.size(), 2u);  // round the wall
    EXPECT_NE(path.front(), west);
    EXPECT_EQ(path.back(), east);
    EXPECT_FALSE(widget->HasActiveRequest());
}

TEST_F(RequestPathTest, OnlyTheLatestRequestIsAnswered) {
    // A newer target behind the wall replaces the waiting one.
    widget->RequestPath("field", east, false);
    const int32_t first = widget->TicketID();
    actor->transform()->SetPosition(westUp);
    widget->RequestPath("field", east + Vector3(0, 0, 0.1f), false);
    EXPECT_NE(widget->TicketID(), first);
    EXPECT_EQ(service().QueuedCount(), 1u);
    while (service().SeekOnce()) {}
    Frames(1);
    ASSERT_EQ(agent.reports.size(), 1u);
    EXPECT_EQ(agent.reports[0].path.back(), east + Vector3(0, 0, 0.1f));

    // A target in plain sight while a search waits: answered at once, and the stale search is
    // withdrawn, even when its answer is already stored.
    agent.reports.clear();
    actor->transform()->SetPosition(west);
    widget->RequestPath("field", east, false);
    ASSERT_TRUE(service().SeekOnce());
    widget->RequestPath("field", westUp, false);
    ASSERT_EQ(agent.reports.size(), 1u);
    EXPECT_EQ(agent.reports[0].path, std::deque<Vector3>{westUp});
    EXPECT_EQ(service().AnswerCount(), 0u);
    Frames(3);
    EXPECT_EQ(agent.reports.size(), 1u);
}

TEST_F(RequestPathTest, CancelWithdrawsTheWaitingSearch) {
    widget->RequestPath("field", east, false);
    widget->CancelRequest();
    EXPECT_FALSE(widget->HasActiveRequest());
    EXPECT_FALSE(service().SeekOnce());
    Frames(200);
    EXPECT_TRUE(agent.reports.empty());
}

TEST_F(RequestPathTest, NoAnswerWithinFiveSecondsFailsOnceAndAcceptsAgain) {
    widget->RequestPath("field", east, false);
    Frames(5 * 30);
    EXPECT_TRUE(agent.reports.empty());
    Frames(3);
    ASSERT_EQ(agent.reports.size(), 1u);
    EXPECT_FALSE(agent.reports[0].complete);
    EXPECT_EQ(agent.reports[0].code, -1);
    EXPECT_EQ(agent.reports[0].goal, MathHelper::Invalid3);
    EXPECT_FALSE(widget->HasActiveRequest());
    EXPECT_EQ(service().QueuedCount(), 0u);  // the timed-out ticket is withdrawn
    Frames(30);
    EXPECT_EQ(agent.reports.size(), 1u);

    widget->RequestPath("field", east, false);
    EXPECT_TRUE(widget->HasActiveRequest());
}

TEST_F(RequestPathTest, SearchFailuresReportTheCodeAndTheTarget) {
    // Off the mesh and behind the wall: the search finds no end triangle.
    const Vector3 off{3.5f, 0, -5};
    auto* wall2 = engine::GameObject::Create("wall2");
    wall2->SetLayer(LayerHelper::BlockWallMask());
    wall2->transform()->SetPosition({2, 0, -2});
    wall2->AddComponent<engine::BoxCollider>()->SetSize({6, 4, 0.5f});
    widget->RequestPath("field", off, false);
    ASSERT_TRUE(service().SeekOnce());
    Frames(1);
    ASSERT_EQ(agent.reports.size(), 1u);
    EXPECT_EQ(agent.reports[0].code, static_cast<int32_t>(SeekerStatuCode::NoStartTriOrEndTri));
    EXPECT_EQ(agent.reports[0].goal, off);

    // The immediate form reports at once, without a ticket.
    agent.reports.clear();
    widget->RequestPathAsync("field", east, false);
    ASSERT_EQ(agent.reports.size(), 1u);
    EXPECT_TRUE(agent.reports[0].complete);
    EXPECT_EQ(agent.reports[0].path.back(), east);
    widget->RequestPathAsync("elsewhere", east, false);
    EXPECT_EQ(agent.reports.back().code, static_cast<int32_t>(SeekerStatuCode::Failed));
}

TEST_F(RequestPathTest, DestroyedAgentOwnerIsNotCalled) {
    auto* owner = engine::GameObject::Create("owner");
    widget->SetAgent(&agent, owner);
    widget->RequestPath("field", east, false);
    ASSERT_TRUE(service().SeekOnce());
    engine::Object::DestroyImmediate(owner);
    Frames(1);
    EXPECT_TRUE(agent.reports.empty());
}
