#pragma once
// A texture asset: its name and size in pixels. Nothing is decoded or sampled headless; the
// size is what layout and sprite code read. Held by shared_ptr. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    Texture2D(std::string name, int32_t width, int32_t height) : name_(std::move(name)), width_(width), height_(height) {}

    // From the bytes of a PNG file (the size is read from its header) or of a description
    // {"width": 256, "height": 128}. Null, with the reason in error, when the bytes are neither
    // or a size is not a whole number in 1..65536.
    static std::shared_ptr<Texture2D> FromBytes(std::string name, const std::vector<uint8_t>& bytes, std::string& error);

    const std::string& name() const { return name_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

private:
    std::string name_;
    int32_t width_;
    int32_t height_;
};

}  // namespace engine
