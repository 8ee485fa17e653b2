/*
 * Builds a video clip from a JSON description once its frame count and rate have passed their
 * range checks.
 */
#include "platform/engine/assets/VideoClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<VideoClip> VideoClip::FromDescription(std::string name, const json::Value& d, std::string& error) {
    const json::Value& frames = json::Member(d, "frameCount");
    const json::Value& rate = json::Member(d, "frameRate");
    // The type test comes first because get throws on a value that is not a number.
    if (!frames.is_number_integer() || frames.get<int64_t>() < 0) {
        error = "video clip needs a whole \"frameCount\", 0 or more";
        return nullptr;
    }
    // A rate above 0 keeps the division in length() defined: 300 frames at 30 last 10 seconds.
    if (!rate.is_number() || !std::isfinite(rate.get<double>()) || rate.get<double>() <= 0 || rate.get<double>() > 1000) {
        error = "video clip needs a \"frameRate\" above 0 and at most 1000";
        return nullptr;
    }
    return std::make_shared<VideoClip>(std::move(name), frames.get<int64_t>(), rate.get<double>());
}

}  // namespace engine
