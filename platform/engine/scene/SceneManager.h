#pragma once
// Scenes by name. A scene (like a prefab) is a JSON description of a tree of scene objects:
//
//   {"name": "launcher", "objects": [
//     {"name": "Root", "tag": "Untagged", "layer": 0, "active": true,
//      "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//      "components": [{"type": "SomeComponent", "field": 1}],
//      "children": [ ... ]}]}
//
// "rotation" is Euler angles in degrees. Descriptions are registered in memory, shipped as a
// scene asset (SceneAsset.h) in a loaded asset bundle, or read from <package>/Scenes/<name>.json,
// looked up in that order. A load of a registered or packaged scene completes at the end of the
// frame; a scene from a bundle is read over kBundleSceneFrames frames first (its progress
// rising to 0.9) and completes at the end of the last. At completion every root object
// not kept across loads is destroyed, the new objects are built (Awake and OnEnable run; Start
// in the next frame), and the loaded listeners are called.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/math/Vector.h"

namespace engine {

class GameObject;
class Transform;

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    bool allowSceneActivation = true;

private:
    friend class SceneSystem;
    bool done_ = false;
    float progress_ = 0.0f;
};

// Reads [x, y, z] from a description field (scene objects, component fields); the fallback
// when the field is absent or is not an array of three numbers.
Vector3 ReadVector3(const json::Value& value, Vector3 fallback);

// Builds scene-object trees from descriptions.
class PrefabBuilder {
public:
    // Builds one object (and its children) under parent; null when the description is not an
    // object. Unknown component types are logged and skipped.
    static GameObject* Build(const json::Value& description, Transform* parent = nullptr);
    // Builds the same tree outside any scene, as a prefab's template (GameObject::isTemplate):
    // the components get their description fields but no lifecycle calls. The objects go to
    // owned, parents before children (free them in reverse order); null as for Build.
    static GameObject* BuildTemplate(const json::Value& description, std::vector<std::unique_ptr<GameObject>>& owned);
};

class SceneSystem {
public:
    // The frames a scene from a bundle takes before it completes.
    static constexpr int kBundleSceneFrames = 3;

    explicit SceneSystem(std::string scenesFolder);

    void RegisterScene(const std::string& name, std::string jsonText);
    bool HasScene(const std::string& name) const;
    // Queues a load; it completes at the end of the frame. Unknown scenes are logged and ignored.
    std::shared_ptr<AsyncOperation> Load(const std::string& name);
    const std::string& activeSceneName() const { return active_; }
    int64_t AddLoadedListener(std::function<void(const std::string&)> listener);
    bool RemoveLoadedListener(int64_t id);

    // Frame loop: completes a queued load. Returns whether one completed.
    bool ProcessPendingLoad();

private:
    // The description's text, and whether it came from a loaded bundle.
    std::optional<std::string> FindDescription(const std::string& name, bool* fromBundle = nullptr) const;

    std::string scenesFolder_;
    std::map<std::string, std::string> registered_;
    std::string active_;
    struct Pending {
        std::string name;
        std::string text;
        std::shared_ptr<AsyncOperation> operation;
        int framesLeft = 0;  // end-of-frame steps before the load completes
    };
    std::optional<Pending> pending_;
    std::vector<std::pair<int64_t, std::function<void(const std::string&)>>> listeners_;
    int64_t nextListener_ = 1;
};

class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::string activeSceneName();
    // Whether a load of the name would find a scene (registered, in a loaded bundle or packaged).
    static bool HasScene(const std::string& name);
    static void RegisterScene(const std::string& name, std::string jsonText);
    static int64_t AddSceneLoadedListener(std::function<void(const std::string&)> listener);
    static bool RemoveSceneLoadedListener(int64_t id);
    // The first object of that name in the loaded scenes, searched depth-first from each root
    // in creation order, inactive ones included; objects kept across scene loads are not part
    // of a scene and are skipped. Null when none (or no engine).
    static GameObject* FindInLoadedScenes(std::string_view name);
};

}  // namespace engine
