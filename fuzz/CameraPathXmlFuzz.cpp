// Camera-path XML reading and building from arbitrary text: whatever tree the reader's rules
// build, every lookup on it, and a built path or a refused file, never a crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPath.h"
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

    static engine::Engine* world = [] {
        engine::EngineOptions options;
        options.printLog = false;
        return new engine::Engine(options);
    }();
    (void)world;
    std::string error;
    if (engine::GameObject* path = CameraPath::InstanceForXML(
            std::string_view(reinterpret_cast<const char*>(data), size), &error))
        engine::Object::DestroyImmediate(path);
    return 0;
}
