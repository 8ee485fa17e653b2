// Navigation-mesh search.
//
// Layout: the mesh is one vector of triangles (position = id) that also carries the search
// marks, so a search allocates nothing per triangle. Instead of resetting every triangle at
// the start of a search, the seeker remembers which triangles the last search touched and
// resets those: the marks every triangle holds when a search starts are the same.
//
// The open list is a vector kept sorted by HValue from largest to smallest; the best
// triangle is taken from the back. A new triangle is placed by binary search after every
// triangle of equal HValue, so among equal values the one added last is taken first.
//
// Expansion is best-first by HValue alone (the distance from a triangle's centre to the end);
// GValue only decides re-parenting. Each triangle enters the open list once, so a sound
// search needs at most one pass per triangle; the step budget (six passes per triangle) ends
// a search on data that would otherwise loop with TimeOut. Parent links cannot cycle (a new
// parent only for a strictly smaller cost, and the costs, distances a triangle computes from
// its corners, are never negative), so what reaches the budget is a string puller that stops
// advancing: on a mesh folded onto itself (two triangles on the same side of their shared
// side) it turns between that side's two corners for ever. nextWayPoint fails only for a way
// point off the chain, which it never builds, so CanNotGetNextWayPoint does not arise.
#include "entities/navigation/NavmeshSeeker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Log.h"

using engine::Vector2;
using engine::Vector3;

void NavmeshSeeker::SetData(std::vector<NavmeshTriangle> triangles, NavmeshGrid grids, engine::Rect rect,
                            int32_t step) {
    meshTriangles_ = std::move(triangles);
    grids_ = std::move(grids);
    rect_ = rect;
    step_ = step;
    touched_.clear();
    open_.clear();
    closed_.clear();

    const int32_t count = static_cast<int32_t>(meshTriangles_.size());
    // Neighbour ids are checked against the ids as loaded; then every triangle carries its
    // position as id so that parent links always name a triangle of the mesh.
    std::vector<int32_t> loadedIds(meshTriangles_.size());
    for (int32_t i = 0; i < count; ++i) loadedIds[i] = meshTriangles_[i].ID;
    for (int32_t i = 0; i < count; ++i) {
        NavmeshTriangle& t = meshTriangles_[i];
        t.Reset();
        if (t.ID != i) {
            engine::Debug::LogError("NavmeshSeeker: triangle at position " + std::to_string(i) + " has id " +
                                    std::to_string(t.ID) + "; it is used as triangle " + std::to_string(i));
            t.ID = i;
        }
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t n = t.NeighdorIDs[k];
            if (n < 0) {
                t.NeighdorIDs[k] = -1;
                continue;
            }
            if (n >= count || loadedIds[n] != n) {
                engine::Debug::LogWarning("NavmeshSeeker: triangle " + std::to_string(i) + " side " +
                                          std::to_string(k) + " names triangle " + std::to_string(n) +
                                          ", which the mesh does not hold; the side is treated as a wall");
                t.NeighdorIDs[k] = -1;
            }
        }
    }
    for (auto& [key, list] : grids_) {
        const auto bad = std::remove_if(list.begin(), list.end(), [count](int32_t p) { return p < 0 || p >= count; });
        if (bad != list.end()) {
            engine::Debug::LogWarning("NavmeshSeeker: grid cell " + std::to_string(key) + " lists " +
                                      std::to_string(list.end() - bad) + " triangle position(s) outside the mesh of " +
                                      std::to_string(count) + "; they are dropped");
            list.erase(bad, list.end());
        }
    }

    gridX_ = gridZ_ = 0;
    if (step_ <= 0) {
        if (count > 0) engine::Debug::LogError("NavmeshSeeker: grid step " + std::to_string(step_) + " is not positive; no point can be located");
    } else {
        gridX_ = static_cast<int32_t>(rect_.width / step_ + 1);
        gridZ_ = static_cast<int32_t>(rect_.height / step_ + 1);
    }
}

