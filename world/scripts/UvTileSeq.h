#pragma once
// Picks one tile of a tiled texture: at start every material of every renderer in the object's
// tree whose shader name contains "Tile" gets the integers "_Index" = index, "_SizeX" = Col and
// "_SizeY" = Row. Main thread.
//
// Description fields: "index", "Col", "Row".
#include <cstdint>

#include "platform/engine/scene/Component.h"

class UvTileSeq : public engine::Component {
public:
    int32_t index = 0;
    int32_t Col = 0;
    int32_t Row = 0;

protected:
    void Start() override;
    void OnDeserialize(const engine::json::Value& fields) override;
};
