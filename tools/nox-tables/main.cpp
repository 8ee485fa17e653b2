// nox-tables: configuration table files from JSON sources.
//   nox-tables <source-folder> <out-folder> [--lower]
// Every <Type>.json in the source folder is one table: a JSON object whose member names are
// the row keys and whose values are the row objects, in the order written. It becomes
// <Type>.txt (<type>.txt with --lower, the Android and iPhone form) in the out folder: int32
// row count, then per row the key and the row's compact JSON text, each an int32 byte length
// and UTF-8 bytes, little-endian.
// Exit status 0 on success, 1 on a failure (the file and reason on standard error), 2 on bad
// usage.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "core/data/Json.h"
#include "core/io/ByteArray.h"
#include "core/io/FileUtils.h"
#include "platform/base/AsciiCase.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage = "usage: nox-tables <source-folder> <out-folder> [--lower]\n";

// The table file of one source, or false with the reason on standard error.
bool WriteTable(const fs::path& source, const fs::path& out) {
    const std::string text = VelaUtils::FileUtils::LoadFile(source.string());
    std::unique_ptr<VelaJson::JsonData> tree = VelaJson::Json::ToObject(text);
    if (!tree || tree->kind() != VelaJson::JsonData::Kind::Object) {
        std::cerr << "nox-tables: " << source.string() << ": not a JSON object of rows\n";
        return false;
    }
    const auto keys = tree->GetKeys().value_or(std::vector<std::string>{});
    VelaCommon::Utils::ByteArray buffer;
    buffer.WriteInt(static_cast<int32_t>(keys.size()));
    for (const std::string& key : keys) {
        const VelaJson::JsonData* row = tree->Get(key);
        if (!row || row->kind() != VelaJson::JsonData::Kind::Object) {
            std::cerr << "nox-tables: " << source.string() << ": row \"" << key << "\" is not an object\n";
            return false;
        }
        buffer.WriteUTF(key);
        buffer.WriteUTF(VelaJson::Json::ToJson(row));
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    const std::vector<uint8_t>& bytes = buffer.Buffer();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << "nox-tables: " << out.string() << ": cannot be written\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << kUsage;
        return 0;
    }
    const bool lower = std::find(args.begin(), args.end(), "--lower") != args.end();
    args.erase(std::remove(args.begin(), args.end(), "--lower"), args.end());
    if (args.size() != 2) {
        std::cerr << kUsage;
        return 2;
    }
    const fs::path source = args[0];
    const fs::path out = args[1];
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        std::cerr << "nox-tables: no folder " << source.string() << "\n";
        return 1;
    }
    fs::create_directories(out, ec);
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(source, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& file : sources) {
        std::string name = file.stem().string() + ".txt";
        if (lower) base::AsciiLowerInPlace(name);
        if (!WriteTable(file, out / name)) return 1;
    }
    return 0;
}
