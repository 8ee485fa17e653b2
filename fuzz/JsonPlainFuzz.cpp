// Plain-value parser on arbitrary bytes: the value serializes, and after one round (where
// a double such as -0.0 or 1000.0 comes back as an integer) the text is stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    VelaJson::JsonValue value = VelaJson::Json::Deserialize(text);
    std::string once = VelaJson::Json::Serialize(value, true);
    VelaJson::JsonValue back = VelaJson::Json::Deserialize(once);
    std::string twice = VelaJson::Json::Serialize(back, true);
    VelaJson::JsonValue third = VelaJson::Json::Deserialize(twice);
    if (VelaJson::Json::Serialize(third, true) != twice) std::abort();
    return 0;
}
