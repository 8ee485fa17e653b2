#pragma once
// Components built by type name, so scene and prefab descriptions can name them. The
// system registers its own components here at start-up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::unique_ptr<Component>(new T()); });
    }
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool IsRegistered(const std::string& typeName);
    static std::vector<std::string> Names();
};

}  // namespace engine
