// The recycling list: a 500-long viewport of 100-long cells over 100 items makes only the
// cells in view (six at most), scrolling by drag, wheel or position gives the cells that leave
// back and shows them again for the items that come in, setting the count refreshes nothing,
// go-to, refill, clear and release, the movement types at the ends, a fling going on under its
// inertia, and a list read from a prefab description.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LoopHorizontalScrollRect.h"
#include "platform/engine/ui/LoopVerticalScrollRect.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LoopScrollRectTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        RegisterBuiltinComponents();  // so clones of the template keep their rect and image
        system_ = GameObject::Create("events")->AddComponent<EventSystem>();
        canvas_ = GameObject::Create("ui");
        canvas_->AddComponent<Canvas>();
    }

    // A list centred on (200, 300): 200 x 500 when vertical, 500 x 200 when horizontal.
    template <class List>
    List* MakeList(int32_t count) {
        const bool vertical = std::is_same_v<List, LoopVerticalScrollRect>;
        GameObject* go = GameObject::Create("list");
        go->transform()->SetParent(canvas_->transform(), false);
        go->transform()->SetLocalPosition({200, 300, 0});
        go->AddComponent<RectTransform>()->SetSizeDelta(vertical ? Vector2{200, 500} : Vector2{500, 200});
        go->AddComponent<Image>();  // catches drags between cells
        GameObject* contentGo = GameObject::Create("content");
        contentGo->transform()->SetParent(go->transform(), false);
        auto* content = contentGo->AddComponent<RectTransform>();
        GameObject* cell = GameObject::Create("cell");
        cell->transform()->SetParent(contentGo->transform(), false);
        cell->AddComponent<RectTransform>()->SetSizeDelta(vertical ? Vector2{200, 100} : Vector2{100, 200});
        cell->AddComponent<Image>();
        auto* list = go->AddComponent<List>();
        list->SetContent(content);
        list->SetCellTemplate(cell);
        list->SetTotalCount(count);
        list->SetInstanceFunc([this](GameObject* made, int32_t id) {
            EXPECT_EQ(made->GetInstanceID(), id);
            made_.push_back(id);
        });
        list->SetRenderFunc([this](int32_t id, int32_t index) { renders_.emplace_back(id, index); });
        return list;
    }

    std::vector<int32_t> RenderedIndices() const {
        std::vector<int32_t> out;
        for (const auto& r : renders_) out.push_back(r.second);
        return out;
    }
    // Presses at from and drags by (to - from): the first 20 units only start the drag.
    void Drag(Vector2 from, Vector2 to) {
        const Vector2 step = (to - from).normalized() * 20.0f;
        system_->InjectPointerDown(from);
        system_->InjectPointerMove(from + step);
        system_->InjectPointerMove(to + step);
        system_->InjectPointerUp(to + step);
    }

    EventSystem* system_ = nullptr;
    GameObject* canvas_ = nullptr;
    std::vector<int32_t> made_;
    std::vector<std::pair<int32_t, int32_t>> renders_;
};

TEST_F(LoopScrollRectTest, AHundredItemsMakeOnlyTheCellsInViewAndScrollingReusesTheTopOnes) {
    auto* list = MakeList<LoopVerticalScrollRect>(100);
    ASSERT_TRUE(list->Init());
    EXPECT_EQ(made_.size(), 5u);
    EXPECT_EQ(RenderedIndices(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->itemTypeEnd(), 5);
    EXPECT_TRUE(list->IsFullFill());
    EXPECT_FALSE(list->cellTemplate()->activeSelf());

    renders_.clear();
    list->SetScrollPosition(50);  // item 5 peeks in at the bottom
    EXPECT_EQ(list->cellsMade(), 6);
    EXPECT_EQ(RenderedIndices(), std::vector<int32_t>{5});
    const int32_t topCell = list->shownCells().front()->GetInstanceID();
    list->SetScrollPosition(150);  // item 0 leaves, item 6 comes in on its cell
    EXPECT_EQ(list->cellsMade(), 6);
    EXPECT_EQ(list->itemTypeStart(), 1);
    EXPECT_EQ(list->itemTypeEnd(), 7);
    EXPECT_EQ(renders_.back(), std::make_pair(topCell, 6));

    // Dragging up by 300 through the event system moves on by 300.
    renders_.clear();
    Drag({200, 200}, {200, 500});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 450);
    EXPECT_EQ(list->itemTypeStart(), 4);
    EXPECT_EQ(list->itemTypeEnd(), 10);
    EXPECT_EQ(RenderedIndices(), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(list->cellsMade(), 6);
    std::set<int32_t> madeIds(made_.begin(), made_.end());
    for (const auto& [id, index] : renders_) EXPECT_TRUE(madeIds.count(id)) << index;

    // The wheel: one notch down of 100 units.
    list->SetScrollSensitivity(100);
    system_->InjectScroll({200, 300}, {0, -1});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 550);

    // Cells sit on the content: item 6 at the viewport's top edge once scrolled to it.
    list->GotoIndex(6);
    const auto corners = list->shownCells().front()->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(corners[1].x, 100, 1e-3f);
    EXPECT_NEAR(corners[1].y, 550, 1e-3f);
}

