// nox-update-pack: lays out what nox-update-server serves for a game: full resource archives,
// a patch chain with its patch list, an application package, and the server configurations
// whose version replies give the length and digest of each.
//
// Usage: nox-update-pack LAYOUT OUT_DIR
//   LAYOUT   JSON: {"appTag", "channelId", "subChannelId", "clientVersion",
//            "full": [{"resourceVersion", "folders": [..]}],
//            "patches": [{"folder", "srcver", "dstver"}],
//            "package": {"clientVersion", "bytes"},
//            "configs": [{"name", "resourceVersion", "clientVersion"?, "is_enforce_update"?}]}.
//            Folders are relative to the layout's own folder; each archive holds the files
//            below its folders (a later folder's file replaces an earlier one of the same
//            name), entry names relative to the folder.
//   OUT_DIR  receives files/res/<client>_<res>.zip (the full archives, named by the version
//            integers), files/res/patch_<src>_<dst>.zip, files/apk/<appTag>_<client>_<channel>_
//            <sub>.apk, patch-list.json and one server configuration per "configs" entry.
// Exit code 0 when everything was written, 1 on a failure (named on standard error), 2 on a
// bad command line.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/Json.h"
#include "core/data/JsonValue.h"
#include "core/io/ZipClass.h"
#include "core/io/ZipData.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"

namespace {

namespace fs = std::filesystem;
using VelaJson::JsonDict;
using VelaJson::JsonList;
using VelaJson::JsonValue;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

const JsonValue& Member(const JsonValue& object, const char* key) {
    const JsonValue* v = object.kind() == JsonValue::Kind::Dict ? object.Find(key) : nullptr;
    if (!v) throw std::runtime_error(std::string("the layout has no \"") + key + "\"");
    return *v;
}
std::string Text(const JsonValue& object, const char* key) {
    const JsonValue& v = Member(object, key);
    if (v.kind() != JsonValue::Kind::String) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
    return v.AsString();
}
std::string TextOr(const JsonValue& object, const char* key, const std::string& fallback) {
    const JsonValue* v = object.Find(key);
    return v && v->kind() == JsonValue::Kind::String ? v->AsString() : fallback;
}
const JsonList& List(const JsonValue& object, const char* key) {
    const JsonValue& v = Member(object, key);
    if (v.kind() != JsonValue::Kind::List) throw std::runtime_error(std::string("\"") + key + "\" must be a list");
    return v.AsList();
}

// The version integer of a dotted text of up to three groups, each worth 1000 times the next.
int64_t VersionOf(const std::string& text) {
    int64_t value = 0, group = 0;
    int groups = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            if (++groups > 3 || group > 999) throw std::runtime_error("bad version \"" + text + "\"");
            value = value * 1000 + group;
            group = 0;
        } else if (text[i] >= '0' && text[i] <= '9') {
            group = group * 10 + (text[i] - '0');
        } else {
            throw std::runtime_error("bad version \"" + text + "\"");
        }
    }
    return value;
}

std::string DigestOf(const std::string& bytes) {
    auto d = VelaUtils::MessageDigest::Sha1(bytes);
    if (!d) throw std::runtime_error("no SHA-1 digest");
    return VelaUtils::Base64::Encode(d->data(), d->size());
}

struct Built {
    std::string name;
    int64_t size = 0;
    std::string digest;
};

