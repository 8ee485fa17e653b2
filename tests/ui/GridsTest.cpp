// The grids: one row or column of the active direct children by their sizes, the content
// sized to fit, the parent's scroll rect clamped while the content fits; and the grid layout's
// rows folded and unfolded through its cell height on the next update.
#include <gtest/gtest.h>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "ui/VelaBaseGrid.h"
#include "ui/VelaGridLayoutGroup.h"

namespace noxtest {
namespace {

using namespace VelaUI;
using engine::RectTransform;
using engine::Vector2;

// Builds small trees of rect transforms, creates a grid on the parent of the row or column, and
// reads back positions and sizes. Row and column grids lay out inside Create and again on
// refresh(), so their results can be read at once. The grid layout control works differently:
// setMin, setMax and setTo only note a target cell size, which the next update copies to the
// layout, so those tests run a frame before reading.
class GridsTest : public EngineTest {
protected:
    // A null parent leaves the object at the root.
    RectTransform* Rect(const char* name, engine::GameObject* parent, Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        auto* r = go->AddComponent<RectTransform>();
        r->SetSizeDelta(size);
        return r;
    }
};

TEST_F(GridsTest, AHorizontalGridStacksTheActiveDirectChildrenAndClampsTheScrollRectWhileTheyFit) {
    RectTransform* view = Rect("view", nullptr, {300, 100});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Elastic is set so that both the change to Clamped and the later return can be seen.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    RectTransform* content = Rect("content", view->gameObject(), {0, 60});
    RectTransform* a = Rect("a", content->gameObject(), {100, 50});
    RectTransform* b = Rect("b", content->gameObject(), {80, 50});
    RectTransform* c = Rect("c", content->gameObject(), {120, 50});
    RectTransform* inner = Rect("inner", a->gameObject(), {10, 10});
    inner->SetAnchoredPosition({5, 5});
    // An offset that no layout step here would give, so a move of b would show.
    b->SetAnchoredPosition({7, 7});
    b->gameObject()->SetActive(false);

    VelaHorizontalGrid* grid = VelaHorizontalGrid::Create(content->gameObject());  // lays out at once
    EXPECT_EQ(VelaHorizontalGrid::Create(content->gameObject()), grid);
    EXPECT_EQ(grid->moveType(), 1);
    EXPECT_EQ(grid->childs().size(), 2u);
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, 0));
    // c starts where a ends, at 100, since the inactive b takes no width.
    EXPECT_EQ(c->anchoredPosition(), Vector2(100, 0));
    EXPECT_EQ(b->anchoredPosition(), Vector2(7, 7));      // inactive: no room, not moved
    EXPECT_EQ(inner->anchoredPosition(), Vector2(5, 5));  // children of children are left alone
    // 100 + 120 = 220 along the row; the height of 60 across it is kept.
    EXPECT_EQ(content->sizeDelta(), Vector2(220, 60));
    EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Clamped);  // 220 fits in 300

    b->gameObject()->SetActive(true);
    Rect("d", content->gameObject(), {50, 50});
    // The refresh takes in b and d: 100 + 80 + 120 + 50 = 350, which no longer fits in 300.
    grid->refresh();
    EXPECT_EQ(b->anchoredPosition(), Vector2(100, 0));
    EXPECT_EQ(c->anchoredPosition(), Vector2(180, 0));
    EXPECT_EQ(content->sizeDelta(), Vector2(350, 60));
    EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Elastic);  // remembered
}

TEST_F(GridsTest, AVerticalGridStacksDownwardsAnEmptyOneGetsHeightZeroAndNoScrollRectIsTouched) {
    RectTransform* holder = Rect("holder", nullptr, {200, 500});
    RectTransform* column = Rect("column", holder->gameObject(), {200, 40});
    RectTransform* a = Rect("a", column->gameObject(), {200, 30});
    RectTransform* b = Rect("b", column->gameObject(), {200, 45});
    VelaVerticalGrid* grid = VelaVerticalGrid::Create(column->gameObject());
    // Neither the column nor its holder has a scroll rect, so the grid has none to clamp.
    EXPECT_EQ(grid->scrollRect(), nullptr);
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, 0));
    // y points up, so the second child sits at minus the first one's height, and the column
    // becomes 30 + 45 = 75 high.
    EXPECT_EQ(b->anchoredPosition(), Vector2(0, -30));
    EXPECT_EQ(column->sizeDelta(), Vector2(200, 75));

    RectTransform* empty = Rect("empty", holder->gameObject(), {200, 40});
    VelaVerticalGrid::Create(empty->gameObject());
    EXPECT_EQ(empty->sizeDelta(), Vector2(200, 0));
    EXPECT_EQ(VelaVerticalGrid::Create(nullptr), nullptr);
}

TEST_F(GridsTest, SetMinThenSetMaxFoldAndUnfoldTheRowsOnTheNextUpdate) {
    engine::GameObject* go = engine::GameObject::Create("rows");
    auto* layout = go->AddComponent<engine::GridLayoutGroup>();
    // Must precede Create, which remembers this size as the one to unfold to.
    layout->SetCellSize({100, 40});
    VelaGridLayoutGroup* rows = VelaGridLayoutGroup::Create(go);
    EXPECT_EQ(rows->orgCellSize(), Vector2(100, 40));
    rows->setMin(1);
    EXPECT_EQ(layout->cellSize(), Vector2(100, 40));  // not before the update
    Frames(1);
    // Folding takes only the height to 0; the width of 100 stays.
    EXPECT_EQ(layout->cellSize(), Vector2(100, 0));
    rows->setMax(1);
    Frames(1);
    EXPECT_EQ(layout->cellSize(), Vector2(100, 40));
    rows->setTo(60, 20);
    Frames(1);
    EXPECT_EQ(layout->cellSize(), Vector2(60, 20));
    // Once applied, the target is back to zero, which stands for nothing pending.
    EXPECT_EQ(rows->needToV2(), Vector2(0, 0));
}

TEST_F(GridsTest, WithoutAGridLayoutNothingIsPendingAndOneWarningNamesTheObject) {
    engine::GameObject* go = engine::GameObject::Create("plain");
    VelaGridLayoutGroup* rows = VelaGridLayoutGroup::Create(go);
    rows->setMax(1);  // never found: nothing waits
    EXPECT_EQ(rows->needToV2(), Vector2(0, 0));
    // Repeated calls and a frame still add up to one warning in the log.
    rows->setMin(1);
    rows->setMin(1);
    rows->setTo(1, 1);
    Frames(1);
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "no GridLayoutGroup on plain"));
    EXPECT_EQ(VelaGridLayoutGroup::Create(nullptr), nullptr);
}

}  // namespace
}  // namespace noxtest
