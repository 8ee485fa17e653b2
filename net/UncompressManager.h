#pragma once
// The download manager's worker: checks the digest of finished downloads and unpacks the zip
// ones, off the main thread, one task at a time in the order they were sent.
//
// Two lists, each under its own lock: the wait list (tasks sent, not yet taken) and the finish
// list (task, result) that OnUpdate hands back on the main thread. The task being worked on is
// kept under the finish list's lock; OnUpdate reports its unpack progress. Callbacks of the
// tasks run outside both locks. The worker waits up to 100 ms for a task when idle and takes
// the next one at once otherwise.
//
// Made (and its thread started) with the download manager; ended with it. End stops the worker
// (a digest or unpack in progress is cancelled between two blocks), then hands back what had
// finished and ends every other task with eAborted, so each task hears once.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "net/DownloadPolicy.h"
#include "net/IUnCompressTask.h"

namespace VelaNet {

template <class Policy>
class BasicUncompressManager {
public:
    BasicUncompressManager();
    BasicUncompressManager(const BasicUncompressManager&) = delete;
    BasicUncompressManager& operator=(const BasicUncompressManager&) = delete;
    // Stops the worker without calling any task (use End first to let them hear).
    ~BasicUncompressManager();

    // Appends to the wait list. Any thread; after End the task ends with eAborted at once
    // (main thread only then).
    void SendTask(std::shared_ptr<IUnCompressTask> task);
    // Hands each finished task its result, in order, then reports the progress of the task
    // being worked on. Main thread, every frame.
    void OnUpdate();
    // Stops the worker and empties both lists as described above. Idempotent. Main thread.
    void End();

    bool ended() const { return ended_; }
    size_t WaitingCount() const;

private:
    void Run();
    HttpLoadCode Work(IUnCompressTask& task);
    void Stop();

    std::thread worker_;
    std::atomic<bool> stop_{false};
    bool ended_ = false;  // main thread

    mutable std::mutex waitMutex_;
    std::condition_variable waitSignal_;
    std::deque<std::shared_ptr<IUnCompressTask>> waitList_;  // Protected by waitMutex_

    mutable std::mutex finishMutex_;
    std::vector<std::pair<std::shared_ptr<IUnCompressTask>, HttpLoadCode>> finishList_;  // Protected by finishMutex_
    std::shared_ptr<IUnCompressTask> current_;                                           // Protected by finishMutex_
};

extern template class BasicUncompressManager<GameSideDownloads>;
extern template class BasicUncompressManager<LauncherSideDownloads>;

using UncompressManager = BasicUncompressManager<GameSideDownloads>;

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using UncompressManager = VelaNet::BasicUncompressManager<VelaNet::LauncherSideDownloads>;
}  // namespace VelaCommon::HTTP
