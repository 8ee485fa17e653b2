#pragma once
// The atlas-map interface of the UI controls. Declared here, not in ui/: resources/ implements
// it and the UI layer above only consumes it, so nothing includes upward.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/render/Sprite.h"

namespace VelaUI {

class IAltasMap {
public:
    virtual ~IAltasMap() = default;
    // Builds the name index (once).
    virtual void Initlize() = 0;
    // The sprite at index; null outside the list.
    virtual std::shared_ptr<engine::Sprite> GetSprite(int32_t index) = 0;
    // The sprite whose lower-cased name is id; null when none. id is compared as given.
    virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& id) = 0;
    virtual const std::string& GetAltasName() const = 0;
};

}  // namespace VelaUI
