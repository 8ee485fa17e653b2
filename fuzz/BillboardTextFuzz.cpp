// Arbitrary bytes as the texts the scripts and the server send to billboards: name colours
// (decimal and hexadecimal), names with colour and size tags, and appellation texts. Colours
// come out finite; a stripped name is never longer than the text; an appellation's scale is a
// finite number above 0 and its name is a piece of the text. The first byte picks the reading.
// Seeds: fuzz/seeds/BillboardTextFuzz.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Log.h"
#include "presentation/billboard/AppellationPart.h"
#include "presentation/billboard/NameColorHelper.h"
#include "presentation/billboard/NamePart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0:
        case 1: {
            const engine::Color c = data[0] % 4 == 0 ? NameColorHelper::GetColor(text) : NameColorHelper::GetColorByHex(text);
            if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) std::abort();
            break;
        }
        case 2:
            if (NamePart::StripTags(text).size() > text.size()) std::abort();
            break;
        default: {
            const AppellationPart::Spec spec = AppellationPart::ParseSpec(text);
            if (!(spec.scale > 0) || !std::isfinite(spec.scale)) std::abort();
            if (text.find(spec.name) != 0) std::abort();
            BasePart::IsSafeName(spec.name);
            break;
        }
    }
    return 0;
}
