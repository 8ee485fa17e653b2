#pragma once
// One hand-placed waypoint of a map's highway graph, with the marks of the search in progress.
// Not thread-safe: the marks belong to the one AStarSeeker search in progress.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/math/Vector.h"

class AStarNode {
public:
    int32_t ID = -1;
    std::vector<int32_t> neighdorIDs;  // linked nodes, in file order
    engine::Vector3 pos;
    engine::Vector2 pos2D;  // (pos.x, pos.z)
    std::unordered_map<int32_t, float> neighdorDist;  // filled when the graph is installed

    // Search marks (see Reset).
    bool isOpen = false;
    int32_t ParentID = -1;
    int32_t sessionID = -1;  // 1 once reached in the current search
    double HValue = 0;
    double GValue = 0;

    AStarNode() = default;
    AStarNode(int32_t id, engine::Vector3 position, std::vector<int32_t> neighbours);

    void Reset();
    // Horizontal distance to a neighbour; 0 when it is not one.
    float GetCost(int32_t neighbourId) const;
    void CalcHeuristic(engine::Vector2 end);
};
