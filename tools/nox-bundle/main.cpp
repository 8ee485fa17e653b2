// nox-bundle: asset bundles and their manifest bundle from a source folder.
//   nox-bundle <source-folder> <out-folder> --manifest <name> [--lower]
//   nox-bundle --help
// Every folder below the source that holds a "bundle.json" ({"dependencies": ["<bundle>", ...]})
// is one bundle, named by its lower-cased path relative to the source ("prefabs/role/role_1001").
// It holds the folder's other files (not its sub-folders) as assets named "<bundle>/<file>",
// lower-cased, typed by extension (engine/assets/AssetType.h: ".prefab", ".mat", ".sprite",
// ".png"/".tex", ".shader", ".audio", ".controller", ".font", ".video", ".asset", ".anim", ".scene"
// (a scene the engine loads by its name from the loaded bundle); anything else
// is a text asset). Each is checked the way the engine will load it, so a broken description
// fails the build, not the game. Written: <out>/<bundle> for each bundle (no extension) and
// the manifest bundle <out>/<name>.mainfest (the name lower-cased with --lower, as on Android),
// whose one asset is a "ManifestAssets" data asset: {"Infos": [{"name": "<bundle>",
// "Dependencies": ["<bundle>", ...]}, ...]} in bundle-name order, each bundle listing every
// bundle it needs directly or through others.
// Exit status 0 on success, 1 on a failure (the file and reason on standard error), 2 on bad
// usage (what is wrong named on standard error, then the usage).
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/AsciiCase.h"
#include "platform/base/FileRead.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "platform/engine/assets/AssetType.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: nox-bundle <source-folder> <out-folder> --manifest <name> [--lower]\n"
    "       nox-bundle --help\n";
constexpr const char* kBundleFile = "bundle.json";
constexpr const char* kManifestSuffix = ".mainfest";

int Usage(const std::string& reason) {
    std::cerr << "nox-bundle: " << reason << "\n" << kUsage;
    return 2;
}

struct Bundle {
    std::string name;  // lower-case path relative to the source
    fs::path folder;
    std::vector<std::string> dependencies;
};

// The relative path with "/" between its parts, lower-cased.
std::string BundleName(const fs::path& source, const fs::path& folder) {
    return base::AsciiLowered(folder.lexically_relative(source).generic_string());
}

bool ReadBundle(const fs::path& source, const fs::path& folder, Bundle& out) {
    out.name = BundleName(source, folder);
    out.folder = folder;
    const fs::path file = folder / kBundleFile;
    auto text = base::ReadFileText(file);
    std::string error;
    auto d = text ? engine::json::Parse(*text, &error) : std::nullopt;
    if (!d || !d->is_object()) {
        std::cerr << "nox-bundle: " << file.string() << ": not a JSON object" << (error.empty() ? "" : ": " + error) << "\n";
        return false;
    }
    const engine::json::Value& deps = engine::json::Member(*d, "dependencies");
    if (!deps.is_null() && !deps.is_array()) {
        std::cerr << "nox-bundle: " << file.string() << ": \"dependencies\" is not an array\n";
        return false;
    }
    for (const engine::json::Value& dep : engine::json::Items(*d, "dependencies")) {
        if (!dep.is_string() || dep.get_ref<const std::string&>().empty()) {
            std::cerr << "nox-bundle: " << file.string() << ": a dependency is not a bundle path\n";
            return false;
        }
        out.dependencies.push_back(base::AsciiLowered(dep.get<std::string>()));
    }
    return true;
}

// Builds and writes one bundle; false with the reason on standard error.
bool WriteBundle(const Bundle& bundle, const fs::path& out) {
    engine::AssetBundleBuilder builder(bundle.name);
    for (const std::string& dep : bundle.dependencies) builder.AddDependency(dep);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(bundle.folder))
        if (entry.is_regular_file() && entry.path().filename() != kBundleFile) files.push_back(entry.path());
    // The bundle's main asset (the one named as the bundle, "bloodtitle.prefab" in
    // "prefabs/ui/title/bloodtitle") is listed first, since loaders take a bundle's first asset
    // as its content; the others follow by name.
    const std::string main = fs::path(bundle.name).filename().string();
    std::sort(files.begin(), files.end(), [&main](const fs::path& a, const fs::path& b) {
        const bool am = base::AsciiLowered(a.stem().string()) == main, bm = base::AsciiLowered(b.stem().string()) == main;
        return am != bm ? am : a < b;
    });
    for (const fs::path& file : files) {
        auto bytes = base::ReadFileBytes(file);
        if (!bytes) {
            std::cerr << "nox-bundle: " << file.string() << ": cannot be read\n";
            return false;
        }
        const engine::AssetType type = engine::AssetTypeForExtension(file.extension().string());
        std::string error;
        // A prefab is checked as a description only: its component types are the client's.
        bool valid = true;
        if (type == engine::AssetType::Prefab) {
            auto d = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
            valid = d && d->is_object();
            if (d && !valid) error = "not a JSON object";
        } else {
            valid = engine::BuildAsset(type, file.stem().string(), *bytes, error) != nullptr;
        }
        if (!valid) {
            std::cerr << "nox-bundle: " << file.string() << ": not a valid " << engine::AssetTypeName(type) << ": " << error << "\n";
            return false;
        }
        if (!builder.Add(bundle.name + "/" + file.filename().string(), type, std::move(*bytes), error)) {
            std::cerr << "nox-bundle: " << file.string() << ": " << error << "\n";
            return false;
        }
    }
    std::string error;
    if (!builder.WriteFile((out / bundle.name).string(), error)) {
        std::cerr << "nox-bundle: bundle " << bundle.name << ": " << error << "\n";
        return false;
    }
    return true;
}

