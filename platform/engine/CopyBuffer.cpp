#include "platform/engine/CopyBuffer.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
std::string& Held() {
    static std::string fallback;  // used when no engine runs
    Engine* e = Engine::Current();
    return e ? e->device().copyBuffer : fallback;
}
}  // namespace

std::string CopyBuffer::text() { return Held(); }

void CopyBuffer::SetText(const std::string& text) { Held() = text; }

}  // namespace engine
