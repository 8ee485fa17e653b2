#pragma once
// The task host: the component that runs the resource services' frame-stepped tasks (table
// loading, bundle loads, scene and entity creation). It lives on the scene object
// "_assetThread", found or created on first use and kept across scene loads, so a task goes
// on while scenes change. Release destroys that object, which stops every task on it.
// Main thread.
#include "platform/engine/Routine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"

namespace VelaBundle {

class AssetThread : public engine::Component {
public:
    static constexpr const char* kObjectName = "_assetThread";

    // Finds "_assetThread" or creates it, gets or adds the component and keeps the object
    // across scene loads. Nothing while an instance is live; nothing without an engine.
    static void initilize();
    // The live host, or null before initilize and after Release.
    static AssetThread* Instance();
    // Destroys the host's object (its tasks stop with it) and forgets it. Idempotent.
    static void Release();

    // Runs the task on the host, making the host first when needed. The task runs at once up
    // to its first wait. An empty handle when there is no engine to run it on.
    static engine::RoutineHandle DoTaskAnsyc(engine::Routine task);
    static engine::RoutineHandle LoadFileFromAnsyc(engine::Routine task) { return DoTaskAnsyc(std::move(task)); }
    // Stops a task started here; false when it is not running.
    static bool StopTask(engine::RoutineHandle handle);

private:
    static engine::Ref<AssetThread> instance_;
};

}  // namespace VelaBundle
