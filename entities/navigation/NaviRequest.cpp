// Path-finding request processor.
//
// The seek thread repeats one pass and a 10 ms pause while asynRunSwitch is on. A pass takes
// the queue lock to drop the answers marked as expired and to take the request at the head of
// the queue, releases it, searches under handlerLock, and takes the queue lock again to store
// the answer. Release turns the switch off, wakes the pause and joins the thread before it
// empties the queue and the answer table, so no search runs once Release has returned and
// nothing is stored after the table was emptied.
//
// Tickets come from one atomic counter starting at 1: a ticket is never handed out twice, so
// an answer can never be taken for another request's.
#include "entities/navigation/NaviRequest.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>

#include "core/base/Guard.h"
#include "entities/navigation/NavmeshUtils.h"
#include "platform/engine/Log.h"

using engine::Vector3;

NaviRequest::NaviRequest(ThreadMode mode) : mode_(mode) {
    if (mode_ == ThreadMode::Background) {
        std::lock_guard lock(threadLock_);
        startThread();
    }
}

NaviRequest::~NaviRequest() { Release(); }

void NaviRequest::startThread() { seekThread_ = std::thread([this] { run(); }); }

void NaviRequest::run() {
    while (asynRunSwitch_.load()) {
        SeekOnce();
        std::unique_lock lock(sleepLock_);
        wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return !asynRunSwitch_.load(); });
    }
}

int32_t NaviRequest::Request(const std::string& mapid, Vector3 start, Vector3 end, bool useHighWay) {
    if (!asynRunSwitch_.load()) {
        // A released processor serves again: turn the switch back on and start a new thread.
        std::lock_guard lock(threadLock_);
        if (!asynRunSwitch_.load()) {
            if (seekThread_.joinable()) seekThread_.join();
            asynRunSwitch_.store(true);
            if (mode_ == ThreadMode::Background) startThread();
        }
    }
    const int64_t ticket = nextTicket_.fetch_add(1);
    if (ticket > std::numeric_limits<int32_t>::max()) {
        engine::Debug::LogError("NaviRequest: no tickets left; the path request is not queued");
        return 0;
    }
    std::lock_guard lock(queueLock_);
    waitingSeeker_.push_back(WaitSeeker{static_cast<int32_t>(ticket), mapid, start, end, useHighWay});
    return static_cast<int32_t>(ticket);
}

bool NaviRequest::HasTicket(int32_t ticket) {
    std::lock_guard lock(queueLock_);
    return pathDatas_.count(ticket) != 0;
}

std::optional<PathData> NaviRequest::GetPathData(int32_t ticket) {
    std::lock_guard lock(queueLock_);
    if (auto it = pathDatas_.find(ticket); it != pathDatas_.end()) {
        PathData data = std::move(it->second);
        pathDatas_.erase(it);
        return data;
    }
    if (pathDatas_.empty()) return std::nullopt;
    const int64_t now = NavmeshUtils::GetTimeStamp();
    for (const auto& [id, data] : pathDatas_) {
        if (now - data.timestramp > EXPIRED_TIMER) expiredData_.push_back(id);
    }
    return std::nullopt;
}

bool NaviRequest::SeekOnce() {
    std::optional<WaitSeeker> request;
    {
        std::lock_guard lock(queueLock_);
        for (int32_t ticket : expiredData_) pathDatas_.erase(ticket);
        expiredData_.clear();
        if (!waitingSeeker_.empty()) {
            request = std::move(waitingSeeker_.front());
            waitingSeeker_.pop_front();
            inFlight_ = request->id;
            inFlightCancelled_ = false;
        }
    }
    if (!request) return false;
    // A seek that throws leaves its ticket without an answer; the seeker thread goes on.
    Guard::Run("Navmesh Error - ", [&] {
        PathData data = answer(*request);
        data.timestramp = NavmeshUtils::GetTimeStamp();
        std::lock_guard lock(queueLock_);
        if (!inFlightCancelled_) pathDatas_[request->id] = std::move(data);
    });
    std::lock_guard lock(queueLock_);
    inFlight_ = 0;
    inFlightCancelled_ = false;
    return true;
}

