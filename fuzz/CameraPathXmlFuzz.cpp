// Camera-path XML reading of arbitrary text: whatever tree the reader's rules build, and every
// lookup on it, never a crash.
#include <cstdint>
#include <string_view>

#include "world/camerapath/CpXml.h"

namespace {

void Walk(const cp::xml::XMLNode& node, int depth) {
    (void)node.GetValue("_text");
    (void)node.GetValue("camerapath>0>controlpoints>0>controlpoint>1>_positionX>0>_text");
    (void)node.GetObject("@a");
    if (depth > 64) return;
    for (const cp::xml::XMLNode* child : node.ListNodes()) Walk(*child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto root = cp::xml::XMLParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    Walk(*root, 0);
    return 0;
}
