#pragma once
// A shader asset, known by its name ("Rhom Shaders/UI/OutlineEx"). Materials name their shader
// the same way. Nothing is compiled headless. Held by shared_ptr. Main thread.
#include <string>

#include "platform/engine/scene/Object.h"

namespace engine {

class Shader : public Object {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
