/*
 * Declares value records and then describes them to the type registry, field by field. SceneConfig
 * is the top record and holds the environment and the lists of the others by value, so copying it
 * copies them all. A new field has to be added in both places, the struct and its description, or
 * the registry does not learn of it. References to live objects and textures are left out of the
 * descriptions on purpose of their nature: they mean something only while the scene runs.
 */
#pragma once
// The scene description records of the map tools: a scene's name, environment, light maps,
// placed objects, navigation objects, triggers and effects. The client neither fills nor
// reads them; they hold values and, where a record stands for a live scene object or texture,
// a weak reference to it (reading null once it is gone). Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/GameObject.h"

namespace SScene {

// A record's scene object, set and read back; null once the object is destroyed.
class SceneObjectSlot {
public:
    void SetObj(engine::GameObject* obj) { obj_ = obj; }
    engine::GameObject* GetObj() const { return obj_.get(); }

private:
    // Does not keep the object alive, so the result of GetObj has to be tested at each use.
    engine::Ref<engine::GameObject> obj_;
};

// Numbering starts at 1, so a zero value matches neither member.
enum class MapTriggerType : int32_t { ENTANCE = 1, EXIT = 2 };

struct EnvironmentConfig {
    NOX_TYPE(EnvironmentConfig)
    std::string skyBox;
    engine::Color ambientColor;
    float ambientIntensity = 0;
    bool needFog = false;
    engine::Color fogColor;
    // Text, although the name speaks of an index.
    std::string fogModeIndex;
    float fogDensity = 0;
    float fogStart = 0;
    float fogEnd = 0;
};

// Pairs a far and a near texture, each as a name and path that are described and a live reference
// that is not.
struct LightMapInfo {
    NOX_TYPE(LightMapInfo)
    int32_t index = 0;
    std::string farName;
    std::string farPath;
    std::string nearName;
    std::string nearPath;

    void SetFar(engine::Texture2D* texture) { far_ = texture; }
    engine::Texture2D* GetFar() const { return far_.get(); }
    void SetNear(engine::Texture2D* texture) { near_ = texture; }
    engine::Texture2D* GetNear() const { return near_.get(); }

private:
    engine::Ref<engine::Texture2D> far_;
    engine::Ref<engine::Texture2D> near_;
};

struct SceneObjData : SceneObjectSlot {
    NOX_TYPE(SceneObjData)
    std::string name;
    std::string prefabName;
    std::string prefabPath;
    int32_t index = 0;
    // The parentheses matter: (4, 0.0f) makes four zeros, while braces would make the two elements
    // 4 and 0. Nothing here holds the length at 4 after that.
    std::vector<float> offset = std::vector<float>(4, 0.0f);  // 4 floats
    engine::Vector3 pos;
    engine::Vector3 rota;
    engine::Vector3 scale;
};

// Carries its object as a public field instead of through SceneObjectSlot, and is not part of
// SceneConfig.
struct SceneObjPrefabData {
    NOX_TYPE(SceneObjPrefabData)
    std::string name;
    std::string path;
    engine::Ref<engine::GameObject> obj;
};

struct MapNavData : SceneObjectSlot {
    NOX_TYPE(MapNavData)
    int32_t ind = 0;
    std::string name;
    std::string prefabPath;
    engine::Vector3 pos;
    engine::Vector3 rota;
    engine::Vector3 scale;
};

// The record type behind SceneConfig's effects list.
struct MapTransObjData : SceneObjectSlot {
    NOX_TYPE(MapTransObjData)
    std::string name;
    engine::Vector3 pos;
    engine::Vector3 rota;
    engine::Vector3 scale;
    int32_t index = 0;
};

struct MapTrigger {
    NOX_TYPE(MapTrigger)
    int32_t index = 0;
    engine::Vector3 pos;
    // Starts as a real member, since zero initialisation would give a value the enum does not
    // have.
    MapTriggerType type = MapTriggerType::ENTANCE;
};

struct SceneConfig {
    NOX_TYPE(SceneConfig)
    std::string sceneName;
    // The spelling is repeated in the description below, so correcting it there would change the
    // field's described name.
    EnvironmentConfig environmen;
    std::vector<LightMapInfo> lightmaps;
    std::vector<SceneObjData> objs;
    // A number of its own; nothing here ties it to the length of objs.
    int32_t prefabCount = 0;
    std::vector<MapNavData> navs;
    std::vector<MapTrigger> triggers;
    std::vector<MapTransObjData> effects;
};

}  // namespace SScene

