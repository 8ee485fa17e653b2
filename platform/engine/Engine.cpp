// Layout: objects_ owns every scene object (flat; the hierarchy lives in the transforms) and
// behaviours_ lists every component that gets lifecycle calls, in the order they were added.
// Each remembers its slot, so a destroy clears its slot in O(1); slots are compacted at the
// end of the frame, never while a phase iterates. A phase visits the behaviours that existed
// when it began; components added meanwhile wait for the next frame's start phase.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/GUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/RenderLog.h"
#include "platform/engine/render/RenderPipeline.h"
#include "platform/engine/NativeMessages.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/GL.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {
namespace {
// Read by the facades; atomic because worker threads may ask whether an engine runs.
std::atomic<Engine*> gCurrent{nullptr};

template <class Fn>
void Guarded(Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception in a component callback");
    }
}
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      mainThread_(std::this_thread::get_id()),
      clock_(std::make_shared<Clock>(options_.clock)),
      scenes_(options_.packageDir.empty() ? std::string() : options_.packageDir + "/Scenes"),
      prefs_(options_.dataDir.empty() ? std::string() : options_.dataDir + "/playerprefs.json") {
    previous_ = gCurrent;
    RenderLog::Clear();  // what an earlier engine drew is not this one's
    gCurrent = this;
    Time::SetCurrent(clock_);
    Debug::SetMainThread();
    Debug::SetPrintEnabled(options_.printLog);
    GUI::Reset();
    RenderSettings::Reset();
    Shader::ClearGlobalKeywords();
    GL::ClearRecorded();
    device_.platform = options_.platform;
    device_.packageDir = options_.packageDir;
    device_.persistentDataPath = options_.dataDir;
    device_.temporaryCachePath = !options_.cacheDir.empty() ? options_.cacheDir
                                 : options_.dataDir.empty() ? std::string()
                                                            : options_.dataDir + "/cache";
    std::error_code ec;
    if (!options_.dataDir.empty()) std::filesystem::create_directories(options_.dataDir, ec);
    if (!device_.temporaryCachePath.empty()) std::filesystem::create_directories(device_.temporaryCachePath, ec);
    if (!options_.dataDir.empty()) prefs_.Load();
    NativeMessages::Clear();
}

Engine::~Engine() {
    for (GameObject* root : RootObjects()) DestroyNow(*root);
    StopWorkers();
    routines_.Clear();
    objects_.clear();
    // The textures given back to the temporary pool go with the engine that lent them.
    if (!previous_) RenderTexture::ClearTemporaryPool();
    if (gCurrent == this) gCurrent = previous_;
    Engine* current = gCurrent;
    Time::SetCurrent(current ? current->clock_ : nullptr);
}

Engine* Engine::Current() { return gCurrent; }

void Engine::CheckMainThread(const char* what) const {
#ifndef NDEBUG
    if (!IsMainThread()) {
        Debug::LogAssertion(std::string(what) + " called off the main thread");
        std::abort();
    }
#else
    (void)what;
#endif
}

PhysicsWorld& Engine::physics() {
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>();
    return *physics_;
}

GameObject* Engine::CreateGameObject(std::string name) {
    CheckMainThread("CreateGameObject");
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->engineSlot_ = objects_.size();
    objects_.push_back(std::move(object));
    return raw;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (o && !o->transform()->parent()) roots.push_back(o.get());
    return roots;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> all;
    for (const auto& o : objects_)
        if (o) all.push_back(o.get());
    return all;
}

size_t Engine::liveObjectCount() const {
    size_t n = 0;
    for (const auto& o : objects_)
        if (o && !o->IsDestroyed()) ++n;
    return n;
}

void Engine::RegisterComponent(Component& c) {
    c.behaviourSlot_ = behaviours_.size();
    behaviours_.push_back(&c);
    pendingStart_.emplace_back(&c);
    if (c.gameObject_->activeInHierarchy()) ActivateComponent(c, true);
}

void Engine::ActivateComponent(Component& c, bool active) {
    if (c.IsDestroyed()) return;
    if (active) {
        if (!c.awoken_) {
            c.awoken_ = true;
            Guarded([&] { c.Awake(); });
        }
        if (c.enabled_ && !c.enableCalled_ && !c.IsDestroyed() && c.gameObject_->activeInHierarchy()) {
            c.enableCalled_ = true;
            Guarded([&] { c.OnEnable(); });
        }
    } else {
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            Guarded([&] { c.OnDisable(); });
        }
        routines_.StopAll(&c);
    }
}

