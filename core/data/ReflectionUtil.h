#pragma once
// Finds the system's own types (those registered with TypeModule::System) by base class or
// interface, in definition order. Reads the TypeRegistry; call after the types are
// registered.
#include <vector>

#include "core/data/TypeRegistry.h"

namespace VelaUtils {

class ReflectionUtil {
public:
    // Every system type whose chain of base classes contains baseType (not baseType itself,
    // not through interfaces).
    static std::vector<const TypeInfo*> GetDecodeByType(const TypeInfo& baseType);
    template <class T>
    static std::vector<const TypeInfo*> GetDecodeByType() { return GetDecodeByType(TypeOf<T>()); }

    // Every system type assignable to baseType: itself, its subclasses and the implementers
    // of an interface, abstract ones included; each is logged as "接口实现类:" + its full name.
    // Main thread (it logs).
    static std::vector<const TypeInfo*> GetInterfaceByType(const TypeInfo& baseType);
    template <class T>
    static std::vector<const TypeInfo*> GetInterfaceByType() { return GetInterfaceByType(TypeOf<T>()); }

private:
    static bool IsSubClassOf(const TypeInfo& type, const TypeInfo& baseType) { return type.IsSubclassOf(baseType); }
};

}  // namespace VelaUtils
