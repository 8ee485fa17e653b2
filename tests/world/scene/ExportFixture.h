#pragma once
// Exporter sources in a temporary folder, and the exported files read back as their strings.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/io/ByteArray.h"
#include "platform/base/FileRead.h"
#include "support/SettingsFixture.h"

namespace noxtest {

class ExportTest : public SettingsTest {
protected:
    std::string Source(const std::string& name, const std::string& text) {
        const std::string path = (root / "src" / name).string();
        WriteFile(path, text);
        return path;
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    static std::vector<uint8_t> Bytes(const std::string& path) {
        const std::string text = ReadFile(path);
        return {text.begin(), text.end()};
    }
    // The count, then count strings.
    static std::vector<std::string> ReadStrings(const std::string& path, int32_t& count) {
        VelaCommon::Utils::ByteArray buffer(Bytes(path));  // every short read throws
        count = buffer.ReadInt();
        std::vector<std::string> out;
        while (buffer.BytesAvailable() > 0) out.push_back(buffer.ReadUTFString());
        return out;
    }
    // Nothing but the files named is left in the source folder (no temporary files).
    std::vector<std::string> SourceFolderNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root / "src")) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace noxtest