void Engine::EnableComponent(Component& c) {
    if (!c.awoken_ || c.enableCalled_) return;
    c.enableCalled_ = true;
    Guarded([&] { c.OnEnable(); });
}

void Engine::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Guarded([&] { c.OnDisable(); });
}

void Engine::QueueDestroy(Component& c) {
    CheckMainThread("Destroy");
    c.MarkDestroyed();
    destroyQueue_.emplace_back(&c);
}

void Engine::QueueDestroy(GameObject& object) {
    CheckMainThread("Destroy");
    for (GameObject* g : SubtreeAfterBeforeDestroy(object)) g->MarkDestroyed();
    destroyQueue_.emplace_back(&object);
}

void Engine::QueueDelayedDestroy(Object& object, double delaySeconds) {
    CheckMainThread("Destroy");
    delayedDestroys_.push_back({Ref<Object>(&object), clock_->time() + delaySeconds});
}

void Engine::DestroyNow(Component& c) {
    if (!c.IsBehaviour()) return;
    c.MarkDestroyed();
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        Guarded([&] { c.OnDisable(); });
    }
    if (c.awoken_) Guarded([&] { c.OnDestroy(); });
    routines_.StopAll(&c);
    if (c.behaviourSlot_ < behaviours_.size() && behaviours_[c.behaviourSlot_] == &c) behaviours_[c.behaviourSlot_] = nullptr;
    GameObject* owner = c.gameObject_;
    if (!owner) return;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

std::vector<GameObject*> Engine::SubtreeAfterBeforeDestroy(GameObject& object) {
    std::vector<GameObject*> subtree{&object};
    object.CollectChildren(subtree, true);
    // Before the subtree is marked: a pooled child moved out by the hook survives. Objects
    // already marked had their hooks at their destroy request.
    bool hooked = false;
    for (GameObject* g : subtree)
        if (!g->IsDestroyed())
            for (auto& c : g->components_)
                if (c->IsBehaviour() && c->awoken_ && !c->IsDestroyed()) {
                    Guarded([&] { c->OnBeforeDestroy(); });
                    hooked = true;
                }
    if (hooked) {
        subtree.assign(1, &object);
        object.CollectChildren(subtree, true);
    }
    return subtree;
}

void Engine::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree = SubtreeAfterBeforeDestroy(object);
    for (GameObject* g : subtree) g->MarkDestroyed();
    for (GameObject* g : subtree)
        for (auto& c : g->components_)
            if (c->IsBehaviour() && c->enableCalled_) {
                c->enableCalled_ = false;
                Guarded([&] { c->OnDisable(); });
            }
    for (GameObject* g : subtree)
        for (auto& c : g->components_) {
            if (!c->IsBehaviour()) continue;
            c->MarkDestroyed();
            if (c->awoken_) Guarded([&] { c->OnDestroy(); });
            routines_.StopAll(c.get());
            if (c->behaviourSlot_ < behaviours_.size() && behaviours_[c->behaviourSlot_] == c.get())
                behaviours_[c->behaviourSlot_] = nullptr;
        }
    // Detach the subtree root, then free leaves first.
    Transform* t = object.transform();
    if (Transform* parent = t->parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), t));
        t->parent_ = nullptr;
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        size_t slot = g->engineSlot_;
        if (slot < objects_.size() && objects_[slot].get() == g) objects_[slot].reset();
    }
}

void Engine::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        const double now = clock_->time();
        std::vector<Ref<Object>> due;
        auto keep = std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(), [&](const DelayedDestroy& d) {
            if (!d.object.IsLive()) return true;  // gone another way
            if (d.due > now) return false;
            due.push_back(d.object);
            return true;
        });
        delayedDestroys_.erase(keep, delayedDestroys_.end());
        for (const Ref<Object>& ref : due) Object::Destroy(ref.get());
    }
    // Destroy callbacks may destroy more; bounded so a component that keeps re-creating
    // and destroying objects cannot hang the frame.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) DestroyNow(*g);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyNow(*c);
        }
    }
}