const NavmeshTriangle* NavmeshSeeker::GetTriangle(Vector2 p) const {
    if (step_ <= 0) return nullptr;
    // A point left of or below the bounds, or past the last column or row, has no cell: the
    // offset is not mirrored and a column past the last does not wrap into the next row.
    const double fx = std::floor((static_cast<double>(p.x) - rect_.x) / step_);
    const double fz = std::floor((static_cast<double>(p.y) - rect_.y) / step_);
    if (!std::isfinite(fx) || !std::isfinite(fz) || fx < 0 || fz < 0 || fx >= gridX_ || fz >= gridZ_) return nullptr;
    const double key = fx + fz * gridX_;
    if (key > std::numeric_limits<int32_t>::max()) return nullptr;
    const auto cell = grids_.find(static_cast<int32_t>(key));
    if (cell == grids_.end()) return nullptr;
    for (int32_t position : cell->second) {
        const NavmeshTriangle& t = meshTriangles_[position];
        if (t.IsPointIn(p)) return &t;
    }
    return nullptr;
}

void NavmeshSeeker::beginSearch() {
    for (int32_t id : touched_) meshTriangles_[id].Reset();
    touched_.clear();
    open_.clear();
    closed_.clear();
    steps_ = 0;
    stepLimit_ = 6 * static_cast<int64_t>(meshTriangles_.size()) + 64;
}

bool NavmeshSeeker::isTimeout() { return ++steps_ > stepLimit_; }

void NavmeshSeeker::markReached(NavmeshTriangle& t) {
    t.sessionID = 1;
    touched_.push_back(t.ID);
}

SeekerStatuCode NavmeshSeeker::Seek(Vector3 start, Vector3 end, int32_t offset, std::vector<Vector3>& path) {
    path.clear();
    if (meshTriangles_.empty()) return SeekerStatuCode::NoMeshData;
    beginSearch();
    std::vector<int32_t> chain;
    const SeekerStatuCode code = searchTriangles(NavmeshMath::ToPlane(start), NavmeshMath::ToPlane(end), offset, chain);
    if (code != SeekerStatuCode::Success) return code;
    return buildWayPoints(chain, start, end, path);
}

SeekerStatuCode NavmeshSeeker::Seek(Vector3 start, Vector3 end, int32_t offset, std::vector<int32_t>& triangleIds) {
    triangleIds.clear();
    if (meshTriangles_.empty()) return SeekerStatuCode::NoMeshData;
    beginSearch();
    return searchTriangles(NavmeshMath::ToPlane(start), NavmeshMath::ToPlane(end), offset, triangleIds);
}

SeekerStatuCode NavmeshSeeker::searchTriangles(Vector2 start, Vector2 end, int32_t offset, std::vector<int32_t>& chain) {
    const NavmeshTriangle* s = GetTriangle(start);
    const NavmeshTriangle* e = GetTriangle(end);
    if (!s || !e) return SeekerStatuCode::NoStartTriOrEndTri;

    const int32_t count = static_cast<int32_t>(meshTriangles_.size());
    open_.push_back(s->ID);
    markReached(meshTriangles_[s->ID]);

    SeekerStatuCode result = SeekerStatuCode::NotFoundPath;
    for (;;) {
        if (open_.empty()) break;
        if (isTimeout()) return SeekerStatuCode::TimeOut;
        NavmeshTriangle& c = meshTriangles_[open_.back()];
        open_.pop_back();
        closed_.push_back(c.ID);
        if (&c == e) {
            result = SeekerStatuCode::Success;
            break;
        }
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t n = c.NeighdorIDs[k];
            if (n < 0) continue;
            if (n >= count || meshTriangles_[n].ID != n) return SeekerStatuCode::NavIDNotMatch;
            NavmeshTriangle& t = meshTriangles_[n];
            if (t.sessionID != 1) {
                const int32_t w = t.GetNeighborWall(c);
                if (w == -1 || t.GetSide(w).GetLength() < offset) continue;
                markReached(t);
                t.isOpen = true;
                t.ParentID = c.ID;
                t.CalcHeuristic(end);
                t.GValue = c.GValue + c.GetCost(t.ID);
                const double h = t.HValue;
                const auto at = std::upper_bound(open_.begin(), open_.end(), h, [this](double value, int32_t id) {
                    return value > meshTriangles_[id].HValue;
                });
                open_.insert(at, t.ID);
                t.SetArrivalWall(c.ID);
            } else if (t.isOpen) {
                const double viaT = t.GValue + t.GetCost(c.ID);
                if (c.GValue > viaT) {
                    c.GValue = viaT;
                    c.ParentID = t.ID;
                    c.SetArrivalWall(t.ID);
                }
            }
        }
    }

    // The chain, end first: parent links from the last triangle taken.
    if (closed_.empty()) return result;
    for (int32_t id = closed_.back(); id != -1; id = meshTriangles_[id].ParentID) {
        if (isTimeout()) {
            chain.clear();
            return SeekerStatuCode::TimeOut;
        }
        chain.push_back(id);
    }
    return result;
}

