#pragma once
// The engine's low-level drawing state that the client sets: whether back faces are culled in
// reverse (a mirrored view turns its triangles' winding round). Recorded with each camera
// render (RenderLog).
//
// Immediate drawing: quads given corner by corner, drawn with the pass of a material chosen
// by SetPass, into the active render target, in the view set by LoadOrtho (0..1 across the
// target) or the current camera's. Headless nothing is drawn: each finished quad is recorded
// with its material, pass, view, target and corners (position and two texture-coordinate
// sets), so callers and tests can see what would be drawn. Main thread.
//
//   GL::PushMatrix(); GL::LoadOrtho(); GL::SetPass(material, 0);
//   GL::Begin(GL::QUADS); GL::MultiTexCoord2(0, 0, 0); GL::Vertex3(0, 0, 0); ... GL::End();
//   GL::PopMatrix();
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Vector.h"

namespace engine {

class Material;
class RenderTexture;

class GL {
public:
    static bool invertCulling();
    static void SetInvertCulling(bool invert);

    static constexpr int32_t QUADS = 7;

    struct Corner {
        Vector3 position;
        Vector3 uv0;  // texture-coordinate set 0
        Vector3 uv1;  // texture-coordinate set 1
    };
    struct Quad {
        std::string shaderName;  // of the material set by SetPass
        int32_t pass = 0;
        bool orthographic = false;  // drawn in the LoadOrtho view
        std::weak_ptr<RenderTexture> target;  // the active target then (empty: the screen)
        std::array<Corner, 4> corners;
    };

    // Chooses the material's pass for what follows; false (and nothing chosen) for a pass the
    // material does not have.
    static bool SetPass(const Material& material, int32_t pass);
    static void PushMatrix();
    // Restores the view of the matching PushMatrix (an unmatched one is ignored).
    static void PopMatrix();
    // The view 0..1 across the target on x and y.
    static void LoadOrtho();
    // Only QUADS is drawn; other modes are ignored until End.
    static void Begin(int32_t mode);
    static void TexCoord2(float x, float y) { MultiTexCoord(0, {x, y, 0}); }
    static void MultiTexCoord2(int32_t unit, float x, float y) { MultiTexCoord(unit, {x, y, 0}); }
    // Units 0 and 1 are kept; others are ignored.
    static void MultiTexCoord(int32_t unit, Vector3 v);
    // Ends a corner with the texture coordinates given since the last one; every fourth
    // corner finishes a quad.
    static void Vertex3(float x, float y, float z);
    static void End();

    // Quads finished since the last ClearRecorded (at most kMaxRecorded, oldest dropped).
    static const std::vector<Quad>& recorded();
    static void ClearRecorded();
    static constexpr size_t kMaxRecorded = 256;
};

}  // namespace engine
