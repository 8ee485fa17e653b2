#pragma once
// Lets the camera on the same object draw lens flares. Headless no flare is drawn: the
// component only marks the camera as one that would.
#include "platform/engine/scene/Component.h"

namespace engine {

class FlareLayer : public Component {};

}  // namespace engine
