#pragma once
// Registers the entities folder's record types with the type registry, in declared order
// (called by app/AppTypes after the folders below).
namespace VelaUtils {
class TypeRegistry;
}

void RegisterEntityTypes(VelaUtils::TypeRegistry& registry);
