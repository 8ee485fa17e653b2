/*
 * Animates the energy bar with a tween: setSpeed starts it, each step writes process and the bar's
 * scale, and its end hides the part and asks for a new row layout.
 */
#include "presentation/billboard/EffectNodePart.h"

#include <cmath>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

void EffectNodePart::initilize() {
    // The base set-up must come first, because setSpeed only stores the duration until
    // _isinitilize is true.
    EnergyPart::initilize();
    setActive(false);
    if (duration > 0) {
        const float waiting = duration;
        duration = 0;
        setSpeed(waiting);
    }
}

void EffectNodePart::killFill() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}

void EffectNodePart::setSpeed(float dur) {
    if (!_isinitilize) {
        duration = dur;
        return;
    }
    if (!_root || !std::isfinite(dur)) return;
    setActive(true);
    killFill();
    process = 0;
    showProcess(0);
    std::weak_ptr<BasePart> weak = weak_from_this();
    auto fill = std::make_shared<tween::ValueTween<float>>(
        [] { return 0.0f; },
        [weak](const float& v) {
            if (auto self = std::static_pointer_cast<EffectNodePart>(weak.lock())) {
                self->process = v;
                self->showProcess(v);
            }
        },
        1.0f, dur > 0 ? dur : 0.0f, [](const float& a, const float& b, float t) { return a + (b - a) * t; });
    fill->SetEase(tween::Ease::InFlash);
    // The fill owns its completion callback, so a strong capture would form a cycle and keep the
    // fill alive.
    std::weak_ptr<tween::ValueTween<float>> weakFill = fill;
    fill->OnComplete([weak, weakFill] {
        auto self = std::static_pointer_cast<EffectNodePart>(weak.lock());
        // Only the fill still held in _tween may hide the bar; one that has been replaced finds
        // another there and leaves.
        if (!self || self->_tween != weakFill.lock()) return;
        self->_tween.reset();
        self->setActive(false);
        self->startResort();
    });
    _tween = tween::TweenManager::Instance()->Add(fill);
}

void EffectNodePart::Dispose() {
    killFill();
    EnergyPart::Dispose();
}
