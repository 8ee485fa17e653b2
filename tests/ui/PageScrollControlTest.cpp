// The page scroll control: 3 views over 10 pages in a 300-wide viewport (pitch 100). Drags
// recycle the views and render 1-based pages, the drag end snaps to a whole page and shows the
// page bar, steps past the bounds are dropped, overscrolls bind no invented page, a far jump
// ends as stepping does, a killed snap gives the drags back, and a zero pitch pages nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"
#include "ui/DragEventListener.h"
#include "ui/PageScrollControl.h"

namespace noxtest {
namespace {

using namespace VelaUI;
using Pair = std::pair<int, int>;

class PageScrollControlTest : public EngineTest {
protected:
    struct Pager {
        PageScrollControl* control = nullptr;
        engine::GameObject* view = nullptr;
        std::vector<Pair> renders, bars;
        std::vector<int> inits;
    };
    engine::RectTransform* Rect(const char* name, engine::GameObject* parent, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SetSizeDelta(size);
        return r;
    }
    // A viewport with a content and a template of the given width; Initilize with 3 views.
    void Build(Pager& p, float width = 100) {
        engine::RegisterBuiltinComponents();
        p.view = Rect("view", nullptr, {300, 200})->gameObject();
        engine::GameObject* content = Rect("content", p.view, {300, 200})->gameObject();
        engine::GameObject* item = Rect("item", content, {width, 200})->gameObject();
        p.control = PageScrollControl::Create(content);
        p.control->Initilize(
            item, 3, [&p](engine::GameObject*, int slot) { p.inits.push_back(slot); },
            [&p](int slot, int page) { p.renders.emplace_back(slot, page); },
            [&p](int count, int page) { p.bars.emplace_back(count, page); });
    }
    DragEventListener* Listener(Pager& p) { return p.view->GetComponent<DragEventListener>(); }
    // Drag steps of dx through the viewport's listener (as the event system would).
    void Drag(Pager& p, float dx, int steps) {
        engine::PointerEventData e;
        e.delta = {dx, 0};
        for (int i = 0; i < steps; ++i) {
            DragEventListener* l = Listener(p);
            if (!l || !l->onDrag) return;
            auto cb = l->onDrag;
            cb(e);
        }
    }
    bool EndDrag(Pager& p) {
        DragEventListener* l = Listener(p);
        if (!l || !l->onEndDrag) return false;
        auto cb = l->onEndDrag;
        cb(engine::PointerEventData{});
        return true;
    }
    std::vector<std::string> Order(const Pager& p) {
        std::vector<std::string> names;
        for (const auto& v : p.control->items()) names.push_back(v->gameObject()->name() + "@" + std::to_string(static_cast<int>(v->anchoredPosition().x)));
        return names;
    }
    Pager pager;
};

TEST_F(PageScrollControlTest, DraggingToPageFourAndBackRecyclesTheViewsAndRendersOneBasedPages) {
    Build(pager);
    EXPECT_EQ(pager.inits, (std::vector<int>{1, 2, 3}));
    pager.control->refresh(10, 0);
    EXPECT_EQ(pager.renders, (std::vector<Pair>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(pager.bars, (std::vector<Pair>{{10, 1}}));
    pager.renders.clear();
    Drag(pager, -10, 30);  // to x = -300: page 4
    EXPECT_FLOAT_EQ(pager.control->contentX(), -300);
    EXPECT_EQ(pager.renders, (std::vector<Pair>{{1, 4}}));  // once past D - 2S
    EXPECT_EQ(Order(pager), (std::vector<std::string>{"2@100", "3@200", "1@300"}));
    Drag(pager, 10, 30);  // back to page 1
    EXPECT_EQ(pager.renders, (std::vector<Pair>{{1, 4}, {1, 1}}));
    EXPECT_EQ(Order(pager), (std::vector<std::string>{"1@0", "2@100", "3@200"}));
}

TEST_F(PageScrollControlTest, RefreshJumpsToItsPageAndShowsThePageBar) {
    Build(pager);
    pager.control->refresh(5, 0);
    EXPECT_FLOAT_EQ(pager.control->contentX(), 0);
    pager.control->refresh(5, 3);
    EXPECT_FLOAT_EQ(pager.control->contentX(), -200);
    pager.control->refresh(0, 0);
    EXPECT_EQ(pager.control->pageMax(), 1);
    EXPECT_TRUE(pager.control->CanMove());
    EXPECT_EQ(pager.bars, (std::vector<Pair>{{5, 1}, {5, 3}, {1, 1}}));
}

TEST_F(PageScrollControlTest, TheDragEndSnapsToAWholePageAndGivesTheDragsBackWhenTheSnapEnds) {
    Build(pager);
    pager.control->refresh(10, 0);
    Drag(pager, -10, 14);  // -1.4 S after a left step: forward to page 3
    ASSERT_TRUE(EndDrag(pager));
    EXPECT_FALSE(Listener(pager)->onDrag);  // off while the snap runs
    Frames(20);
    EXPECT_FLOAT_EQ(pager.control->contentX(), -200);
    EXPECT_EQ(pager.bars.back(), (Pair{10, 3}));
    ASSERT_TRUE(Listener(pager)->onDrag);
    Drag(pager, -10, 7);  // to -270, then one step right to -260 ... back to -140
    Drag(pager, 10, 13);
    EXPECT_FLOAT_EQ(pager.control->contentX(), -140);
    ASSERT_TRUE(EndDrag(pager));
    Frames(20);
    EXPECT_FLOAT_EQ(pager.control->contentX(), -100);  // after a right step: back to page 2
    EXPECT_EQ(pager.bars.back(), (Pair{10, 2}));

    // Beyond the last page: a step past -(pageMax + 0.3) S is dropped; the snap goes to pageMax.
    Drag(pager, -25, 33);  // to -925
    EXPECT_FLOAT_EQ(pager.control->contentX(), -925);
    Drag(pager, -10, 1);
    EXPECT_FLOAT_EQ(pager.control->contentX(), -925);
    ASSERT_TRUE(EndDrag(pager));
    Frames(20);
    EXPECT_FLOAT_EQ(pager.control->contentX(), -900);
    EXPECT_EQ(pager.bars.back(), (Pair{10, 10}));
    // Past the first page too.
    Drag(pager, 25, 37);
    Drag(pager, 10, 1);
    EXPECT_FLOAT_EQ(pager.control->contentX(), 25);
    for (const Pair& r : pager.renders) {
        EXPECT_GE(r.second, 1);
        EXPECT_LE(r.second, 10);
    }
}

TEST_F(PageScrollControlTest, AKilledSnapGivesTheDragsBackWithoutAPageBarAndDisposeEndsThem) {
    Build(pager);
    pager.control->refresh(10, 0);
    Drag(pager, -10, 14);
    ASSERT_TRUE(EndDrag(pager));
    const size_t bars = pager.bars.size();
    ASSERT_TRUE(pager.control->snapTween());
    pager.control->snapTween()->Kill(false);
    Frames(20);
    EXPECT_EQ(pager.bars.size(), bars);
    ASSERT_TRUE(Listener(pager)->onDrag);
    Drag(pager, -10, 1);
    EXPECT_LT(pager.control->contentX(), -140);

    // A snap under way at Dispose is killed without completing: no page bar reaches it.
    ASSERT_TRUE(EndDrag(pager));
    pager.control->Dispose();
    Frames(20);
    EXPECT_EQ(pager.bars.size(), bars);
    EXPECT_FALSE(Listener(pager)->onDrag);
    EXPECT_FALSE(Listener(pager)->onEndDrag);
}

TEST_F(PageScrollControlTest, AFarJumpEndsAsSteppingDoesBindingEachViewOnce) {
    Pager stepped;
    Build(stepped);
    stepped.control->refresh(10000, 1);
    for (int p = 2; p <= 9000; ++p) stepped.control->changPageNum(p);
    Build(pager);
    pager.control->refresh(10000, 1);
    pager.renders.clear();
    pager.control->changPageNum(9000);
    EXPECT_LE(pager.renders.size(), 3u);
    EXPECT_EQ(Order(pager), Order(stepped));
    EXPECT_EQ(pager.control->currentItemNo(), stepped.control->currentItemNo());
    EXPECT_DOUBLE_EQ(pager.control->diffPreFramePosition(), stepped.control->diffPreFramePosition());
    // The last page each view was bound to.
    auto last = [](const std::vector<Pair>& renders) {
        std::vector<int> page(4, 0);
        for (const Pair& r : renders) page[r.first] = r.second;
        return page;
    };
    EXPECT_EQ(last(pager.renders), last(stepped.renders));
}

TEST_F(PageScrollControlTest, AZeroPitchPagesNothingAndLogsOneError) {
    Build(pager, 0);
    pager.control->refresh(10, 3);
    Drag(pager, -10, 5);
    EndDrag(pager);
    pager.control->Check();
    EXPECT_FLOAT_EQ(pager.control->contentX(), 0);
    EXPECT_TRUE(pager.renders.empty());
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_EQ(PageScrollControl::Create(nullptr), nullptr);
}

}  // namespace
}  // namespace noxtest

namespace noxtest {
namespace {

// The pager as a screen builds it: a prefab instance under a canvas, dragged through the event
// system (a press on the viewport, five moves of 30 pixels to the left, the release).
TEST_F(PageScrollControlTest, AnInjectedDragOnTheViewportPullsThePagerAndSnapsToTheNextPage) {
    engine::RegisterBuiltinComponents();
    std::string error;
    const auto description = engine::json::Value::parse(R"({"name": "pages", "components": [{"type": "Canvas"}],
        "children": [
         {"name": "events", "components": [{"type": "EventSystem"}]},
         {"name": "PageView", "position": [320, 100, 0], "components": [{"type": "RectTransform", "sizeDelta": [300, 160]},
          {"type": "Image"}],
          "children": [{"name": "PageContent", "components": [{"type": "RectTransform", "sizeDelta": [300, 160]}],
           "children": [{"name": "PageItem", "components": [{"type": "RectTransform", "sizeDelta": [300, 160]},
            {"type": "Text", "text": "page"}]}]}]}]})");
    auto prefab = engine::Prefab::FromDescription("pages", description, error);
    ASSERT_TRUE(prefab) << error;
    engine::GameObject* root = engine::Instantiate(*prefab);
    ASSERT_NE(root, nullptr);
    auto* content = root->transform()->Find("PageView/PageContent");
    ASSERT_NE(content, nullptr);
    auto* control = PageScrollControl::Create(content->gameObject());
    std::vector<Pair> bars;
    control->Initilize(content->Find("PageItem")->gameObject(), 3, nullptr, nullptr,
                       [&](int count, int page) { bars.emplace_back(count, page); });
    control->refresh(10, 1);
    EXPECT_FLOAT_EQ(control->pitch(), 300);
    auto* events = root->transform()->Find("events")->GetComponent<engine::EventSystem>();
    events->InjectPointerDown({320, 100});
    for (int i = 1; i <= 5; ++i) events->InjectPointerMove({320 - 30.0f * i, 100});
    EXPECT_FLOAT_EQ(control->contentX(), -150);
    events->InjectPointerUp({170, 100});
    Frames(20);
    EXPECT_FLOAT_EQ(control->contentX(), -300);
    EXPECT_EQ(bars.back(), (Pair{10, 2}));
}

}  // namespace
}  // namespace noxtest

namespace noxtest {
namespace {

TEST_F(PageScrollControlTest, ASecondInitilizeReplacesTheViewsAndDestoryDisposes) {
    Build(pager);
    std::vector<engine::Ref<engine::RectTransform>> first = pager.control->items();
    engine::GameObject* item = first[0]->transform()->parent()->Find("item")->gameObject();
    pager.control->Initilize(item, 3, nullptr, nullptr, nullptr);
    Frames(1);  // the first views go at the end of the frame
    for (const auto& view : first) EXPECT_FALSE(view);
    ASSERT_EQ(pager.control->items().size(), 3u);
    EXPECT_EQ(pager.control->items()[0]->gameObject()->name(), "1");
    engine::GameObject* content = pager.control->gameObject();
    PageScrollControl::Destory(content);
    EXPECT_EQ(pager.control->root(), nullptr);  // disposed at once
    EXPECT_FALSE(Listener(pager)->onDrag);
    Frames(1);
    EXPECT_EQ(content->GetComponent<PageScrollControl>(), nullptr);
}

}  // namespace
}  // namespace noxtest
