// Prefabs keep two things: the description they were read from and the template tree built
// from it outside the scene (PrefabBuilder::BuildTemplate). Copies are made from the tree, not
// from the description, so the same code copies a prefab and a scene object: every component
// is rebuilt by its registered type name with the description fields it was built with.
#include "platform/engine/assets/Prefab.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"

namespace engine {
namespace {
// Depth counts from 0 at the copied root, so an object at depth 64 is still copied but its
// children are not.
constexpr int kMaxCopyDepth = 64;

// Copies one object, then calls itself for each live child with the new transform as parent, so
// the tree is built top down. Only the outermost call's result reaches the caller; the copies
// below hang on it through their transforms. Null when the object cannot be created.
GameObject* CopyObject(const GameObject& original, std::string name, Transform* parent, int depth, bool rootInactive = false) {
    GameObject* copy = GameObject::Create(std::move(name));
    if (!copy) return nullptr;
    // Built inactive, as scenes are, so Awake runs once the whole copy is in place.
    copy->SetActive(false);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    Transform* from = original.transform();
    Transform* to = copy->transform();
    if (parent) to->SetParent(parent, false);
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    for (const auto& component : original.components()) {
        // The new object already has its own transform, whose values were set above, so the
        // original's is passed over here.
        if (component.get() == from || component->IsDestroyed()) continue;
        const std::string type = ComponentRegistry::NameOf(*component);
        // An unregistered type has an empty name and takes the same warning path as a type the
        // registry fails to build; the rest of the object is still copied.
        auto built = type.empty() ? nullptr : ComponentRegistry::Create(type);
        if (!built) {
            Debug::LogWarning("Instantiate: a component of type " + std::string(typeid(*component).name()) + " on '" +
                              original.name() + "' is not registered by name and is not copied");
            continue;
        }
        // The enabled flag is taken from the component as it is now, while its fields are the
        // description ones.
        Component* attached = copy->Attach(std::move(built), component->descriptionFields());
        attached->SetEnabled(component->enabled());
    }
    if (depth >= kMaxCopyDepth) {
        Debug::LogError("Instantiate: '" + original.name() + "' is nested deeper than 64 objects; the rest is skipped");
    } else {
        // Children keep their plain names; only the root's name gets the suffix, added by the
        // callers.
        for (Transform* child : from->children())
            if (!child->gameObject()->IsDestroyed()) CopyObject(*child->gameObject(), child->gameObject()->name(), to, depth + 1);
    }
    // Has to come last: a child switched on inside the recursion still sits under an inactive
    // ancestor, so nothing in the copy wakes until the root's own call gets here. An original that
    // is itself inactive gives an inactive copy.
    if (original.activeSelf() && !(rootInactive && depth == 0)) copy->SetActive(true);
    return copy;
}
}  // namespace

// Popping from the back walks the parents-first list in reverse, an order the vector's own
// destructor does not promise.
Prefab::~Prefab() {
    // Children before parents, so no object outlives the parent its transform points at.
    while (!objects_.empty()) objects_.pop_back();
}

std::shared_ptr<Prefab> Prefab::FromDescription(std::string name, const json::Value& description, std::string& error) {
    if (!description.is_object()) {
        error = "prefab description is not a JSON object";
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    auto prefab = std::shared_ptr<Prefab>(new Prefab());
    prefab->name_ = std::move(name);
    // A private copy, so that filling in the name below leaves the caller's JSON unchanged.
    prefab->description_ = std::make_unique<json::Value>(description);
    // A name of another type, such as 5, is replaced just like a missing one.
    if (!json::Member(description, "name").is_string()) (*prefab->description_)["name"] = prefab->name_;
    // The list owns the objects and root_ merely points at one of them. If no root comes back,
    // dropping the prefab frees whatever was built.
    prefab->root_ = PrefabBuilder::BuildTemplate(*prefab->description_, prefab->objects_);
    if (!prefab->root_) {
        error = "prefab description builds no object";
        return nullptr;
    }
    return prefab;
}

// Only sets marks: the objects stay allocated until the destructor, and root() still returns its
// pointer. Code that copies a prefab must therefore test IsDestroyed, not just the root.
void Prefab::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& object : objects_) {
        static_cast<Object*>(object.get())->MarkDestroyed();
        for (const auto& component : object->components()) static_cast<Object*>(component.get())->MarkDestroyed();
    }
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (prefab.IsDestroyed() || !prefab.root()) {
        Debug::LogError("The Object you want to instantiate is null (prefab '" + prefab.name() + "' was destroyed).");
        return nullptr;
    }
    // The overload for objects checks for a running engine and adds the suffix.
    return Instantiate(prefab.root(), parent);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original || original->IsDestroyed()) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    if (!Engine::Current()) {
        Debug::LogError("Instantiate called with no engine running");
        return nullptr;
    }
    // The suffix goes on the current name, so copying "Coin(Clone)" gives "Coin(Clone)(Clone)".
    return CopyObject(*original, original->name() + "(Clone)", parent, 0);
}

GameObject* InstantiateInactive(const Prefab& prefab, Transform* parent) {
    if (prefab.IsDestroyed() || !prefab.root()) {
        Debug::LogError("The Object you want to instantiate is null (prefab '" + prefab.name() + "' was destroyed).");
        return nullptr;
    }
    // Checked here because this function calls CopyObject directly, without passing through the
    // Instantiate overload that makes the same check.
    if (!Engine::Current()) {
        Debug::LogError("Instantiate called with no engine running");
        return nullptr;
    }
    return CopyObject(*prefab.root(), prefab.root()->name() + "(Clone)", parent, 0, true);
}

}  // namespace engine
