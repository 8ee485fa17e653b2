#pragma once
// The described types of core/ (and the engine values they hold), in definition order. Each
// folder above registers its own types the same way; start-up (app/AppTypes) calls them
// bottom-up before anything reads the registry.
namespace VelaUtils {

class TypeRegistry;

// Registers the engine value types, then core's own types, in a fixed order.
// Idempotent.
void RegisterSystemTypes(TypeRegistry& registry);

}  // namespace VelaUtils
