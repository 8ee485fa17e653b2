/*
 * Turns a bundle name into an ordered list of places to read it from and tries them until one
 * opens, either at once or as a routine on the task host. getAssetBundle picks the way by whether
 * a completion was given; both ways share the list from candidates and move on to the next entry
 * when one does not open.
 */
#include "resources/bundles/BaseABLoad.h"

#include "core/config/AppConfig.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "resources/bundles/AssetThread.h"
#include "resources/bundles/MAssetBundleManifest.h"

namespace VelaBundle {

namespace {

bool IsWindows() {
    const engine::RuntimePlatform p = engine::Application::platform();
    return p == engine::RuntimePlatform::WindowsPlayer || p == engine::RuntimePlatform::WindowsEditor;
}

uint64_t PackageOffset() {
    const AppConfig* config = AppConfig::Instance();
    return config ? config->uoffset : 0;
}

void LogDamagedDownload(const std::string& path) {
    engine::Debug::LogError("downloaded bundle " + path + " does not open; the packaged copy is used");
}

}  // namespace

std::string BaseABLoad::FailPrefix() { return IsWindows() ? "1_reason: " : "3_reason: "; }

BaseABLoad::Candidates BaseABLoad::candidates(const std::string& name, const std::string& url) const {
    Candidates out;
    if (VelaUtils::FileUtils::IsFileExists(url)) out.push_back({url, 0});
    const std::string streaming = engine::Application::streamingAssetsPath();
    const std::string mapped = VelaUtils::PathText::Join(streaming, MAssetBundleManifest::MappedName(name));
    // When the mapped name is not found the plain name is listed unchecked, so the list holds at
    // least one entry; with a download present it holds two, the download first.
    if (VelaUtils::FileUtils::IsFileExists(mapped)) out.push_back({mapped, PackageOffset()});
    else out.push_back({VelaUtils::PathText::Join(streaming, name), PackageOffset()});
    return out;
}

std::shared_ptr<engine::AssetBundle> BaseABLoad::getAssetBundle(const std::string& name, const std::string& url,
                                                                CallBack callBack) {
    Candidates found = candidates(name, url);
    if (!callBack) return syncLoader(found);
    // The routine runs at once up to its first wait, so on Windows a missing file can reach
    // callBack before this function returns.
    AssetThread::DoTaskAnsyc(doLoad(std::move(found), std::move(callBack)));
    return nullptr;
}

std::shared_ptr<engine::AssetBundle> BaseABLoad::syncLoader(const Candidates& candidates) {
    for (size_t i = 0; i < candidates.size(); ++i) {
        const auto& [path, offset] = candidates[i];
        if (std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path, 0, offset))
            return bundle;
        // Logged only while another candidate is left: of two entries the first is reported here,
        // and a failure of the second shows as the null result.
        if (i + 1 < candidates.size()) LogDamagedDownload(path);
    }
    return nullptr;
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
engine::Routine BaseABLoad::doLoad(Candidates candidates, CallBack callBack) {
    std::string last;
    for (size_t i = 0; i < candidates.size(); ++i) {
        std::string url = candidates[i].first;
        const uint64_t offset = candidates[i].second;
        if (IsWindows()) {
            if (url.rfind("file://", 0) == 0) url.erase(0, 7);
            if (!VelaUtils::FileUtils::IsFileExists(url)) {
                callBack(nullptr, "2_reason: " + url + " not found");
                co_return;
            }
        }
        std::shared_ptr<engine::AssetBundleCreateRequest> request =
            engine::AssetBundle::LoadFromFileAsync(url, 0, offset);
        // A named awaiter: a temporary one in the co_await expression is destroyed twice by
        // this compiler.
        engine::WaitUntil done{[request] { return request->isDone(); }};
        co_await done;
        if (std::shared_ptr<engine::AssetBundle> bundle = request->assetBundle()) {
            callBack(std::move(bundle), "");
            co_return;
        }
        if (i + 1 < candidates.size()) LogDamagedDownload(url);
        // Keeps the path actually tried, so the final reason names the last candidate.
        last = url;
    }
    // Named in the reason, so the requester's failure log says which bundle did not open.
    callBack(nullptr, FailPrefix() + last + " not found or not a bundle");
}

}  // namespace VelaBundle
