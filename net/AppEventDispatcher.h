#pragma once
// The application-wide named-event object: the scripts add, remove and dispatch their own
// events on it. Process-wide; listeners are managed on the main thread, Dispatch from any.
#include "core/events/BaseObject.h"

class AppEventDispatcher : public VelaEvent::BaseObject {
public:
    // Created on first use. Main thread.
    static AppEventDispatcher* Instance();
    // Drops the instance and its listeners (quit). Main thread.
    static void Release();
};
