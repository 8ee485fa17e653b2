#pragma once
// One child object of a baked animation model; the values come from the animation asset.
#include <string>

#include "platform/engine/math/Vector.h"

namespace VelaCommon::Utils {

class ChildsMap {
public:
    std::string Name;
    bool IsNeed = false;
    // The UV set handed to the child's material as one vector.
    engine::Vector4 Uvs;
};

}  // namespace VelaCommon::Utils
