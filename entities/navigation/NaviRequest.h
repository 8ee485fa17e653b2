#pragma once
// The path-finding request processor: the installed navigation data of the current map, a
// queue of path requests, a seek thread that answers one request per pass of about 10 ms, and
// the table of answers by ticket.
//
// Threads: Request, HasTicket, GetPathData, RequestSeekAsync and UpdateData may be called from
// any thread (the client calls them on the main thread). Release and the destructor stop the
// seek thread and wait for it.
//   queueLock   guards waitingSeeker, pathDatas and expiredData;
//   handlerLock guards currentMapid, both seekers and their search state.
// The queue lock is never held while handlerLock is taken.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "entities/navigation/AStarSeeker.h"
#include "entities/navigation/NavmeshSeeker.h"
#include "entities/navigation/PathData.h"

// One queued request.
struct WaitSeeker {
    int32_t id = 0;  // the ticket
    std::string mapid;
    engine::Vector3 start;
    engine::Vector3 end;
    bool useHighWay = false;
};

class NaviRequest {
public:
    // Age in milliseconds after which an uncollected answer may be dropped.
    static constexpr int32_t EXPIRED_TIMER = 5000;

    enum class ThreadMode { Background, Manual };

    // Background: the seek thread starts at once. Manual: no thread; the owner calls
    // SeekOnce for each pass (tests and tools step the processor themselves).
    explicit NaviRequest(ThreadMode mode = ThreadMode::Background);
    ~NaviRequest();
    NaviRequest(const NaviRequest&) = delete;
    NaviRequest& operator=(const NaviRequest&) = delete;

    // Queues a request; returns its ticket at once. Tickets count up from 1 and are never
    // reissued; 0 (never a ticket) when the counter is used up.
    int32_t Request(const std::string& mapid, engine::Vector3 start, engine::Vector3 end, bool useHighWay);
    bool HasTicket(int32_t ticket);
    // Collects the answer for a ticket (once). Without one, marks answers older than
    // EXPIRED_TIMER for removal by the next pass.
    std::optional<PathData> GetPathData(int32_t ticket);
    // Withdraws a ticket: a queued request is dropped, a stored answer is discarded, and the
    // answer of a search in progress for it is not stored. A ticket that is none of these
    // (already collected, never issued) changes nothing.
    void Cancel(int32_t ticket);
    // Searches at once on the caller's thread (seekerid 0, timestramp 0). A request for a map
    // other than the installed one answers Failed.
    PathData RequestSeekAsync(const std::string& mapid, engine::Vector3 start, engine::Vector3 end, bool useHighWay);
    // Installs a map's navigation data; may wait for one search in progress. Empty nodes: no graph.
    void UpdateData(const std::string& mapid, std::vector<NavmeshTriangle> triangles, std::vector<AStarNode> nodes,
                    NavmeshGrid grids, engine::Rect rect, int32_t step);
    // Stops the seek thread (it ends after the pass in progress; this waits for it), then
    // drops every queued request and stored answer.
    void Release();

    // One pass of the seek loop without its pause: drops marked answers, answers the request at
    // the head of the queue. Returns whether a request was taken. Used by the seek thread and
    // by Manual owners.
    bool SeekOnce();

    std::string currentMapid();
    size_t QueuedCount();
    size_t AnswerCount();
    bool SeekThreadRunning() const { return asynRunSwitch_.load(); }

private:
    void startThread();
    void run();
    PathData answer(const WaitSeeker& request);
    SeekerStatuCode seekPath(engine::Vector3 start, engine::Vector3 end, int32_t offset, bool useHighWay,
                             std::vector<engine::Vector3>& path);

    const ThreadMode mode_;
    std::thread seekThread_;
    std::atomic<bool> asynRunSwitch_{true};
    std::mutex threadLock_;  // starting and joining the seek thread
    std::mutex sleepLock_;
    std::condition_variable wake_;  // cuts the pause short on Release

    std::mutex handlerLock_;
    std::string currentMapid_;  // guarded by handlerLock_
    NavmeshSeeker seeker_;       // guarded by handlerLock_
    AStarSeeker astarSeeker_;    // guarded by handlerLock_

    std::mutex queueLock_;
    std::deque<WaitSeeker> waitingSeeker_;             // guarded by queueLock_
    std::unordered_map<int32_t, PathData> pathDatas_;  // guarded by queueLock_
    std::vector<int32_t> expiredData_;                 // guarded by queueLock_
    int32_t inFlight_ = 0;           // ticket being searched by SeekOnce; guarded by queueLock_
    bool inFlightCancelled_ = false;  // guarded by queueLock_

    std::atomic<int64_t> nextTicket_{1};
};