SeekerStatuCode NavmeshSeeker::buildWayPoints(std::vector<int32_t>& chain, Vector3 start, Vector3 end,
                                              std::vector<Vector3>& path) {
    if (chain.empty()) return SeekerStatuCode::Failed;
    std::reverse(chain.begin(), chain.end());
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        NavmeshTriangle& t = meshTriangles_[chain[i]];
        t.OutWallIndex = t.GetWallIndex(chain[i + 1]);
    }

    path.push_back(start);
    if (chain.size() == 1) {
        path.push_back(end);
        return SeekerStatuCode::Success;
    }

    const Vector2 start2 = NavmeshMath::ToPlane(start), end2 = NavmeshMath::ToPlane(end);
    NavmeshWayPoint w(&meshTriangles_[chain[0]], 0, start2, start);
    while (!NavmeshMath::IsEqualZero(w.Point2D - end2)) {
        if (isTimeout()) {
            path.clear();
            return SeekerStatuCode::TimeOut;
        }
        NavmeshWayPoint next;
        if (!nextWayPoint(w, chain, end2, end, next)) {
            path.clear();
            return SeekerStatuCode::CanNotGetNextWayPoint;
        }
        w = next;
        path.push_back(cornerOf(w));
    }
    return SeekerStatuCode::Success;
}

// One funnel step: from w's point, widen a left ray (to A) and a right ray (to B) over the
// exit sides of the following triangles until a side point falls outside the funnel on the
// far side; the ray end it crossed is the next corner.
bool NavmeshSeeker::nextWayPoint(const NavmeshWayPoint& from, const std::vector<int32_t>& chain, Vector2 end2,
                                 Vector3 end3, NavmeshWayPoint& next) const {
    const int32_t last = static_cast<int32_t>(chain.size()) - 1;
    const int32_t i0 = from.chainIndex;
    if (i0 < 0 || i0 > last) return false;
    const Vector2 p = from.Point2D;
    const NavmeshTriangle& T = meshTriangles_[chain[i0]];
    const NavmeshLine2D& exitSide = T.GetSide(T.OutWallIndex);
    Vector2 A = exitSide.startPoint, B = exitSide.endPoint;
    NavmeshLine2D LA(p, A), LB(p, B);
    int32_t TA = i0, TB = i0;

    for (int32_t i = i0 + 1;; ++i) {
        if (i > last) {
            next = NavmeshWayPoint(&meshTriangles_[chain[last]], last, end2, end3);
            return true;
        }
        const NavmeshTriangle& U = meshTriangles_[chain[i]];
        Vector2 a, b;
        if (i == last) {
            a = b = end2;
        } else {
            const NavmeshLine2D& side = U.GetSide(U.OutWallIndex);
            a = side.startPoint;
            b = side.endPoint;
        }
        if (!NavmeshMath::Coincide(a, A)) {
            if (LB.ClassifyPoint(a) == PointSide::RIGHT_SIDE) {
                next = NavmeshWayPoint(&meshTriangles_[chain[TB]], TB, B);
                return true;
            }
            if (LA.ClassifyPoint(a) != PointSide::LEFT_SIDE) {
                LA = NavmeshLine2D(p, a);
                TA = i;
                A = a;
            }
        }
        if (!NavmeshMath::Coincide(b, B)) {
            if (LA.ClassifyPoint(b) == PointSide::LEFT_SIDE) {
                next = NavmeshWayPoint(&meshTriangles_[chain[TA]], TA, A);
                return true;
            }
            if (LB.ClassifyPoint(b) != PointSide::RIGHT_SIDE) {
                LB = NavmeshLine2D(p, b);
                TB = i;
                B = b;
            }
        }
    }
}

// The 3D point of a way point: its own, or the corner of its triangle that it coincides with
// (the last such corner).
Vector3 NavmeshSeeker::cornerOf(const NavmeshWayPoint& w) const {
    if (w.Point3D != NavmeshWayPoint::ConstPoint3D) return w.Point3D;
    int32_t corner = 3;
    for (int32_t i = 0; i < 3; ++i) {
        if (NavmeshMath::Coincide(w.triangle->Points[i], w.Point2D)) corner = i;
    }
    return w.triangle->GetPoint(corner);
}
