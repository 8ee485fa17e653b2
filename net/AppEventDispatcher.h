#pragma once
// The application-wide named-event object: the scripts add, remove and dispatch their own
// events on it. Process-wide; listeners are managed on the main thread, Dispatch from any.
//
// A single instance: created by Initilize, released by Release.
#include <memory>

#include "core/events/BaseObject.h"

class AppEventDispatcher : public VelaEvent::BaseObject {
public:
    // Creates the instance; later calls do nothing. Main thread.
    static void Initilize();
    // The instance, or null before Initilize and after Release. Main thread.
    static AppEventDispatcher* Instance() { return instance_.get(); }
    // Drops the instance and its listeners (quit); nothing without one. Main thread.
    static void Release();

private:
    static std::unique_ptr<AppEventDispatcher> instance_;
};
