// The limit scroll (a recycling list of Max items, 1-based slots and indexes, a fling to the
// end) and the sort scroll (packing by own sizes with parked views taking no room, the
// re-show frame sequence, refreshAll on an inactive object, a second Initilize), and the two
// controls from Lua.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/lua/LuaState.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"
#include "ui/UILuaTypes.h"
#include "ui/scroll/LimitScrollControl.h"
#include "ui/scroll/SortScrollControl.h"

namespace noxtest {
namespace {

using namespace engine;
using VelaUI::Direction;
using VelaUI::LimitScrollControl;
using VelaUI::SortScroll;
using VelaUI::SortScrollControl;

// Puts a vertical scroll rect of 200x500 over content of height 0 with a template 100 high, and
// leaves the control to the tests because Create reads the scroll flags. Any content height seen
// later thus comes from a control. The window stands at (10, 20) and not at the origin, so putting
// it back can be told from resetting it to zero.
class LimitSortScrollTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterBuiltinComponents();
        GameObject* canvas = GameObject::Create("ui");
        canvas->AddComponent<Canvas>();
        view_ = GameObject::Create("view");
        view_->transform()->SetParent(canvas->transform(), false);
        viewRect_ = view_->AddComponent<RectTransform>();
        viewRect_->SetSizeDelta({200, 500});
        viewRect_->SetAnchoredPosition({10, 20});
        scrollRect_ = view_->AddComponent<ScrollRect>();
        scrollRect_->SetHorizontal(false);
        scrollRect_->SetVertical(true);
        content_ = GameObject::Create("content");
        content_->transform()->SetParent(view_->transform(), false);
        contentRect_ = content_->AddComponent<RectTransform>();
        contentRect_->SetSizeDelta({200, 0});
        item_ = GameObject::Create("item");
        item_->transform()->SetParent(content_->transform(), false);
        item_->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    }

    GameObject* view_ = nullptr;
    RectTransform* viewRect_ = nullptr;
    ScrollRect* scrollRect_ = nullptr;
    GameObject* content_ = nullptr;
    RectTransform* contentRect_ = nullptr;
    GameObject* item_ = nullptr;
};

TEST_F(LimitSortScrollTest, ALimitScrollShowsMaxItemsOverItsViewsOneBased) {
    // Create is given just the content. It sets the scroll rect above it to elastic and takes the
    // direction from that rect's flags.
    auto* c = LimitScrollControl::Create(content_);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(scrollRect_->movementType(), ScrollRect::MovementType::Elastic);
    EXPECT_EQ(c->scroll()->direction, Direction::Vertical);
    int inits = 0;
    // Sets drop repeats, so they hold whatever slots and indexes turned up during the whole fling,
    // whichever view showed them.
    std::set<int32_t> slots, indexes;
    c->Initilize(item_, 7, 100, [&](GameObject*) { ++inits; }, [&](int32_t slot, int32_t index, GameObject*) {
        slots.insert(slot);
        indexes.insert(index);
    });
    EXPECT_EQ(inits, 7);
    EXPECT_EQ(c->scroll()->items().size(), 7u);
    // 100 items at a pitch of 100 give the height; the width stays. With the pivot at the top left
    // the content grows downwards and y 0 is its start.
    EXPECT_EQ(contentRect_->sizeDelta(), (Vector2{200, 10000}));
    EXPECT_EQ(contentRect_->pivot(), (Vector2{0, 1}));
    c->refresh();
    EXPECT_EQ(slots, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));

    // A fling past the end: elastic, it springs back; no index past 100.
    scrollRect_->SetVelocity({0, 40000});
    Frames(90);
    EXPECT_EQ(*indexes.begin(), 1);
    EXPECT_EQ(*indexes.rbegin(), 100);
    EXPECT_NEAR(contentRect_->anchoredPosition().y, 9500, 1);

    // A step before the first item is held at the start of the list.
    c->MoveByStep(-5);
    EXPECT_EQ(contentRect_->anchoredPosition().y, 0);

    // A second Initilize replaces the views; the position callback stays subscribed once.
    std::vector<int32_t> bound;
    // A null init callback is allowed. Fifty items now give 50 * 100 = 5000.
    c->Initilize(item_, 7, 50, nullptr, [&](int32_t slot, int32_t, GameObject*) { bound.push_back(slot); });
    EXPECT_EQ(contentRect_->sizeDelta().y, 5000);
    Frames(1);
    // Seven new views and the template make eight children; the first seven views are gone after
    // the frame.
    EXPECT_EQ(content_->transform()->childCount(), 8);
    c->refresh();
    // One binding for each new view. Left-over views or a doubled callback would raise the count.
    EXPECT_EQ(bound.size(), 7u);
    c->OnInitItem(nullptr);  // passed on: no callback set, nothing happens

    LimitScrollControl::Destory(content_);
    LimitScrollControl::Destory(nullptr);
    EXPECT_EQ(LimitScrollControl::Create(nullptr), nullptr);
    // The control and the scroll it worked with are both off the content after this frame, while
    // the content object itself stays.
    Frames(1);
    EXPECT_EQ(content_->GetComponent<LimitScrollControl>(), nullptr);
    EXPECT_EQ(content_->GetComponent<VelaUI::InfiniteScroll>(), nullptr);
}

