#pragma once
// The cross-thread event queue: every named-event dispatch is queued here, from any thread,
// and delivered on the main thread by this component's Update, at most once every
// PreInterval ms.
//
// The component lives on the scene object "_VelaEvent" (kept across scene loads). It is made
// on the main thread at start-up (Initilize); a dispatch while it does not exist (before
// Initilize, after Release) is dropped, with a warning the first time after each Initilize.
//
// A single instance: created by Initilize, released by Release.
#include <optional>

#include "core/events/TriggerEvent.h"
#include "platform/engine/scene/Component.h"

namespace VelaEvent {

class VelaEventTrigger : public engine::Component {
public:
    static constexpr const char* Tag = "_VelaEvent";
    static constexpr double PreInterval = 10.0;  // ms between drains

    // The queue component, or null before Initilize and after Release. Main thread.
    static VelaEventTrigger* Instance();
    // Finds or creates "_VelaEvent" and its component and starts accepting events; nothing
    // while the component is live. Main thread.
    static void Initilize();
    // Queues (handlers, args). Any thread. Dropped with a warning when the queue does not exist.
    static void TriggerDelegate(TriggerEventHandlerList::Snapshot handlers, TriggerEventArgs args);
    // Clears the queue, destroys the scene object and forgets the instance; nothing without
    // one. Main thread.
    static void Release();
    // Number of queued pairs. Any thread.
    static size_t QueuedCount();

    // Enqueues under the queue's lock. Any thread.
    void Add(TriggerEventHandlerList::Snapshot handlers, TriggerEventArgs args);

    double lastMillSecond() const { return lastMillSecond_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    double lastMillSecond_ = 0;  // local ms of the last completed drain
    double nowMillSecond_ = 0;   // local ms read by this frame's drain

    static engine::Ref<VelaEventTrigger> instance_;  // main thread only
};

}  // namespace VelaEvent
