#pragma once
// Camera image effect: one copy of the image through the "Hidden/ImageEffects/Gray" material
// (PostProcessBase). No settings. Main thread.
#include "world/imageeffects/PostProcessBase.h"

class IE_Gray : public PostProcessBase {
public:
    static constexpr const char* kShader = "Hidden/ImageEffects/Gray";
    IE_Gray() : PostProcessBase(kShader) {}
};
