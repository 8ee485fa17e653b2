#pragma once
// The bundle services on a fresh engine: bundles written with the engine's bundle builder into
// the package's streaming assets or a download folder, a manifest bundle beside them, the timer
// service and the UI plug-in factory in place, and helpers that request bundles and run frames.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/bundles/AssetMgr.h"
#include "resources/bundles/AssetThread.h"
#include "resources/bundles/LoaderMgr.h"
#include "resources/bundles/MAssetBundleManifest.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/maps/MapComponents.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/MapPluginFactory.h"
#include "support/BundleFiles.h"
#include "support/SettingsFixture.h"

namespace noxtest {

class BundleTest : public SettingsTest {
protected:
    BundleTest() { platform = engine::RuntimePlatform::LinuxPlayer; }

    void SetUp() override {
        SettingsTest::SetUp();
        VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());
        VelaFile::RegisterResourceTypes(VelaUtils::TypeRegistry::Instance());
        engine::RegisterBuiltinComponents();
        RegisterMapComponents();
        VelaTimer::TimerMgr::Initilize();
        VelaUI::UIPluginFactory::Register(MapPluginFactory::Instance());
        downloads = root / "data" / "res";
        std::filesystem::create_directories(downloads);
    }
    void TearDown() override {
        VelaBundle::AssetLoader::Dispose();
        // What a test made without the request queue.
        VelaBundle::LoaderMgr::Release();
        VelaBundle::AssetCache::Dispose();
        VelaBundle::MAssetBundleManifest::Release();
        VelaBundle::MAssetBundleManifest::_pathMapping.clear();
        VelaBundle::AssetThread::Release();
        VelaUI::UIPluginFactory::Register(nullptr);
        VelaTimer::TimerMgr::Release();
        SettingsTest::TearDown();
    }

    std::filesystem::path Packaged() const { return root / "package" / "assets"; }

    // A bundle with one prefab (a root object named after the bundle's last part, with the
    // given components) and any extra assets, written under folder.
    void Bundle(const std::string& name, const std::filesystem::path& folder,
                const nlohmann::json& components = nlohmann::json::array(), const ExtraAssets& extra = {}) {
        WriteBundle(folder, name, nlohmann::json{{"components", components}}, extra);
    }
    // The manifest bundle "res.mainfest" (bundle name to dependencies) under folder.
    void Manifest(const std::map<std::string, std::vector<std::string>>& entries, const std::filesystem::path& folder) {
        WriteManifest(folder, entries);
    }
    // Starts the request queue on the download folder; the manifest's result.
    bool StartLoader() {
        bool result = false;
        VelaBundle::AssetLoader::initilizeAsyc(downloads.string(), "res", [&](bool ok) { result = ok; });
        return result;
    }

    // A request whose completion is recorded as "path:asset" or "path:none".
    void Request(const std::string& path, bool isAsync = true, bool isPriority = false) {
        VelaBundle::AssetLoader::WWW(
            path,
            [this](const std::string& p, std::shared_ptr<VelaBundle::VelaAsset> asset) {
                done.push_back(p + (asset ? ":asset" : ":none"));
                assets.push_back(asset);
            },
            nullptr, nullptr, isAsync, false, isPriority);
    }
    bool RunUntilDone(size_t count, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && done.size() < count; ++i) Frames(1);
        return done.size() >= count;
    }

    std::filesystem::path downloads;
    std::vector<std::string> done;
    std::vector<std::shared_ptr<VelaBundle::VelaAsset>> assets;
};

}  // namespace noxtest
