#pragma once
// A shadow drawn four times, at (+x, +y), (+x, -y), (-x, +y) and (-x, -y) of effectDistance,
// under the graphic: the stream becomes the four copies followed by the original (five times
// the vertices). Main thread.
//
// Description: as Shadow's, with "type": "Outline".
#include "platform/engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& helper) override;
};

}  // namespace engine
