#pragma once
#include <cstdint>

// Result codes of the navigation-mesh search and of the path-finding service; 0 = success.
enum class SeekerStatuCode : int32_t {
    Success = 0,
    Failed = -1,                 // graph route failed, empty triangle path, or the map changed
    NoMeshData = -2,             // no triangles installed
    NoStartTriOrEndTri = -3,     // start or end lies in no triangle
    NavIDNotMatch = -4,          // a neighbour id names no triangle with that id
    NotFoundPath = -5,           // the search ran out of triangles
    CanNotGetNextWayPoint = -6,  // a guard that does not trip: every way point lies on the chain
    NoCrossPoint = -7,           // declared, never produced
    FixPointFailed = -8,         // declared, never produced
    TimeOut = -9,                // past the step budget: the string puller stalls (a folded mesh)
};
