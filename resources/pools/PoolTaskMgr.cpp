// Layout: tasks by lower-case path; each task keeps its requests in arrival order. The bundle
// request's completion reaches the manager through Instance(), never through a captured
// pointer, so a load that finishes after Release finds nothing to do. On completion the task
// leaves the table before it answers: a handler that asks for the path again then finds the
// new pool (or, after a failure, starts a fresh load) instead of joining a task that is being
// served.
#include "resources/pools/PoolTaskMgr.h"

#include <exception>
#include <optional>
#include <vector>

#include "platform/base/AsciiCase.h"
#include "platform/engine/Log.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/bundles/AssetMgr.h"
#include "resources/bundles/MAssetBundleManifest.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/pools/PoolCacheMgr.h"
#include "resources/pools/PrefabPoolTask.h"
#include "resources/pools/ResPoolTask.h"

namespace VelaBundle {

// Gathers requests for a path into one bundle load and answers them when it ends. Load and
// LoadAsset answer at once from a registered pool, join the path's waiting task, or create and
// start a new one. OnBundle brings the result to Complete, which takes the task out and lets it
// serve its requests. Along the way the paths of Global requests are collected for IsGlobalObj,
// which VelaAsset receives as its global check.
std::unique_ptr<PoolTaskMgr> PoolTaskMgr::instance_;

namespace {

// A null asset stands for a failed load and takes the failure route, so the waiting requests are
// still processed.
void OnBundle(const std::string& path, std::shared_ptr<VelaAsset> asset) {
    PoolTaskMgr* mgr = PoolTaskMgr::Instance();
    if (!mgr) return;
    if (asset) mgr->OnLoadComplete(path, asset);
    else mgr->OnLoadFail(path);
}

// An answer from an existing pool; a handler's exception is logged, not passed on.
template <class Answer>
void AnswerNow(const std::string& path, Answer answer) {
    // The handler runs inside the requester's own call, so an escaping exception would unwind into
    // that caller. Only types derived from std::exception are caught.
    try {
        answer();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + "\n  at VelaBundle.PoolTaskMgr.Load (" + path + ")");
    }
}

}  // namespace

PoolTaskMgr::~PoolTaskMgr() = default;

void PoolTaskMgr::initilize() {
    if (instance_) return;
    instance_ = std::make_unique<PoolTaskMgr>();
    VelaAsset::SetGlobalCheck(&PoolTaskMgr::IsGlobalObj);
}

void PoolTaskMgr::Release() {
    // Emptying instance_ first makes a second Release return at once. Requests still waiting are
    // dropped without ProcessHandle being called.
    std::unique_ptr<PoolTaskMgr> mgr = std::move(instance_);
    if (!mgr) return;
    VelaAsset::SetGlobalCheck(nullptr);
    // Declared after mgr, the lock is released before mgr is destroyed; the other order would
    // unlock a mutex that no longer exists.
    std::lock_guard lock(mgr->taskLock_);
    mgr->taskLst_.clear();
}

// The task enters the table before the load starts, so a completion that arrives inside the WWW
// call still finds it. Without an AssetMgr the failure is processed immediately, within the
// caller's request.
void PoolTaskMgr::startTask(const std::string& path, std::unique_ptr<BasePoolTask> task, bool isBuildIn,
                            bool isPriority) {
    addTask(path, std::move(task));
    if (!AssetMgr::Instance()) {
        engine::Debug::LogError("Pool ResId:" + path + " not loaded: the bundle loading is not started");
        OnLoadFail(path);
        return;
    }
    AssetLoader::WWW(path, CompleteHandler(&OnBundle), nullptr, nullptr, true, isBuildIn, isPriority);
}

void PoolTaskMgr::Load(const std::string& path, const PoolObjHandler& handler, bool isCreatePool, PoolType type,
                       PoolUseType useType, int32_t useInterval, int32_t poolCount, bool isBuildIn) {
    PoolTaskMgr* mgr = Instance();
    if (!mgr) return;
    const std::string resId = base::AsciiLowered(path);
    if (PoolCacheMgr::HasPool(resId)) {
        if (!handler || handler.IsTargetDestroyed()) return;  // nobody to take a copy
        AnswerNow(resId, [&] {
            // ok is true because the pool exists, yet obj can be null: for a pool-only request, or
            // when the pool hands out no copy.
            engine::GameObject* obj = isCreatePool ? nullptr : PoolCacheMgr::GetObject(resId);
            handler.Invoke(resId, true, obj);
        });
        return;
    }
    // Done before joining a task, so a Global request marks its path even when an earlier request
    // of another type started the load.
    mgr->AddGlobalObjs(resId, type);
    // A joining request passes on only its handler, pool-only flag and pool type. Its interval,
    // use type and copy count are dropped: if the first request asked for 1 minute and this one
    // for 5, the task keeps 1.
    if (BasePoolTask* task = mgr->getTask(resId)) {
        task->AddHandle(handler, isCreatePool, type);
        return;
    }
    std::unique_ptr<BasePoolTask> task = mgr->createTask(resId, type, useInterval, useType, poolCount);
    // The request is added before the start because startTask can complete the task before it
    // returns. UI pools are the ones loaded with priority.
    task->AddHandle(handler, isCreatePool, type);
    mgr->startTask(resId, std::move(task), isBuildIn, useType == PoolUseType::UI);
}

