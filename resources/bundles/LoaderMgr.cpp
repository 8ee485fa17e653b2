/*
 * Queues asynchronous bundle loads and works them in batches from a per-frame timer, while
 * synchronous ones run to their end inside the call. A request joins the task queued under its key
 * or adds a new one; onFrame reports the finished tasks of the running batch and, once none is
 * left, starts the next from the front of the queue. The task map and the order list hold the same
 * keys and must change together. Handlers run inside onFrame and may call back into the queue, so
 * it loops over copies of the key lists.
 */
#include "resources/bundles/LoaderMgr.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <utility>

#include "core/config/AppConfig.h"
#include "core/config/AppPath.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/Application.h"

namespace VelaBundle {

std::unique_ptr<LoaderMgr> LoaderMgr::instance_;

namespace {

// A random GUID text, 8-4-4-4-12 lower-case hex digits.
std::string NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    const uint64_t a = random();
    const uint64_t b = random();
    // 32 digits, 4 hyphens and the terminator make 37. The bits of a fill the first three groups
    // (32, 16, 16), those of b the last two (16, 48).
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return text;
}

}  // namespace

void LoaderMgr::Initilize() {
    if (!instance_) instance_ = std::make_unique<LoaderMgr>();
}

void LoaderMgr::Release() {
    // The static pointer is emptied before Dispose runs, so Instance already gives null while
    // handlers and assets are let go.
    std::unique_ptr<LoaderMgr> mgr = std::move(instance_);
    if (mgr) mgr->Dispose();
}

LoaderMgr::LoaderMgr() {
    // The timer callback holds a bare this, so the timer must be removed before the object dies;
    // the destructor does so through Dispose.
    timerId_ = VelaTimer::TimerMgr::SetFixTimer(VelaTimer::FixFrameHandle([this] { onFrame(); }));
}

LoaderMgr::~LoaderMgr() { Dispose(); }

std::string LoaderMgr::Key(const std::string& requester, const std::string& path) {
    // The length keeps different pairs apart: "ab" with "c" gives "2:abc", "a" with "bc" gives
    // "1:abc".
    return std::to_string(requester.size()) + ":" + requester + path;
}

std::string LoaderMgr::LoadObject(const std::string& requester, const std::string& path, LoadType type,
                                  LoaderTask::OnComplete complete, LoaderTask::OnFail fail,
                                  LoaderTask::OnProgress progress, bool isBuildIn) {
    return loadObject(requester, path, type, std::move(complete), std::move(fail), std::move(progress), isBuildIn, false);
}

std::string LoaderMgr::LoadObjectAsync(const std::string& requester, const std::string& path, LoadType type,
                                       LoaderTask::OnComplete complete, LoaderTask::OnFail fail,
                                       LoaderTask::OnProgress progress, bool isBuildIn) {
    return loadObject(requester, path, type, std::move(complete), std::move(fail), std::move(progress), isBuildIn, true);
}

std::string LoaderMgr::loadObject(const std::string& requester, const std::string& path, LoadType type,
                                  LoaderTask::OnComplete complete, LoaderTask::OnFail fail,
                                  LoaderTask::OnProgress progress, bool isBuildIn, bool isAsync) {
    if (path.empty()) {
        fail.Invoke(requester, path, "reason: not found");
        return "null";
    }
    const std::string id = NewGuid();
    LoaderTask::LoaderDelegate callBack{std::move(complete), std::move(progress), std::move(fail)};
    if (!isAsync) {
        // A synchronous task stays out of the queue, so it neither waits for nor joins a queued
        // load of the same path. DoLoad has reported by the time it returns.
        auto task = std::make_shared<LoaderTask>(requester, path, false, type, isBuildIn);
        task->AddCallBack(id, std::move(callBack));
        task->DoLoad();
        task->Clear();
        return id;
    }
    const std::string key = Key(requester, path);
    auto at = loadQueue_.find(key);
    if (at == loadQueue_.end()) {
        // The list position is stored with the task so that takeOut can erase it without a search;
        // list iterators stay valid while other keys come and go.
        auto order = order_.insert(order_.end(), key);
        at = loadQueue_.emplace(key, Queued{std::make_shared<LoaderTask>(requester, path, true, type, isBuildIn), order})
                 .first;
    }
    // A later request under the same key shares the task, even one already loading, and the type
    // and isBuildIn of the first request apply.
    at->second.task->AddCallBack(id, std::move(callBack));
    return id;
}

