/*
 * Finds scene descriptions by name and turns them into object trees. Load fetches the text at once
 * and parks it in pending_; ProcessPendingLoad, called from the frame loop, later parses it,
 * clears the old roots, builds the new ones and calls the listeners. Scenes and prefab templates
 * share BuildObject and differ only in how an object is made. SceneManager is a static front that
 * forwards to the current engine's SceneSystem, apart from its object search, which walks the
 * engine's roots itself.
 */
#include "platform/engine/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include "platform/base/FileRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/SceneAsset.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace engine {
Vector3 ReadVector3(const json::Value& value, Vector3 fallback) {
    if (!value.is_array() || value.size() != 3) return fallback;
    for (const json::Value& item : value)
        if (!item.is_number()) return fallback;
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

namespace {

// make(name) gives a new root object: a scene object, or a template object.
template <class Make>
GameObject* BuildObject(const json::Value& d, Transform* parent, int depth, Make& make) {
    if (!d.is_object()) return nullptr;
    // The root has depth 0, so an object at depth 65 is the first one refused. Only that branch is
    // cut: its ancestors and siblings are still built. The limit also bounds the recursion.
    if (depth > 64) {
        Debug::LogError("scene description nested deeper than 64 objects; the rest is skipped");
        return nullptr;
    }
    GameObject* object = make(json::ReadString(d, "name", "GameObject"));
    if (!object) return nullptr;
    // Build inactive so that Awake runs only once every component and child is in place.
    object->SetActive(false);
    object->SetTag(json::ReadString(d, "tag", "Untagged"));
    object->SetLayer(static_cast<int32_t>(json::ReadInt(d, "layer", 0)));
    Transform* t = object->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(ReadVector3(json::Member(d, "position"), Vector3::zero()));
    t->SetLocalEulerAngles(ReadVector3(json::Member(d, "rotation"), Vector3::zero()));
    t->SetLocalScale(ReadVector3(json::Member(d, "scale"), Vector3::one()));
    for (const json::Value& c : json::Items(d, "components")) {
        std::string type = json::ReadString(c, "type", "");
        auto component = ComponentRegistry::Create(type);
        if (!component) {
            Debug::LogWarning("The referenced script (" + type + ") on this Behaviour is missing! (" + object->name() + ")");
            continue;
        }
        bool enabled = json::ReadBool(c, "enabled", true);
        // The whole entry is passed on, so the component's fields sit beside "type" and "enabled"
        // in the same JSON object.
        Component* attached = object->Attach(std::move(component), &c);
        // Set while the object is still inactive, so the flag is in place before the activation
        // below.
        attached->SetEnabled(enabled);
    }
    // Children finish first. A child that turns its own flag on here still has an inactive parent,
    // so nothing is propagated yet; when the topmost object is switched on, the activation runs
    // down the completed tree in one pass.
    for (const json::Value& child : json::Items(d, "children")) BuildObject(child, t, depth + 1, make);
    if (json::ReadBool(d, "active", true)) object->SetActive(true);
    return object;
}

}  // namespace

GameObject* PrefabBuilder::Build(const json::Value& description, Transform* parent) {
    auto make = [](std::string name) { return GameObject::Create(std::move(name)); };
    return BuildObject(description, parent, 0, make);
}

GameObject* PrefabBuilder::BuildTemplate(const json::Value& description, std::vector<std::unique_ptr<GameObject>>& owned) {
    auto make = [&owned](std::string name) {
        auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
        // Set before BuildObject attaches anything, since Attach and PropagateActive check it to
        // keep the components away from the engine.
        object->template_ = true;
        owned.push_back(std::move(object));
        // The raw pointer outlives growth of the vector: reallocation moves the unique_ptrs, not
        // the objects they own.
        return owned.back().get();
    };
    return BuildObject(description, nullptr, 0, make);
}

SceneSystem::SceneSystem(std::string scenesFolder) : scenesFolder_(std::move(scenesFolder)) {}

void SceneSystem::RegisterScene(const std::string& name, std::string jsonText) { registered_[name] = std::move(jsonText); }

bool SceneSystem::HasScene(const std::string& name) const { return FindDescription(name).has_value(); }

std::optional<std::string> SceneSystem::FindDescription(const std::string& name, bool* fromBundle) const {
    if (fromBundle) *fromBundle = false;
    auto it = registered_.find(name);
    if (it != registered_.end()) return it->second;
    if (!name.empty())
        if (auto asset = AssetBundle::FindLoadedAsset<SceneAsset>(name)) {
            if (fromBundle) *fromBundle = true;
            return asset->text();
        }
    // Only the file lookup is limited this way. A name such as "menu/main" can still be found
    // among the registered scenes or in a bundle, but is not made into a file path.
    if (scenesFolder_.empty() || name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return std::nullopt;
    return base::ReadFileText(scenesFolder_ + "/" + name + ".json");
}

std::shared_ptr<AsyncOperation> SceneSystem::Load(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    bool fromBundle = false;
    auto text = FindDescription(name, &fromBundle);
    if (!text) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        // An unknown scene gives an operation that is already done, so a caller waiting on it does
        // not hang. A load queued earlier stays queued.
        operation->done_ = true;
        return operation;
    }
    // Only one load can wait at a time. The replaced operation reports done although its scene is
    // never built.
    if (pending_) pending_->operation->done_ = true;  // superseded by the newer request
    operation->progress_ = fromBundle ? 0.0f : 0.9f;
    pending_ = Pending{name, std::move(*text), operation, fromBundle ? kBundleSceneFrames : 0};
    return operation;
}

bool SceneSystem::ProcessPendingLoad() {
    // While activation is held back the frame countdown stands still too, so a bundle scene makes
    // no progress until it is allowed.
    if (!pending_ || !pending_->operation->allowSceneActivation) return false;
    if (pending_->framesLeft > 0) {  // a bundle's scene is still being read
        --pending_->framesLeft;
        // With 3 frames, successive calls set 0.9 * 1/4 = 0.225, then 0.45, then 0.675; the fourth
        // call finds framesLeft at 0 and goes on to build the scene.
        pending_->operation->progress_ = 0.9f * static_cast<float>(kBundleSceneFrames - pending_->framesLeft) /
                                         static_cast<float>(kBundleSceneFrames + 1);
        return false;
    }
    // Taken out of pending_ before anything is built, so that a Load called from Awake or from a
    // listener queues a fresh request that this one does not wipe out.
    Pending load = std::move(*pending_);
    pending_.reset();
    Engine* engine = Engine::Current();
    if (!engine) return false;
    std::string error;
    // Parsed before any object is destroyed: a broken description leaves the current scene as it
    // was.
    auto description = json::Parse(load.text, &error);
    if (!description) {
        Debug::LogError("Scene '" + load.name + "' description is not valid JSON: " + error);
        load.operation->done_ = true;
        return false;
    }
    for (GameObject* root : engine->RootObjects())
        if (!root->dontDestroyOnLoad()) engine->DestroyNow(*root);
    // Set before the build, so components waking up in the new scene already read its name.
    active_ = load.name;
    for (const json::Value& object : json::Items(*description, "objects")) PrefabBuilder::Build(object, nullptr);
    load.operation->done_ = true;
    // Iterates over a copy, because a listener may add or remove listeners. One added during the
    // pass waits for the next load, and one removed during it is still called this time.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) {
        try {
            fn(load.name);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    return true;
}

int64_t SceneSystem::AddLoadedListener(std::function<void(const std::string&)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Ids start at 1 and are not reused, which leaves 0 free for AddSceneLoadedListener to return
    // when there is no engine.
    return nextListener_++;
}

bool SceneSystem::RemoveLoadedListener(int64_t id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->first == id) {
            listeners_.erase(it);
            return true;
        }
    return false;
}

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    Engine* e = Engine::Current();
    if (!e) return std::make_shared<AsyncOperation>();
    return e->scenes().Load(name);
}
bool SceneManager::HasScene(const std::string& name) {
    Engine* e = Engine::Current();
    return e && e->scenes().HasScene(name);
}
std::string SceneManager::activeSceneName() {
    Engine* e = Engine::Current();
    return e ? e->scenes().activeSceneName() : std::string();
}
void SceneManager::RegisterScene(const std::string& name, std::string jsonText) {
    if (Engine* e = Engine::Current()) e->scenes().RegisterScene(name, std::move(jsonText));
}
namespace {
// Each child is tested before its own subtree, and that subtree before the next sibling. If t has
// children A and X, and A also has a child X, the one under A is returned. A destroyed child hides
// everything below it.
GameObject* FindDepthFirst(Transform* t, std::string_view name) {
    for (int32_t i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        GameObject* g = child->gameObject();
        if (g->IsDestroyed()) continue;
        if (g->name() == name) return g;
        if (GameObject* found = FindDepthFirst(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* SceneManager::FindInLoadedScenes(std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine || name.empty()) return nullptr;
    for (GameObject* root : engine->RootObjects()) {
        if (root->IsDestroyed() || root->dontDestroyOnLoad() || root->isTemplate()) continue;
        if (root->name() == name) return root;
        if (GameObject* found = FindDepthFirst(root->transform(), name)) return found;
    }
    return nullptr;
}

int64_t SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    Engine* e = Engine::Current();
    return e ? e->scenes().AddLoadedListener(std::move(listener)) : 0;
}
bool SceneManager::RemoveSceneLoadedListener(int64_t id) {
    Engine* e = Engine::Current();
    return e && e->scenes().RemoveLoadedListener(id);
}

}  // namespace engine
