#include "platform/engine/ui/Canvas.h"

#include "platform/engine/JsonFields.h"

namespace engine {
namespace {
constexpr int64_t kAllChannels = 1 | 2 | 4 | 8 | 16;
}

void Canvas::OnDeserialize(const json::Value& fields) {
    // Bits the engine does not know are dropped.
    const int64_t flags = json::ReadInt(fields, "additionalShaderChannels", static_cast<int32_t>(channels_));
    channels_ = static_cast<AdditionalCanvasShaderChannels>(flags & kAllChannels);
}

}  // namespace engine
