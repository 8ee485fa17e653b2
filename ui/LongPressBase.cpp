// Callbacks run on copies of their std::function (a callback may clear its own field), and the
// listener is looked up again through a Ref after each one that may be followed by more work.
#include "ui/LongPressBase.h"

#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/ListenerGet.h"
#include "ui/UISupport.h"

namespace VelaUI {
namespace {
// An empty field is skipped, because calling an empty std::function throws. Nothing here touches
// the listener after the call, so a caller that ends with Raise needs no Ref.
void Raise(const LongPressBase::EventDelegate& field, const engine::PointerEventData& e) {
    if (!field) return;
    LongPressBase::EventDelegate cb = field;
    cb(e);
}
}  // namespace

// Call it with the object at rest, since the scale read here is the one each animation returns to:
// (1, 1, 1) gives a clickScale of (0.8, 0.8, 0.8). Switching off only prevents the next animation;
// one already running goes on.
void LongPressBase::enableClickAni(bool on) {
    clickAni_ = on;
    if (!on) return;
    engine::Transform* t = transform();
    aniTransform_ = engine::Ref<engine::Transform>(t);
    if (!t) return;
    orgScale = t->localScale();
    clickScale = PressedScale(orgScale);
}

void LongPressBase::OnPointerDown(engine::PointerEventData& e) {
    timePressStarted = engine::Time::time();
    isPointerDown = true;
    longPressTriggered = false;
    m_firstPressPoint = e.position;
    // Kept because the long press fires later from Update, which has no event of its own.
    pressEvent_ = e;
    Raise(onDown, e);
}

void LongPressBase::Update() {
    if (engine::Time::frameCount() % 10 != 0) return;
    if (!onLongPress || !isPointerDown || longPressTriggered) return;
    // Strictly greater, and seen only on a checked frame: with 0.3 and a press at 2.0, a check at
    // 2.25 does nothing and the next one at 2.42 fires.
    if (engine::Time::time() - timePressStarted > durationThreshold) {
        // Set before the callback, so that a Dispose inside it has the last word on the flag.
        longPressTriggered = true;
        Raise(onLongPress, pressEvent_);
    }
}

// longPressTriggered stays set here so that OnPointerClick can swallow the click; the next
// OnPointerDown clears it. Without an onLongPress handler the flag is not set by Update, and a
// long hold still ends in a click.
void LongPressBase::OnPointerUp(engine::PointerEventData& e) {
    isPointerDown = false;
    engine::Ref<LongPressBase> self(this);
    if (onLongPressEnd && longPressTriggered) {
        m_firstPressPoint = {0, 0};
        m_pressPoint = {0, 0};
        Raise(onLongPressEnd, e);
    }
    if (self) Raise(onUp, e);
}

void LongPressBase::OnPointerEnter(engine::PointerEventData& e) { Raise(onEnter, e); }

void LongPressBase::OnPointerExit(engine::PointerEventData& e) {
    // Coming back does not resume the press; only a new OnPointerDown does. A long press that has
    // already fired keeps its flag, so its release still raises onLongPressEnd.
    isPointerDown = false;
    Raise(onExit, e);
}

void LongPressBase::OnPointerClick(engine::PointerEventData& e) {
    if (longPressTriggered || e.button != engine::PointerEventData::InputButton::Left) return;
    eventData = e;
    if (!onClick) return;
    PlayClickAni();
    const double now = UISupport::GetMonotonicTime();
    // A click within the cooldown has already been stored and animated, but does not reach onClick
    // and does not extend the wait. The time is taken after the callback returns: if that was at
    // 1000 ms, a click at 1399 is dropped and one at 1400 passes.
    if (mousetBeginTime != 0 && now - mousetBeginTime < CLICK_GAP_TIME) return;
    engine::Ref<LongPressBase> self(this);
    VoidDelegate cb = onClick;
    cb(this);
    // A callback that disposed the listener leaves it reset.
    if (self && !disposed_) mousetBeginTime = UISupport::GetMonotonicTime();
}

void LongPressBase::PressMove(engine::PointerEventData& e) {
    engine::Ref<LongPressBase> self(this);
    if (onLongPressMove) {
        m_pressPoint = e.position;
        const float dx = m_pressPoint.x - m_firstPressPoint.x, dy = m_pressPoint.y - m_firstPressPoint.y;
        // Squared lengths avoid a root. With a distance of 10, a move from (100, 100) to (106,
        // 108) gives 36 + 64 = 100 and fires; a distance of 0 fires on every drag event.
        if (dx * dx + dy * dy >= m_pressMoveDistance * m_pressMoveDistance) {
            // The next move is measured from here, not from where the press began.
            m_firstPressPoint = e.position;
            m_pressPoint = e.position;
            Raise(onLongPressMove, e);
        }
    }
    if (self) Raise(onDrag, e);
}

void LongPressBase::PlayClickAni() {
    engine::Transform* t = aniTransform_.get();
    if (!clickAni_ || !t) return;
    if (tween_) tween_->Kill(false);
    // Back to rest first, so a click during a running animation starts from orgScale and not from
    // a half-shrunk size.
    t->SetLocalScale(orgScale);
    engine::Ref<LongPressBase> self(this);
    tween_ = tween::Tweens::Scale(t, clickScale, 0.2f);
    // The closure holds a Ref, not this, as the listener may be gone when the tween completes. The
    // return tween goes into tween_ too, so the next click or StopAni can kill it.
    tween_->OnComplete([self] {
        LongPressBase* listener = self.get();
        engine::Transform* back = listener ? listener->aniTransform_.get() : nullptr;
        if (back) listener->tween_ = tween::Tweens::Scale(back, listener->orgScale, 0.25f);
    });
}

void LongPressBase::StopAni() {
    if (tween_) tween_->Kill(false);
    tween_.reset();
    if (engine::Transform* t = aniTransform_.get()) t->SetLocalScale(orgScale);
}

void LongPressBase::Dispose() {
    disposed_ = true;
    clickAni_ = false;
    mousetBeginTime = 0;
    stringValue.clear();
    m_pressMoveDistance = 0;
    isPointerDown = false;
    longPressTriggered = false;
    timePressStarted = 0;
    CLICK_GAP_TIME = kClickGapTime;
    // Must come before aniTransform_ is reset, because StopAni needs it to put the rest scale
    // back. A second Dispose finds neither tween nor transform and leaves the scale alone.
    StopAni();
    aniTransform_.Reset();
    onClick = nullptr;
    onDown = nullptr;
    onEnter = nullptr;
    onExit = nullptr;
    onUp = nullptr;
    onLongPress = nullptr;
    onLongPressEnd = nullptr;
    onDrag = nullptr;
    onLongPressMove = nullptr;
    eventData.reset();
}

}  // namespace VelaUI
