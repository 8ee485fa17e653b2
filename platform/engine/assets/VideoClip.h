#pragma once
// A video clip asset: name, frame count and frame rate. No picture is decoded headless; a video
// player advances frames at the rate. Held by shared_ptr. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class VideoClip : public Object, public std::enable_shared_from_this<VideoClip> {
public:
    VideoClip(std::string name, int64_t frameCount, double frameRate)
        : name_(std::move(name)), frameCount_(frameCount), frameRate_(frameRate) {}

    // From a description {"frameCount": 300, "frameRate": 30}: "frameCount" (0 or more) and
    // "frameRate" (frames per second, above 0, at most 1000) required. Null, with the reason in
    // error, when either is missing or out of range.
    static std::shared_ptr<VideoClip> FromDescription(std::string name, const json::Value& description, std::string& error);

    const std::string& name() const { return name_; }
    int64_t frameCount() const { return frameCount_; }
    double frameRate() const { return frameRate_; }
    // Seconds: frameCount / frameRate.
    double length() const { return static_cast<double>(frameCount_) / frameRate_; }

private:
    std::string name_;
    int64_t frameCount_;
    double frameRate_;
};

}  // namespace engine