// Zips the files below the folders (merged into a staging folder first) as "<out>/<name>".
Built Archive(const fs::path& base, const std::vector<std::string>& folders, const fs::path& stage,
              const fs::path& out, const std::string& name) {
    fs::remove_all(stage);
    fs::create_directories(stage);
    for (const std::string& folder : folders) {
        const fs::path from = base / folder;
        if (!fs::is_directory(from)) throw std::runtime_error("no folder " + from.string());
        fs::copy(from, stage, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Entry names are relative to the staging folder: one ZipData per top-level folder (its
    // name starts each entry), loose top-level files are refused to keep the layout plain.
    std::vector<VelaZip::ZipData> tops;
    for (const auto& entry : fs::directory_iterator(stage)) {
        if (!entry.is_directory()) throw std::runtime_error("a loose file at the top of an archive: " + entry.path().string());
        tops.emplace_back(entry.path().string());
    }
    if (tops.empty()) throw std::runtime_error("nothing to archive for " + name);
    const fs::path target = out / name;
    fs::create_directories(target.parent_path());
    VelaZip::ZipClass zc;
    zc.ZipFileFromDirectory(tops, target.string(), 6);
    const std::string bytes = ReadAll(target);
    return {name, static_cast<int64_t>(bytes.size()), DigestOf(bytes)};
}

std::string Quote(const std::string& text) { return VelaJson::Json::Serialize(JsonValue(text)); }

int Run(const fs::path& layoutPath, const fs::path& outDir) {
    const JsonValue layout = VelaJson::Json::Deserialize(ReadAll(layoutPath));
    if (layout.kind() != JsonValue::Kind::Dict) throw std::runtime_error(layoutPath.string() + " is not a JSON object");
    const fs::path base = layoutPath.parent_path();
    const fs::path stage = outDir / ".stage";
    const fs::path files = outDir / "files";
    fs::remove_all(files);
    const std::string appTag = Text(layout, "appTag"), channel = Text(layout, "channelId"),
                      sub = Text(layout, "subChannelId"), client = Text(layout, "clientVersion");

    std::vector<std::pair<std::string, Built>> fulls;  // resource version, archive
    for (const JsonValue& full : List(layout, "full")) {
        std::vector<std::string> folders;
        for (const JsonValue& f : List(full, "folders")) {
            if (f.kind() != JsonValue::Kind::String) throw std::runtime_error("a folder must be a text");
            folders.push_back(f.AsString());
        }
        const std::string res = Text(full, "resourceVersion");
        const std::string name = std::to_string(VersionOf(client)) + "_" + std::to_string(VersionOf(res)) + ".zip";
        fulls.emplace_back(res, Archive(base, folders, stage, files / "res", name));
    }

    std::string list;
    for (const JsonValue& patch : List(layout, "patches")) {
        const std::string src = Text(patch, "srcver"), dst = Text(patch, "dstver");
        const Built built = Archive(base, {Text(patch, "folder")}, stage, files / "res", "patch_" + src + "_" + dst + ".zip");
        list += std::string(list.empty() ? "" : ",") + "{\"srcver\":" + Quote(src) + ",\"dstver\":" + Quote(dst) +
                ",\"size\":" + std::to_string(built.size) + ",\"package\":" + Quote(built.name) +
                ",\"filecrc\":" + Quote(built.digest) + "}";
    }
    WriteAll(outDir / "patch-list.json", "{\"lst\":[" + list + "]}\n");

    const JsonValue& package = Member(layout, "package");
    const std::string packageClient = Text(package, "clientVersion");
    const JsonValue& bytesValue = Member(package, "bytes");
    if (bytesValue.kind() != JsonValue::Kind::Int || bytesValue.AsInt() <= 0 || bytesValue.AsInt() > (64 << 20))
        throw std::runtime_error("\"bytes\" must be a whole number from 1 to 64 MiB");
    std::string apk(static_cast<size_t>(bytesValue.AsInt()), '\0');
    for (size_t i = 0; i < apk.size(); ++i) apk[i] = static_cast<char>((i * 131 + i / 977) & 0xff);
    const std::string apkName = appTag + "_" + packageClient + "_" + channel + "_" + sub + ".apk";
    WriteAll(files / "apk" / apkName, apk);
    const std::string apkDigest = DigestOf(apk);

    for (const JsonValue& config : List(layout, "configs")) {
        const std::string name = Text(config, "name");
        if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
            throw std::runtime_error("bad configuration name \"" + name + "\"");
        const std::string res = Text(config, "resourceVersion");
        const std::string configClient = TextOr(config, "clientVersion", client);
        std::string data = "\"clientVersion\":" + Quote(configClient) + ",\"resourceVersion\":" + Quote(res) +
                           ",\"is_enforce_update\":" + Quote(TextOr(config, "is_enforce_update", "0"));
        for (const auto& [version, built] : fulls)
            if (version == res)
                data += ",\"resourceSize\":" + Quote(std::to_string(built.size)) + ",\"resourceCrc\":" + Quote(built.digest);
        if (configClient == packageClient)
            data += ",\"clientSize\":" + Quote(std::to_string(apk.size())) + ",\"clientCrc\":" + Quote(apkDigest);
        WriteAll(outDir / name, "{\"encryptKey\":" + Quote(TextOr(layout, "encryptKey", "nox-demo-key")) +
                                    ",\"data\":{" + data + "}}\n");
    }
    fs::remove_all(stage);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf("usage: nox-update-pack LAYOUT OUT_DIR\n");
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: nox-update-pack LAYOUT OUT_DIR\n");
        return 2;
    }
    try {
        return Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nox-update-pack: %s\n", e.what());
        return 1;
    }
}
