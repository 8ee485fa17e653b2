#pragma once
// What the sprite-sheet animations draw on: the UI image of their object when there is one,
// otherwise its sprite renderer. Main thread.
#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Image.h"

namespace SheetTarget {

// Gives the material to the image, or else to the sprite renderer; false when there is neither.
inline bool SetMaterial(const engine::Component& self, std::shared_ptr<engine::Material> material) {
    if (auto* image = self.GetComponent<engine::Image>()) {
        image->SetMaterial(std::move(material));
        return true;
    }
    if (auto* renderer = self.GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSharedMaterial(std::move(material));
        return true;
    }
    return false;
}

// Switches the image, or else the sprite renderer, on or off.
inline void SetEnabled(const engine::Component& self, bool on) {
    if (auto* image = self.GetComponent<engine::Image>()) image->SetEnabled(on);
    else if (auto* renderer = self.GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(on);
}

}  // namespace SheetTarget
