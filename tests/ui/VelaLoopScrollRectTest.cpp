// The Lua-facing loop scroll rects over the loop-grid plug-in: creation without a factory or
// list, the relays reaching the callbacks (a missing one dropping its calls), the operations
// reaching the list, IsEnd, and Release/Dispose silencing the relays; the same from Lua, with
// the Lua functions released at Dispose.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LoopHorizontalScrollRect.h"
#include "platform/engine/ui/LoopVerticalScrollRect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lua/LuaState.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"
#include "ui/NoxUIPluginFactory.h"
#include "ui/UILuaTypes.h"
#include "ui/scroll/VelaLoopScrollRect.h"

namespace noxtest {
namespace {

using namespace engine;
using VelaUI::VelaLoopHScrollRect;
using VelaUI::VelaLoopScrollRect;
using VelaUI::VelaLoopVScrollRect;

class VelaLoopScrollRectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterBuiltinComponents();
        VelaUI::UIPluginFactory::Register(Ext::UI::NoxUIPluginFactory::Instance());
        canvas_ = GameObject::Create("ui");
        canvas_->AddComponent<Canvas>();
    }
    void TearDown() override {
        VelaUI::UIPluginFactory::Register(nullptr);
        EngineTest::TearDown();
    }
    // A 200 x 500 vertical list of 100-high cells: five cells fill it.
    GameObject* MakeList(bool vertical = true) {
        GameObject* go = GameObject::Create("list");
        go->transform()->SetParent(canvas_->transform(), false);
        go->AddComponent<RectTransform>()->SetSizeDelta({200, 500});
        GameObject* contentGo = GameObject::Create("content");
        contentGo->transform()->SetParent(go->transform(), false);
        auto* content = contentGo->AddComponent<RectTransform>();
        GameObject* cell = GameObject::Create("cell");
        cell->transform()->SetParent(contentGo->transform(), false);
        cell->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
        cell->AddComponent<Image>();
        LoopScrollRect* list = vertical ? static_cast<LoopScrollRect*>(go->AddComponent<LoopVerticalScrollRect>())
                                        : go->AddComponent<LoopHorizontalScrollRect>();
        list->SetContent(content);
        list->SetCellTemplate(cell);
        list_ = list;
        return go;
    }
    GameObject* canvas_ = nullptr;
    LoopScrollRect* list_ = nullptr;
};

TEST_F(VelaLoopScrollRectTest, WithoutAPlugInCreateReturnsNoneAndTheComponentStays) {
    GameObject* bare = GameObject::Create("bare");
    EXPECT_EQ(VelaLoopVScrollRect::Create(bare), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "Not Found ScroolRect"));
    auto* c = bare->GetComponent<VelaLoopVScrollRect>();
    ASSERT_NE(c, nullptr);
    // A vertical list offers no horizontal plug-in.
    GameObject* go = MakeList(true);
    EXPECT_EQ(VelaLoopHScrollRect::Create(go), nullptr);

    // No factory at all.
    VelaUI::UIPluginFactory::Register(nullptr);
    log.clear();
    EXPECT_EQ(VelaLoopVScrollRect::Create(go), nullptr);
    EXPECT_TRUE(HasLog(LogType::Error, "Not Found ScroolRect"));

    // The operations do nothing, answer false and warn once.
    log.clear();
    c->Initilize(nullptr, nullptr);
    c->MoveTop();
    c->Scroll(3);
    EXPECT_FALSE(c->IsEnd());
    EXPECT_FALSE(c->IsFullFill());
    EXPECT_EQ(CountLog(LogType::Warning), 1);
    c->Dispose();
}

