#pragma once
// What the start-up stages report their progress to: a stage number, the stage's own progress
// (0..1) and a tips text.
#include <cstdint>
#include <string>

class IVelaLoadingListener {
public:
    virtual ~IVelaLoadingListener() = default;
    virtual void Progress(int32_t state, float progress, const std::string& tips) = 0;
};
