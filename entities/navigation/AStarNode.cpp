/*
 * Builds a waypoint whose pos2D drops the height, and keeps the marks and costs that AStarSeeker
 * reads while searching.
 */
#include "entities/navigation/AStarNode.h"

AStarNode::AStarNode(int32_t id, engine::Vector3 position, std::vector<int32_t> neighbours)
    : ID(id), neighdorIDs(std::move(neighbours)), pos(position), pos2D(position.x, position.z) {}

void AStarNode::Reset() {
    HValue = 0;
    GValue = 0;
    ParentID = -1;
    sessionID = -1;
    isOpen = false;
}

float AStarNode::GetCost(int32_t neighbourId) const {
    const auto it = neighdorDist.find(neighbourId);
    return it == neighdorDist.end() ? 0.0f : it->second;
}

// Straight ground distance: (0, 0) to (3, 4) gives 5.
void AStarNode::CalcHeuristic(engine::Vector2 end) { HValue = engine::Vector2::Distance(pos2D, end); }
