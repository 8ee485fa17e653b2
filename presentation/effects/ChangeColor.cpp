#include "presentation/effects/ChangeColor.h"

#include <algorithm>

#include "platform/engine/SmoothTime.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"

void ChangeColor::Execute(engine::Color color, float seconds, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _finalColor = color;
    _dur = seconds;
    _curValue = 0;
    _passTime = 0;
    _changing = true;
    // No time at all jumps to the end in one step rather than dividing by zero.
    _step = seconds > 0 ? engine::Time::deltaTime() / seconds : 1.0f;
}

void ChangeColor::Update() {
    if (!_changing) return;
    _passTime += engine::SmoothTime::smoothDeltaTime();
    _curValue += _step;
    const float c = std::clamp(_curValue, 0.0f, 1.0f);
    _curColor = engine::Color{_startColor.r + (_finalColor.r - _startColor.r) * c,
                              _startColor.g + (_finalColor.g - _startColor.g) * c,
                              _startColor.b + (_finalColor.b - _startColor.b) * c,
                              _startColor.a + (_finalColor.a - _startColor.a) * c};
    doChange();
    // A little slack for the float sum of many frame times (30 frames of 1/30 s make 1 s).
    if (_passTime + 1e-5f < _dur) return;
    _changing = false;
    if (auto done = std::move(_onComplete)) {
        _onComplete = nullptr;
        done();
    }
    engine::Object::Destroy(this);
}
