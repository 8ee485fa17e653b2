#pragma once
// One answer of the path-finding service; the caller owns it once collected.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/navigation/SeekerStatuCode.h"
#include "platform/engine/math/Vector.h"

struct PathData {
    SeekerStatuCode Code = SeekerStatuCode::Success;
    int32_t seekerid = 0;      // the ticket
    std::string mapid;         // the map id of the request
    engine::Vector3 end;       // the requested end point
    int64_t timestramp = 0;    // when the answer was stored, UTC milliseconds
    std::vector<engine::Vector3> Path;  // start point first, end point last; empty on failure
};
