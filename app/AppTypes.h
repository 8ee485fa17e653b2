#pragma once
// Every described type of the client, folder by folder from the bottom up, each folder's in
// its definition order. Called once at start-up, before anything reads the type registry.
namespace AppTypes {

// Idempotent.
void RegisterAll();

}  // namespace AppTypes
