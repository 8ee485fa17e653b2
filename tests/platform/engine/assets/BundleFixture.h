#pragma once
// Bundles for the asset tests: a small sample bundle built with the engine's builder, raw zip
// archives with any entries (for damaged indexes), and file helpers.
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"

namespace noxtest {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The first bytes of a PNG file of the given size: signature and image header.
inline Bytes PngHeader(uint32_t width, uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A zip archive of the given entries, stored as written (no index checks).
inline Bytes RawZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &ze);
    for (const auto& [name, data] : entries) {
        zip_source_t* src = zip_source_buffer(zip, data.data(), data.size(), 0);
        zip_file_add(zip, name.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    zip_close(zip);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    Bytes out(static_cast<size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&ze);
    return out;
}

class BundleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Assets cached by earlier tests are not this test's to count.
        engine::Resources::UnloadUnusedAssets();
        loadedBefore = engine::AssetBundle::LoadedCount();
    }

    // "ui/sample": a sprite and a texture both called "icon", a text, a prefab and a data asset.
    static Bytes Sample() {
        engine::AssetBundleBuilder b("ui/sample");
        b.AddDependency("altas/common");
        std::string error;
        auto text = [](const std::string& s) { return ToBytes(s); };
        b.Add("ui/sample/Icon.sprite", engine::AssetType::Sprite, text(R"({"rect": [0, 0, 8, 8]})"), error);
        b.Add("ui/sample/icon.png", engine::AssetType::Texture2D, PngHeader(16, 8), error);
        b.Add("ui/sample/readme.txt", engine::AssetType::Text, text("hello"), error);
        b.Add("ui/sample/panel.prefab", engine::AssetType::Prefab,
              text(R"({"name": "Panel", "children": [{"name": "Title", "position": [0, 1, 0]}]})"), error);
        b.Add("ui/sample/cfg.asset", engine::AssetType::DataAsset, text(R"({"type": "Cfg", "data": {"a": 1}})"), error);
        auto bytes = b.Build(error);
        EXPECT_TRUE(bytes) << error;
        return bytes ? *bytes : Bytes{};
    }

    std::filesystem::path PutSample(const std::string& relative, const Bytes& prefix = {}) {
        Bytes bytes = prefix;
        Bytes sample = Sample();
        bytes.insert(bytes.end(), sample.begin(), sample.end());
        auto path = root / relative;
        WriteBytes(path, bytes);
        return path;
    }

    size_t loadedBefore = 0;
};

}  // namespace noxtest