TEST_F(LimitSortScrollTest, AScrollRectScrollingNeitherWayGivesAHorizontalList) {
    // With both flags off the horizontal direction is what remains, for either kind of control.
    scrollRect_->SetVertical(false);
    auto* limit = LimitScrollControl::Create(content_);
    EXPECT_EQ(limit->scroll()->direction, Direction::Horizontal);
    GameObject* other = GameObject::Create("other");
    other->transform()->SetParent(view_->transform(), false);
    other->AddComponent<RectTransform>();
    EXPECT_EQ(SortScrollControl::Create(other)->scroll()->direction, Direction::Horizontal);
}

TEST_F(LimitSortScrollTest, ASortScrollPacksByOwnSizesAndParkedViewsTakeNoRoom) {
    auto* c = SortScrollControl::Create(content_);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(SortScrollControl::Create(nullptr), nullptr);
    SortScrollControl::Destory(nullptr);
    // The init callback runs before the packing, so what it does to a view decides the layout.
    // View 1 is put at the out position and takes no room; view 2 shrinks to 50. View 2 then
    // follows view 0 directly at -100, and the content is 100 + 50 = 150 high.
    c->Initilize(item_, 3, [&](GameObject* item) {
        auto* r = item->GetComponent<RectTransform>();
        if (item->name() == "1") r->SetAnchoredPosition(c->getOutPosition());
        if (item->name() == "2") r->SetSizeDelta({200, 50});
    }, nullptr);
    const auto& views = c->scroll()->items();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(views[1]->anchoredPosition(), (Vector2{1000000, 0}));
    EXPECT_EQ(views[2]->anchoredPosition(), (Vector2{0, -100}));
    EXPECT_EQ(contentRect_->sizeDelta().y, 150);
    c->OnInitItem(nullptr);  // ignored

    // refresh binds every view to its own index, 1-based, without re-packing.
    std::vector<std::pair<int32_t, int32_t>> binds;
    // Without an init callback nothing is parked in the new set, and all three views get a
    // binding.
    c->Initilize(item_, 3, nullptr, [&](int32_t slot, int32_t index, GameObject*) { binds.emplace_back(slot, index); });
    c->refresh();
    EXPECT_EQ(binds, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}, {3, 3}}));
    Frames(1);
    // The template and the three new views.
    EXPECT_EQ(content_->transform()->childCount(), 4);  // the first set is gone
}

