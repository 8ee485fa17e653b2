#include "platform/engine/render/GL.h"

#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderTexture.h"

namespace engine {
namespace {
bool gInvertCulling = false;  // main thread
}

bool GL::invertCulling() { return gInvertCulling; }
void GL::SetInvertCulling(bool invert) { gInvertCulling = invert; }

namespace {
struct GLState {
    std::string shaderName;
    int32_t pass = -1;
    bool orthographic = false;
    std::vector<bool> saved;  // the orthographic flag of each PushMatrix
    bool drawing = false;
    GL::Corner next;
    std::vector<GL::Corner> corners;
    std::vector<GL::Quad> recorded;
};
GLState& State() {
    static GLState state;  // main thread
    return state;
}
}  // namespace

bool GL::SetPass(const Material& material, int32_t pass) {
    if (pass < 0 || pass >= material.passCount) return false;
    GLState& s = State();
    s.shaderName = material.shaderName();
    s.pass = pass;
    return true;
}

void GL::PushMatrix() { State().saved.push_back(State().orthographic); }

void GL::PopMatrix() {
    GLState& s = State();
    if (s.saved.empty()) return;
    s.orthographic = s.saved.back();
    s.saved.pop_back();
}

void GL::LoadOrtho() { State().orthographic = true; }

void GL::Begin(int32_t mode) {
    GLState& s = State();
    s.drawing = mode == QUADS;
    s.corners.clear();
    s.next = {};
}

void GL::MultiTexCoord(int32_t unit, Vector3 v) {
    if (unit == 0) State().next.uv0 = v;
    else if (unit == 1) State().next.uv1 = v;
}

void GL::Vertex3(float x, float y, float z) {
    GLState& s = State();
    if (!s.drawing) return;
    GL::Corner corner = s.next;
    corner.position = {x, y, z};
    s.corners.push_back(corner);
    if (s.corners.size() < 4) return;
    Quad quad;
    quad.shaderName = s.shaderName;
    quad.pass = s.pass;
    quad.orthographic = s.orthographic;
    quad.target = RenderTexture::active();
    for (size_t i = 0; i < 4; ++i) quad.corners[i] = s.corners[i];
    s.corners.clear();
    if (s.recorded.size() >= kMaxRecorded) s.recorded.erase(s.recorded.begin());
    s.recorded.push_back(std::move(quad));
}

void GL::End() {
    GLState& s = State();
    s.drawing = false;
    s.corners.clear();
}

const std::vector<GL::Quad>& GL::recorded() { return State().recorded; }

void GL::ClearRecorded() {
    GLState& s = State();
    s.recorded.clear();
    s.saved.clear();
    s.orthographic = false;
    s.pass = -1;
    s.shaderName.clear();
}

}  // namespace engine
