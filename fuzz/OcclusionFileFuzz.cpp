// Occlusion files of any bytes: the reader either reads the whole count or stops with the
// boxes read whole, never holding more boxes than the bytes could describe; what it accepts
// writes back to bytes that read the same. Small inputs are also built into boxes in a scene
// (with one object that every path can find), cached, faded and cleared.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/scene/OcclusionBoxHelper.h"
#include "world/scene/OcclusionFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine* world = [] {
        engine::Debug::SetPrintEnabled(false);
        engine::EngineOptions options;
        options.printLog = false;
        auto* e = new engine::Engine(options);
        engine::GameObject* statics = engine::GameObject::Create("Static");
        statics->AddComponent<engine::MeshRenderer>();
        for (int i = 0; i < 3; ++i) engine::GameObject::Create("part")->transform()->SetParent(statics->transform(), false);
        return e;
    }();
    (void)world;
    OcclusionFileData read;
    const bool whole = OcclusionFileReader::Read(std::span(data, size), read);
    if (read.boxes.size() * static_cast<size_t>(OcclusionFileReader::kMinBoxBytes) > size) std::abort();
    if (whole) {
        OcclusionFileData again;
        if (!OcclusionFileReader::Read(OcclusionFileReader::Write(read.boxes), again) || again.boxes.size() != read.boxes.size())
            std::abort();
    }
    if (size > 4096) return 0;
    OcclusionBoxHelper::LoadOcclusData(std::vector<uint8_t>(data, data + size));
    OcclusionBoxHelper::Initilize();
    if (engine::GameObject* root = engine::GameObject::Find(OcclusionBoxHelper::kRootName)) {
        for (engine::Transform* box : root->transform()->children()) OcclusionBoxHelper::SetOcclusion(box);
        OcclusionBoxHelper::Resume();
        OcclusionBoxHelper::Clear();
        engine::Object::DestroyImmediate(root);
    }
    return 0;
}
