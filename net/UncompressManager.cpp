// The worker loop: take the first waiting task under the wait lock, record it as current
// under the finish lock, check and unpack it with no lock held, then append its result and
// clear current under the finish lock. Number formatting on this thread is the C locale's,
// which is culture-neutral ("en").
#include "net/UncompressManager.h"

#include <chrono>
#include <system_error>

#include "net/CrcVerify.h"
#include "platform/engine/Log.h"

namespace VelaNet {

template <class P>
BasicUncompressManager<P>::BasicUncompressManager() {
    // Started in the body, when every member the worker uses has been initialised.
    worker_ = std::thread([this] { Run(); });
}

template <class P>
BasicUncompressManager<P>::~BasicUncompressManager() {
    Stop();
}

template <class P>
void BasicUncompressManager<P>::Stop() {
    {
        // Setting the flag under the wait lock means the worker cannot miss it between testing its
        // wait condition and going to sleep. It also splits senders cleanly: a task is either
        // queued before the stop or refused by SendTask.
        std::lock_guard lock(waitMutex_);
        stop_.store(true);
    }
    waitSignal_.notify_all();
    // End and the destructor both come through here; the second call finds the thread already
    // joined and returns.
    if (!worker_.joinable()) return;
    try {
        worker_.join();
    } catch (const std::system_error& e) {
        if (P::kLogStopError)
            engine::Debug::LogError(std::string(P::kName) +
                                    " UncompressManager: stopping the worker failed: " + e.what());
    }
}

template <class P>
void BasicUncompressManager<P>::SendTask(std::shared_ptr<IUnCompressTask> task) {
    if (!task) return;
    {
        std::lock_guard lock(waitMutex_);
        if (!stop_.load()) {
            waitList_.push_back(std::move(task));
            waitSignal_.notify_one();
            return;
        }
    }
    // Reached only after a stop, with the lock released, so a callback that sends another task
    // does not lock the same mutex twice.
    task->OnFinishUnCompress(HttpLoadCode::eAborted);
}

template <class P>
size_t BasicUncompressManager<P>::WaitingCount() const {
    std::lock_guard lock(waitMutex_);
    return waitList_.size();
}

template <class P>
void BasicUncompressManager<P>::Run() {
    while (!stop_.load()) {
        std::shared_ptr<IUnCompressTask> task;
        {
            std::unique_lock lock(waitMutex_);
            if (waitList_.empty()) {
                // The wait ends on a stop, a new task or after 100 ms; in each case the loop
                // starts over and tests stop_ before taking a task.
                waitSignal_.wait_for(lock, std::chrono::milliseconds(100),
                                     [this] { return stop_.load() || !waitList_.empty(); });
                continue;
            }
            task = std::move(waitList_.front());
            waitList_.pop_front();
        }
        {
            std::lock_guard lock(finishMutex_);
            current_ = task;
        }
        const HttpLoadCode code = Work(*task);
        if (stop_.load()) break;  // cancelled part way: End aborts the current task
        // Result and current_ change under one lock, so OnUpdate never sees a task as both
        // finished and current, and no progress follows its result.
        std::lock_guard lock(finishMutex_);
        finishList_.emplace_back(std::move(task), code);
        current_.reset();
    }
}

template <class P>
HttpLoadCode BasicUncompressManager<P>::Work(IUnCompressTask& task) {
    // An empty digest skips the hashing. If a stop cuts the hash short, the mismatch code does no
    // harm: Run drops the result once stop_ is set.
    if (!task.ExpectedCRC().empty() && CrcVerify::Instance().GenHash(task.ZipFileName(), &stop_) != task.ExpectedCRC())
        return HttpLoadCode::eCRCError;
    if (!task.IsZip()) return HttpLoadCode::eOK;
    const bool ok = P::UnZip(
        task.ZipFileName(), task.DestFolder(), [&task](float p) { task.SetUnZipProgress(p); }, &stop_);
    return ok ? HttpLoadCode::eOK : HttpLoadCode::eUncompressError;
}

template <class P>
void BasicUncompressManager<P>::OnUpdate() {
    // Both are taken out under the lock and used after it, so callbacks neither hold up the worker
    // nor deadlock by calling back in. The shared pointers keep the tasks alive meanwhile.
    std::vector<std::pair<std::shared_ptr<IUnCompressTask>, HttpLoadCode>> finished;
    std::shared_ptr<IUnCompressTask> current;
    {
        std::lock_guard lock(finishMutex_);
        finished.swap(finishList_);
        current = current_;
    }
    for (auto& [task, code] : finished) task->OnFinishUnCompress(code);
    if (current) current->OnUnZipProcess(current->UnZipProgress());
}

template <class P>
void BasicUncompressManager<P>::End() {
    if (ended_) return;
    // Set before the callbacks run, so one that calls End again returns at once.
    ended_ = true;
    // The worker must be joined before the lists are taken, or it could still add a result or
    // change current_. With one task finished, one in work and two waiting, the first gets its own
    // code and the other three eAborted.
    Stop();
    std::vector<std::pair<std::shared_ptr<IUnCompressTask>, HttpLoadCode>> finished;
    std::shared_ptr<IUnCompressTask> current;
    std::deque<std::shared_ptr<IUnCompressTask>> waiting;
    {
        std::lock_guard lock(finishMutex_);
        finished.swap(finishList_);
        current.swap(current_);
    }
    {
        std::lock_guard lock(waitMutex_);
        waiting.swap(waitList_);
    }
    for (auto& [task, code] : finished) task->OnFinishUnCompress(code);
    if (current) current->OnFinishUnCompress(HttpLoadCode::eAborted);
    for (auto& task : waiting) task->OnFinishUnCompress(HttpLoadCode::eAborted);
}

// The member bodies live in this source file, so a further policy type needs its own instantiation
// here to link.
template class BasicUncompressManager<GameSideDownloads>;
template class BasicUncompressManager<LauncherSideDownloads>;

}  // namespace VelaNet
