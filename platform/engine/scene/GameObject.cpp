/*
 * Creates and finds scene objects, switches them on and off, and passes on messages and destroy
 * requests. The current Engine makes, lists and removes the objects; without one, searches come
 * back empty. Attach ties a component to its object and hands behaviours to the engine, while
 * SetActive sends changes of the effective state down the tree through PropagateActive. For
 * objects flagged template_, Attach, PropagateActive and the destroy hooks leave the engine out.
 */
#include "platform/engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

void GameObject::SetLayer(int32_t layer) {
    if (layer == layer_) return;
    layer_ = layer;
    Engine* e = Engine::Current();
    if (!e) return;
    for (auto& c : components_)
        if (auto* collider = dynamic_cast<Collider*>(c.get())) e->physics().Refile(*collider);
}

// The transform goes in at index 0, ahead of any other component, and the destructor counts on
// that place. transform_ only borrows the pointer; components_ owns it.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::unique_ptr<Component>(new Transform());
    t->gameObject_ = this;
    transform_ = static_cast<Transform*>(t.get());
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go before the object; the transform last, as others may read it.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError("GameObject::Create called with no engine running");
        return nullptr;
    }
    return engine->CreateGameObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine* engine = Engine::Current();
    if (!engine || nameOrPath.empty()) return nullptr;
    // Decided before the leading slash is stripped, so "/Menu" still counts as a path and matches
    // roots only, while plain "Menu" matches an object at any depth. "Menu/Panel/Ok" splits into
    // the root name "Menu" and the rest "Panel/Ok", which the root's transform resolves.
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    if (isPath) {
        size_t slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
        for (GameObject* root : engine->RootObjects()) {
            // Roots may share a name: if the path fails under one, or ends at an inactive object,
            // the next root of that name is tried.
            if (root->IsDestroyed() || root->name() != rootName) continue;
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    for (GameObject* g : engine->AllObjects())
        if (!g->IsDestroyed() && g->name() == nameOrPath && g->activeInHierarchy()) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (GameObject* g : engine->AllObjects())
        if (!g->IsDestroyed() && g->tag() == tag && g->activeInHierarchy()) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine* engine = Engine::Current();
    if (!engine) return out;
    for (GameObject* g : engine->AllObjects())
        if (!g->IsDestroyed() && g->tag() == tag && g->activeInHierarchy()) out.push_back(g);
    return out;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Only a change of the effective state is passed on. Under an inactive parent, setting a
    // child's flag to true leaves activeInHierarchy false before and after, so nothing runs; the
    // child is reached later, when the parent is activated.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    if (activeInHierarchy() != was) PropagateActive(!was);
}

void GameObject::PropagateActive(bool nowActive) {
    Engine* engine = Engine::Current();
    if (!engine || IsDestroyed() || template_) return;
    // Components may add components while being enabled: iterate over a snapshot.
    std::vector<Component*> snapshot;
    for (auto& c : components_)
        if (c->IsBehaviour()) snapshot.push_back(c.get());
    for (Component* c : snapshot) engine->ActivateComponent(*c, nowActive);
    auto children = transform_->children();
    for (Transform* child : children) {
        GameObject* g = child->gameObject();
        // A child whose own flag is off was inactive before and still is, so its whole subtree is
        // left alone.
        if (g->activeSelf_) g->PropagateActive(nowActive);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const json::Value* fields) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (fields) {
        // The component keeps its own copy, because the caller's JSON may be short-lived: a scene
        // load parses into a local variable.
        raw->fields_ = std::make_shared<const json::Value>(*fields);
        try {
            raw->OnDeserialize(*fields);
        } catch (const std::exception& e) {
            // A failed read is only logged. The component stays attached with whatever fields it
            // had set, and is still registered below.
            Debug::LogException(e);
        }
    }
    // Must follow OnDeserialize, so that the engine first sees the component with its description
    // fields in place.
    if (Engine* engine = Engine::Current(); engine && raw->IsBehaviour() && !template_) engine->RegisterComponent(*raw);
    return raw;
}

void GameObject::CollectChildren(std::vector<GameObject*>& out, bool includeInactive) const {
    // Pre-order: this object's descendants after it, depth first. (The caller adds itself.)
    for (Transform* child : transform_->children()) {
        GameObject* g = child->gameObject();
        if (!includeInactive && !g->activeSelf_) continue;
        out.push_back(g);
        g->CollectChildren(out, includeInactive);
    }
}

bool GameObject::SendMessage(const std::string& method, const Variant& argument) {
    bool any = false;
    // Weak references, because a handler may destroy a component further down the list; that one
    // then reads null and is skipped.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : components_) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot)
        if (Component* c = ref.get()) any |= c->ReceiveMessage(method, argument);
    return any;
}

bool GameObject::BroadcastMessage(const std::string& method, const Variant& argument) {
    std::vector<GameObject*> all{this};
    CollectChildren(all, false);
    // The receivers are fixed before the first call. Objects added by a handler are not sent the
    // message, and ones deleted by it read null.
    std::vector<Ref<GameObject>> refs(all.begin(), all.end());
    bool any = false;
    for (auto& ref : refs)
        if (GameObject* g = ref.get()) any |= g->SendMessage(method, argument);
    return any;
}

void GameObject::OnDestroyRequested() {
    // A template is refused before the engine hears of it, so it is not marked destroyed either.
    // It is freed through the owned list that BuildTemplate filled.
    if (template_) {
        Debug::LogError("Destroying assets is not permitted to avoid data loss (" + name_ + ")");
        return;
    }
    if (Engine* engine = Engine::Current()) engine->QueueDestroy(*this);
}

void GameObject::OnDestroyImmediate() {
    if (template_) {
        Debug::LogError("Destroying assets is not permitted to avoid data loss (" + name_ + ")");
        return;
    }
    if (Engine* engine = Engine::Current()) engine->DestroyNow(*this);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The flag is read on root objects when a scene is replaced, so a child has to become a root
    // for it to count.
    if (object->transform()->parent()) object->transform()->SetParent(nullptr, true);
    object->dontDestroyOnLoad_ = true;
}

bool SendMessageTo(std::string_view objectName, const std::string& method, const Variant& argument) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Debug::LogWarning("SendMessage: no active object named '" + std::string(objectName) + "'");
        return false;
    }
    return target->SendMessage(method, argument);
}

}  // namespace engine
