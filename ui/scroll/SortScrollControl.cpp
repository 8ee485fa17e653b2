/*
 * Runs a list whose SortScroll sits on the same object as the control and whose ScrollRect and
 * viewport rectangle are taken from the parent object. Create must come first, because init
 * resolves those references; Initilize then stores the callbacks and passes the item template and
 * count to the SortScroll. Item events come back through OnInitItem and OnUpdateItem, which hand
 * them to the stored callbacks. refreshAll moves the viewport away while items re-bind, and
 * reShowPending_ records that it still has to be put back, whether by the reShow routine,
 * OnDisable, Dispose or OnDestroy.
 */
#include "ui/scroll/SortScrollControl.h"

#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"

namespace VelaUI {

namespace {
// Both anchors and the pivot go to (0, 1), the top-left corner in normalized coordinates, so the
// anchored position is measured from the parent's top-left corner to the rectangle's own. Null is
// accepted because callers pass lookups that may have found nothing.
void AnchorTopLeft(engine::RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
}
}  // namespace

// Existing components are reused, but init runs on each call and reads the references and the
// viewport position again. The SortScroll is added before init because init looks it up.
SortScrollControl* SortScrollControl::Create(engine::GameObject* go) {
    if (!go) return nullptr;
    if (!go->GetComponent<SortScroll>()) go->AddComponent<SortScroll>();
    auto* c = go->GetComponent<SortScrollControl>();
    if (!c) c = go->AddComponent<SortScrollControl>();
    c->init();
    return c;
}

void SortScrollControl::Destory(engine::GameObject* go) {
    if (!go) return;
    // Dispose is called explicitly because OnDestroy only puts the viewport back; it neither
    // destroys the SortScroll nor drops the callbacks.
    if (auto* c = go->GetComponent<SortScrollControl>()) {
        engine::Object::Destroy(c);
        c->Dispose();
    }
}

void SortScrollControl::init() {
    mrectTransform_ = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    minfiniteScroll_ = engine::Ref<SortScroll>(GetComponent<SortScroll>());
    engine::Transform* parent = transform()->parent();
    mScrollRect_ = engine::Ref<engine::ScrollRect>(parent ? parent->GetComponent<engine::ScrollRect>() : nullptr);
    engine::ScrollRect* scroll = mScrollRect_.get();
    if (scroll) scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    // A parent without a ScrollRect, or one whose vertical flag is off, gives Horizontal.
    // SetNormalized later picks its axis from this value.
    if (SortScroll* s = minfiniteScroll_.get())
        s->direction = scroll && scroll->vertical() ? Direction::Vertical : Direction::Horizontal;
    AnchorTopLeft(mrectTransform_.get());
    mParentTransform_ = engine::Ref<engine::RectTransform>(parent ? parent->GetComponent<engine::RectTransform>() : nullptr);
    // This is the home position that PutViewportBack restores, so init has to run while the
    // viewport is in its normal place.
    if (engine::RectTransform* p = mParentTransform_.get()) mpos_ = p->anchoredPosition();
}

void SortScrollControl::Initilize(engine::GameObject* item, int32_t count, OnItemInit initCall,
                                  OnItemPositionChange onItemUpdate) {
    // The callbacks are stored before the SortScroll is set up, so they are already in place for
    // any item it reports during its own Initilize.
    onInitItemHandler_ = std::move(initCall);
    onUpdateItem_ = std::move(onItemUpdate);
    SortScroll* s = minfiniteScroll_.get();
    if (!s) {
        engine::Debug::LogError("SortScrollControl.Initilize on " + name() + ": no SortScroll (disposed or not created)");
        return;
    }
    // Count and template must be written before s->Initilize() at the end. A null item, or one
    // without a RectTransform, leaves m_ItemBase empty.
    s->m_instantateItemCount = count;
    auto* itemRect = item ? item->GetComponent<engine::RectTransform>() : nullptr;
    s->m_ItemBase = engine::Ref<engine::RectTransform>(itemRect);
    AnchorTopLeft(mrectTransform_.get());
    AnchorTopLeft(itemRect);
    s->Initilize();
}

bool SortScrollControl::Active() const {
    const engine::GameObject* go = gameObject();
    return go && go->activeSelf() && go->activeInHierarchy();
}

void SortScrollControl::SetNormalized(float value) {
    engine::ScrollRect* scroll = mScrollRect_.get();
    SortScroll* s = minfiniteScroll_.get();
    if (!scroll) return;
    // Without a SortScroll the direction is unknown and the vertical axis is used.
    if (s && s->direction == Direction::Horizontal) scroll->SetHorizontalNormalizedPosition(value);
    else scroll->SetVerticalNormalizedPosition(value);
}

// The value is a by-value parameter, so the coroutine frame keeps its own copy across the wait.
engine::Routine SortScrollControl::doMoveByStep(float value) {
    co_await engine::NextFrame{};
    SetNormalized(value);
}

engine::Routine SortScrollControl::reShow() {
    co_await engine::NextFrame{};
    PutViewportBack();
}

// The flag drops together with the restore, so a later OnDisable, Dispose or OnDestroy does not
// move the viewport a second time.
void SortScrollControl::PutViewportBack() {
    reShowPending_ = false;
    if (engine::RectTransform* p = mParentTransform_.get()) p->SetAnchoredPosition(mpos_);
}

void SortScrollControl::MoveByStep(float value) {
    // On an inactive object the request is dropped, not kept for later; refreshAll therefore calls
    // SetNormalized directly in that case.
    if (Active()) routines_.Start(this, "doMoveByStep", doMoveByStep(value));
}

void SortScrollControl::refresh() {
    if (SortScroll* s = minfiniteScroll_.get()) s->refresh();
}

void SortScrollControl::refreshAll() {
    SortScroll* s = minfiniteScroll_.get();
    if (!Active()) {
        // No frame task runs here: re-bind and scroll at once, without parking the viewport.
        if (s) s->refresh();
        SetNormalized(0);
        return;
    }
    if (engine::RectTransform* p = mParentTransform_.get()) p->SetAnchoredPosition(getOutPosition());
    // The refresh can run script callbacks that destroy this control. The Ref turns empty then,
    // and no member may be touched after that.
    engine::Ref<SortScrollControl> self(this);
    if (s) s->refresh();
    if (!self) return;
    // The viewport is already parked here but this call has not yet set reShowPending_, so
    // OnDisable cannot be relied on to restore it. Routines are no use on an inactive object
    // either, so both steps happen now.
    if (!Active()) {  // a callback deactivated the list
        PutViewportBack();
        SetNormalized(0);
        return;
    }
    // The scroll is started before reShow so that the list is already at position 0 when the
    // viewport returns.
    MoveByStep(0);
    // Raised before Start so that the fallback has the last word: if the routine cannot start,
    // PutViewportBack clears the flag again. Setting it afterwards would leave it up with nothing
    // to bring it down.
    reShowPending_ = true;
    if (!routines_.Start(this, "reShow", reShow())) PutViewportBack();
}

engine::Vector2 SortScrollControl::getOutPosition() const {
    SortScroll* s = minfiniteScroll_.get();
    return s ? s->getOutPosition() : SortScroll::OutVerticalPos;
}

void SortScrollControl::OnPostSetupItems() {
    if (SortScroll* s = minfiniteScroll_.get())
        s->onUpdateItem.AddUnique(::Delegate<void(int32_t, int32_t, engine::GameObject*)>::Bind(this, &SortScrollControl::OnUpdateItem));
}

void SortScrollControl::OnInitItem(engine::GameObject* item) {
    if (item && onInitItemHandler_) {
        // The call goes through a local copy because the callback may call Dispose, which empties
        // the stored function while it would still be executing.
        OnItemInit call = onInitItemHandler_;
        call(item);
    }
}

void SortScrollControl::OnUpdateItem(int32_t slot, int32_t index, engine::GameObject* item) {
    if (onUpdateItem_) {
        OnItemPositionChange call = onUpdateItem_;
        // The SortScroll counts from 0 and scripts from 1: slot 0 showing index 4 arrives as 1 and
        // 5.
        call(slot + 1, index + 1, item);
    }
}

void SortScrollControl::OnDisable() {
    if (!reShowPending_) return;
    // The routine is stopped first, since the restore it was waiting to do happens right here.
    routines_.Stop("reShow");
    PutViewportBack();
}

// Ends the control's work but leaves the component itself on the object. The viewport is restored
// and the routines stopped before the references go. Afterwards refresh does nothing and Initilize
// logs an error until init finds a SortScroll again; a second call finds no SortScroll to destroy.
void SortScrollControl::Dispose() {
    if (reShowPending_) {
        routines_.Stop("reShow");
        PutViewportBack();
    }
    routines_.StopAll();
    if (SortScroll* s = minfiniteScroll_.get()) engine::Object::Destroy(s);
    minfiniteScroll_.Reset();
    mScrollRect_.Reset();
    mrectTransform_.Reset();
    onUpdateItem_ = nullptr;
    onInitItemHandler_ = nullptr;
}

void SortScrollControl::OnDestroy() {
    if (reShowPending_) PutViewportBack();
}

void SortScrollControl::Bind(lua_State* L) {
    using C = SortScrollControl;
    using Fn = std::optional<LuaBind::FunctionRef>;
    LuaBind::ClassBuilder<C>(L, "VelaUI.SortScrollControl")
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<C>(C::Create(go)); })
        .Static("Destory", [](engine::GameObject* go) { C::Destory(go); })
        .Method("init", [](C& c) { c.init(); })
        .Method("Initilize",
                [](C& c, engine::GameObject* item, int32_t count, Fn init, Fn update) {
                    OnItemInit i;
                    OnItemPositionChange u;
                    // A missing or dead Lua function leaves the std::function empty, which
                    // OnInitItem and OnUpdateItem test before calling. The lambda holds its own
                    // FunctionRef, so it outlasts this binding call.
                    if (init && init->IsAlive()) i = [f = *init](engine::GameObject* go) { f.Call(engine::Ref<engine::GameObject>(go)); };
                    if (update && update->IsAlive())
                        u = [f = *update](int32_t slot, int32_t index, engine::GameObject* go) {
                            f.Call(slot, index, engine::Ref<engine::GameObject>(go));
                        };
                    c.Initilize(item, count, std::move(i), std::move(u));
                })
        .Method("MoveByStep", [](C& c, float v) { c.MoveByStep(v); })
        .Method("refresh", [](C& c) { c.refresh(); })
        .Method("refreshAll", [](C& c) { c.refreshAll(); })
        .Method("getOutPosition", [](C& c) { return c.getOutPosition(); })
        .Method("OnPostSetupItems", [](C& c) { c.OnPostSetupItems(); })
        .Method("OnInitItem", [](C& c, engine::GameObject* item) { c.OnInitItem(item); })
        .Method("OnUpdateItem", [](C& c, int32_t slot, int32_t index, engine::GameObject* item) { c.OnUpdateItem(slot, index, item); });
}

}  // namespace VelaUI
