#pragma once
// The frame lists of the sprite and image animations, and the records of the common JSON
// sprite-sheet layout (a "frames" list and a "meta" record) that sheet exporters write:
//   {"frames": [{"filename": "run_0.png", "frame": {"x": 0, "y": 0, "w": 64, "h": 64},
//                "rotated": false, "trimmed": false, "spriteSourceSize": {...}, "sourceSize": {"w": 64, "h": 64}}],
//    "meta": {"app": "...", "version": "1.0", "image": "run.png", "format": "RGBA8888",
//             "size": {"w": 512, "h": 512}, "scale": 1, "smartupdate": "..."}}
// read with VelaJson::Json::ToObject<AMSliceFrames>(text). Main thread for the sprites.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Object.h"

// One sprite of an atlas.
struct SpriteAssetInfor {
    int32_t ID = 0;
    std::string name;
    engine::Vector2 pivot;
    engine::Rect rect;
    std::shared_ptr<engine::Sprite> sprite;

    // From {"ID": 0, "name": "run_0", "pivot": [x, y], "rect": [x, y, w, h], "sprite": {sprite
    // description}}; every member optional (no "sprite": a sprite over "rect" named "name").
    static SpriteAssetInfor FromDescription(const engine::json::Value& description);
};

// An atlas texture and its sprites in frame order.
class UGUISpriteAsset : public engine::Object {
public:
    std::shared_ptr<engine::Texture2D> texSource;
    std::vector<SpriteAssetInfor> listSpriteAssetInfor;

    // From {"listSpriteAssetInfor": [...]}: the entries as SpriteAssetInfor::FromDescription reads them.
    static std::shared_ptr<UGUISpriteAsset> FromDescription(const engine::json::Value& description);
};

struct AMFrame {
    NOX_TYPE(AMFrame)
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};
NOX_DESCRIBE(AMFrame) {
    t.Field("x", &AMFrame::x);
    t.Field("y", &AMFrame::y);
    t.Field("w", &AMFrame::w);
    t.Field("h", &AMFrame::h);
}

struct AMSourceSize {
    NOX_TYPE(AMSourceSize)
    float w = 0;
    float h = 0;
};
NOX_DESCRIBE(AMSourceSize) {
    t.Field("w", &AMSourceSize::w);
    t.Field("h", &AMSourceSize::h);
}

struct AMSlice {
    NOX_TYPE(AMSlice)
    std::string filename;
    AMFrame frame;
    bool rotated = false;
    bool trimmed = false;
    AMFrame spriteSourceSize;
    AMSourceSize sourceSize;
};
NOX_DESCRIBE(AMSlice) {
    t.Field("filename", &AMSlice::filename);
    t.Field("frame", &AMSlice::frame);
    t.Field("rotated", &AMSlice::rotated);
    t.Field("trimmed", &AMSlice::trimmed);
    t.Field("spriteSourceSize", &AMSlice::spriteSourceSize);
    t.Field("sourceSize", &AMSlice::sourceSize);
}

struct AMMeta {
    NOX_TYPE(AMMeta)
    std::string app;
    std::string version;
    std::string image;
    std::string format;
    AMSourceSize size;
    float scale = 0;
    std::string smartupdate;
};
NOX_DESCRIBE(AMMeta) {
    t.Field("app", &AMMeta::app);
    t.Field("version", &AMMeta::version);
    t.Field("image", &AMMeta::image);
    t.Field("format", &AMMeta::format);
    t.Field("size", &AMMeta::size);
    t.Field("scale", &AMMeta::scale);
    t.Field("smartupdate", &AMMeta::smartupdate);
}

struct AMSliceFrames {
    NOX_TYPE(AMSliceFrames)
    std::vector<AMSlice> frames;
    AMMeta meta;
};
NOX_DESCRIBE(AMSliceFrames) {
    t.Field("frames", &AMSliceFrames::frames);
    t.Field("meta", &AMSliceFrames::meta);
}

// A record of two paths: where template objects and where title pictures are kept.
struct PathConfig {
    NOX_TYPE(PathConfig)
    std::string PrefabPath;
    std::string AppellationPath;
};
NOX_DESCRIBE(PathConfig) {
    t.Field("PrefabPath", &PathConfig::PrefabPath);
    t.Field("AppellationPath", &PathConfig::AppellationPath);
}
