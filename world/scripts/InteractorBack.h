#pragma once
// Development tool: an invisible UI element that only catches touches. Its mesh is empty, so
// it draws nothing, while it still takes part in UI ray casts over its rectangle. Main thread.
#include "platform/engine/ui/Graphic.h"

class InteractorBack : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& helper) override { helper.Clear(); }
};
