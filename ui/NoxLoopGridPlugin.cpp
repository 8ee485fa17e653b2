/*
 * Forwards loop-scroll calls to the recycling list on an object. Get picks the list by direction
 * and finds or adds the plug-in bound to it, so an object with both lists has one plug-in for
 * each. The other methods resolve list_ on every call and keep no list state of their own.
 */
#include "ui/NoxLoopGridPlugin.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/LoopHorizontalScrollRect.h"
#include "platform/engine/ui/LoopVerticalScrollRect.h"

namespace Ext::UI::LoopGrid {

NoxLoopGridPlugin* NoxLoopGridPlugin::Get(engine::GameObject* obj, bool vertical) {
    if (!obj) return nullptr;
    // The cast gives both branches a common type; the two list classes do not convert to each
    // other.
    engine::LoopScrollRect* list = vertical ? static_cast<engine::LoopScrollRect*>(obj->GetComponent<engine::LoopVerticalScrollRect>())
                                            : obj->GetComponent<engine::LoopHorizontalScrollRect>();
    if (!list) return nullptr;
    // Compared by list, since the first plug-in found may belong to the other direction. One whose
    // list is gone holds null and cannot match.
    for (NoxLoopGridPlugin* plugin : obj->GetComponents<NoxLoopGridPlugin>())
        if (plugin->list() == list) return plugin;
    NoxLoopGridPlugin* plugin = obj->AddComponent<NoxLoopGridPlugin>();
    plugin->list_ = engine::Ref<engine::LoopScrollRect>(list);
    return plugin;
}

void NoxLoopGridPlugin::InitLoopRect() {
    if (engine::LoopScrollRect* l = list()) l->Init();
}

// The function is moved on to the list and not kept here; with no list it is dropped.
void NoxLoopGridPlugin::SetInstanceFunc(std::function<void(engine::GameObject*, int32_t)> f) {
    if (engine::LoopScrollRect* l = list()) l->SetInstanceFunc(std::move(f));
}

void NoxLoopGridPlugin::SetRenderFunc(std::function<void(int32_t, int32_t)> f) {
    if (engine::LoopScrollRect* l = list()) l->SetRenderFunc(std::move(f));
}

// A 0 can be the list's own answer or mean that the list is gone.
int32_t NoxLoopGridPlugin::GetItemTypeEnd() {
    engine::LoopScrollRect* l = list();
    return l ? l->itemTypeEnd() : 0;
}

bool NoxLoopGridPlugin::IsFullFill() {
    engine::LoopScrollRect* l = list();
    return l && l->IsFullFill();
}

int32_t NoxLoopGridPlugin::GetTotalCount() {
    engine::LoopScrollRect* l = list();
    return l ? l->totalCount() : 0;
}

void NoxLoopGridPlugin::GotoTop() {
    if (engine::LoopScrollRect* l = list()) l->GotoTop();
}

void NoxLoopGridPlugin::GotoBottom() {
    if (engine::LoopScrollRect* l = list()) l->GotoBottom();
}

void NoxLoopGridPlugin::GotoIndex(int32_t index) {
    if (engine::LoopScrollRect* l = list()) l->GotoIndex(index);
}

void NoxLoopGridPlugin::SetItemCount(int32_t count) {
    if (engine::LoopScrollRect* l = list()) l->SetTotalCount(count);
}

void NoxLoopGridPlugin::RefreshLoopRect(bool isForce) {
    if (engine::LoopScrollRect* l = list()) l->RefreshCells(isForce);
}

void NoxLoopGridPlugin::ReFill(int32_t startIndex) {
    if (engine::LoopScrollRect* l = list()) l->RefillCells(startIndex);
}

void NoxLoopGridPlugin::ClearLoopRect() {
    if (engine::LoopScrollRect* l = list()) l->ClearCells();
}

// list_ is kept, so later calls still reach the list while it exists.
void NoxLoopGridPlugin::ReleaseLoopRect() {
    if (engine::LoopScrollRect* l = list()) l->Release();
}

void NoxLoopGridPlugin::SetMovementType(int32_t type) {
    // The list logs a type it refuses.
    if (engine::LoopScrollRect* l = list()) l->SetMovementType(type);
}

}  // namespace Ext::UI::LoopGrid
