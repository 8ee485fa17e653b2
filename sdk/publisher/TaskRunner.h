#pragma once
// The task host singleton of the publisher client: one TaskHost on a scene object of its own,
// "(QuillonSDK_tasks)", kept across scene loads so the heartbeat and the requests in flight
// live through a map change. When the host has been destroyed (or its engine has gone),
// GetBehaviour makes a new object and host first. Main thread.
#include "platform/engine/scene/Object.h"
#include "sdk/publisher/TaskHost.h"

namespace Quillon {

class TaskRunner {
public:
    static constexpr const char* kObjectName = "(QuillonSDK_tasks)";

    static TaskRunner* Instance();
    // Makes the singleton once; later calls return it.
    static TaskRunner* CreateInstance();
    // The live host; null only without a running engine (logged).
    TaskHost* GetBehaviour();

private:
    TaskRunner() = default;
    engine::Ref<TaskHost> behaviour;
};

}  // namespace Quillon
