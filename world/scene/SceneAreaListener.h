#pragma once
// A trigger area of the map: when a collider whose object carries the tag trigger_tag
// ("MainPlayer") enters the area's trigger, Lua gets OnEnterSceneArea (16) with (areaTag, true);
// when it leaves, (areaTag, false). Other colliders send nothing. Main thread.
#include <cstdint>
#include <string>

#include "platform/engine/scene/Component.h"

class SceneAreaListener : public engine::Component {
public:
    std::string trigger_tag = "MainPlayer";
    int32_t areaTag = 1;

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    bool counts(engine::Collider* other) const;
};
