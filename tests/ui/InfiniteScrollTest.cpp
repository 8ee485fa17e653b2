// The infinite scroll: views made from the template for the setup components (in component
// order), forward and backward recycling by the pitch, no binding before index 0 on an
// overscroll, a far jump ending as stepping does, refresh and moveByIndex, and the refusals
// that leave the scroll uninitialised.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "ui/scroll/InfiniteScroll.h"

namespace noxtest {
namespace {

using namespace engine;
using VelaUI::InfiniteScroll;

// SetUp points this at the running test's calls_ and TearDown sets it back to null. RecordingSetup
// dereferences it unchecked, so its callbacks may run only between the two.
std::vector<std::string>* gCalls = nullptr;

// Writes its post and init callbacks into the one shared list, under its tag, so the order across
// two components on the same object can be read off. Updates are not recorded here; the tests
// follow bindings through onUpdateItem.
class RecordingSetup : public Component, public VelaUI::IInfiniteScrollSetup {
public:
    explicit RecordingSetup(std::string tag) : tag_(std::move(tag)) {}
    void OnPostSetupItems() override { gCalls->push_back(tag_ + ":post"); }
    void OnInitItem(GameObject* item) override { gCalls->push_back(tag_ + ":init " + item->name()); }
    void OnUpdateItem(int32_t, int32_t, GameObject*) override {}

private:
    std::string tag_;
};

// Builds a 200x500 window over content 10000 long with a template 100 high. The pitch is therefore
// 100, the content has room for 100 items and five fill the window. Initilize is left to the
// tests, because some change the count or add setup components first.
class InfiniteScrollTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterBuiltinComponents();
        gCalls = &calls_;
        GameObject* canvas = GameObject::Create("ui");
        canvas->AddComponent<Canvas>();
        GameObject* view = GameObject::Create("view");
        view->transform()->SetParent(canvas->transform(), false);
        view->AddComponent<RectTransform>()->SetSizeDelta({200, 500});
        scrollRect_ = view->AddComponent<ScrollRect>();
        // Unrestricted movement leaves the content where a test puts it, past either end too, as
        // with the offsets -30 and 20000 below.
        scrollRect_->SetMovementType(ScrollRect::MovementType::Unrestricted);
        GameObject* contentGo = GameObject::Create("content");
        contentGo->transform()->SetParent(view->transform(), false);
        content_ = contentGo->AddComponent<RectTransform>();
        content_->SetSizeDelta({200, 10000});
        GameObject* item = GameObject::Create("item");
        item->transform()->SetParent(contentGo->transform(), false);
        template_ = item->AddComponent<RectTransform>();
        template_->SetSizeDelta({200, 100});
        scroll_ = contentGo->AddComponent<InfiniteScroll>();
        scroll_->m_ItemBase = Ref<RectTransform>(template_);
        // Keeps the bindings as (slot, index) pairs in call order: the slot is the number a view
        // is named after, the index is the item it now shows.
        scroll_->onUpdateItem.Add([this](int32_t slot, int32_t index, GameObject*) { binds_.emplace_back(slot, index); });
    }
    void TearDown() override {
        gCalls = nullptr;
        EngineTest::TearDown();
    }
    // Scrolls the content to axis position -down (vertical) and runs a frame.
    void ScrollTo(float down) {
        // The tests read binds_ and the view offsets after this frame, so a change of position
        // without a frame shows no recycling yet.
        content_->SetAnchoredPosition({0, down});
        Frames(1);
    }
    // Views hang below the top of the content, so y is negated: the view for index 9 sits at y
    // -900 and gives 900. An unknown slot gives -1, which no multiple of the pitch equals.
    float OffsetOf(const std::string& slot) const {
        for (const auto& v : scroll_->items())
            if (v->gameObject()->name() == slot) return -v->anchoredPosition().y;
        return -1;
    }

    ScrollRect* scrollRect_ = nullptr;
    RectTransform* content_ = nullptr;
    RectTransform* template_ = nullptr;
    InfiniteScroll* scroll_ = nullptr;
    std::vector<std::pair<int32_t, int32_t>> binds_;
    std::vector<std::string> calls_;
};

