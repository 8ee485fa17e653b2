#pragma once
// Scene-authoring marker: the spawn points of one map sit below it. Description field:
// "mapId".
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/scene/Component.h"

class SpawnRoot : public engine::Component {
public:
    int32_t mapId = 0;

protected:
    void OnDeserialize(const engine::json::Value& fields) override {
        mapId = static_cast<int32_t>(engine::json::ReadInt(fields, "mapId", mapId));
    }
};
