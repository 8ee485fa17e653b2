/*
 * Looks up and edits one process-wide table of layer names, and builds bit masks from names with
 * one bit per layer number.
 */
#include "platform/engine/physics/LayerMask.h"

#include <array>

#include "platform/engine/Log.h"

namespace engine {
namespace {
std::array<std::string, LayerMask::kLayerCount>& Table() {
    // The table is built on the first call, which makes it ready even for callers that run during
    // static initialisation.
    static std::array<std::string, LayerMask::kLayerCount> table = [] {
        std::array<std::string, LayerMask::kLayerCount> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first
    // unnamed layer.
    if (name.empty()) return -1;
    const auto& t = Table();
    for (int32_t i = 0; i < kLayerCount; ++i)
        if (t[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) return std::string();
    return Table()[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // "Default" and "Water" give 1 | 16 = 17; the unsigned 1 keeps the shift to bit 31 well
    // defined.
    for (std::string_view n : names)
        if (int32_t l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return static_cast<int32_t>(mask);
}

bool LayerMask::SetLayerName(int32_t layer, std::string name) {
    if (layer < 8 || layer >= kLayerCount) {
        Debug::LogError("SetLayerName: layer " + std::to_string(layer) + " is not a user layer (8-31)");
        return false;
    }
    auto& slot = Table()[static_cast<size_t>(layer)];
    if (slot == name) return false;
    slot = std::move(name);
    return true;
}

}  // namespace engine