TEST_F(InfiniteScrollTest, InitilizeMakesTheViewsForEverySetupInComponentOrder) {
    scroll_->gameObject()->AddComponent<RecordingSetup>("a");
    scroll_->gameObject()->AddComponent<RecordingSetup>("b");
    scroll_->m_instantateItemCount = 2;
    ASSERT_TRUE(scroll_->Initilize());
    // Both post callbacks come before the first init. After that the components take turns on one
    // view before the next view is handed out.
    EXPECT_EQ(calls_, (std::vector<std::string>{"a:post", "b:post", "a:init 0", "b:init 0", "a:init 1", "b:init 1"}));
    EXPECT_FALSE(template_->gameObject()->activeSelf());
    EXPECT_TRUE(scrollRect_->vertical());
    EXPECT_FALSE(scrollRect_->horizontal());
    EXPECT_EQ(scrollRect_->content(), content_);
    EXPECT_EQ(OffsetOf("1"), 100);
    EXPECT_TRUE(binds_.empty());  // the first binding comes from a refresh
    scroll_->initGird();
    EXPECT_EQ(binds_, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}}));

    // A second run replaces the views.
    ASSERT_TRUE(scroll_->Initilize());
    // The replaced views need a frame to leave the hierarchy before the children are counted.
    Frames(1);
    EXPECT_EQ(content_->gameObject()->transform()->childCount(), 3);  // template and two views
}

