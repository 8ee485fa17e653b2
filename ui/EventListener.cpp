// A callback runs on a copy of its std::function, so a callback that clears or replaces the
// field (Dispose, a new assignment from Lua) does not destroy the function it is running in.
// After each callback the listener is looked up again through a Ref: a callback that destroys
// the object at once ends the event there.
#include "ui/EventListener.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/ListenerGet.h"
#include "ui/UISupport.h"

namespace VelaUI {

EventListener* EventListener::Get(engine::GameObject* go, int64_t intValue, float floatValue, std::string stringValue) {
    return GetListener<EventListener>(go, intValue, floatValue, std::move(stringValue));
}

// Call it while the object is at rest, since the scale read here is the one a release returns to:
// a scale of 1 is pressed to 0.8. Switching off makes PlayAni and ResetAni return at once.
void EventListener::enableClickAni(bool on) {
    clickAni_ = on;
    if (!on) return;
    engine::Transform* t = transform();
    aniTransform_ = engine::Ref<engine::Transform>(t);
    if (!t) return;
    orgScale = t->localScale();
    clickScale = PressedScale(orgScale);
}

// The event is stored before the callback and cooldown checks, so eventData also changes on a left
// click that is then ignored.
void EventListener::OnPointerClick(engine::PointerEventData& e) {
    if (!gameObject() || gameObject()->IsDestroyed() || e.button != engine::PointerEventData::InputButton::Left) return;
    eventData = e;
    if (!onClick) return;
    const double now = UISupport::GetMonotonicTime();
    // With the default gap of 400 and a stamp of 1000, a click at 1399 is dropped and one at 1400
    // is accepted. A stamp of 0 lets the first click through.
    if (mousetBeginTime != 0 && now - mousetBeginTime < CLICK_GAP_TIME) return;
    engine::Ref<EventListener> self(this);
    VoidDelegate cb = onClick;
    cb(this);
    if (!self) return;
    // The report calls into Lua, which may destroy the listener as well, so the Ref is tested
    // again before the stamp is written. The clock is read anew there, so the cooldown runs from
    // the end of the callback and report.
    ReportClick();
    // A callback that disposed the listener leaves it reset.
    if (self && !disposed_) mousetBeginTime = UISupport::GetMonotonicTime();
}

// The press animation runs even without an onDown callback. Presses have no cooldown.
void EventListener::OnPointerDown(engine::PointerEventData& e) {
    PlayAni();
    if (!onDown) return;
    engine::Ref<EventListener> self(this);
    EventDelegate cb = onDown;
    cb(e);
    if (self) ReportClick();
}

// No member is touched after the callback, so no Ref to the listener is needed here.
void EventListener::OnPointerUp(engine::PointerEventData& e) {
    ResetAni();
    if (onUp) {
        EventDelegate cb = onUp;
        cb(e);
    }
}

void EventListener::OnPointerEnter(engine::PointerEventData& e) {
    if (onEnter) {
        EventDelegate cb = onEnter;
        cb(e);
    }
}

void EventListener::OnPointerExit(engine::PointerEventData& e) {
    if (onExit) {
        EventDelegate cb = onExit;
        cb(e);
    }
}

void EventListener::ReportClick() {
    engine::GameObject* go = gameObject();
    if (!go || go->IsDestroyed()) return;
    VelaLuaCallMgr::callTransform(LuaCallCmd::onBtnClick, go->transform());
}

void EventListener::PlayAni() {
    engine::Transform* t = aniTransform_.get();
    if (!clickAni_ || !t) return;
    // The running tween is ended before the scale is set, so two tweens don't drive the same
    // transform and each press starts from the rest scale.
    if (tween_) tween_->Kill(true);
    t->SetLocalScale(orgScale);
    tween_ = tween::Tweens::Scale(t, clickScale, 0.2f);
}

void EventListener::ResetAni() {
    engine::Transform* t = aniTransform_.get();
    if (!clickAni_ || !t) return;
    if (tween_) tween_->Kill(true);
    tween_ = tween::Tweens::Scale(t, orgScale, 0.25f);
}

// Doesn't look at clickAni_, so the rest scale comes back even if the animation was switched off
// earlier. Resetting the Ref makes a second call leave the scale alone.
void EventListener::StopAni() {
    if (tween_) tween_->Kill(true);
    tween_.reset();
    if (engine::Transform* t = aniTransform_.get()) t->SetLocalScale(orgScale);
    aniTransform_.Reset();
}

void EventListener::Dispose() {
    disposed_ = true;
    intValue = 0;
    floatValue = 0;
    stringValue.clear();
    StopAni();
    clickAni_ = false;
    // A custom cooldown is lost here, so it must be set again when the listener is reused.
    CLICK_GAP_TIME = kClickGapTime;
    mousetBeginTime = 0;
    onClick = nullptr;
    onDown = nullptr;
    onEnter = nullptr;
    onExit = nullptr;
    onUp = nullptr;
    onRepeat = nullptr;
    eventData.reset();
}

}  // namespace VelaUI

#include "ui/ListenerBinding.h"

namespace VelaUI {

// Click and repeat callbacks receive the listener, while the other four receive the event, hence
// the two wrapper types.
void EventListener::Bind(lua_State* L) {
    using namespace listener_binding;
    using Void = LuaVoidCallback<EventListener>;
    BindPointerEventData(L);
    LuaBind::ClassBuilder<EventListener> b(L, "VelaUI.EventListener");
    CommonMembers(b);
    EventDataField(b);
    b.Method("setCooldown", &EventListener::setCooldown);
    b.Method("enableClickAni", &EventListener::enableClickAni);
    CallbackField<Void>(b, "onClick", &EventListener::onClick);
    CallbackField<Void>(b, "onRepeat", &EventListener::onRepeat);
    CallbackField<LuaEventCallback>(b, "onDown", &EventListener::onDown);
    CallbackField<LuaEventCallback>(b, "onEnter", &EventListener::onEnter);
    CallbackField<LuaEventCallback>(b, "onExit", &EventListener::onExit);
    CallbackField<LuaEventCallback>(b, "onUp", &EventListener::onUp);
}

}  // namespace VelaUI
