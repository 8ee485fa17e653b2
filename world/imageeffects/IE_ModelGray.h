#pragma once
// Camera image effect: one copy of the image through the "Hidden/ImageEffects/ModelGray" material
// (PostProcessBase). No settings. Main thread.
#include "world/imageeffects/PostProcessBase.h"

class IE_ModelGray : public PostProcessBase {
public:
    static constexpr const char* kShader = "Hidden/ImageEffects/ModelGray";
    IE_ModelGray() : PostProcessBase(kShader) {}
};