TEST_F(InfiniteScrollTest, RecyclesForwardByThePitchAndBackInWholeUnits) {
    ASSERT_TRUE(scroll_->Initilize());
    EXPECT_EQ(scroll_->ItemScale(), 100);
    ScrollTo(250);
    // The nine views start at 0 to 800. View 0 leaves the top for index 9 at offset 900 and
    // becomes the last in the list, while a position of 250 is not yet far enough to move view 1.
    EXPECT_EQ(binds_, (std::vector<std::pair<int32_t, int32_t>>{{0, 9}}));
    EXPECT_EQ(OffsetOf("0"), 900);
    EXPECT_EQ(scroll_->items().back()->gameObject()->name(), "0");
    EXPECT_EQ(scroll_->diffPreFramePosition(), -100);
    EXPECT_EQ(scroll_->currentItemNo(), 1);

    binds_.clear();
    ScrollTo(99.5f);  // R(-99.5) is -100 (halves to even): nothing
    EXPECT_TRUE(binds_.empty());
    ScrollTo(0);
    // Going back undoes the one step: view 0 moves from the end of the list to its front and is
    // bound to index 0 again.
    EXPECT_EQ(binds_, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
    EXPECT_EQ(scroll_->items().front()->gameObject()->name(), "0");
    EXPECT_EQ(OffsetOf("0"), 0);
    EXPECT_EQ(scroll_->currentItemNo(), 0);

    // An overscroll at the top binds nothing before index 0.
    binds_.clear();
    ScrollTo(-30);
    EXPECT_TRUE(binds_.empty());
    EXPECT_EQ(scroll_->diffPreFramePosition(), 0);
    EXPECT_EQ(scroll_->currentItemNo(), 0);
}

TEST_F(InfiniteScrollTest, AFarJumpEndsAsSteppingWithEachViewBoundOnce) {
    ASSERT_TRUE(scroll_->Initilize());
    scroll_->moveByIndex(50);
    Frames(1);
    // Stepping this far would bind indexes 9 to 56, which is 48 calls. The jump binds the nine
    // that remain. Index 50 is at the top of the window, so the first bound is 48, two views above
    // it.
    ASSERT_EQ(binds_.size(), 9u);
    for (size_t i = 0; i < binds_.size(); ++i) EXPECT_EQ(binds_[i].second, 48 + static_cast<int32_t>(i));
    // Names are kept beside offsets in list order, so a jump that put the right indexes on the
    // wrong views would fail. Index 48 belongs on view 3, since 48 mod 9 is 3.
    std::vector<std::tuple<std::string, float>> jumped;
    for (const auto& v : scroll_->items()) jumped.emplace_back(v->gameObject()->name(), v->anchoredPosition().y);
    const float jumpedD = scroll_->diffPreFramePosition();
    const int32_t jumpedC = scroll_->currentItemNo();

    // The same way, one pitch per frame, on a second scroll.
    ScrollTo(0);
    // The stepped run has to start where the jump did, or the two end states could not be
    // compared.
    ASSERT_EQ(scroll_->currentItemNo(), 0);
    for (float y = 100; y <= 5000; y += 100) ScrollTo(y);
    std::vector<std::tuple<std::string, float>> stepped;
    for (const auto& v : scroll_->items()) stepped.emplace_back(v->gameObject()->name(), v->anchoredPosition().y);
    EXPECT_EQ(jumped, stepped);
    EXPECT_EQ(jumpedD, scroll_->diffPreFramePosition());
    EXPECT_EQ(jumpedC, scroll_->currentItemNo());

    // And back to the top in one frame.
    binds_.clear();
    ScrollTo(0);
    EXPECT_EQ(binds_.size(), 9u);
    // On the way back index 0 is bound last, the reverse of the forward order.
    EXPECT_EQ(binds_.back().second, 0);
    EXPECT_EQ(scroll_->currentItemNo(), 0);
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(-scroll_->items()[k]->anchoredPosition().y, 100.0f * static_cast<float>(k));

    // Far past the end of the 100 items the content has room for: nothing after index 99.
    binds_.clear();
    ScrollTo(20000);
    ASSERT_FALSE(binds_.empty());
    // The nine views stop at indexes 91 to 99, so the current item is 100 - 9 = 91 although the
    // position asks for far more.
    EXPECT_EQ(binds_.back().second, 99);
    EXPECT_EQ(scroll_->currentItemNo(), 91);
}

TEST_F(InfiniteScrollTest, MoveByIndexClampsAndRefreshStartsFromTheFirstVisibleView) {
    ASSERT_TRUE(scroll_->Initilize());
    // Starts away from the top, so the clamp of a negative index to 0 shows as a real move.
    content_->SetAnchoredPosition({0, 300});
    scroll_->moveByIndex(-3);
    EXPECT_EQ(content_->anchoredPosition().y, 0);
    scroll_->moveByIndex(98);  // 9800 + 500 > 10000
    EXPECT_EQ(content_->anchoredPosition().y, 9500);
    content_->SetSizeDelta({200, 300});  // shorter than the window
    scroll_->moveByIndex(0);
    // The limit at the end wins over the one at the start: 300 - 500 gives -200, although index 0
    // itself lies at 0.
    EXPECT_EQ(content_->anchoredPosition().y, -200);
    content_->SetSizeDelta({200, 10000});

    // No view visible: refresh starts from view 0 in list order.
    ScrollTo(0);
    ScrollTo(250);  // list: 1..8, 0
    binds_.clear();
    // The sideways shift takes the whole list out of the window. No frame runs before refresh, so
    // the list is still in the order left by the scroll to 250.
    content_->SetAnchoredPosition({100000, 250});
    scroll_->refresh();
    ASSERT_EQ(binds_.size(), 9u);
    EXPECT_EQ(binds_.front(), (std::pair<int32_t, int32_t>{1, 1}));
    EXPECT_EQ(binds_.back(), (std::pair<int32_t, int32_t>{0, 9}));
}

TEST_F(InfiniteScrollTest, RefusesWhatWouldNotRecycle) {
    struct Case {
        float height;
        int32_t spacing;
        int32_t count;
        bool withTemplate;
    };
    // The first and last cases have a pitch of zero, once from an empty template and once because
    // 50 + (-50) cancels out. The other two have no views to make or nothing to make them from.
    for (const Case& c : {Case{0, 0, 9, true}, Case{100, 0, 0, true}, Case{100, 0, 9, false}, Case{50, -50, 3, true}}) {
        GameObject* go = GameObject::Create("c");
        go->transform()->SetParent(scrollRect_->transform(), false);
        go->AddComponent<RectTransform>();
        auto* s = go->AddComponent<InfiniteScroll>();
        template_->SetSizeDelta({200, c.height});
        if (c.withTemplate) s->m_ItemBase = Ref<RectTransform>(template_);
        s->spacing = c.spacing;
        s->m_instantateItemCount = c.count;
        // Clearing the log for each case makes the count of one error belong to this Initilize
        // alone.
        log.clear();
        EXPECT_FALSE(s->Initilize());
        EXPECT_EQ(CountLog(LogType::Error), 1);
        EXPECT_FALSE(s->isInit());
        EXPECT_TRUE(s->items().empty());
        // After a refusal these calls and a frame must leave the content at 0, though
        // moveByIndex(4) would move an initialised scroll.
        s->refresh();
        s->moveByIndex(4);
        Frames(1);
        EXPECT_EQ(go->GetComponent<RectTransform>()->anchoredPosition().y, 0);
        Object::Destroy(go);
    }
}

}  // namespace
}  // namespace noxtest
