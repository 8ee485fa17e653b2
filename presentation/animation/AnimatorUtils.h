#pragma once
// Parameter ids to the names the controllers know, worked out once per id and kept, so the
// drivers hand the animator the same string object every frame. Main thread.
#include <cstdint>
#include <string>

#include "presentation/animation/AnimatorParameter.h"

class AnimatorUtils {
public:
    // The member name of AnimatorParameter for the id ("defalut" for 0, "motion32" for 22); an
    // id that is no member gives its decimal text. The reference stays valid until quit.
    static const std::string& EnumToString(int32_t parameterId);
    static const std::string& EnumToString(AnimatorParameter parameter) {
        return EnumToString(static_cast<int32_t>(parameter));
    }
};