TEST_F(VelaLoopScrollRectTest, RelaysReachTheCallbacksAndOperationsReachTheList) {
    GameObject* go = MakeList();
    list_->SetTotalCount(100);
    auto* c = VelaLoopVScrollRect::Create(go);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(VelaLoopVScrollRect::Create(go), c);  // get-or-add
    std::vector<int32_t> made;
    std::vector<std::pair<int32_t, int32_t>> renders;
    c->Initilize([&](GameObject* item, int32_t id) {
        EXPECT_EQ(item->GetInstanceID(), id);
        made.push_back(id);
    }, [&](int32_t id, int32_t index) { renders.emplace_back(id, index); });
    c->Fill(0);
    ASSERT_EQ(renders.size(), 5u);
    EXPECT_EQ(renders.front().second, 0);
    EXPECT_TRUE(c->IsFullFill());
    EXPECT_FALSE(c->IsEnd());
    // The cells of the first fill were made at Create; half a cell further needs a sixth.
    list_->SetScrollPosition(50);
    ASSERT_EQ(made.size(), 1u);

    c->Scroll(60);
    EXPECT_GE(list_->itemTypeEnd(), 61);
    c->MoveEnd();
    EXPECT_TRUE(c->IsEnd());
    c->MoveTop();
    EXPECT_EQ(list_->itemTypeStart(), 0);
    c->Fill(10);
    EXPECT_EQ(list_->itemTypeStart(), 10);
    c->SetMovementType(2);
    EXPECT_EQ(list_->movementType(), LoopScrollRect::MovementType::Clamped);
    renders.clear();
    c->Refresh(true);
    EXPECT_EQ(renders.size(), 5u);
    renders.clear();
    c->Refresh(false);  // the list's own refresh, in the next frame
    EXPECT_TRUE(renders.empty());
    Frames(1);
    EXPECT_EQ(renders.size(), 5u);
    c->UpdateItemCount(3);
    EXPECT_EQ(list_->totalCount(), 3);
    c->Clear();
    EXPECT_EQ(list_->itemTypeEnd(), 0);

    // IsEnd of an empty list: both counts 0.
    c->UpdateItemCount(0);
    EXPECT_TRUE(c->IsEnd());

    // After Dispose the relays reach nothing, even when the list calls them.
    c->UpdateItemCount(100);
    c->Dispose();
    EXPECT_EQ(list_->cellsMade(), 0);
    EXPECT_EQ(c->plugin(), nullptr);
    made.clear();
    renders.clear();
    list_->RefillCells(0);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(renders.empty());
    c->Dispose();  // the second finds no plug-in
    EXPECT_FALSE(c->IsEnd());
}

TEST_F(VelaLoopScrollRectTest, AMissingRenderCallbackDropsRenders) {
    GameObject* go = MakeList(false);
    list_->SetTotalCount(10);
    auto* c = VelaLoopHScrollRect::Create(go);
    ASSERT_NE(c, nullptr);
    int made = 0;
    c->Initilize([&](GameObject*, int32_t) { ++made; }, nullptr);
    c->Fill(0);
    c->Refresh(true);
    list_->SetScrollPosition(50);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(CountLog(LogType::Error), 0);
}

TEST_F(VelaLoopScrollRectTest, LuaCallbacksGetCellIdsAndAreReleasedAtDispose) {
    GameObject* go = MakeList();
    list_->SetTotalCount(20);
    LuaBind::LuaState state;
    VelaUI::BindUILuaTypes(state.L());
    LuaBind::Push(state.L(), go);
    lua_setglobal(state.L(), "root");
    ASSERT_TRUE(state.DoString(R"(
        weak = setmetatable({}, {__mode = "v"})
        local function keep(i, f) weak[i] = f return f end
        made, shown = {}, {}
        l = VelaUI.VelaLoopVScrollRect.Create(root)
        l:Initilize(keep(1, function(item, id) made[id] = item end),
            keep(2, function(id, index) shown[#shown + 1] = (made[id] ~= nil) and index or -1 end))
        l:Fill(2)
        full, fin = l:IsFullFill(), l:IsEnd()
        collectgarbage() collectgarbage()
    )"));
    list_->SetScrollPosition(list_->scrollPosition() + 50);  // a sixth cell is made and shown
    EXPECT_EQ(EvalLua<int>(state.L(), "#shown"), 6);
    EXPECT_EQ(EvalLua<int>(state.L(), "shown[1]"), -1);  // a cell of the first fill, made before Initilize
    EXPECT_EQ(EvalLua<int>(state.L(), "shown[6]"), 7);   // the new cell, known by its id
    EXPECT_EQ(EvalLua<bool>(state.L(), "full"), true);
    EXPECT_EQ(EvalLua<bool>(state.L(), "fin"), false);
    EXPECT_EQ(EvalLua<bool>(state.L(), "weak[1] ~= nil and weak[2] ~= nil"), true);
    ASSERT_TRUE(state.DoString("l:Dispose() collectgarbage() collectgarbage()"));
    EXPECT_EQ(EvalLua<bool>(state.L(), "weak[1] == nil and weak[2] == nil"), true);
    EXPECT_EQ(EvalLua<bool>(state.L(), "VelaUI.VelaLoopHScrollRect.Create(root) == nil"), true);
}

}  // namespace
}  // namespace noxtest
