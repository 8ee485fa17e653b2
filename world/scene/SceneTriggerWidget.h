#pragma once
// A trigger placed in map scenes by their authors, with its id. Entering it does nothing.
// Description field: "TriggerID".
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/scene/Component.h"

class SceneTriggerWidget : public engine::Component {
public:
    int32_t TriggerID = 0;

protected:
    void OnTriggerEnter(engine::Collider* /*other*/) override {}
    void OnDeserialize(const engine::json::Value& fields) override {
        TriggerID = static_cast<int32_t>(engine::json::ReadInt(fields, "TriggerID", TriggerID));
    }
};
