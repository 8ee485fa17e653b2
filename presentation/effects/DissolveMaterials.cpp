/*
 * Turns a kind number into a resource path, loads the material and returns a renamed copy. Working
 * on a copy keeps the amounts and tints written by one effect out of the loaded resource and out
 * of other effects.
 */
#include "presentation/effects/DissolveMaterials.h"

#include <set>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::shared_ptr<engine::Material> DissolveMaterials::NewInstance(int32_t kind) {
    const char* path = kind == 1 ? "mats/Dissolve" : kind == 2 ? "mats/Dissolve2" : nullptr;
    if (!path) {
        engine::Debug::LogError("Dissolve: no dissolve material of kind " + std::to_string(kind));
        return nullptr;
    }
    std::shared_ptr<engine::Material> resource = engine::Resources::Load<engine::Material>(path);
    if (!resource) {
        static std::set<std::string> logged;
        // insert reports true only for a path not seen before, which keeps a missing material from
        // logging for every slot.
        if (logged.insert(path).second) engine::Debug::LogError(std::string("Dissolve: the material \"") + path + "\" is missing");
        return nullptr;
    }
    auto made = std::make_shared<engine::Material>(*resource);
    made->SetName(resource->name() + " (Instance)");
    return made;
}
