#pragma once
// A prefab asset: a scene-object tree description (the JSON form scenes use, see
// scene/SceneManager.h) with its template tree built once, outside any scene.
//
// root() is the template: its components exist with their description fields applied
// (OnDeserialize) but get no lifecycle calls, GameObject::Find does not see it, and it cannot
// be destroyed (GameObject::isTemplate). GetComponent<T>() and the transform hierarchy work on
// it as on scene objects. The prefab owns the tree; a Ref to a template object reads null once
// the prefab is gone. Instantiate makes live copies in the current scene. Held by shared_ptr.
// Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;

class Prefab : public Object {
public:
    ~Prefab() override;

    // Builds the template from a description object (its root object's "name" defaults to
    // name). Null, with the reason in error, when the description is not an object. Unknown
    // component types are logged and skipped, as in scenes.
    static std::shared_ptr<Prefab> FromDescription(std::string name, const json::Value& description, std::string& error);

    // The asset's name (its file name without extension).
    const std::string& name() const { return name_; }
    GameObject* root() const { return root_; }
    const json::Value& description() const { return *description_; }

private:
    friend class AssetBundle;
    Prefab() = default;
    // Marks the prefab and every object and component of its template destroyed (the bundle
    // it came from was unloaded with its objects).
    void MarkTreeDestroyed();

    std::string name_;
    std::unique_ptr<json::Value> description_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // parents before children
    GameObject* root_ = nullptr;
};

// A deep copy of the prefab's template in the current scene, as if its description were built
// there: Awake and OnEnable run at once for active objects, Start in the next frame. The copy's
// root is named "<name>(Clone)" and placed under parent (local values kept) or at the scene
// root. Null, with an error logged, when no engine runs or the prefab was destroyed.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// As Instantiate, but the copy's root stays inactive (its children keep their own flags): no
// Awake or OnEnable runs until the caller activates it.
GameObject* InstantiateInactive(const Prefab& prefab, Transform* parent = nullptr);
// A deep copy of a scene or template object: name, tag, layer, active flags, local transform,
// children, and each component whose type is registered by name (ComponentRegistry), built by
// that name with the original's description fields and enabled flag. A component of an
// unregistered type is not copied (logged as a warning). Null, with an error logged, for a null
// or destroyed original or when no engine runs.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

}  // namespace engine
