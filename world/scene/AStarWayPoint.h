#pragma once
// Scene-authoring marker: one waypoint of a map's waypoint graph, with its id and the
// waypoints it links to. The list holds weak references: a destroyed neighbour is an empty
// entry until the next AddWayPoint drops it. In the editor's scene view it draws blue lines to
// its neighbours (OnDrawGizmos; nothing on other platforms). Description field: "ID". Main
// thread.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/scene/Component.h"

class AStarWayPoint : public engine::Component {
public:
    int32_t ID = 0;
    std::vector<engine::Ref<AStarWayPoint>> Neighdors;

    // Drops the empty entries, then appends w unless it is listed already.
    void AddWayPoint(AStarWayPoint* w);
    void RemoveWayPoint(AStarWayPoint* w);
    // Takes itself out of every neighbour's list, then empties its own.
    void DoDestory();
    const std::vector<engine::Ref<AStarWayPoint>>& getNeighdors() const { return Neighdors; }

    // The editor's scene-view drawing.
    void OnDrawGizmos() const;

protected:
    void OnDeserialize(const engine::json::Value& fields) override {
        ID = static_cast<int32_t>(engine::json::ReadInt(fields, "ID", ID));
    }
};
