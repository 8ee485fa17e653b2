/*
 * Turns JSON text or a file into three checked constants and computes frame check values from
 * them. Load reads the file and passes its text to FromJson, which starts from the defaults and
 * overwrites a constant only when its key holds a valid int32. A modulus of 0 is refused there
 * because Compute divides by it.
 */
#include "net/FrameCheckConfig.h"

#include <cmath>
#include <variant>

#include "core/data/Json.h"
#include "platform/base/FileRead.h"

namespace VelaNet {

int32_t FrameCheckConfig::Compute(int32_t counter, int16_t protocol, int32_t bodyLength) const {
    // Unsigned arithmetic wraps as the peer's 32-bit arithmetic does, with no signed overflow.
    uint32_t v = static_cast<uint32_t>(counter) + static_cast<uint32_t>(static_cast<int32_t>(protocol)) +
                 static_cast<uint32_t>(bodyLength);
    // With the defaults, counter 1, protocol 1 and an empty body sum to 2, giving 2207042835; read
    // as a signed value that is -2087924461, which the remainder leaves unchanged.
    v = v * static_cast<uint32_t>(multiplier) + static_cast<uint32_t>(increment);
    // A truncating remainder in 64 bits: INT32_MIN % -1 stays defined.
    const int64_t dividend = static_cast<int32_t>(v);
    return static_cast<int32_t>(dividend % static_cast<int64_t>(modulus));
}

namespace {

bool ReadInt32(const VelaJson::JsonData& root, const char* key, int32_t& out, std::string& error) {
    const VelaJson::JsonData* node = root.Get(key);
    // An absent key counts as success and leaves out untouched, so the default survives.
    if (!node) return true;
    const VelaJson::JsonContent& c = node->Content();
    std::optional<int64_t> value;
    if (node->kind() == VelaJson::JsonData::Kind::Number) {
        if (auto* i = std::get_if<int64_t>(&c)) value = *i;
        else if (auto* u = std::get_if<uint64_t>(&c)) value = *u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(*u);
        else if (auto* d = std::get_if<double>(&c); d && std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 1e18)
            value = static_cast<int64_t>(*d);
    }
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
        error = std::string("\"") + key + "\" must be an integer in the int32 range";
        return false;
    }
    out = static_cast<int32_t>(*value);
    return true;
}

}  // namespace

std::optional<FrameCheckConfig> FrameCheckConfig::FromJson(std::string_view text, std::string* error) {
    std::string reason;
    auto fail = [&](std::string why) -> std::optional<FrameCheckConfig> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::unique_ptr<VelaJson::JsonData> root = VelaJson::Json::ToObject(text);
    if (!root || root->kind() != VelaJson::JsonData::Kind::Object) return fail("frame check configuration is not a JSON object");
    FrameCheckConfig config;
    // Reading stops at the first bad key, so reason names that one.
    if (!ReadInt32(*root, "checkMultiplier", config.multiplier, reason) ||
        !ReadInt32(*root, "checkIncrement", config.increment, reason) ||
        !ReadInt32(*root, "checkModulus", config.modulus, reason))
        return fail(reason);
    if (config.modulus == 0) return fail("\"checkModulus\" must not be 0");
    return config;
}

std::optional<FrameCheckConfig> FrameCheckConfig::Load(const std::string& path, std::string* error) {
    auto text = base::ReadFileText(path);
    if (!text) {
        if (error) *error = "cannot read frame check configuration \"" + path + "\"";
        return std::nullopt;
    }
    return FromJson(*text, error);
}

}  // namespace VelaNet
