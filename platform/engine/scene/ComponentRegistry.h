#pragma once
// Components built by type name, so scene and prefab descriptions can name them. The
// system registers its own components here at start-up.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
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
        RecordType(typeid(T), typeName);
    }
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    // The name a component's type is registered under (known for Register<T> types, and for
    // the types a factory has built); empty when none. Instantiate copies components by it.
    static std::string NameOf(const Component& component);
    static bool IsRegistered(const std::string& typeName);
    static std::vector<std::string> Names();

private:
    static void RecordType(std::type_index type, const std::string& typeName);
};

}  // namespace engine
