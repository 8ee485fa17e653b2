#pragma once
// A walker spawner placed in map scenes by their authors. Spawn does nothing.
#include <cstdint>

#include "platform/engine/scene/Component.h"

class WalkerHelper : public engine::Component {
public:
    void Spawn(int32_t /*sceneId*/) {}
};