std::shared_ptr<LoaderTask> LoaderMgr::takeOut(const std::string& key) {
    auto at = loadQueue_.find(key);
    if (at == loadQueue_.end()) return nullptr;
    std::shared_ptr<LoaderTask> task = std::move(at->second.task);
    // Must come before the map erase, which destroys the entry holding this iterator.
    order_.erase(at->second.order);
    loadQueue_.erase(at);
    return task;
}

void LoaderMgr::onFrame() {
    WirteFileLog();
    if (loadQueue_.empty()) return;
    // The running batch: finished loads report and leave the queue first, so that a request
    // started from a handler under the same key is queued anew.
    const std::vector<std::string> batch = completeLst_;
    std::vector<std::string> stillLoading;
    for (const std::string& key : batch) {
        auto at = loadQueue_.find(key);
        // The key is gone when a handler called earlier in this pass cleared the queue.
        if (at == loadQueue_.end()) continue;
        if (at->second.task->status() == LoaderTask::LoadStatus::Loading) {
            stillLoading.push_back(key);
            continue;
        }
        std::shared_ptr<LoaderTask> task = takeOut(key);
        // A failed task counts as finished too. A built-in one has already reported inside DoLoad,
        // so this reaches only handlers added since then.
        task->Report();
        task->Clear();
    }
    // Handlers may have cleared the scheduler; what they did not touch is what still loads.
    std::vector<std::string> kept;
    for (const std::string& key : stillLoading)
        if (loadQueue_.count(key)) kept.push_back(key);
    completeLst_ = std::move(kept);
    // Free places are not refilled: with nine of ten loads done, nothing new starts until the
    // tenth has reported.
    if (!completeLst_.empty()) return;

    frameLoadCount_ = 0;
    std::vector<std::string> next;
    // Keys are copied before any load starts, because DoLoad can run handlers that change the
    // queue. With 25 queued, the first ten go now and the next ten after those have reported.
    for (const std::string& key : order_) {
        if (static_cast<int32_t>(next.size()) >= frameTotal) break;
        next.push_back(key);
    }
    for (const std::string& key : next) {
        auto at = loadQueue_.find(key);
        if (at == loadQueue_.end()) continue;
        // This pointer keeps the task alive if a handler run by DoLoad clears the queue. The key
        // joins the batch before the load, so such a clear removes it there as well.
        std::shared_ptr<LoaderTask> task = at->second.task;
        completeLst_.push_back(key);
        ++frameLoadCount_;
        task->DoLoad();
    }
}

void LoaderMgr::ClearAll() {
    // Loads under way are not stopped; when one ends after its task is gone, its completion
    // unloads the bundle.
    for (auto& [key, queued] : loadQueue_) queued.task->Clear();
    loadQueue_.clear();
    order_.clear();
    completeLst_.clear();
}

void LoaderMgr::Dispose() {
    if (timerId_ != -1) VelaTimer::TimerMgr::Remove(timerId_);
    // -1 means no timer, so the destructor's Dispose after Release finds nothing to remove.
    timerId_ = -1;
    ClearAll();
}

void LoaderMgr::WirteFileLog() {
    if (!logDict_ || engine::Application::platform() != engine::RuntimePlatform::Android) return;
    const AppConfig* config = AppConfig::Instance();
    if (!config || !config->isdevelop) return;
    const double now = VelaTimer::TimerMgr::GetNowTime();
    if (now - uploadTime_ < kUploadInterval) return;
    uploadTime_ = now;
    const std::string path = VelaUtils::PathText::Join(AppPath::LogPath, logName_);
    VelaUtils::FileUtils::CheckFileSavePath(path);
    // Appending keeps the entries of earlier writes, which the table no longer holds.
    std::ofstream out(path, std::ios::app);
    for (const std::string& entry : *logDict_) out << "assets/" << entry << "\n";
    out.flush();
    logDict_->clear();
}

}  // namespace VelaBundle
