// Waypoint-graph search. Nodes live in one vector in file order, with an id -> position
// index; the open list is kept sorted by binary insertion (largest HValue first, the newest of
// equal values taken first), like the triangle search. A search passes each node once, and
// parent links cannot form a cycle: a node takes a new parent only for a strictly smaller cost,
// and costs (distances) are never negative. So a search takes at most two steps per node, and
// the step budget (four passes per node) is a guard that no graph reaches.
#include "entities/navigation/AStarSeeker.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

using engine::Vector2;
using engine::Vector3;

// Loads the graph in two passes: ids are indexed first, so that a link to a node later in the list
// resolves in the second. Replacing the nodes invalidates pointers handed out by Find or held in
// earlier paths.
void AStarSeeker::SetData(std::vector<AStarNode> nodes) {
    astarNodes_.clear();
    positions_.clear();
    astarNodes_.reserve(nodes.size());
    for (AStarNode& node : nodes) {
        if (positions_.count(node.ID)) {
            engine::Debug::LogWarning("AStarSeeker: waypoint id " + std::to_string(node.ID) +
                                      " appears twice; the later one is skipped");
            continue;
        }
        // The size before the push is the slot this node is about to take.
        positions_.emplace(node.ID, astarNodes_.size());
        astarNodes_.push_back(std::move(node));
    }
    for (AStarNode& node : astarNodes_) {
        node.Reset();
        node.neighdorDist.clear();
        auto& ids = node.neighdorIDs;
        // The predicate also stores the distance of each link it keeps, so neighdorDist and the
        // remaining neighdorIDs name the same nodes.
        const auto bad = std::remove_if(ids.begin(), ids.end(), [&](int32_t k) {
            const auto it = positions_.find(k);
            if (it == positions_.end()) {
                engine::Debug::LogWarning("AStarSeeker: waypoint " + std::to_string(node.ID) + " links to waypoint " +
                                          std::to_string(k) + ", which the graph does not hold; the link is skipped");
                return true;
            }
            node.neighdorDist[k] = Vector2::Distance(node.pos2D, astarNodes_[it->second].pos2D);
            return false;
        });
        ids.erase(bad, ids.end());
    }
    open_.clear();
    closed_.clear();
}

const AStarNode* AStarSeeker::Find(int32_t id) const {
    const auto it = positions_.find(id);
    return it == positions_.end() ? nullptr : &astarNodes_[it->second];
}

// Compares ground distance only; the strict test keeps the earlier node on a tie. Returns null
// when the graph is empty or no node beats the reference, which is about 17320.5 for a point at
// the origin.
const AStarNode* AStarSeeker::nearest(Vector3 point) const {
    const Vector3 flat(point.x, 0, point.z);
    // The reference candidate: (10000, 10000, 10000) against the point at height 0.
    float best = Vector3::Distance(Vector3(10000, 10000, 10000), flat);
    const AStarNode* found = nullptr;
    for (const AStarNode& node : astarNodes_) {
        const float d = Vector3::Distance(Vector3(node.pos.x, 0, node.pos.z), flat);
        if (d < best) {
            best = d;
            found = &node;
        }
    }
    return found;
}

std::optional<std::pair<const AStarNode*, const AStarNode*>> AStarSeeker::getNearStartAndEnd(Vector3 start,
                                                                                            Vector3 end) const {
    const AStarNode* s = nearest(start);
    const AStarNode* e = nearest(end);
    if (!s || !e) return std::nullopt;
    return std::make_pair(s, e);
}

bool AStarSeeker::isTimeout() { return ++steps_ > stepLimit_; }

// Takes the open node with the smallest straight distance to the goal, not the smallest total
// cost, so the path is not guaranteed to be the shortest. path is filled only on Success.
AStarSeekerStatuCode AStarSeeker::Seek(int32_t startID, int32_t endID, std::vector<const AStarNode*>& path) {
    path.clear();
    if (astarNodes_.empty()) return AStarSeekerStatuCode::NoData;
    const auto startIt = positions_.find(startID);
    const auto endIt = positions_.find(endID);
    if (startIt == positions_.end() || endIt == positions_.end()) return AStarSeekerStatuCode::NavIDNotMatch;
    if (startID == endID) {
        path.push_back(&astarNodes_[startIt->second]);
        return AStarSeekerStatuCode::Success;
    }

    // Every search marks nodes with the same sessionID, 1, so marks left by the previous one must
    // go first.
    for (AStarNode& node : astarNodes_) node.Reset();
    open_.clear();
    closed_.clear();
    steps_ = 0;
    // With 10 nodes the limit is 104: the 104th step passes, the 105th times out. The walk back
    // draws on the same count.
    stepLimit_ = 4 * static_cast<int64_t>(astarNodes_.size()) + 64;

    const size_t endPos = endIt->second;
    const Vector2 end2 = astarNodes_[endPos].pos2D;
    // The start keeps ParentID -1, which ends the walk back, and isOpen false, so it is never
    // tried as a cheaper parent below.
    astarNodes_[startIt->second].sessionID = 1;
    open_.push_back(startIt->second);

    bool found = false;
    for (;;) {
        if (open_.empty()) break;
        if (isTimeout()) return AStarSeekerStatuCode::TimeOut;
        const size_t cPos = open_.back();
        open_.pop_back();
        closed_.push_back(cPos);
        AStarNode& c = astarNodes_[cPos];
        if (cPos == endPos) {
            found = true;
            break;
        }
        for (int32_t k : c.neighdorIDs) {
            const auto it = positions_.find(k);
            if (it == positions_.end()) return AStarSeekerStatuCode::NavIDNotMatch;
            AStarNode& t = astarNodes_[it->second];
            if (t.sessionID != 1) {
                t.sessionID = 1;
                t.isOpen = true;
                t.ParentID = c.ID;
                t.CalcHeuristic(end2);
                t.GValue = c.GValue + c.GetCost(k);
                // Finds the first entry smaller than the new value: with 9, 5, 5, 2 a new 5 goes
                // just before the 2, so it is taken ahead of the older fives.
                const auto at = std::upper_bound(open_.begin(), open_.end(), t.HValue, [this](double value, size_t p) {
                    return value > astarNodes_[p].HValue;
                });
                open_.insert(at, it->second);
            } else if (t.isOpen) {
                // This improves c, not t: with c at 10, t at 4 and 3 between them, c drops to 7
                // and t becomes its parent. isOpen stays true after a node is taken, so closed
                // nodes count too.
                const double viaT = t.GValue + t.GetCost(c.ID);
                if (c.GValue > viaT) {
                    c.GValue = viaT;
                    c.ParentID = t.ID;
                }
            }
        }
    }

    // closed_ holds at least the start here. After a hit its last entry is the goal; otherwise the
    // walk starts at the last node taken and its result is dropped.
    for (const AStarNode* node = &astarNodes_[closed_.back()];;) {
        if (isTimeout()) {
            path.clear();
            return AStarSeekerStatuCode::TimeOut;
        }
        path.push_back(node);
        if (node->ParentID == -1) break;
        node = Find(node->ParentID);
        if (!node) break;
    }
    if (!found) {
        path.clear();
        return AStarSeekerStatuCode::NotFoundPath;
    }
    // Parent links run from goal to start, so the list is turned round for the caller.
    std::reverse(path.begin(), path.end());
    return AStarSeekerStatuCode::Success;
}
