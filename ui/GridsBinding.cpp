/*
 * Exposes the grids and the pager to Lua through small lambdas that adapt arguments and results.
 * Objects go to scripts wrapped in engine::Ref, and Lua functions come in as optional references
 * that are turned into C++ callbacks. BindGrids is the single entry point and registers the
 * classes on the given state.
 */
#include "ui/GridsBinding.h"

#include <optional>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"
#include "ui/PageScrollControl.h"
#include "ui/VelaBaseGrid.h"
#include "ui/VelaGridLayoutGroup.h"

namespace VelaUI {
namespace {
// Both grid types offer the same members, so one template serves them. The property getters
// receive a const grid, and the const_cast lets them call the accessors on a mutable one.
template <class G>
void BindGrid(lua_State* L, const char* name) {
    LuaBind::ClassBuilder<G>(L, name)
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<G>(G::Create(go)); })
        .Method("refresh", [](G& g) { g.refresh(); })
        .Method("FindAllChild", [](G& g) { g.FindAllChild(); })
        .Property("Parent", [](const G& g) { return engine::Ref<engine::RectTransform>(const_cast<G&>(g).Parent()); })
        .Property("Trans", [](const G& g) { return engine::Ref<engine::RectTransform>(const_cast<G&>(g).Trans()); })
        .Property("scrollRect", [](const G& g) { return engine::Ref<engine::ScrollRect>(const_cast<G&>(g).scrollRect()); });
}
}  // namespace

void BindGrids(lua_State* L) {
    BindGrid<VelaHorizontalGrid>(L, "VelaUI.VelaHorizontalGrid");
    BindGrid<VelaVerticalGrid>(L, "VelaUI.VelaVerticalGrid");
    using G = VelaGridLayoutGroup;
    LuaBind::ClassBuilder<G>(L, "VelaUI.VelaGridLayoutGroup")
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<G>(G::Create(go)); })
        .Method("setMin", [](G& g, int32_t ease) { g.setMin(ease); })
        .Method("setMax", [](G& g, int32_t ease) { g.setMax(ease); })
        .Method("setTo", [](G& g, float x, float y) { g.setTo(x, y); });

    using P = PageScrollControl;
    using Fn = std::optional<LuaBind::FunctionRef>;
    // Scripts find members by these exact strings, so changing a spelling here changes the Lua
    // interface.
    LuaBind::ClassBuilder<P>(L, "VelaUI.PageScrollControl")
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<P>(P::Create(go)); })
        .Static("Destory", [](engine::GameObject* go) { P::Destory(go); })
        .Method("Initilize",
                [](P& p, engine::GameObject* item, int32_t pageCount, Fn init, Fn render, Fn bar) {
                    // Each callback stays empty when the script passes nil or a function that is
                    // no longer alive, and the pager is then given the empty one.
                    P::OnInitCall i;
                    P::OnRenderData r;
                    P::ShowPageBar b;
                    // The lambda captures its own copy of the function reference, because the
                    // argument ends with this call while the pager keeps the callback.
                    if (init && init->IsAlive()) i = [f = *init](engine::GameObject* go, int32_t slot) { f.Call(engine::Ref<engine::GameObject>(go), slot); };
                    if (render && render->IsAlive()) r = [f = *render](int32_t slot, int32_t page) { f.Call(slot, page); };
                    if (bar && bar->IsAlive()) b = [f = *bar](int32_t count, int32_t page) { f.Call(count, page); };
                    p.Initilize(item, pageCount, std::move(i), std::move(r), std::move(b));
                })
        .Method("refresh", [](P& p, int32_t pageCount, int32_t pageIndex) { p.refresh(pageCount, pageIndex); })
        .Method("setSpaceing", [](P& p, int32_t spacing) { p.setSpaceing(spacing); })
        .Method("Dispose", [](P& p) { p.Dispose(); });
}

}  // namespace VelaUI
