// The scroll rect on the simulated clock: a drag moves the content by the pointer's movement in
// the viewport's space (divided by the canvas scale), an elastic rect gives way past its bounds
// and springs back after the release, a clamped one never leaves them, inertia carries a
// release on and slows it down, and the normalised positions place the content.
#include "platform/engine/ui/ScrollRect.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A 100x100 view at (200, 200) on the screen (canvas scale `scale`) over a 100x300 content
// that hangs 100 over each end.
class ScrollRectTest : public noxtest::EngineTest {
protected:
    void Build(float scale = 1.0f) {
        events = GameObject::Create("events")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        canvas->transform()->SetLocalScale({scale, scale, scale});
        GameObject* view = GameObject::Create("view");
        view->transform()->SetParent(canvas->transform(), false);
        view->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
        view->transform()->SetLocalPosition({200 / scale, 200 / scale, 0});
        view->AddComponent<Image>();
        GameObject* c = GameObject::Create("content");
        c->transform()->SetParent(view->transform(), false);
        content = c->AddComponent<RectTransform>();
        content->SetSizeDelta({100, 300});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Frames(1);
    }
    float Y() const { return content->anchoredPosition().y; }
    // Presses at the view's centre and moves up by `dy` screen pixels: 20 to begin the drag,
    // then the rest in `steps` moves, one per frame.
    void DragUp(float dy, int steps = 1) {
        events->InjectPointerDown({200, 200});
        events->InjectPointerMove({200, 220});
        for (int i = 1; i <= steps; ++i) {
            events->InjectPointerMove({200, 220 + dy * static_cast<float>(i) / static_cast<float>(steps)});
            Frames(1);
        }
    }
    void Release() { events->InjectPointerUp(events->pointer().position); }

    EventSystem* events = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentByThePointerDeltaDividedByTheCanvasScale) {
    Build(2.0f);
    DragUp(40);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(Y(), 20.0f, 1e-3);  // 40 screen pixels on a canvas scaled 2
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-6);  // the horizontal axis is off
    Release();
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, ElasticContentGivesWayPastItsBoundAndSpringsBackWithinItsElasticity) {
    Build();
    scroll->SetInertia(false);
    DragUp(150);  // 50 past the bound at 100
    const float stretched = Y();
    EXPECT_GT(stretched, 100.0f);
    EXPECT_LT(stretched, 150.0f);  // the rubber band shows less than the drag
    Release();
    Frames(3);  // 0.1 s: most of the way back
    EXPECT_LT(Y() - 100.0f, (stretched - 100.0f) * 0.5f);
    Frames(12);
    EXPECT_NEAR(Y(), 100.0f, 0.5f);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsBounds) {
    Build();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    DragUp(400, 4);
    EXPECT_NEAR(Y(), 100.0f, 1e-3);
    Release();
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_LE(Y(), 100.0f + 1e-3);
        EXPECT_GE(Y(), -100.0f - 1e-3);
    }
}

TEST_F(ScrollRectTest, InertiaCarriesAReleasedDragOnAndSlowsItDown) {
    Build();
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    DragUp(60, 6);  // 10 pixels a frame: 300 per second
    const float released = Y();
    Release();
    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        steps.push_back(Y() - last);
        last = Y();
    }
    EXPECT_GT(steps.front(), 0.0f);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]);
    Frames(300);  // 0.135 left of the speed after each second: stopped well before
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    const float stopped = Y();
    Frames(2);
    EXPECT_EQ(Y(), stopped);

    // Without inertia a release stops the content at once.
    scroll->SetInertia(false);
    DragUp(60, 6);
    Release();
    const float here = Y();
    Frames(5);
    EXPECT_EQ(Y(), here);
}

TEST_F(ScrollRectTest, NormalisedPositionsPlaceTheContentAndReportChanges) {
    Build();
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p); });
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
    scroll->SetVerticalNormalizedPosition(0.0f);  // the content's bottom at the view's bottom
    EXPECT_NEAR(Y(), 100.0f, 1e-3);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(Y(), -100.0f, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5);
    // The content is as wide as the view: the horizontal position reads 0 or 1.
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    Frames(1);
    ASSERT_EQ(reported.size(), 1u);  // one late update saw the change
    EXPECT_NEAR(reported[0].y, 1.0f, 1e-5);
    Frames(2);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ScrollRectTest, ReadsItsDescriptionInAPrefab) {
    RegisterBuiltinComponents();
    std::string error;
    const auto description = json::Value::parse(R"({"components": [{"type": "RectTransform"},
        {"type": "ScrollRect", "content": "Content", "horizontal": false, "movementType": 2, "elasticity": 0.3,
         "inertia": false, "decelerationRate": 0.5}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
    auto prefab = Prefab::FromDescription("list", description, error);
    ASSERT_TRUE(prefab) << error;
    GameObject* list = Instantiate(*prefab);
    ASSERT_NE(list, nullptr);
    auto* s = list->GetComponent<ScrollRect>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->content(), nullptr);
    EXPECT_EQ(s->content()->gameObject()->name(), "Content");
    EXPECT_FALSE(s->horizontal());
    EXPECT_EQ(s->movementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(s->elasticity(), 0.3f);
    EXPECT_FALSE(s->inertia());
    EXPECT_FLOAT_EQ(s->decelerationRate(), 0.5f);
}

}  // namespace
