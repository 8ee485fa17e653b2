#pragma once
// An audio clip asset: name, length in seconds, channels and sample rate. No sound is decoded
// or played headless; audio sources play a clip for its length. Held by shared_ptr. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    AudioClip(std::string name, float length, int32_t channels, int32_t frequency)
        : name_(std::move(name)), length_(length), channels_(channels), frequency_(frequency) {}

    // From a description {"length": 0.25, "channels": 2, "frequency": 44100}: "length" (seconds,
    // >= 0) is required, "channels" (1..8, default 1) and "frequency" (Hz, 1..384000, default
    // 44100) optional. Null, with the reason in error, when a value is missing or out of range.
    static std::shared_ptr<AudioClip> FromDescription(std::string name, const json::Value& description, std::string& error);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int32_t channels() const { return channels_; }
    int32_t frequency() const { return frequency_; }
    // Sample frames in the clip: length * frequency, rounded down.
    int32_t samples() const { return static_cast<int32_t>(static_cast<double>(length_) * frequency_); }

private:
    std::string name_;
    float length_;
    int32_t channels_;
    int32_t frequency_;
};

}  // namespace engine