void NaviRequest::Cancel(int32_t ticket) {
    if (ticket == 0) return;
    std::lock_guard lock(queueLock_);
    const auto queued = std::find_if(waitingSeeker_.begin(), waitingSeeker_.end(),
                                     [ticket](const WaitSeeker& w) { return w.id == ticket; });
    if (queued != waitingSeeker_.end()) waitingSeeker_.erase(queued);
    pathDatas_.erase(ticket);
    if (inFlight_ == ticket) inFlightCancelled_ = true;
}

PathData NaviRequest::answer(const WaitSeeker& request) {
    PathData data;
    data.seekerid = request.id;
    data.mapid = request.mapid;
    data.end = request.end;
    std::lock_guard lock(handlerLock_);
    data.Code = seekPath(request.start, request.end, 0, request.useHighWay, data.Path);
    // An answer computed on another map's data is no answer for the caller's map.
    if (request.mapid != currentMapid_) data.Code = SeekerStatuCode::Failed;
    return data;
}

PathData NaviRequest::RequestSeekAsync(const std::string& mapid, Vector3 start, Vector3 end, bool useHighWay) {
    PathData data = answer(WaitSeeker{0, mapid, start, end, useHighWay});
    data.timestramp = 0;
    return data;
}

SeekerStatuCode NaviRequest::seekPath(Vector3 start, Vector3 end, int32_t offset, bool useHighWay,
                                      std::vector<Vector3>& path) {
    path.clear();
    if (astarSeeker_.Empty() || !useHighWay) return seeker_.Seek(start, end, offset, path);

    const auto near = astarSeeker_.getNearStartAndEnd(start, end);
    if (!near) return SeekerStatuCode::Failed;
    std::vector<const AStarNode*> nodes;
    if (astarSeeker_.Seek(near->first->ID, near->second->ID, nodes) != AStarSeekerStatuCode::Success || nodes.empty())
        return SeekerStatuCode::Failed;
    // The route joins the graph at its second node and leaves it at its last but one.
    if (nodes.size() > 2) {
        nodes.pop_back();
        nodes.erase(nodes.begin());
    }

    std::vector<Vector3> head, tail;
    SeekerStatuCode code = seeker_.Seek(start, nodes.front()->pos, 0, head);
    if (code != SeekerStatuCode::Success) return code;
    head.pop_back();
    code = seeker_.Seek(nodes.back()->pos, end, 0, tail);
    if (code != SeekerStatuCode::Success) return code;

    path = std::move(head);
    for (const AStarNode* node : nodes) path.push_back(node->pos);
    path.insert(path.end(), tail.begin() + 1, tail.end());
    return SeekerStatuCode::Success;
}

void NaviRequest::UpdateData(const std::string& mapid, std::vector<NavmeshTriangle> triangles,
                             std::vector<AStarNode> nodes, NavmeshGrid grids, engine::Rect rect, int32_t step) {
    std::lock_guard lock(handlerLock_);
    currentMapid_ = mapid;
    seeker_.SetData(std::move(triangles), std::move(grids), rect, step);
    astarSeeker_.SetData(std::move(nodes));
}

void NaviRequest::Release() {
    {
        std::lock_guard lock(threadLock_);
        {
            std::lock_guard sleep(sleepLock_);
            asynRunSwitch_.store(false);
        }
        wake_.notify_all();
        if (seekThread_.joinable() && seekThread_.get_id() != std::this_thread::get_id()) seekThread_.join();
    }
    std::lock_guard lock(queueLock_);
    waitingSeeker_.clear();
    pathDatas_.clear();
    expiredData_.clear();
}

std::string NaviRequest::currentMapid() {
    std::lock_guard lock(handlerLock_);
    return currentMapid_;
}

size_t NaviRequest::QueuedCount() {
    std::lock_guard lock(queueLock_);
    return waitingSeeker_.size();
}

size_t NaviRequest::AnswerCount() {
    std::lock_guard lock(queueLock_);
    return pathDatas_.size();
}
