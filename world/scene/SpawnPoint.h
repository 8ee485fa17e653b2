#pragma once
// Scene-authoring marker: a spawn point of a map: the entity it spawns, how many, within what
// radius, facing what yaw, and the spawn points it links to (the same list operations as
// AStarWayPoint). Its child object shows the entity: Load puts the template at a path there
// and Rotate turns it to `angle`. Description fields: "ID", "EntityId", "Count", "radius",
// "angle". Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/scene/Component.h"

namespace engine {
class GameObject;
}

class SpawnPoint : public engine::Component {
public:
    int32_t ID = 0;
    int32_t EntityId = 0;
    int32_t Count = 1;
    int32_t radius = 5;
    float angle = 0;
    std::vector<engine::Ref<SpawnPoint>> Neighdors;
    engine::Ref<engine::GameObject> child;  // the object that shows the entity

    void AddWayPoint(SpawnPoint* w);
    void RemoveWayPoint(SpawnPoint* w);
    void DoDestory();
    const std::vector<engine::Ref<SpawnPoint>>& getNeighdors() const { return Neighdors; }

    // Replaces the child with a copy of the built-in template at path (engine resources) and
    // turns it; false, with a warning, when there is no such template.
    bool Load(const std::string& path);
    // Turns the child to the yaw `angle` (degrees about the vertical axis); nothing without one.
    void Rotate();

protected:
    void OnDeserialize(const engine::json::Value& fields) override;
};
