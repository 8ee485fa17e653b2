#pragma once
// The project's layer table (32 layers, each with a name or none) and layer masks.
// Built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// the project names the others at start-up with SetLayerName. The table is project data
// shared by every engine in the process; it is filled on the main thread before use and then
// only read.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int32_t kLayerCount = 32;

    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t v) : value(v) {}
    constexpr operator int32_t() const { return value; }

    // The layer number of the name; -1 when no layer has it.
    static int32_t NameToLayer(std::string_view name);
    // The name of the layer; empty for an unnamed layer or a number outside 0-31.
    static std::string LayerToName(int32_t layer);
    // The mask with the bits of all the named layers set; unknown names are skipped.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a layer of the project table (an empty name clears it). Layers 0-7 are the engine's
    // own; a number outside 0-31 is refused. Returns whether the table changed.
    static bool SetLayerName(int32_t layer, std::string name);
};

}  // namespace engine
