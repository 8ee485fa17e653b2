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