TEST_F(LoopScrollRectTest, SettingTheCountRefreshesNothingUntilARefresh) {
    auto* list = MakeList<LoopVerticalScrollRect>(100);
    ASSERT_TRUE(list->Init());
    renders_.clear();
    list->SetTotalCount(3);
    EXPECT_EQ(list->totalCount(), 3);
    EXPECT_TRUE(renders_.empty());
    EXPECT_EQ(list->itemTypeEnd(), 5);
    list->RefreshCells(false);
    EXPECT_TRUE(renders_.empty());  // waits for the list's late update
    Frames(1);
    EXPECT_EQ(RenderedIndices(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(list->itemTypeEnd(), 3);
    EXPECT_FALSE(list->IsFullFill());
    EXPECT_EQ(list->cellsMade(), 5);  // two wait in the pool
    renders_.clear();
    list->RefreshCells(true);
    EXPECT_EQ(RenderedIndices(), (std::vector<int32_t>{0, 1, 2}));

    list->SetTotalCount(-1);  // refused
    EXPECT_EQ(list->totalCount(), 3);
    EXPECT_TRUE(HasLog(LogType::Error, "item count -1 is below 0"));
}

TEST_F(LoopScrollRectTest, GoToAndRefillShowTheAskedItems) {
    auto* list = MakeList<LoopVerticalScrollRect>(100);
    ASSERT_TRUE(list->Init());
    struct Case {
        const char* what;
        void (*call)(LoopScrollRect*);
        int32_t start, end;
        float position;
    };
    const Case cases[] = {
        {"go to 50", [](LoopScrollRect* l) { l->GotoIndex(50); }, 50, 55, 5000},
        {"go to the last item stops at the end", [](LoopScrollRect* l) { l->GotoIndex(99); }, 95, 100, 9500},
        {"go to below 0 is the top", [](LoopScrollRect* l) { l->GotoIndex(-5); }, 0, 5, 0},
        {"go to the bottom", [](LoopScrollRect* l) { l->GotoBottom(); }, 95, 100, 9500},
        {"go to the top", [](LoopScrollRect* l) { l->GotoTop(); }, 0, 5, 0},
        {"refill from 10", [](LoopScrollRect* l) { l->RefillCells(10); }, 10, 15, 1000},
        {"refill past the end", [](LoopScrollRect* l) { l->RefillCells(500); }, 95, 100, 9500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renders_.clear();
        c.call(list);
        EXPECT_EQ(list->itemTypeStart(), c.start);
        EXPECT_EQ(list->itemTypeEnd(), c.end);
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.position);
        EXPECT_TRUE(list->IsFullFill());
        for (int32_t i : RenderedIndices()) EXPECT_TRUE(i >= c.start && i < c.end) << i;
    }
    renders_.clear();
    list->RefillCells(10);  // a refill shows every cell again
    EXPECT_EQ(RenderedIndices(), (std::vector<int32_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(list->cellsMade(), 5);  // jumps to aligned items never needed a sixth cell
}

TEST_F(LoopScrollRectTest, ClearPoolsTheCellsAndReleaseDestroysThem) {
    auto* list = MakeList<LoopVerticalScrollRect>(100);
    ASSERT_TRUE(list->Init());
    const std::vector<GameObject*> cells = list->shownCells();
    list->ClearCells();
    EXPECT_TRUE(list->shownCells().empty());
    EXPECT_EQ(list->itemTypeEnd(), 0);
    for (GameObject* g : cells) EXPECT_FALSE(g->activeSelf());
    list->SetScrollPosition(300);  // nothing shown until a refill
    EXPECT_TRUE(list->shownCells().empty());
    list->RefillCells(0);
    EXPECT_EQ(list->shownCells().size(), 5u);
    EXPECT_EQ(made_.size(), 5u);  // the pooled cells came back

    Transform* content = list->content()->transform();
    list->Release();
    EXPECT_EQ(list->cellsMade(), 0);
    EXPECT_TRUE(list->shownCells().empty());
    Frames(1);  // destroyed at the end of the frame
    EXPECT_EQ(content->childCount(), 1);  // the template only
    list->RefillCells(0);
    EXPECT_EQ(made_.size(), 10u);  // a new pool
}

TEST_F(LoopScrollRectTest, MovementTypesAtTheEnds) {
    auto* list = MakeList<LoopVerticalScrollRect>(100);
    ASSERT_TRUE(list->Init());
    EXPECT_FALSE(list->SetMovementType(5));
    EXPECT_TRUE(HasLog(LogType::Error, "movement type 5"));
    EXPECT_EQ(list->movementType(), LoopScrollRect::MovementType::Elastic);

    ASSERT_TRUE(list->SetMovementType(2));
    list->SetScrollPosition(-100);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);

    ASSERT_TRUE(list->SetMovementType(0));
    list->SetScrollPosition(-100);
    EXPECT_FLOAT_EQ(list->scrollPosition(), -100);
    EXPECT_EQ(list->itemTypeEnd(), 4);  // items 0..3 in the lower 400

    ASSERT_TRUE(list->SetMovementType(1));
    list->GotoTop();
    Drag({200, 500}, {200, 300});  // pull down by 200 past the top: damped
    const float pulled = list->scrollPosition();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);
    Frames(30);  // springs back
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
}

TEST_F(LoopScrollRectTest, HorizontalListRunsLeftToRight) {
    auto* list = MakeList<LoopHorizontalScrollRect>(100);
    ASSERT_TRUE(list->Init());
    EXPECT_EQ(list->itemTypeEnd(), 5);
    Drag({400, 300}, {150, 300});  // dragging left shows later items
    EXPECT_FLOAT_EQ(list->scrollPosition(), 250);
    EXPECT_EQ(list->itemTypeStart(), 2);
    EXPECT_EQ(list->itemTypeEnd(), 8);
    const auto corners = list->shownCells().front()->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -50 + 200 - 250, 1e-3f);  // item 2 starts 50 left of the view
}

TEST_F(LoopScrollRectTest, InitNeedsContentAndASizedTemplate) {
    auto* list = MakeList<LoopVerticalScrollRect>(10);
    GameObject* cell = list->cellTemplate();
    list->SetCellTemplate(nullptr);
    EXPECT_FALSE(list->Init());
    EXPECT_TRUE(HasLog(LogType::Error, "needs a content rect transform and a cell template"));
    cell->GetComponent<RectTransform>()->SetSizeDelta({200, 0});
    list->SetCellTemplate(cell);
    EXPECT_FALSE(list->Init());
    list->RefillCells(0);  // before a successful Init: refused, nothing made
    EXPECT_TRUE(HasLog(LogType::Error, "refill before Init"));
    EXPECT_TRUE(made_.empty());
}

TEST_F(LoopScrollRectTest, CellsCanComeFromAPrefab) {
    auto* list = MakeList<LoopVerticalScrollRect>(20);
    std::string error;
    auto prefab = Prefab::FromDescription(
        "row", *json::Parse(R"({"components":[{"type":"RectTransform","sizeDelta":[200,125]},{"type":"Image"}]})"), error);
    ASSERT_NE(prefab, nullptr) << error;
    list->SetCellTemplate(prefab->root());
    ASSERT_TRUE(list->Init());
    EXPECT_EQ(list->itemTypeEnd(), 4);  // 125-long cells in a 500-long view
    EXPECT_TRUE(prefab->root()->activeSelf());  // the prefab itself is left as it is
    for (GameObject* cell : list->shownCells()) EXPECT_EQ(cell->name(), "row(Clone)");
}

TEST_F(LoopScrollRectTest, ACallbackMayChangeTheList) {
    auto* list = MakeList<LoopVerticalScrollRect>(100);
    bool jumped = false;
    list->SetRenderFunc([&](int32_t id, int32_t index) {
        renders_.emplace_back(id, index);
        if (index == 2 && !jumped) {
            jumped = true;
            list->GotoIndex(50);  // inside the first fill's callbacks
        }
    });
    ASSERT_TRUE(list->Init());
    EXPECT_EQ(list->itemTypeStart(), 50);
    EXPECT_EQ(list->itemTypeEnd(), 55);
    EXPECT_EQ(list->cellsMade(), 5);
    // The jump's own renders come inside the first fill's, which then finish with 3 and 4.
    EXPECT_EQ(RenderedIndices(), (std::vector<int32_t>{0, 1, 2, 50, 51, 52, 53, 54, 3, 4}));

    list->SetRenderFunc([&](int32_t, int32_t) { list->Release(); });
    list->GotoIndex(10);  // releasing from a render leaves nothing shown and nothing dangling
    EXPECT_TRUE(list->shownCells().empty());
    EXPECT_EQ(list->cellsMade(), 0);
    Frames(1);
}

// A fling: 60 units a frame for five frames, then let go. The list goes on the way it was
// moving, slower each frame, and stops; code positions stop it at once.
TEST_F(LoopScrollRectTest, AFlungListGoesOnUnderItsInertiaAndStops) {
    auto* list = MakeList<LoopVerticalScrollRect>(100);
    ASSERT_TRUE(list->Init());
    auto fling = [&](Vector2 from, float perFrame) {
        system_->InjectPointerDown(from);
        Vector2 at = from + Vector2{0, perFrame > 0 ? 20.0f : -20.0f};  // starts the drag
        system_->InjectPointerMove(at);
        Frames(1);
        for (int i = 0; i < 5; ++i) {
            at.y += perFrame;
            system_->InjectPointerMove(at);
            Frames(1);
        }
        system_->InjectPointerUp(at);
    };
    fling({200, 100}, 60);
    const float released = list->scrollPosition();
    EXPECT_FLOAT_EQ(released, 300);
    EXPECT_GT(list->velocity(), 0);
    Frames(1);
    const float first = list->scrollPosition() - released;
    EXPECT_GT(first, 0);
    Frames(1);
    EXPECT_LT(list->scrollPosition() - released - first, first);  // slowing down
    Frames(120);
    EXPECT_EQ(list->velocity(), 0);
    const float rest = list->scrollPosition();
    EXPECT_GT(rest, released + first);
    Frames(5);
    EXPECT_FLOAT_EQ(list->scrollPosition(), rest);
    EXPECT_EQ(list->itemTypeStart(), static_cast<int32_t>(rest / 100));  // the cells followed

    fling({200, 100}, 60);
    list->GotoIndex(3);
    EXPECT_EQ(list->velocity(), 0);
    Frames(3);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 300);

    // Clamped: a fling towards the top stops at it; without inertia the list stops when let go.
    ASSERT_TRUE(list->SetMovementType(2));
    fling({200, 540}, -60);
    Frames(60);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->velocity(), 0);
    list->SetInertia(false);
    fling({200, 100}, 60);
    const float stopped = list->scrollPosition();
    Frames(10);
    EXPECT_FLOAT_EQ(list->scrollPosition(), stopped);
}

