/*
 * Fills a table from bundle name to direct dependency names out of a manifest bundle and answers
 * dependency queries from it. Initilize resolves and opens the file, takes its first asset and
 * hands the parsed record to Read; ReadJsonEntry adds single entries to the same table.
 * GetDependencies looks up one row, and GetAllDependencies walks such rows to build the transitive
 * list. The path mapping is static and separate from the instance, so Release leaves it untouched.
 */
#include "resources/bundles/MAssetBundleManifest.h"

#include <exception>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/data/Json.h"
#include "core/text/PathText.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/DataAsset.h"
#include "resources/FileProxy.h"

namespace VelaBundle {

using VelaCommon::Utils::AssetInfo;
using VelaCommon::Utils::ManifestAssets;

std::unique_ptr<MAssetBundleManifest> MAssetBundleManifest::instance_;
std::map<std::string, std::string> MAssetBundleManifest::_pathMapping;

MAssetBundleManifest* MAssetBundleManifest::Instance() {
    if (!instance_) instance_ = std::make_unique<MAssetBundleManifest>();
    return instance_.get();
}

// Pointers obtained from Instance or GetDependencies must not be used after this; the next
// Instance call starts with an empty table.
void MAssetBundleManifest::Release() { instance_.reset(); }

std::string MAssetBundleManifest::FileName(const std::string& manifestName) {
    std::string name = manifestName + ManifestSuffix;
    if (engine::Application::isMobilePlatform()) base::AsciiLowerInPlace(name);
    return name;
}

std::string MAssetBundleManifest::MappedName(const std::string& name) {
    auto at = _pathMapping.find(name);
    return at == _pathMapping.end() ? name : at->second;
}

void MAssetBundleManifest::Initilize(const std::string& root, const std::string& manifestName,
                                     const Completion& completion) {
    const std::string fileName = FileName(manifestName);
    const std::string path =
        VelaFile::FileProxy::GetFilePath(VelaUtils::PathText::Join(root, fileName), fileName);
    bool ok = false;
    // An empty path means the file was not resolved; it skips the open and joins the same
    // null-bundle branch.
    std::shared_ptr<engine::AssetBundle> bundle = path.empty() ? nullptr : engine::AssetBundle::LoadFromFile(path);
    if (!bundle) {
        engine::Debug::LogError("Manifest bundle == null path=" + path);
    } else {
        std::vector<std::string> names = bundle->GetAllAssetNames();
        std::shared_ptr<engine::DataAsset> first =
            names.empty() ? nullptr : bundle->LoadAsset<engine::DataAsset>(names.front());
        if (!first || first->typeName() != "ManifestAssets") {
            engine::Debug::LogError("Manifest bundle " + path + " holds no ManifestAssets");
        } else {
            // An exception from the conversion must not escape here, or the bundle would stay
            // loaded and completion would not be called.
            try {
                std::optional<ManifestAssets> assets =
                    VelaJson::Json::ToObject<ManifestAssets>(first->data().dump());
                ok = assets && Read(*assets);
                if (ok) engine::Debug::Log("bundle manifest " + path + ": " + std::to_string(manifest_.size()) + " bundles");
                else engine::Debug::LogError("Manifest bundle " + path + " lists no bundle");
            } catch (const std::exception& e) {
                engine::Debug::LogError("Manifest bundle " + path + " does not read: " + e.what());
            }
        }
        // Read has copied the names and lists into manifest_, so the bundle can go together with
        // its objects.
        bundle->Unload(true);
    }
    if (completion) completion(this, ok);
}

bool MAssetBundleManifest::Read(const ManifestAssets& assets) {
    if (assets.Infos.empty()) return false;
    // The table is not cleared first, so entries from an earlier read stay unless this list names
    // them again.
    for (const AssetInfo& info : assets.Infos) manifest_[info.name] = info.Dependencies;
    return true;
}

bool MAssetBundleManifest::ReadJsonEntry(const std::string& json) {
    std::unique_ptr<VelaJson::JsonData> tree = VelaJson::Json::ToObject(json);
    if (!tree || tree->kind() != VelaJson::JsonData::Kind::Object) return false;
    try {
        std::optional<AssetInfo> info = VelaJson::Json::GetT<AssetInfo>(tree.get());
        if (!info || info->name.empty()) return false;
        // An existing entry wins here, the reverse of Read: with "a" stored as [b], an entry
        // giving "a" as [c] returns true and leaves [b].
        manifest_.try_emplace(info->name, std::move(info->Dependencies));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

const std::vector<std::string>* MAssetBundleManifest::GetDependencies(const std::string& name) const {
    auto at = manifest_.find(name);
    return at == manifest_.end() ? nullptr : &at->second;
}

std::optional<std::vector<std::string>> MAssetBundleManifest::GetAllDependencies(const std::string& name) const {
    const std::vector<std::string>* direct = GetDependencies(name);
    if (!direct) return std::nullopt;
    std::vector<std::string> out;
    // Seeding with the start name keeps it out of its own result when a cycle leads back to it.
    std::unordered_set<std::string> seen{name};
    // Depth first with an explicit stack, so a deep chain cannot exhaust the call stack.
    std::vector<std::pair<const std::vector<std::string>*, size_t>> stack{{direct, 0}};
    while (!stack.empty()) {
        // These are references into the top stack element, so they must not be used after the
        // push_back below, which may reallocate the stack.
        auto& [list, next] = stack.back();
        if (next >= list->size()) {
            stack.pop_back();
            continue;
        }
        // The position advances before anything is pushed, so the walk resumes at the next name.
        // With a:[b,c] and b:[c,a], asking for a yields b, c: b's list adds c and skips a, then
        // a's own c is already seen.
        const std::string& dependency = (*list)[next++];
        if (!seen.insert(dependency).second) continue;
        out.push_back(dependency);
        // A dependency without an entry of its own is still listed; it just adds nothing further.
        if (const std::vector<std::string>* own = GetDependencies(dependency)) stack.push_back({own, 0});
    }
    return out;
}

}  // namespace VelaBundle
