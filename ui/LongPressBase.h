#pragma once
// What the two long-press listeners share: click (with a cooldown and a click animation),
// down, up, enter and exit, and a long press that fires once per press after
// durationThreshold seconds of game time, checked on every tenth frame. After a long press the
// release fires onLongPressEnd, then onUp, and the click that follows is swallowed. Leaving
// the object cancels a long press that has not fired.
//
// LongPressEventListener also takes drags (press moves); LongJustPressEventListener does not,
// so drags on its object go to the scroll container above it. Main thread, inside the event
// system's dispatch and the frame's update.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "ui/ListenerGet.h"

namespace tween {
class Tween;
}
namespace engine {
class Transform;
}

namespace VelaUI {

class LongPressBase : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    using VoidDelegate = std::function<void(LongPressBase* listener)>;
    using EventDelegate = std::function<void(const engine::PointerEventData& eventData)>;

    static constexpr float kClickGapTime = 400;  // ms

    EventDelegate onDrag;
    double mousetBeginTime = 0;  // monotonic ms of the last accepted click; 0: none
    float CLICK_GAP_TIME = kClickGapTime;
    engine::Vector3 orgScale;
    engine::Vector3 clickScale;
    VoidDelegate onClick;
    EventDelegate onDown, onEnter, onExit, onUp;
    int64_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::optional<engine::PointerEventData> eventData;  // the last click
    engine::Vector2 m_firstPressPoint;
    engine::Vector2 m_pressPoint;
    float durationThreshold = 0.3f;  // seconds
    EventDelegate onLongPress, onLongPressEnd, onLongPressMove;
    float m_pressMoveDistance = 0;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;  // game time, seconds

    void setCooldown(float ms) { CLICK_GAP_TIME = ms; }
    void setPressMoveDistance(float distance) { m_pressMoveDistance = distance; }
    // Switches the click animation; on: the current local scale is the rest scale and each
    // axis moves 0.2 toward zero during a click.
    void enableClickAni(bool on);
    bool clickAniEnabled() const { return clickAni_; }
    // Clears the callbacks, the press state and the animation and restores the defaults;
    // intValue, floatValue and durationThreshold keep their values. Runs again on destroy.
    void Dispose();
    bool disposed() const { return disposed_; }

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

protected:
    LongPressBase() = default;

    // Gets or adds T on go and stores the user values; a disposed one is enabled again.
    template <class T>
    static T* GetOrAdd(engine::GameObject* go, int64_t intValue, float floatValue, std::string stringValue);

    // A press move: onLongPressMove once the pointer is m_pressMoveDistance from the reference
    // point (which then moves to the pointer), then onDrag.
    void PressMove(engine::PointerEventData& e);

    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    template <class T>
    friend T* GetListener(engine::GameObject* go, int64_t intValue, float floatValue, std::string stringValue);
    void PlayClickAni();
    void StopAni();

    bool clickAni_ = false;
    bool disposed_ = false;
    // The event of the press in progress, handed to onLongPress.
    engine::PointerEventData pressEvent_;
    std::shared_ptr<tween::Tween> tween_;
    engine::Ref<engine::Transform> aniTransform_;
};

template <class T>
T* LongPressBase::GetOrAdd(engine::GameObject* go, int64_t intValue, float floatValue, std::string stringValue) {
    return GetListener<T>(go, intValue, floatValue, std::move(stringValue));
}

}  // namespace VelaUI
