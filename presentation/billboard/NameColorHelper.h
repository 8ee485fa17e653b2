#pragma once
// Colours of name texts as the scripts send them: four comma-separated channels 0..255, in
// decimal (GetColor) or hexadecimal (GetColorByHex), in the order r, g, b, a. The parsed
// colours are kept in one cache shared by both (so a text cached by one is answered by the
// other), bounded at kCacheLimit texts: a text beyond that is parsed each time. Main thread.
#include <cstddef>
#include <string>

#include "platform/engine/math/Color.h"

class NameColorHelper {
public:
    static constexpr size_t kCacheLimit = 256;

    // Empty pieces are dropped; exactly four pieces give a colour (a piece that is not a
    // decimal number gives 0 for its channel); any other count gives white. Empty: white.
    static engine::Color GetColor(const std::string& s);
    // As GetColor with hexadecimal bytes (white space around them allowed); fewer than four
    // pieces give white, more than four use the first four; a piece that is not a
    // hexadecimal byte gives 0 for its channel.
    static engine::Color GetColorByHex(const std::string& s);

    static size_t CacheCount();
    static void ClearCache();
};
