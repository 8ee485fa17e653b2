// The rect transform's layout values: the anchored position lives in the transform, offsets
// are derived from position, size and pivot, and setting an offset moves that edge only.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace engine;

using RectTransformTest = noxtest::EngineTest;

TEST_F(RectTransformTest, OffsetsFollowPositionSizeAndPivotAndMoveOneEdge) {
    RegisterBuiltinComponents();
    auto description = json::Parse(R"({"name":"panel","position":[10,20,-5],"components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0,0],"sizeDelta":[100,50]}]})");
    GameObject* go = PrefabBuilder::Build(*description);
    auto* rect = go->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    noxtest::ExpectNear(rect->anchoredPosition3D(), {10, 20, -5});
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->offsetMax(), Vector2(110, 70));

    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({0, 0});  // the far edge stays
    EXPECT_EQ(rect->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), Vector2(60, 45));
    EXPECT_EQ(rect->sizeDelta(), Vector2(60, 45));
    rect->SetOffsetMax({100, 100});
    EXPECT_EQ(rect->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->sizeDelta(), Vector2(100, 100));
    noxtest::ExpectNear(rect->anchoredPosition3D(), {50, 50, -5});  // z is kept
}

// A child laid out in a parent 200x100 (pivot centred) that is scaled by 2, turned 90 degrees
// about z and placed at (1000, 500): the child stretches over the left half of the parent
// (anchors (0,0)-(0.5,1)), pivot at its bottom-left corner, 20x10 smaller than its anchors' span
// and 10,5 off its anchor point. Corners worked by hand: child rect (0,0)-(80,90) at local
// (-90,-45) in the parent, then scaled, turned ((x,y) -> (-y,x)) and moved.
class RectLayoutTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        parentGo_ = GameObject::Create("parent");
        parent_ = parentGo_->AddComponent<RectTransform>();
        parent_->SetSizeDelta({200, 100});
        parentGo_->transform()->SetLocalPosition({1000, 500, 0});
        parentGo_->transform()->SetLocalScale({2, 2, 2});
        parentGo_->transform()->SetLocalEulerAngles({0, 0, 90});
        GameObject* childGo = GameObject::Create("child");
        childGo->transform()->SetParent(parentGo_->transform(), false);
        child_ = childGo->AddComponent<RectTransform>();
        child_->SetAnchorMin({0, 0});
        child_->SetAnchorMax({0.5f, 1});
        child_->SetPivot({0, 0});
        child_->SetSizeDelta({-20, -10});
        child_->SetAnchoredPosition({10, 5});
    }
    void ExpectCorners(const std::array<Vector3, 4>& got, const std::array<Vector3, 4>& want) {
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            noxtest::ExpectNear(got[i], want[i], 1e-3f);
        }
    }
    GameObject* parentGo_ = nullptr;
    RectTransform* parent_ = nullptr;
    RectTransform* child_ = nullptr;
};

TEST_F(RectLayoutTest, ChildCornersUnderScaledAndTurnedParent) {
    EXPECT_EQ(parent_->rect(), Rect(-100, -50, 200, 100));
    EXPECT_EQ(child_->rect(), Rect(0, 0, 80, 90));
    noxtest::ExpectNear(child_->transform()->localPosition(), {-90, -45, 0});
    noxtest::ExpectNear(child_->anchoredPosition3D(), {10, 5, 0});
    ExpectCorners(child_->GetWorldCorners(), {Vector3{1090, 320, 0}, Vector3{910, 320, 0},
                                              Vector3{910, 480, 0}, Vector3{1090, 480, 0}});
    ExpectCorners(parent_->GetWorldCorners(), {Vector3{1100, 300, 0}, Vector3{900, 300, 0},
                                               Vector3{900, 700, 0}, Vector3{1100, 700, 0}});
}

TEST_F(RectLayoutTest, ParentResizeAndPivotChangeKeepAnchoredPositions) {
    parent_->SetSizeDelta({400, 100});  // the stretched child grows and follows its anchor
    EXPECT_EQ(child_->rect(), Rect(0, 0, 180, 90));
    noxtest::ExpectNear(child_->transform()->localPosition(), {-190, -45, 0});
    noxtest::ExpectNear(child_->anchoredPosition3D(), {10, 5, 0});

    child_->SetPivot({1, 1});  // reference point moves to the anchors' top-right
    noxtest::ExpectNear(child_->anchoredPosition3D(), {10, 5, 0});
    EXPECT_EQ(child_->rect(), Rect(-180, -90, 180, 90));
    noxtest::ExpectNear(child_->transform()->localPosition(), {10, 55, 0});

    child_->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    child_->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    EXPECT_EQ(child_->sizeDelta(), Vector2(-150, -70));
    EXPECT_EQ(child_->rect().size(), Vector2(50, 30));
}
