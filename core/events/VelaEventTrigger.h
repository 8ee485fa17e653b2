#pragma once
// The cross-thread event queue: every named-event dispatch is queued here, from any thread,
// and delivered on the main thread by this component's Update, at most once every
// PreInterval ms.
//
// The component lives on the scene object "_VelaEvent" (kept across scene loads). It is made
// on the main thread at start-up (Initilize); a dispatch from another thread while it does not
// exist (before start-up, after Release) is dropped with a warning, since creating it would
// create a scene object off the main thread.
#include <optional>

#include "core/events/TriggerEvent.h"
#include "platform/engine/scene/Component.h"

namespace VelaEvent {

class VelaEventTrigger : public engine::Component {
public:
    static constexpr const char* Tag = "_VelaEvent";
    static constexpr double PreInterval = 10.0;  // ms between drains

    // The queue component, created when missing. Main thread.
    static VelaEventTrigger* Instance();
    // Finds or creates "_VelaEvent" and its component and starts accepting events. Main thread.
    static void Initilize();
    // Queues (handlers, args). Any thread. Dropped with a warning when the queue does not exist
    // and the caller is not the main thread.
    static void TriggerDelegate(TriggerEventHandlerList::Snapshot handlers, TriggerEventArgs args);
    // Clears the queue, destroys the scene object and forgets the instance. Main thread.
    static void Release();
    // Number of queued pairs. Any thread.
    static size_t QueuedCount();

    // Enqueues under the queue's lock. Any thread.
    void Add(TriggerEventHandlerList::Snapshot handlers, TriggerEventArgs args);

    double lastMillSecond() const { return mlastMillSecond_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    double mlastMillSecond_ = 0;  // local ms of the last completed drain
    double mNowMillSecond_ = 0;   // local ms read by this frame's drain
};

}  // namespace VelaEvent
