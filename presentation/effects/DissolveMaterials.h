#pragma once
// The dissolve materials of the built-in resources: kind 1 "mats/Dissolve", kind 2
// "mats/Dissolve2". Each call gives a new instance (a copy) that the caller owns and destroys.
// A kind without a material, or a resource that is missing, gives null and logs once per path.
#include <cstdint>
#include <memory>

#include "platform/engine/render/Material.h"

class DissolveMaterials {
public:
    static std::shared_ptr<engine::Material> NewInstance(int32_t kind);
};
