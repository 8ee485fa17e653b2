#pragma once
// The records of a map's air-wall file ("data/airwall/<map>.txt") and trigger-area file
// ("data/scenearea/<map>.txt"), both JSON mapped by member name; members a file leaves out keep
// the values given here. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"

// An air wall's decoration: the template object to load (a model configuration id) and the
// name the loaded object gets.
struct AirWallNodeData {
    NOX_TYPE(AirWallNodeData)
    std::string prefab;
    std::string name;
};

// One wall: Lua addresses it by index; raised at (x, y, z) with the yaw angle (degrees), the
// object scaled by size, its box collider of box size (in the scaled space).
struct AirWallItemData {
    NOX_TYPE(AirWallItemData)
    std::string name;
    int32_t index = 0;
    float x = 0, y = 0, z = 0;
    float angle = 0;
    float sizeX = 0, sizeY = 0, sizeZ = 0;
    float boxX = 1, boxY = 20, boxZ = 1;
    AirWallNodeData node;
};

struct AirWallRootData {
    NOX_TYPE(AirWallRootData)
    std::string name = "AirWallRoot";
    std::vector<AirWallItemData> items;
};

// One trigger area: the number Lua gets, its yaw (degrees), its position relative to the area
// root and its box size along x (length), z (width) and y (hight).
struct SceneAreaTrigerConfig {
    NOX_TYPE(SceneAreaTrigerConfig)
    int32_t areaTag = 0;
    float angle = 0;
    float posX = 0, posY = 0, posZ = 0;
    float length = 0, width = 0, hight = 0;
};

struct SceneAreaConfig {
    NOX_TYPE(SceneAreaConfig)
    float posX = 0, posY = 0, posZ = 0;
    std::vector<SceneAreaTrigerConfig> lst;
};

// Registers the records above (and the scene load chain's components) in the type registry
// and the component registry.
void RegisterSceneLoadTypes(VelaUtils::TypeRegistry& registry);

NOX_DESCRIBE(AirWallNodeData) {
    using R = AirWallNodeData;
    t.Field("prefab", &R::prefab);
    t.Field("name", &R::name);
}

NOX_DESCRIBE(AirWallItemData) {
    using R = AirWallItemData;
    t.Field("name", &R::name);
    t.Field("index", &R::index);
    t.Field("x", &R::x);
    t.Field("y", &R::y);
    t.Field("z", &R::z);
    t.Field("angle", &R::angle);
    t.Field("sizeX", &R::sizeX);
    t.Field("sizeY", &R::sizeY);
    t.Field("sizeZ", &R::sizeZ);
    t.Field("boxX", &R::boxX);
    t.Field("boxY", &R::boxY);
    t.Field("boxZ", &R::boxZ);
    t.Field("node", &R::node);
}

NOX_DESCRIBE(AirWallRootData) {
    using R = AirWallRootData;
    t.Field("name", &R::name);
    t.Field("items", &R::items);
}

NOX_DESCRIBE(SceneAreaTrigerConfig) {
    using R = SceneAreaTrigerConfig;
    t.Field("areaTag", &R::areaTag);
    t.Field("angle", &R::angle);
    t.Field("posX", &R::posX);
    t.Field("posY", &R::posY);
    t.Field("posZ", &R::posZ);
    t.Field("length", &R::length);
    t.Field("width", &R::width);
    t.Field("hight", &R::hight);
}

NOX_DESCRIBE(SceneAreaConfig) {
    using R = SceneAreaConfig;
    t.Field("posX", &R::posX);
    t.Field("posY", &R::posY);
    t.Field("posZ", &R::posZ);
    t.Field("lst", &R::lst);
}