// Every bundle the named one needs, directly or through others: each once, depth first in
// the order the folders list them, the bundle itself left out (so a cycle ends).
std::vector<std::string> AllDependencies(const std::map<std::string, const Bundle*>& byName, const Bundle& bundle) {
    std::vector<std::string> out;
    std::set<std::string> seen{bundle.name};
    std::vector<std::pair<const Bundle*, size_t>> stack{{&bundle, 0}};
    while (!stack.empty()) {
        auto& [b, next] = stack.back();
        if (next >= b->dependencies.size()) {
            stack.pop_back();
            continue;
        }
        const std::string& dep = b->dependencies[next++];
        if (!seen.insert(dep).second) continue;
        out.push_back(dep);
        auto at = byName.find(dep);
        if (at != byName.end()) stack.push_back({at->second, 0});
    }
    return out;
}

bool WriteManifest(const std::vector<Bundle>& bundles, const fs::path& out, const std::string& manifestName) {
    // The manifest lists each bundle's whole dependency set: the client loads what it lists
    // for a bundle without expanding it further.
    std::map<std::string, const Bundle*> byName;
    for (const Bundle& b : bundles) byName[b.name] = &b;
    engine::json::Value infos = engine::json::Value::array();
    for (const Bundle& b : bundles)
        infos.push_back(engine::json::Value{{"name", b.name}, {"Dependencies", AllDependencies(byName, b)}});
    engine::json::Value asset = {{"type", "ManifestAssets"}, {"data", {{"Infos", std::move(infos)}}}};
    const std::string text = asset.dump(1, ' ', false, engine::json::Value::error_handler_t::replace);
    const std::string file = manifestName + kManifestSuffix;
    engine::AssetBundleBuilder builder(file);
    std::string error;
    if (!builder.Add(base::AsciiLowered(manifestName) + ".asset", engine::AssetType::DataAsset,
                     std::vector<uint8_t>(text.begin(), text.end()), error) ||
        !builder.WriteFile((out / file).string(), error)) {
        std::cerr << "nox-bundle: manifest " << file << ": " << error << "\n";
        return false;
    }
    return true;
}

int Run(const fs::path& source, const fs::path& out, std::string manifestName, bool lower) {
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        std::cerr << "nox-bundle: no folder " << source.string() << "\n";
        return 1;
    }
    std::vector<Bundle> bundles;
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_directory() || !fs::is_regular_file(it->path() / kBundleFile)) continue;
        Bundle bundle;
        if (!ReadBundle(source, it->path(), bundle)) return 1;
        bundles.push_back(std::move(bundle));
    }
    if (ec) {
        std::cerr << "nox-bundle: cannot list " << source.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::sort(bundles.begin(), bundles.end(), [](const Bundle& a, const Bundle& b) { return a.name < b.name; });
    std::set<std::string> names;
    for (const Bundle& b : bundles) {
        if (!names.insert(b.name).second) {
            std::cerr << "nox-bundle: two folders make the bundle " << b.name << " (names are lower-cased)\n";
            return 1;
        }
    }
    for (const Bundle& b : bundles) {
        // A bundle is a file, so no other bundle can live in a folder of that name.
        auto next = names.upper_bound(b.name);
        if (next != names.end() && next->rfind(b.name + "/", 0) == 0) {
            std::cerr << "nox-bundle: bundle " << b.name << " would be a file and a folder of " << *next << "\n";
            return 1;
        }
        for (const std::string& dep : b.dependencies)
            if (!names.count(dep)) {
                std::cerr << "nox-bundle: bundle " << b.name << " depends on " << dep << ", which is not a bundle of the source\n";
                return 1;
            }
    }
    fs::create_directories(out, ec);
    for (const Bundle& b : bundles)
        if (!WriteBundle(b, out)) return 1;
    if (lower) base::AsciiLowerInPlace(manifestName);
    if (!WriteManifest(bundles, out, manifestName)) return 1;
    std::cout << "nox-bundle: " << bundles.size() << " bundles and " << manifestName << kManifestSuffix << " into "
              << out.string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
    std::vector<std::string> positional;
    std::string manifest;
    bool haveManifest = false, lower = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--lower") {
            lower = true;
        } else if (a == "--manifest") {
            if (i + 1 >= args.size()) return Usage("--manifest needs a name");
            manifest = args[++i];
            haveManifest = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage("unknown option \"" + a + "\"");
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) return Usage("needs <source-folder> and <out-folder>");
    if (!haveManifest) return Usage("no --manifest <name> given");
    if (manifest.empty() || manifest.find_first_of("/\\") != std::string::npos || manifest == "." || manifest == "..")
        return Usage("the manifest name \"" + manifest + "\" is not a file name");
    return Run(positional[0], positional[1], manifest, lower);
}
