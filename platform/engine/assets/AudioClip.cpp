/*
 * Turns a parsed JSON description into an audio clip, checking the length, channel count and
 * frequency before the object is made, so a refused description leaves no half-built clip.
 */
#include "platform/engine/assets/AudioClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromDescription(std::string name, const json::Value& d, std::string& error) {
    if (!d.is_object()) {
        error = "audio clip description is not a JSON object";
        return nullptr;
    }
    const json::Value& length = json::Member(d, "length");
    // is_number must be tested first, since get<double>() throws on a text or null. A length of 0
    // is accepted.
    if (!length.is_number() || !std::isfinite(length.get<double>()) || length.get<double>() < 0) {
        error = "audio clip needs a \"length\" in seconds, 0 or more";
        return nullptr;
    }
    // Read as 64 bits so the range check sees the full value: 4294967297 channels would otherwise
    // narrow to 1 and pass.
    const int64_t channels = json::ReadInt(d, "channels", 1);
    const int64_t frequency = json::ReadInt(d, "frequency", 44100);
    if (channels < 1 || channels > 8 || frequency < 1 || frequency > 384000) {
        error = "audio clip \"channels\" " + std::to_string(channels) + " (1..8) or \"frequency\" " +
                std::to_string(frequency) + " (1..384000) out of range";
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), length.get<float>(), static_cast<int32_t>(channels),
                                       static_cast<int32_t>(frequency));
}

}  // namespace engine
