#pragma once
// The engine's low-level drawing state that the client sets: whether back faces are culled in
// reverse (a mirrored view turns its triangles' winding round). Recorded with each camera
// render (RenderLog). Main thread.
namespace engine {

class GL {
public:
    static bool invertCulling();
    static void SetInvertCulling(bool invert);
};

}  // namespace engine
