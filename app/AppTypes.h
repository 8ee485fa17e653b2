#pragma once
// Every described type of the client, folder by folder from the bottom up, each folder's in
// its definition order, then the system's components by type name (so prefabs and scenes can
// name them). Called once at start-up, after the engine's own components and before anything
// reads the type registry or builds a prefab.
namespace AppTypes {

// Idempotent.
void RegisterAll();

}  // namespace AppTypes
