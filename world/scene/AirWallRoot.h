#pragma once
// Scene-authoring marker: the root of a map's air walls. No behaviour.
#include "platform/engine/scene/Component.h"

class AirWallRoot : public engine::Component {};
