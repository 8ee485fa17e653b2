#pragma once
// The recycling scroll list with items laid top to bottom. Main thread.
#include "platform/engine/ui/LoopScrollRect.h"

namespace engine {

class LoopVerticalScrollRect : public LoopScrollRect {
public:
    LoopVerticalScrollRect() : LoopScrollRect(true) {}
};

}  // namespace engine
