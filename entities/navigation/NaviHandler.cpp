/*
 * Forwards path-finding calls to one shared processor held in gCurrent. A forwarding call copies
 * the pointer under gLock and then works on its copy with the lock released, so a long search does
 * not hold up other callers here, and the processor object outlives the call even if it is
 * replaced meanwhile.
 */
#include "entities/navigation/NaviHandler.h"

#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
std::mutex gLock;
std::shared_ptr<NaviRequest> gCurrent;  // guarded by gLock
}  // namespace

std::shared_ptr<NaviRequest> NaviHandler::Current() {
    std::lock_guard lock(gLock);
    return gCurrent;
}

void NaviHandler::initilize(NaviRequest::ThreadMode mode) {
    Release();
    // The new processor starts without navigation data and takes nothing over from the old one:
    // until UpdateData runs, a request for a non-empty map id is answered Failed.
    auto created = std::make_shared<NaviRequest>(mode);
    {
        std::lock_guard lock(gLock);
        gCurrent = std::move(created);
    }
    // The seek thread stamps answers with the engine's wall clock: the engine releases the
    // processor before it goes, should the quit chain not have done so.
    if (engine::Engine* eng = engine::Engine::Current()) eng->SetWorkerStop("path seek", [] { NaviHandler::Release(); });
}

void NaviHandler::Release() {
    std::shared_ptr<NaviRequest> old;
    {
        std::lock_guard lock(gLock);
        // Only the pointer is taken out under the lock. The release below joins the seek thread
        // and may wait for a search in progress, which would stall the forwarding calls if gLock
        // were still held. A repeated call finds null and does nothing.
        old.swap(gCurrent);
    }
    if (old) old->Release();
}

int32_t NaviHandler::Request(const std::string& mapid, engine::Vector3 start, engine::Vector3 end, bool useHighWay) {
    auto current = Current();
    return current ? current->Request(mapid, start, end, useHighWay) : 0;
}

bool NaviHandler::HasTicket(int32_t ticket) {
    auto current = Current();
    return current && current->HasTicket(ticket);
}

std::optional<PathData> NaviHandler::GetPathData(int32_t ticket) {
    auto current = Current();
    return current ? current->GetPathData(ticket) : std::nullopt;
}

void NaviHandler::Cancel(int32_t ticket) {
    if (auto current = Current()) current->Cancel(ticket);
}

PathData NaviHandler::RequestSeekAsync(const std::string& mapid, engine::Vector3 start, engine::Vector3 end,
                                       bool useHighWay) {
    if (auto current = Current()) return current->RequestSeekAsync(mapid, start, end, useHighWay);
    PathData data;
    data.Code = SeekerStatuCode::NoMeshData;
    data.mapid = mapid;
    data.end = end;
    return data;
}

void NaviHandler::UpdateData(const std::string& mapid, std::vector<NavmeshTriangle> triangles,
                             std::vector<AStarNode> nodes, NavmeshGrid grids, engine::Rect rect, int32_t step) {
    auto current = Current();
    if (!current) {
        engine::Debug::LogWarning("NaviHandler: no path-finding service; navigation data of map \"" + mapid +
                                  "\" is not installed");
        return;
    }
    current->UpdateData(mapid, std::move(triangles), std::move(nodes), std::move(grids), rect, step);
}
