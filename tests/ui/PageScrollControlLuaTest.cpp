// The pager and the grids from Lua: the pager's callbacks reach the Lua functions, and those
// functions are released at Dispose; the grids are reachable by their classes.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lua/LuaState.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"
#include "ui/UILuaTypes.h"

namespace noxtest {
namespace {

// Builds the scene objects in C++, hands them to a Lua state as globals, and lets a script create
// the pager and the grids. The callbacks write to Lua globals, which the test reads back, and a
// table with weak values shows whether the pager still holds the functions. The types must be
// bound and the globals set before the script runs.
class PagerLuaTest : public EngineTest {};

TEST_F(PagerLuaTest, TheCallbacksReachLuaAndAreReleasedAtDispose) {
    engine::RegisterBuiltinComponents();
    auto rect = [](const char* name, engine::GameObject* parent, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    };
    engine::GameObject* view = rect("view", nullptr, {300, 200});
    engine::GameObject* content = rect("content", view, {300, 200});
    engine::GameObject* item = rect("item", content, {100, 200});
    engine::GameObject* rows = rect("rows", nullptr, {100, 100});
    // Starts with a height of 20 so the last check can see the script's grid calls bring it to 0
    // while the width stays 50.
    rows->AddComponent<engine::GridLayoutGroup>()->SetCellSize({50, 20});
    LuaBind::LuaState state;
    VelaUI::BindUILuaTypes(state.L());
    // The first pair fixes the element type, which the bare braces after it rely on.
    for (auto [name, go] : {std::pair{"content", content}, {"item", item}, {"rows", rows}}) {
        LuaBind::Push(state.L(), go);
        lua_setglobal(state.L(), name);
    }
    // The weak table does not keep the functions alive, so after the two collections they survive
    // only if the pager refers to them.
    ASSERT_TRUE(state.DoString(R"(
        weak = setmetatable({}, {__mode = "v"})
        local function keep(i, f) weak[i] = f return f end
        made, shown, bar = 0, {}, ""
        p = VelaUI.PageScrollControl.Create(content)
        p:setSpaceing(0)
        p:Initilize(item, 3, keep(1, function(go, slot) made = made + 1 end),
            keep(2, function(slot, page) shown[#shown + 1] = slot .. ":" .. page end),
            keep(3, function(count, page) bar = count .. "/" .. page end))
        p:refresh(10, 2)
        g = VelaUI.VelaGridLayoutGroup.Create(rows)
        g:setMin(1)
        VelaUI.VelaVerticalGrid.Create(rows):refresh()
        collectgarbage() collectgarbage()
    )"));
    EXPECT_EQ(EvalLua<int>(state.L(), "made"), 3);
    EXPECT_EQ(EvalLua<std::string>(state.L(), "bar"), "10/2");
    // The first render binds slot 1 to page 1, although the refresh opens on page 2.
    EXPECT_EQ(EvalLua<std::string>(state.L(), "shown[1]"), "1:1");
    EXPECT_EQ(EvalLua<bool>(state.L(), "weak[1] ~= nil and weak[2] ~= nil and weak[3] ~= nil"), true);
    // Dispose must drop the references first; only then can the collections empty the weak table.
    ASSERT_TRUE(state.DoString("p:Dispose() collectgarbage() collectgarbage()"));
    EXPECT_EQ(EvalLua<bool>(state.L(), "weak[1] == nil and weak[2] == nil and weak[3] == nil"), true);
    Frames(1);
    EXPECT_EQ(rows->GetComponent<engine::GridLayoutGroup>()->cellSize(), engine::Vector2(50, 0));
}

}  // namespace
}  // namespace noxtest