TEST_F(LoopScrollRectTest, ReadsItsContentTemplateAndMovementFromAPrefabDescription) {
    RegisterBuiltinComponents();
    std::string error;
    auto prefab = Prefab::FromDescription("bag", *json::Parse(R"({"components": [
        {"type": "RectTransform", "sizeDelta": [200, 500]},
        {"type": "LoopVerticalScrollRect", "content": "View/Content", "viewport": "View", "template": "View/Content/Row",
         "totalCount": 40, "spacing": 10, "movementType": 2, "inertia": false, "decelerationRate": 0.5}],
        "children": [{"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [200, 300]}],
          "children": [{"name": "Content", "components": [{"type": "RectTransform"}],
            "children": [{"name": "Row", "components": [{"type": "RectTransform", "sizeDelta": [200, 90]}]}]}]}]})"),
                                         error);
    ASSERT_NE(prefab, nullptr) << error;
    GameObject* bag = Instantiate(*prefab);
    ASSERT_NE(bag, nullptr);
    auto* list = bag->GetComponent<LoopVerticalScrollRect>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->content(), nullptr);
    EXPECT_EQ(list->content()->gameObject()->name(), "Content");
    EXPECT_EQ(list->viewport()->gameObject()->name(), "View");
    ASSERT_NE(list->cellTemplate(), nullptr);
    EXPECT_EQ(list->cellTemplate()->name(), "Row");
    EXPECT_EQ(list->movementType(), LoopScrollRect::MovementType::Clamped);
    EXPECT_FALSE(list->inertia());
    EXPECT_FLOAT_EQ(list->decelerationRate(), 0.5f);
    ASSERT_TRUE(list->Init());
    EXPECT_EQ(list->itemTypeEnd(), 3);  // 100-unit pitch in the 300-long viewport
    EXPECT_FALSE(list->cellTemplate()->activeSelf());

    // A path to nothing leaves the part unset: Init refuses.
    auto broken = Prefab::FromDescription("broken", *json::Parse(R"({"components": [{"type": "RectTransform"},
        {"type": "LoopVerticalScrollRect", "content": "Missing", "template": "Missing/Row"}]})"), error);
    ASSERT_NE(broken, nullptr) << error;
    auto* none = Instantiate(*broken)->GetComponent<LoopVerticalScrollRect>();
    EXPECT_EQ(none->content(), nullptr);
    EXPECT_FALSE(none->Init());
    EXPECT_TRUE(HasLog(LogType::Error, "needs a content rect transform and a cell template"));
}

}  // namespace
