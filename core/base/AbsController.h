#pragma once
// Plain base of the controllers: a small record id on demand (never 0 once read).
#include <cstdint>

class AbsController {
public:
    virtual ~AbsController() = default;
    virtual int32_t UniqueID();

private:
    int32_t uniqueId_ = 0;
};
