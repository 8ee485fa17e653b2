// Pointer routing: the topmost raycast target under the point takes the click (canvas order,
// then hierarchy order), a graphic that is not a target lets the click through, a label's
// click bubbles to its button, and a press that moves becomes a drag ending in a drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/ICanvasRaycastFilter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
std::vector<std::string>* gLog = nullptr;

class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                 public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData& e) override { Log("drag " + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
    void OnDrop(PointerEventData&) override { Log("drop"); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }

private:
    void Log(const std::string& what) { gLog->push_back(gameObject()->name() + " " + what); }
};

class EventRoutingTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        gLog = &log_;
        system_ = GameObject::Create("events")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        gLog = nullptr;
        noxtest::EngineTest::TearDown();
    }
    // A screen canvas of the given order; its object sits at the screen origin.
    GameObject* MakeCanvas(const std::string& name, int32_t order) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->SetSortingOrder(order);
        return go;
    }
    // A 100x100 image centred on (x, y) of the parent.
    GameObject* MakeImage(GameObject* parent, const std::string& name, float x, float y, bool target = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition({x, y, 0});
        go->AddComponent<Image>()->SetRaycastTarget(target);
        go->AddComponent<Recorder>();
        return go;
    }
    void Click(Vector2 p) {
        system_->InjectPointerDown(p);
        system_->InjectPointerUp(p);
    }
    std::vector<std::string> log_;
    EventSystem* system_ = nullptr;
};
}  // namespace

TEST_F(EventRoutingTest, TopmostTargetTakesTheClickAndANonTargetLetsItThrough) {
    GameObject* low = MakeCanvas("low", 0);
    GameObject* high = MakeCanvas("high", 5);
    MakeImage(high, "top", 100, 100);          // higher canvas, created first
    MakeImage(low, "under", 100, 100);
    MakeImage(low, "over", 120, 100);          // later in the low canvas's hierarchy
    EXPECT_EQ(system_->RaycastTopmost({100, 100})->name(), "top");
    EXPECT_EQ(system_->RaycastTopmost({160, 100})->name(), "over");  // outside "top"
    EXPECT_EQ(system_->RaycastTopmost({400, 400}), nullptr);

    high->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(system_->RaycastTopmost({100, 100})->name(), "over");
    high->GetComponent<Canvas>()->SetSortingOrder(5);

    high->transform()->Find("top")->GetComponent<Image>()->SetRaycastTarget(false);
    log_.clear();
    Click({100, 100});
    EXPECT_EQ(log_, (std::vector<std::string>{"over enter", "over down", "over up", "over click"}));
}

TEST_F(EventRoutingTest, LabelClickBubblesToButtonAndReleaseElsewhereIsNoClick) {
    GameObject* canvas = MakeCanvas("ui", 0);
    GameObject* button = MakeImage(canvas, "button", 100, 100);
    GameObject* label = GameObject::Create("label");
    label->transform()->SetParent(button->transform(), false);
    label->AddComponent<Image>();  // a target without handlers
    Click({100, 100});
    EXPECT_EQ(log_, (std::vector<std::string>{"button enter", "button down", "button up", "button click"}));
    log_.clear();
    system_->InjectPointerDown({100, 100});
    system_->InjectPointerUp({400, 400});
    EXPECT_EQ(log_, (std::vector<std::string>{"button down", "button up", "button exit"}));
}

TEST_F(EventRoutingTest, PressMoveBecomesDragAndEndsWithDrop) {
    GameObject* canvas = MakeCanvas("ui", 0);
    MakeImage(canvas, "item", 100, 100);
    MakeImage(canvas, "slot", 300, 100);
    system_->InjectPointerDown({100, 100});
    system_->InjectPointerMove({105, 100});  // under the drag threshold
    system_->InjectPointerMove({140, 100});
    system_->InjectPointerMove({300, 100});
    system_->InjectPointerUp({300, 100});
    EXPECT_EQ(log_, (std::vector<std::string>{"item enter", "item down", "item begin", "item drag 35", "item exit",
                                              "slot enter", "item drag 160", "item up", "slot drop", "item end"}));
}

namespace {
// A filter that accepts only points left of x = 100.
class LeftHalfOnly : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 p) override { return p.x < 100; }
};
}  // namespace

TEST_F(EventRoutingTest, RaycastFiltersAndBlockingGroupsLetTheHitThroughToWhatIsBelow) {
    GameObject* canvas = MakeCanvas("ui", 0);
    MakeImage(canvas, "under", 100, 100);
    GameObject* panel = MakeImage(canvas, "panel", 100, 100);
    GameObject* child = MakeImage(panel, "child", 0, 0);
    panel->AddComponent<LeftHalfOnly>();
    Click({90, 100});   // the filter accepts: the child on top takes it
    Click({110, 100});  // refused on the panel and its child: the image under them takes it
    auto* group = panel->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Click({90, 100});
    auto* own = child->AddComponent<CanvasGroup>();  // ignoring its parents' groups does not
    own->ignoreParentGroups = true;                  // lift the panel's filter
    Click({90, 100});
    Click({110, 100});
    std::vector<std::string> clicks;
    for (const std::string& e : log_)
        if (e.ends_with(" click")) clicks.push_back(e);
    EXPECT_EQ(clicks, (std::vector<std::string>{"child click", "under click", "under click", "child click", "under click"}));
}
