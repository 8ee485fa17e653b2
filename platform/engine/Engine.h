#pragma once
// The headless engine: owns the scene objects, the clocks, input, routines, scenes, stored
// settings and device values, and runs the frame loop. One engine is current at a time (the
// static facades — Time, Input, Application, Screen, SceneManager, PlayerPrefs — read it).
//
// Each frame, in this order: advance time (and hand other threads' log entries to the
// listeners, then deliver the platform side's messages, NativeMessages); input; Start of new
// components; fixed steps of 0.02 s (FixedUpdate, trigger contacts, then the physics hooks); Update; routines;
// LateUpdate; the render step (RenderPipeline: every enabled camera with its image passes); end
// of frame (destroys, scene-load completion). The render log is emptied as each frame begins.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/SceneManager.h"

namespace engine {

class Component;
class GameObject;
class PhysicsWorld;

struct EngineOptions {
    std::string packageDir;   // application package folder
    std::string dataDir;      // persistent data
    std::string cacheDir;     // temporary cache; default <dataDir>/cache
    RuntimePlatform platform = RuntimePlatform::Android;
    Clock::Options clock;
    bool printLog = true;     // engine log to standard output
};

// Extension points in the frame loop for the parts of the engine layer that step each frame.
enum class FramePhase {
    FrameStart,      // after time advanced, before input
    PreUpdate,       // after Start, before the fixed steps
    FixedStep,       // inside each fixed step, after FixedUpdate (physics, triggers)
    PostUpdate,      // after Update, before routines
    PostLateUpdate,  // after LateUpdate
    EndOfFrame,      // after destroys and scene loads
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Destroys every object (OnDisable/OnDestroy) without quit callbacks if Shutdown was not
    // called, then stops the workers that are still named.
    ~Engine();

    static Engine* Current();

    const EngineOptions& options() const { return options_; }

    void Step();
    void RunFrames(int64_t frames);
    // Quit: OnApplicationQuit on every live component, then destroys everything, stops the
    // workers (SetWorkerStop) and saves the stored settings. Idempotent.
    void Shutdown();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool isShutDown() const { return shutDown_; }

    // Focus and pause changes, passed to every live component.
    void SetFocus(bool focused);
    void SetPause(bool paused);
    bool focused() const { return focused_; }
    bool paused() const { return paused_; }

    int64_t AddFrameHook(FramePhase phase, std::function<void()> hook);
    bool RemoveFrameHook(int64_t id);

    Clock& clock() { return *clock_; }
    // A share of this engine's clock for a worker thread; it stays valid after the engine goes.
    std::shared_ptr<const Clock> sharedClock() const { return clock_; }

    // Worker threads that read this engine's clock or values: a service that starts one names
    // its stop here (the stop ends the thread and joins it). Shutdown and the destructor run
    // each named stop once, on the main thread, after the components' quit and destroy
    // callbacks (whose quit chain may have released the service already; a stop then finds
    // nothing to do) and before the engine's parts go. Naming a stop again replaces it. Any
    // thread.
    void SetWorkerStop(const std::string& name, std::function<void()> stop);
    InputState& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    SceneSystem& scenes() { return scenes_; }
    PlayerPrefsStore& prefs() { return prefs_; }
    DeviceInfo& device() { return device_; }
    // The colliders, layer collision matrix and gravity of this engine.
    PhysicsWorld& physics();

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Debug builds: logs and aborts when called off the main thread.
    void CheckMainThread(const char* what) const;

    // Scene objects.
    GameObject* CreateGameObject(std::string name);
    std::vector<GameObject*> RootObjects() const;
    std::vector<GameObject*> AllObjects() const;
    size_t liveObjectCount() const;

    // Used by GameObject and Component.
    void RegisterComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueDestroy(Component& component);
    void QueueDestroy(GameObject& object);
    // Object::Destroy with a delay: destroyed at the end of the first frame whose game time has
    // reached now + delaySeconds.
    void QueueDelayedDestroy(Object& object, double delaySeconds);
    size_t delayedDestroyCount() const { return delayedDestroys_.size(); }
    void DestroyNow(Component& component);
    void DestroyNow(GameObject& object);
    void ActivateComponent(Component& component, bool active);

private:
    void RunHooks(FramePhase phase);
    // The object and its descendants after their live components' before-destroy hooks ran
    // (those of objects not yet marked), collected again when a hook moved children out.
    std::vector<GameObject*> SubtreeAfterBeforeDestroy(GameObject& object);
    void RunStarts();
    template <class Fn>
    void ForEachBehaviour(Fn fn);
    void ProcessDestroys();
    void Compact();
    void StopWorkers();

    EngineOptions options_;
    std::thread::id mainThread_;
    std::shared_ptr<Clock> clock_;  // shared with worker threads that read it
    InputState input_;
    RoutineScheduler routines_;
    SceneSystem scenes_;
    PlayerPrefsStore prefs_;
    DeviceInfo device_;
    std::unique_ptr<PhysicsWorld> physics_;  // made on first use
    Engine* previous_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;  // null slots are compacted at end of frame
    std::vector<Component*> behaviours_;                 // ditto
    std::vector<Ref<Component>> pendingStart_;
    // The list a frame's starts walk, swapped with pendingStart_ so both keep their capacity:
    // components that wait for their enable cost no allocation per frame.
    std::vector<Ref<Component>> startsRunning_;
    bool inStarts_ = false;  // a start that steps the engine runs no starts inside the walk
    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        Ref<Object> object;
        double due;  // game time (Clock::time) at which it goes
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    // The hook's function is shared, so a frame can hold it while it runs (it may remove itself
    // or add hooks) without copying the function: a copy would allocate every frame.
    struct Hook {
        int64_t id;
        FramePhase phase;
        std::shared_ptr<const std::function<void()>> fn;
    };
    std::vector<Hook> hooks_;
    int64_t nextHookId_ = 1;
    std::mutex workerStopsLock_;
    std::vector<std::pair<std::string, std::function<void()>>> workerStops_;  // guarded by workerStopsLock_
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace engine
