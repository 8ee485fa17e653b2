#pragma once
// The recycling scroll list with items laid left to right. Main thread.
#include "platform/engine/ui/LoopScrollRect.h"

namespace engine {

class LoopHorizontalScrollRect : public LoopScrollRect {
public:
    LoopHorizontalScrollRect() : LoopScrollRect(false) {}
};

}  // namespace engine
