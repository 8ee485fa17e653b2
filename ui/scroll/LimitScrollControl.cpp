/*
 * Drives an InfiniteScroll on the same object for Lua and turns its 0-based callbacks into 1-based
 * ones. Create adds what is missing and runs init, which looks up the components and picks the
 * direction. Initilize then stores the script's callbacks, hands over the template, sizes the
 * content and starts the scroll. During that start the scroll calls back into OnPostSetupItems and
 * OnInitItem, and later re-bindings arrive in OnUpdateItem. The spacing has to be set before
 * Initilize, because the scroll computes its pitch once. After Dispose the component references
 * are empty and the forwarding calls do nothing.
 */
#include "ui/scroll/LimitScrollControl.h"

#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"

namespace VelaUI {

// The InfiniteScroll must exist before init runs, since init looks it up. A second call on the
// same object finds the same control and only repeats init.
LimitScrollControl* LimitScrollControl::Create(engine::GameObject* go) {
    if (!go) return nullptr;
    if (!go->GetComponent<InfiniteScroll>()) go->AddComponent<InfiniteScroll>();
    auto* c = go->GetComponent<LimitScrollControl>();
    if (!c) c = go->AddComponent<LimitScrollControl>();
    c->init();
    return c;
}

void LimitScrollControl::Destory(engine::GameObject* go) {
    if (!go) return;
    if (auto* c = go->GetComponent<LimitScrollControl>()) {
        // The object lives on until the end of the frame, so Dispose can still run on it after
        // this call.
        engine::Object::Destroy(c);
        c->Dispose();
    }
}

// With anchor and pivot in the same corner, offsets run right and down from the content's top
// left, and a longer content grows away from its first item.
void LimitScrollControl::AnchorTopLeft(engine::RectTransform* rect) const {
    if (!rect) return;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
}

void LimitScrollControl::init() {
    mrectTransform_ = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    AnchorTopLeft(mrectTransform_.get());
    minfiniteScroll_ = engine::Ref<InfiniteScroll>(GetComponent<InfiniteScroll>());
    engine::Transform* parent = transform()->parent();
    mScrollRect_ = engine::Ref<engine::ScrollRect>(parent ? parent->GetComponent<engine::ScrollRect>() : nullptr);
    engine::ScrollRect* scroll = mScrollRect_.get();
    // Elastic movement lets the content pass both ends, which is why the scroll's recycling is
    // bounded at both.
    if (scroll) scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    // Vertical wins when the scroll rect allows both axes; without a scroll rect the direction is
    // horizontal. The scroll's own Initilize then leaves only that axis enabled.
    if (InfiniteScroll* s = minfiniteScroll_.get())
        s->direction = scroll && scroll->vertical() ? Direction::Vertical : Direction::Horizontal;
}

void LimitScrollControl::Initilize(engine::GameObject* item, int32_t count, int32_t maxCount, OnItemInit initCall,
                                   OnItemPositionChange onItemUpdate) {
    onInitItemHandler_ = std::move(initCall);
    onUpdateItem_ = std::move(onItemUpdate);
    InfiniteScroll* s = minfiniteScroll_.get();
    if (!s) {
        engine::Debug::LogError("LimitScrollControl.Initilize on " + name() + ": no InfiniteScroll (disposed or not created)");
        return;
    }
    s->m_instantateItemCount = count;
    AnchorTopLeft(mrectTransform_.get());
    auto* itemRect = item ? item->GetComponent<engine::RectTransform>() : nullptr;
    // The template is anchored before the scroll copies it, so that the views are laid out from
    // the same corner.
    AnchorTopLeft(itemRect);
    s->m_ItemBase = engine::Ref<engine::RectTransform>(itemRect);
    // The template must be set by now, as the length is a multiple of the pitch. The length in
    // turn bounds how far the scroll recycles forward.
    SetMax(maxCount);
    s->Initilize();
}

// With a pitch of 90, 20 items make the content 1800 long. The count is stored even when the
// length cannot be set yet, and no view is re-bound here.
void LimitScrollControl::SetMax(int32_t value) {
    max_ = value;
    InfiniteScroll* s = minfiniteScroll_.get();
    engine::RectTransform* own = mrectTransform_.get();
    if (!s || !own) return;
    const float pitch = s->ItemScale();
    if (pitch < 0) return;  // no template yet
    const float length = pitch * static_cast<float>(max_);
    engine::Vector2 size = own->sizeDelta();
    if (s->direction == Direction::Horizontal) size.x = length;
    else size.y = length;
    own->SetSizeDelta(size);
}

// The value is passed on unchanged as a 0-based index, unlike the indices handed to the script: 0
// shows the first item at the start.
void LimitScrollControl::MoveByStep(int32_t value) {
    if (InfiniteScroll* s = minfiniteScroll_.get()) s->moveByIndex(value);
}

// Takes effect only until the pitch is first computed, which Initilize does through SetMax.
void LimitScrollControl::setSpaceing(int32_t spacing) {
    if (InfiniteScroll* s = minfiniteScroll_.get()) s->spacing = spacing;
}

void LimitScrollControl::refresh() {
    if (InfiniteScroll* s = minfiniteScroll_.get()) s->refresh();
}

engine::Vector2 LimitScrollControl::getOutPosition() const {
    InfiniteScroll* s = minfiniteScroll_.get();
    return s ? s->getOutPosition() : InfiniteScroll::OutVerticalPos;
}

// Runs inside the scroll's Initilize, before the views are made. Adding it uniquely keeps a
// repeated Initilize from delivering each change twice.
void LimitScrollControl::OnPostSetupItems() {
    if (InfiniteScroll* s = minfiniteScroll_.get())
        s->onUpdateItem.AddUnique(::Delegate<void(int32_t, int32_t, engine::GameObject*)>::Bind(this, &LimitScrollControl::OnUpdateItem));
}

void LimitScrollControl::OnInitItem(engine::GameObject* item) {
    if (onInitItemHandler_) {
        // The call goes through a copy because the callback may run Initilize or Dispose, which
        // would replace the stored function while it is still executing.
        OnItemInit call = onInitItemHandler_;
        call(item);
    }
}

void LimitScrollControl::OnUpdateItem(int32_t slot, int32_t index, engine::GameObject* item) {
    if (onUpdateItem_) {
        OnItemPositionChange call = onUpdateItem_;
        // The scroll's slot 0 at index 9 reaches the script as slot 1, index 10.
        call(slot + 1, index + 1, item);
    }
}

// Also destroys the InfiniteScroll. A second call finds no reference left and does nothing more.
void LimitScrollControl::Dispose() {
    if (InfiniteScroll* s = minfiniteScroll_.get()) engine::Object::Destroy(s);
    minfiniteScroll_.Reset();
    mScrollRect_.Reset();
    mrectTransform_.Reset();
    onUpdateItem_ = nullptr;
    onInitItemHandler_ = nullptr;
}

void LimitScrollControl::Bind(lua_State* L) {
    using C = LimitScrollControl;
    using Fn = std::optional<LuaBind::FunctionRef>;
    LuaBind::ClassBuilder<C>(L, "VelaUI.LimitScrollControl")
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<C>(C::Create(go)); })
        .Static("Destory", [](engine::GameObject* go) { C::Destory(go); })
        .Method("init", [](C& c) { c.init(); })
        .Method("Initilize",
                [](C& c, engine::GameObject* item, int32_t count, int32_t maxCount, Fn init, Fn update) {
                    OnItemInit i;
                    OnItemPositionChange u;
                    // A missing or dead Lua function leaves the handler empty, and the control
                    // then skips that call.
                    if (init && init->IsAlive()) i = [f = *init](engine::GameObject* go) { f.Call(engine::Ref<engine::GameObject>(go)); };
                    if (update && update->IsAlive())
                        u = [f = *update](int32_t slot, int32_t index, engine::GameObject* go) {
                            f.Call(slot, index, engine::Ref<engine::GameObject>(go));
                        };
                    c.Initilize(item, count, maxCount, std::move(i), std::move(u));
                })
        .Property("Max", [](const C& c) { return c.Max(); }, [](C& c, int32_t v) { c.SetMax(v); })
        .Method("MoveByStep", [](C& c, int32_t v) { c.MoveByStep(v); })
        .Method("setSpaceing", [](C& c, int32_t v) { c.setSpaceing(v); })
        .Method("refresh", [](C& c) { c.refresh(); })
        .Method("getOutPosition", [](C& c) { return c.getOutPosition(); })
        .Method("OnPostSetupItems", [](C& c) { c.OnPostSetupItems(); })
        .Method("OnInitItem", [](C& c, engine::GameObject* item) { c.OnInitItem(item); })
        .Method("OnUpdateItem", [](C& c, int32_t slot, int32_t index, engine::GameObject* item) { c.OnUpdateItem(slot, index, item); });
}

}  // namespace VelaUI