TEST_F(LimitSortScrollTest, RefreshAllParksTheViewportForOneFrame) {
    auto* c = SortScrollControl::Create(content_);
    int binds = 0;
    c->Initilize(item_, 9, nullptr, [&](int32_t, int32_t, GameObject*) { ++binds; });
    ASSERT_EQ(contentRect_->sizeDelta().y, 900);
    // Normalised position 1 is the top and 0 the end, so starting at 1 makes the later scroll to
    // the end visible.
    scrollRect_->SetVerticalNormalizedPosition(1);
    Frames(1);
    c->refreshAll();
    EXPECT_EQ(binds, 9);
    // The views are re-bound within the call, but the window is already parked while the scroll
    // position has not moved. The next frame scrolls to the end and puts the window back.
    EXPECT_EQ(viewRect_->anchoredPosition(), c->getOutPosition());
    EXPECT_NEAR(scrollRect_->verticalNormalizedPosition(), 1, 1e-4);
    Frames(1);
    EXPECT_NEAR(scrollRect_->verticalNormalizedPosition(), 0, 1e-4);
    EXPECT_EQ(viewRect_->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_FALSE(c->reShowPending());

    // Deactivated while the re-show is pending: the viewport comes back at once.
    c->refreshAll();
    content_->SetActive(false);
    // No frame runs after SetActive, so the deactivation itself has to restore the window.
    EXPECT_EQ(viewRect_->anchoredPosition(), (Vector2{10, 20}));

    // On an inactive object: re-bound and scrolled at once, never parked, no routine started.
    scrollRect_->SetVerticalNormalizedPosition(1);
    binds = 0;
    log.clear();
    c->refreshAll();
    EXPECT_EQ(binds, 9);
    EXPECT_EQ(viewRect_->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_NEAR(scrollRect_->verticalNormalizedPosition(), 0, 1e-4);
    EXPECT_EQ(CountLog(LogType::Error), 0);
    c->MoveByStep(1);  // inactive: nothing starts
    EXPECT_EQ(CountLog(LogType::Error), 0);
}

TEST_F(LimitSortScrollTest, LuaGetsOneBasedNumbersAndItsFunctionsAreReleasedAtDestory) {
    // The state is local to the test body and closes before TearDown takes the engine down.
    LuaBind::LuaState state;
    VelaUI::BindUILuaTypes(state.L());
    LuaBind::Push(state.L(), content_);
    lua_setglobal(state.L(), "content");
    LuaBind::Push(state.L(), item_);
    lua_setglobal(state.L(), "item");
    // The weak table notes both callbacks without keeping them alive, so once the script has ended
    // only the control holds them. The spacing is set before Initilize, which gives a pitch of 100
    // + 10. Raising Max from 20 to 30 resizes the content without another Initilize.
    ASSERT_TRUE(state.DoString(R"(
        weak = setmetatable({}, {__mode = "v"})
        local function keep(i, f) weak[i] = f return f end
        made, shown = 0, {}
        l = VelaUI.LimitScrollControl.Create(content)
        l:setSpaceing(10)
        l:Initilize(item, 4, 20, keep(1, function(go) made = made + 1 end),
            keep(2, function(slot, index, go) shown[#shown + 1] = slot .. ":" .. index end))
        l:refresh()
        max = l.Max
        l.Max = 30
        collectgarbage() collectgarbage()
    )"));
    // Four views are made for the twenty items, so the init function runs four times.
    EXPECT_EQ(EvalLua<int>(state.L(), "made"), 4);
    EXPECT_EQ(EvalLua<int>(state.L(), "max"), 20);
    EXPECT_EQ(EvalLua<std::string>(state.L(), "shown[1]"), "1:1");
    EXPECT_EQ(EvalLua<std::string>(state.L(), "shown[4]"), "4:4");
    EXPECT_EQ(contentRect_->sizeDelta().y, 3300);  // 30 pitches of 110
    // No frame runs between Destory and the check, so both functions must be let go within the
    // call for the collection to clear the weak entries.
    ASSERT_TRUE(state.DoString("VelaUI.LimitScrollControl.Destory(content) collectgarbage() collectgarbage()"));
    EXPECT_EQ(EvalLua<bool>(state.L(), "weak[1] == nil and weak[2] == nil"), true);
}

}  // namespace
}  // namespace noxtest
