#pragma once
// Scene objects: name, tag, layer, active flag, a Transform and components added by type.
// The engine owns every scene object; keep a Ref<GameObject> to hold on to one.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Variant.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Component;
class Transform;
class Engine;

class GameObject : public Object {
public:
    // Creates an active scene object at the root of the current engine's scene.
    static GameObject* Create(std::string name = "GameObject");
    // The first active object with that name, or a path "Root/Child/Leaf" from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int32_t layer() const { return layer_; }
    // Colliders of the object move to the new layer's list of their physics world.
    void SetLayer(int32_t layer);

    // Marked as static scene geometry (set by scene descriptions and tools).
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool value) { isStatic_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...)), nullptr));
    }
    // Attaches a built component; fields (if given) are applied before Awake.
    Component* Attach(std::unique_ptr<Component> component, const json::Value* fields);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object's and its descendants' components, depth first (this object first). Without
    // includeInactive only objects active in the hierarchy are searched.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method on every component of this object that registered it.
    // Returns whether any did.
    bool SendMessage(const std::string& method, const Variant& argument = {});
    // The same on this object and all its descendants.
    bool BroadcastMessage(const std::string& method, const Variant& argument = {});

    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    // Part of a prefab asset's template tree: outside any scene, its components get no
    // lifecycle calls, GameObject::Find does not see it, and it cannot be destroyed.
    bool isTemplate() const { return template_; }

protected:
    void OnDestroyRequested() override;
    void OnDestroyImmediate() override;

private:
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject* object);
    friend class Transform;
    friend class PrefabBuilder;
    explicit GameObject(std::string name);
    void CollectChildren(std::vector<GameObject*>& out, bool includeInactive) const;
    // Runs enable/disable (and first Awake) for this subtree after activeInHierarchy changed.
    void PropagateActive(bool nowActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool isStatic_ = false;
    bool dontDestroyOnLoad_ = false;
    bool template_ = false;
    Transform* transform_ = nullptr;
    size_t engineSlot_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

// Keeps the object (moved to the root) across scene loads.
void DontDestroyOnLoad(GameObject* object);
// Sends to the active object of that name: how platform code calls back into the client.
bool SendMessageTo(std::string_view objectName, const std::string& method, const Variant& argument = {});

}  // namespace engine

#include "platform/engine/scene/Transform.h"

namespace engine {
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
}
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    if (includeInactive || activeInHierarchy()) {
        all.push_back(const_cast<GameObject*>(this));
        CollectChildren(all, includeInactive);
    }
    for (GameObject* g : all)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    if (includeInactive || activeInHierarchy()) {
        all.push_back(const_cast<GameObject*>(this));
        CollectChildren(all, includeInactive);
    }
    std::vector<T*> out;
    for (GameObject* g : all)
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
}
}  // namespace engine
