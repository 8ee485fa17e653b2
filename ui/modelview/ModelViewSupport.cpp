/*
 * Provides the two helpers behind the model views: a material looked up by path with shader
 * fallbacks, and a strict left-to-right scan that turns a colour text into four bytes. Neither
 * keeps state between calls.
 */
#include "ui/modelview/ModelViewSupport.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "platform/engine/Resources.h"
#include "platform/engine/render/Shader.h"

namespace VelaUI::ModelViewSupport {

std::shared_ptr<engine::Material> BuiltinMaterial(const std::string& path, const std::string& shader) {
    if (auto mat = engine::Resources::Load<engine::Material>(path)) return mat;
    if (auto found = engine::Shader::Find(shader)) return std::make_shared<engine::Material>(found);
    return std::make_shared<engine::Material>(shader);
}

engine::Color32 ParseColor32(const std::string& text) {
    uint8_t values[4] = {0, 0, 0, 0};
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        size_t start = pos;
        int value = 0;
        // Stopping after three digits bounds value at 999, so it cannot overflow. The check below
        // then refuses a fourth digit: "1234" reads 123, sees the 4 and throws, while "256" fails
        // on range.
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && pos - start < 3)
            value = value * 10 + (text[pos++] - '0');
        if (pos == start || value > 255 || (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))))
            throw std::invalid_argument("changeMaterial: the colour \"" + text + "\" is not four values 0..255");
        values[i] = static_cast<uint8_t>(value);
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (i < 3) {
            if (pos >= text.size() || text[pos] != ',')
                throw std::invalid_argument("changeMaterial: the colour \"" + text + "\" is not four values 0..255");
            ++pos;
        }
    }
    // Text left after the fourth value is refused: "1,2,3,4,5" stops at the comma after 4 and
    // throws.
    if (pos != text.size())
        throw std::invalid_argument("changeMaterial: the colour \"" + text + "\" is not four values 0..255");
    return engine::Color32{values[0], values[1], values[2], values[3]};
}

}  // namespace VelaUI::ModelViewSupport
