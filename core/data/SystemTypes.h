#pragma once
// The one list of the program's described types, in definition order. Start-up calls it once
// before anything reads the registry; every folder's records are added here, in order.
namespace VelaUtils {

class TypeRegistry;

// Registers the engine value types, then the system's own types, in a fixed order.
// Idempotent.
void RegisterSystemTypes(TypeRegistry& registry);

}  // namespace VelaUtils
