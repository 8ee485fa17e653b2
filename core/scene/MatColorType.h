#pragma once
// One named colour set of a baked animation model.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace VelaCommon::Utils {

class MatColorType {
public:
    // colors[0..3] become color_r, color_g, color_b and color_norgb. [at least four colours,
    // else std::invalid_argument]
    MatColorType(std::string name, const std::vector<engine::Color>& colors) : Name(std::move(name)) {
        if (colors.size() < 4)
            throw std::invalid_argument("MatColorType " + Name + ": " + std::to_string(colors.size()) +
                                        " colours given, 4 needed");
        color_r = colors[0];
        color_g = colors[1];
        color_b = colors[2];
        color_norgb = colors[3];
    }

    std::string Name;
    engine::Color color_r, color_g, color_b, color_norgb;
};

}  // namespace VelaCommon::Utils
