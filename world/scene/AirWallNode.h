#pragma once
// Scene-authoring marker: the decoration of an air wall (its template's name). Description
// fields: "mouseMove", "prefabName".
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/scene/Component.h"

class AirWallNode : public engine::Component {
public:
    bool mouseMove = false;
    std::string prefabName;

protected:
    void OnDeserialize(const engine::json::Value& fields) override {
        mouseMove = engine::json::ReadBool(fields, "mouseMove", mouseMove);
        prefabName = engine::json::ReadString(fields, "prefabName", prefabName);
    }
};
