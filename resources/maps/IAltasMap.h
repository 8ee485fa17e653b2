#pragma once
// The atlas-map plug-in of the UI controls. Declared here, not in ui/: resources/ implements
// it and the asset layer looks sprites up through it, so nothing includes upward.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/render/Sprite.h"

namespace VelaCommon::UI::Interface {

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

}  // namespace VelaCommon::UI::Interface

// The UI controls and the asset layer name it from their own namespace.
namespace VelaUI {
using VelaCommon::UI::Interface::IAltasMap;
}
