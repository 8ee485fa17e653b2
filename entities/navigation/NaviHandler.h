#pragma once
// The process-wide path-finding service: static operations that forward to the current
// request processor. initilize and Release belong to the module start and quit chains.
// Any thread; an operation racing Release either reaches the old processor or none.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entities/navigation/NaviRequest.h"

class NaviHandler {
public:
    // Creates the processor (its seek thread starts at once) and makes it current; a
    // processor it replaces is released first. The engine that runs releases it before it goes.
    static void initilize(NaviRequest::ThreadMode mode = NaviRequest::ThreadMode::Background);
    // Releases the current processor and drops it.
    static void Release();

    // 0 (never a ticket) when there is no processor.
    static int32_t Request(const std::string& mapid, engine::Vector3 start, engine::Vector3 end, bool useHighWay);
    static bool HasTicket(int32_t ticket);
    static std::optional<PathData> GetPathData(int32_t ticket);
    // Withdraws a ticket (NaviRequest::Cancel); nothing without a processor.
    static void Cancel(int32_t ticket);
    // NoMeshData when there is no processor.
    static PathData RequestSeekAsync(const std::string& mapid, engine::Vector3 start, engine::Vector3 end,
                                     bool useHighWay);
    static void UpdateData(const std::string& mapid, std::vector<NavmeshTriangle> triangles, std::vector<AStarNode> nodes,
                           NavmeshGrid grids, engine::Rect rect, int32_t step);

    // The current processor, or null.
    static std::shared_ptr<NaviRequest> Current();
};
