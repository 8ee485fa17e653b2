/*
 * Keeps two maps behind one mutex: type names to factories, and C++ types back to names. Create
 * looks up a factory, runs it and records the dynamic type of the result, so that NameOf can later
 * turn an instance back into a name. Registering a name again replaces its factory.
 */
#include "platform/engine/scene/ComponentRegistry.h"

#include <map>
#include <mutex>

#include "platform/engine/scene/Component.h"

namespace engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Factory> factories;
    std::map<std::type_index, std::string> names;  // type of a built component -> its name
};
Registry& Get() {
    // Built on first use, so a registration made during static initialisation does not depend on
    // the order of source files.
    static Registry r;
    return r;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    std::lock_guard lock(Get().mutex);
    Get().factories[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    // Copied out so that it runs unlocked: std::mutex is not recursive, and a factory that used
    // the registry itself would otherwise lock it twice.
    Factory factory;
    {
        std::lock_guard lock(Get().mutex);
        auto it = Get().factories.find(typeName);
        if (it == Get().factories.end()) return nullptr;
        factory = it->second;
    }
    std::unique_ptr<Component> component = factory();
    if (component) RecordType(typeid(*component), typeName);
    return component;
}

void ComponentRegistry::RecordType(std::type_index type, const std::string& typeName) {
    std::lock_guard lock(Get().mutex);
    Get().names.insert_or_assign(type, typeName);
}

std::string ComponentRegistry::NameOf(const Component& component) {
    std::lock_guard lock(Get().mutex);
    auto it = Get().names.find(typeid(component));
    return it == Get().names.end() ? std::string() : it->second;
}

bool ComponentRegistry::IsRegistered(const std::string& typeName) {
    std::lock_guard lock(Get().mutex);
    return Get().factories.count(typeName) > 0;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::lock_guard lock(Get().mutex);
    std::vector<std::string> names;
    for (const auto& [name, f] : Get().factories) names.push_back(name);
    return names;
}

}  // namespace engine
