/*
 * Renumbers the canvases of one UI tree so that a script controls their drawing order with a
 * single depth number. Get collects the canvases, sorts them by their current order and renumbers
 * them, and only then settles the object's own canvas and raycaster. The component keeps
 * references to those two.
 */
#include "ui/UICanvas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/lua/ClassBuilder.h"

namespace VelaUI {

UICanvas* UICanvas::Get(engine::GameObject* go, int32_t depth) {
    if (!go) return nullptr;
    UICanvas* self = go->GetComponent<UICanvas>();
    if (!self) self = go->AddComponent<UICanvas>();

    std::vector<engine::Canvas*> canvases = go->GetComponentsInChildren<engine::Canvas>(true);
    std::sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        return std::pair(a->sortingOrder(), a->GetInstanceID()) < std::pair(b->sortingOrder(), b->GetInstanceID());
    });
    // The object's own canvas takes a number in this loop too and is put back to depth afterwards,
    // which can leave a gap. With depth 10, own order 3 and children at 1 and 5, the loop gives 11
    // (child), 12 (own), 13 (child); the own canvas then becomes 10.
    int32_t order = depth;
    for (engine::Canvas* c : canvases) {
        if (!c) continue;
        c->SetOverrideSorting(true);
        c->SetSortingOrder(++order);
    }

    engine::Canvas* own = go->GetComponent<engine::Canvas>();
    if (!own) own = go->AddComponent<engine::Canvas>();
    engine::GraphicRaycaster* raycaster = go->GetComponent<engine::GraphicRaycaster>();
    if (!raycaster) raycaster = go->AddComponent<engine::GraphicRaycaster>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(depth);
    self->canvas_ = engine::Ref<engine::Canvas>(own);
    self->raycaster_ = engine::Ref<engine::GraphicRaycaster>(raycaster);
    return self;
}

int64_t UICanvas::GetSortingOrder(engine::GameObject* obj) {
    if (!obj) return -1;
    if (const engine::Canvas* c = obj->GetComponent<engine::Canvas>()) return c->sortingOrder();
    return obj->GetInstanceID();
}

void UICanvas::Bind(lua_State* L) {
    LuaBind::ClassBuilder<UICanvas>(L, "VelaUI.UICanvas")
        .Static("Get", [](engine::GameObject* go, int32_t depth) { return engine::Ref<UICanvas>(Get(go, depth)); })
        .Static("GetSortingOrder", [](engine::GameObject* obj) { return GetSortingOrder(obj); });
}

}  // namespace VelaUI