void Engine::Compact() {
    auto objectsEnd = std::remove(objects_.begin(), objects_.end(), nullptr);
    objects_.erase(objectsEnd, objects_.end());
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->engineSlot_ = i;
    auto behavioursEnd = std::remove(behaviours_.begin(), behaviours_.end(), nullptr);
    behaviours_.erase(behavioursEnd, behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourSlot_ = i;
}

template <class Fn>
void Engine::ForEachBehaviour(Fn fn) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (!c || !c->started_ || !c->enableCalled_ || c->IsDestroyed() || c->gameObject_->IsDestroyed()) continue;
        Guarded([&] { fn(*c); });
    }
}

void Engine::RunStarts() {
    if (inStarts_) return;
    inStarts_ = true;
    std::vector<Ref<Component>>& pending = startsRunning_;
    pending.swap(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->IsDestroyed()) continue;
        if (!c->enableCalled_) {
            pendingStart_.push_back(ref);  // starts once it is enabled and active
            continue;
        }
        c->started_ = true;
        Guarded([&] { c->Start(); });
    }
    pending.clear();
    inStarts_ = false;
}

void Engine::RunHooks(FramePhase phase) {
    size_t n = hooks_.size();
    for (size_t i = 0; i < n && i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        const auto fn = hooks_[i].fn;
        Guarded([&] { (*fn)(); });
    }
}

int64_t Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    if (!hook) return nextHookId_++;
    hooks_.push_back({nextHookId_, phase, std::make_shared<const std::function<void()>>(std::move(hook))});
    return nextHookId_++;
}

bool Engine::RemoveFrameHook(int64_t id) {
    for (auto& h : hooks_)
        if (h.id == id && h.fn) {
            h.fn = nullptr;  // removed from the list after the frame
            return true;
        }
    return false;
}

void Engine::Step() {
    if (shutDown_) return;
    CheckMainThread("Engine::Step");
    gCurrent = this;
    if (Time::Current() != clock_.get()) Time::SetCurrent(clock_);
    clock_->BeginFrame();
    RenderLog::Clear();
    Debug::DeliverPending();
    NativeMessages::DeliverPending();
    RunHooks(FramePhase::FrameStart);
    input_.BeginFrame(clock_->frameCount());
    RunStarts();
    RunHooks(FramePhase::PreUpdate);
    while (clock_->NextFixedStep()) {
        ForEachBehaviour([](Component& c) { c.FixedUpdate(); });
        if (physics_) physics_->StepTriggers();
        RunHooks(FramePhase::FixedStep);
    }
    ForEachBehaviour([](Component& c) { c.Update(); });
    RunHooks(FramePhase::PostUpdate);
    routines_.Step();
    ForEachBehaviour([](Component& c) { c.LateUpdate(); });
    RunHooks(FramePhase::PostLateUpdate);
    RenderPipeline::RenderFrame();
    // The immediate-mode GUI pass: what the components draw is recorded (GUI.h).
    GUI::RunPass();
    ProcessDestroys();
    if (scenes_.ProcessPendingLoad()) ProcessDestroys();
    RunHooks(FramePhase::EndOfFrame);
    Compact();
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }), hooks_.end());
}

void Engine::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !quitRequested_ && !shutDown_; ++i) Step();
}

void Engine::SetFocus(bool focused) {
    focused_ = focused;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = behaviours_[i]; c && !c->IsDestroyed()) Guarded([&] { c->OnApplicationFocus(focused); });
}

void Engine::SetPause(bool paused) {
    paused_ = paused;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = behaviours_[i]; c && !c->IsDestroyed()) Guarded([&] { c->OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = behaviours_[i]; c && !c->IsDestroyed()) Guarded([&] { c->OnApplicationQuit(); });
    for (GameObject* root : RootObjects()) DestroyNow(*root);
    routines_.Clear();
    Compact();
    StopWorkers();
    prefs_.Save();
    Debug::DeliverPending();
}

void Engine::SetWorkerStop(const std::string& name, std::function<void()> stop) {
    std::lock_guard lock(workerStopsLock_);
    for (auto& [existing, fn] : workerStops_)
        if (existing == name) {
            fn = std::move(stop);
            return;
        }
    workerStops_.emplace_back(name, std::move(stop));
}

void Engine::StopWorkers() {
    std::vector<std::pair<std::string, std::function<void()>>> stops;
    {
        std::lock_guard lock(workerStopsLock_);
        stops.swap(workerStops_);
    }
    // Latest named first, as a service started later may lean on one started earlier.
    for (auto it = stops.rbegin(); it != stops.rend(); ++it)
        if (it->second) Guarded(it->second);
}

}  // namespace engine