// Gives each value the text name it is known by in the registry.
NOX_DESCRIBE_ENUM(SScene::MapTriggerType) {
    t.Member("ENTANCE", SScene::MapTriggerType::ENTANCE);
    t.Member("EXIT", SScene::MapTriggerType::EXIT);
}

NOX_DESCRIBE(SScene::EnvironmentConfig) {
    using R = SScene::EnvironmentConfig;
    t.Field("skyBox", &R::skyBox);
    t.Field("ambientColor", &R::ambientColor);
    t.Field("ambientIntensity", &R::ambientIntensity);
    t.Field("needFog", &R::needFog);
    t.Field("fogColor", &R::fogColor);
    t.Field("fogModeIndex", &R::fogModeIndex);
    t.Field("fogDensity", &R::fogDensity);
    t.Field("fogStart", &R::fogStart);
    t.Field("fogEnd", &R::fogEnd);
}

// Leaves out far_ and near_, so a record built from described data has no textures until SetFar
// and SetNear are called.
NOX_DESCRIBE(SScene::LightMapInfo) {
    using R = SScene::LightMapInfo;
    t.Field("index", &R::index);
    t.Field("farName", &R::farName);
    t.Field("farPath", &R::farPath);
    t.Field("nearName", &R::nearName);
    t.Field("nearPath", &R::nearPath);
}

// The object held by the SceneObjectSlot base is not listed; name, prefabName and prefabPath are
// what identify it in described data.
NOX_DESCRIBE(SScene::SceneObjData) {
    using R = SScene::SceneObjData;
    t.Field("name", &R::name);
    t.Field("prefabName", &R::prefabName);
    t.Field("prefabPath", &R::prefabPath);
    t.Field("index", &R::index);
    t.Field("offset", &R::offset);
    t.Field("pos", &R::pos);
    t.Field("rota", &R::rota);
    t.Field("scale", &R::scale);
}

// obj is left out even though it is public, so only name and path are described.
NOX_DESCRIBE(SScene::SceneObjPrefabData) {
    using R = SScene::SceneObjPrefabData;
    t.Field("name", &R::name);
    t.Field("path", &R::path);
}

// The number is described as "ind" here, while the other numbered records use "index".
NOX_DESCRIBE(SScene::MapNavData) {
    using R = SScene::MapNavData;
    t.Field("ind", &R::ind);
    t.Field("name", &R::name);
    t.Field("prefabPath", &R::prefabPath);
    t.Field("pos", &R::pos);
    t.Field("rota", &R::rota);
    t.Field("scale", &R::scale);
}

NOX_DESCRIBE(SScene::MapTransObjData) {
    using R = SScene::MapTransObjData;
    t.Field("name", &R::name);
    t.Field("pos", &R::pos);
    t.Field("rota", &R::rota);
    t.Field("scale", &R::scale);
    t.Field("index", &R::index);
}

// type relies on the enum description of MapTriggerType above.
NOX_DESCRIBE(SScene::MapTrigger) {
    using R = SScene::MapTrigger;
    t.Field("index", &R::index);
    t.Field("pos", &R::pos);
    t.Field("type", &R::type);
}

// Lists all of the record's fields; the nested records are described by their own blocks above.
NOX_DESCRIBE(SScene::SceneConfig) {
    using R = SScene::SceneConfig;
    t.Field("sceneName", &R::sceneName);
    t.Field("environmen", &R::environmen);
    t.Field("lightmaps", &R::lightmaps);
    t.Field("objs", &R::objs);
    t.Field("prefabCount", &R::prefabCount);
    t.Field("navs", &R::navs);
    t.Field("triggers", &R::triggers);
    t.Field("effects", &R::effects);
}