// Works like Load, but each request also carries an asset name. Two requests for different names
// under one path share a single task and load.
void PoolTaskMgr::LoadAsset(const std::string& path, const std::string& assetName, const PoolAssetHandler& handler,
                            bool isCreatePool, PoolType type, PoolUseType useType, int32_t useInterval,
                            int32_t poolCount, bool isBuildIn) {
    PoolTaskMgr* mgr = Instance();
    if (!mgr) return;
    const std::string resId = base::AsciiLowered(path);
    if (PoolCacheMgr::HasPool(resId)) {
        if (!handler || handler.IsTargetDestroyed()) return;
        AnswerNow(resId, [&] {
            std::shared_ptr<engine::Object> obj = isCreatePool ? nullptr : PoolCacheMgr::GetAsset(resId, assetName);
            handler.Invoke(resId, true, obj);
        });
        return;
    }
    mgr->AddGlobalObjs(resId, type);
    if (BasePoolTask* task = mgr->getTask(resId)) {
        task->AddHandle(assetName, handler, isCreatePool, type);
        return;
    }
    std::unique_ptr<BasePoolTask> task = mgr->createTask(resId, type, useInterval, useType, poolCount);
    task->AddHandle(assetName, handler, isCreatePool, type);
    mgr->startTask(resId, std::move(task), isBuildIn, false);
}

// Only the request is withdrawn; the task stays in the table and its load runs on.
void PoolTaskMgr::UnLoad(const std::string& path, const PoolObjHandler& handler) {
    PoolTaskMgr* mgr = Instance();
    if (!mgr) return;
    if (BasePoolTask* task = mgr->getTask(base::AsciiLowered(path))) task->RemoveHandle(handler);
}

void PoolTaskMgr::UnLoadAsset(const std::string& path, const PoolAssetHandler& handler) {
    PoolTaskMgr* mgr = Instance();
    if (!mgr) return;
    if (BasePoolTask* task = mgr->getTask(base::AsciiLowered(path))) task->RemoveHandle(handler);
}

bool PoolTaskMgr::IsGlobalObj(const std::string& path) {
    PoolTaskMgr* mgr = Instance();
    return mgr && mgr->globalObjs_.count(base::AsciiLowered(path)) > 0;
}

// Marks a Global path and its bundle dependencies: a path with two distinct dependencies adds up
// to three entries. Names are lowered because IsGlobalObj looks them up that way. When the
// manifest gives no dependency list, the path itself stays marked.
void PoolTaskMgr::AddGlobalObjs(const std::string& path, PoolType type) {
    if (type != PoolType::Global) return;
    globalObjs_.insert(path);
    std::optional<std::vector<std::string>> dependencies = MAssetBundleManifest::Instance()->GetAllDependencies(path);
    if (!dependencies) return;
    for (const std::string& dependency : *dependencies) globalObjs_.insert(base::AsciiLowered(dependency));
}

void PoolTaskMgr::OnLoadComplete(const std::string& path, const std::shared_ptr<VelaAsset>& asset) {
    Complete(path, asset != nullptr, asset);
}

void PoolTaskMgr::OnLoadFail(const std::string& path) { Complete(path, false, nullptr); }

// Taking the task out first means a second completion for the path finds nothing and returns. The
// lock is not held while handlers run, so they can call Load again, and the local unique_ptr keeps
// the task alive through Dispose.
void PoolTaskMgr::Complete(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset) {
    std::unique_ptr<BasePoolTask> task = removeTask(path);
    if (!task) return;
    task->ProcessHandle(path, ok, asset);
    task->Dispose();
}

std::unique_ptr<BasePoolTask> PoolTaskMgr::createTask(const std::string& path, PoolType type, int32_t useInterval,
                                                      PoolUseType useType, int32_t poolCount) const {
    std::unique_ptr<BasePoolTask> task;
    if (useType == PoolUseType::Atlas || useType == PoolUseType::Audio) task = std::make_unique<ResPoolTask>();
    else task = std::make_unique<PrefabPoolTask>();
    task->resId = path;
    task->type = type;
    task->userInterval = useInterval;
    task->puType = useType;
    task->poolCount = poolCount;
    return task;
}

bool PoolTaskMgr::hasTask(const std::string& path) { return getTask(path) != nullptr; }

// The lock covers the lookup only; the returned pointer is valid until the task is removed.
BasePoolTask* PoolTaskMgr::getTask(const std::string& path) {
    std::lock_guard lock(taskLock_);
    auto at = taskLst_.find(path);
    return at == taskLst_.end() ? nullptr : at->second.get();
}

// Assignment would replace and destroy a waiting task of the same path, so callers check getTask
// first.
void PoolTaskMgr::addTask(const std::string& path, std::unique_ptr<BasePoolTask> task) {
    std::lock_guard lock(taskLock_);
    taskLst_[path] = std::move(task);
}

std::unique_ptr<BasePoolTask> PoolTaskMgr::removeTask(const std::string& path) {
    std::lock_guard lock(taskLock_);
    auto at = taskLst_.find(path);
    if (at == taskLst_.end()) return nullptr;
    std::unique_ptr<BasePoolTask> task = std::move(at->second);
    taskLst_.erase(at);
    return task;
}

size_t PoolTaskMgr::TaskCount() {
    std::lock_guard lock(taskLock_);
    return taskLst_.size();
}

}  // namespace VelaBundle
