/*
 * Keeps one process-wide flag for reversed culling, off until set.
 */
#include "platform/engine/render/GL.h"

namespace engine {
namespace {
bool gInvertCulling = false;  // main thread
}

bool GL::invertCulling() { return gInvertCulling; }
void GL::SetInvertCulling(bool invert) { gInvertCulling = invert; }

}  // namespace engine
