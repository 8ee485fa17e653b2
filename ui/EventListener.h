#pragma once
// Turns the UI pointer events on one object into callbacks for Lua screens: click (with a
// cooldown), down, up, enter and exit, an optional press animation (the object shrinks while
// pressed), and a click report to Lua (command 18 with the object's transform) for every
// accepted click and every down that has an onDown callback.
//
// Callbacks may dispose or destroy the listener; the listener checks it is still there before
// it goes on. Main thread, inside the event system's dispatch.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"

namespace tween {
class Tween;
}
namespace engine {
class Transform;
}

struct lua_State;

namespace VelaUI {

class EventListener : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    using VoidDelegate = std::function<void(EventListener* listener)>;
    using EventDelegate = std::function<void(const engine::PointerEventData& eventData)>;

    static constexpr float kClickGapTime = 400;  // ms

    double mousetBeginTime = 0;  // monotonic ms of the last accepted click; 0: none
    float CLICK_GAP_TIME = kClickGapTime;
    engine::Vector3 orgScale;
    engine::Vector3 clickScale;
    VoidDelegate onClick;
    EventDelegate onDown, onEnter, onExit, onUp;
    VoidDelegate onRepeat;  // kept for the scripts; no pointer event raises it
    int64_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::optional<engine::PointerEventData> eventData;  // the last click

    // The object's listener, added when missing, with the three user values stored. A listener
    // disposed since it was last handed out is enabled again. Null for a null object.
    static EventListener* Get(engine::GameObject* go, int64_t intValue = 0, float floatValue = 0,
                              std::string stringValue = {});

    // The click cooldown in milliseconds.
    void setCooldown(float ms) { CLICK_GAP_TIME = ms; }
    // Switches the press animation; on: the current local scale is the rest scale and each axis
    // moves 0.2 toward zero while pressed.
    void enableClickAni(bool on);
    bool clickAniEnabled() const { return clickAni_; }
    // Clears the callbacks, user values and animation, and restores the defaults. Runs again
    // when the object is destroyed; idempotent.
    void Dispose();
    bool disposed() const { return disposed_; }

    // Registers the class with Lua: Get, the operations, the fields and the callbacks.
    static void Bind(lua_State* L);

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

protected:
    void OnDisable() override { ResetAni(); }
    void OnDestroy() override { Dispose(); }

private:
    template <class T>
    friend T* GetListener(engine::GameObject* go, int64_t intValue, float floatValue, std::string stringValue);
    void PlayAni();
    void ResetAni();
    void StopAni();
    void ReportClick();

    bool clickAni_ = false;
    bool disposed_ = false;
    std::shared_ptr<tween::Tween> tween_;
    engine::Ref<engine::Transform> aniTransform_;
};

}  // namespace VelaUI
