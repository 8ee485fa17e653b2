#include "platform/engine/scene/ComponentRegistry.h"

#include <map>
#include <mutex>

#include "platform/engine/scene/Component.h"

namespace engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Factory> factories;
};
Registry& Get() {
    static Registry r;
    return r;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    std::lock_guard lock(Get().mutex);
    Get().factories[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    Factory factory;
    {
        std::lock_guard lock(Get().mutex);
        auto it = Get().factories.find(typeName);
        if (it == Get().factories.end()) return nullptr;
        factory = it->second;
    }
    return factory();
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
