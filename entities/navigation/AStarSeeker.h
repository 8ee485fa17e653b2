#pragma once
// Best-first search over a map's waypoint graph (the same scheme as the triangle search):
// finds the nodes nearest to two points and a node path between them.
//
// Not thread-safe: one search at a time. The path-finding service holds its handler lock
// around SetData and every search.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "entities/navigation/AStarNode.h"

enum class AStarSeekerStatuCode : int32_t {
    Success = 0,
    Failed = -1,
    NoData = -2,
    NavIDNotMatch = -4,
    NotFoundPath = -5,
    CanNotGetNextWayPoint = -6,
    TimeOut = -7,  // past the step budget: a guard that no graph reaches (see AStarSeeker.cpp)
};

class AStarSeeker {
public:
    // Installs a graph (nodes in file order) and fills every node's neighbour distances.
    // A repeated node id, or a neighbour id that names no node, is logged and skipped.
    void SetData(std::vector<AStarNode> nodes);
    bool Empty() const { return astarNodes_.empty(); }
    const std::vector<AStarNode>& astarNodes() const { return astarNodes_; }
    const AStarNode* Find(int32_t id) const;

    // The nodes nearest to start and to end in the horizontal plane (ties: the node loaded
    // first). nullopt when the graph is empty or no node lies within reach of a point: closer
    // than the reference candidate (10000, 10000, 10000) measured against the point at height 0.
    std::optional<std::pair<const AStarNode*, const AStarNode*>> getNearStartAndEnd(engine::Vector3 start,
                                                                                   engine::Vector3 end) const;

    // Node path from startID to endID, start node first. Pointers stay valid until SetData.
    [[nodiscard]] AStarSeekerStatuCode Seek(int32_t startID, int32_t endID, std::vector<const AStarNode*>& path);

private:
    const AStarNode* nearest(engine::Vector3 point) const;
    bool isTimeout();

    std::vector<AStarNode> astarNodes_;              // insertion (file) order
    std::unordered_map<int32_t, size_t> positions_;  // id -> position in astarNodes_
    std::vector<size_t> open_;                       // sorted by HValue, largest first
    std::vector<size_t> closed_;
    // Stall guard: at most stepLimit_ loop passes per search, then TimeOut.
    int64_t steps_ = 0;
    int64_t stepLimit_ = 0;
};
