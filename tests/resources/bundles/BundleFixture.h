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
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/bundles/AssetMgr.h"
#include "resources/bundles/LoaderMgr.h"
#include "resources/bundles/MAssetBundleManifest.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/maps/MapComponents.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/EngineFixture.h"

namespace noxtest {

class BundleTest : public EngineTest {
protected:
    BundleTest() { platform = engine::RuntimePlatform::LinuxPlayer; }

    void SetUp() override {
        EngineTest::SetUp();
        VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());
        VelaFile::RegisterResourceTypes(VelaUtils::TypeRegistry::Instance());
        engine::RegisterBuiltinComponents();
        RegisterMapComponents();
        VelaTimer::TimerMgr::Initilize();
        VelaUI::UIPluginFactory::Register(std::make_shared<VelaUI::UIPluginFactory>());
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
        VelaUI::UIPluginFactory::Register(nullptr);
        VelaTimer::TimerMgr::Release();
        EngineTest::TearDown();
    }

    std::filesystem::path Packaged() const { return root / "package" / "assets"; }

    // A bundle with one prefab (a root object named after the bundle's last part, with the
    // given components) and any extra assets, written under folder.
    void Bundle(const std::string& name, const std::filesystem::path& folder,
                const nlohmann::json& components = nlohmann::json::array(),
                const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        engine::AssetBundleBuilder builder(name);
        const std::string shortName = name.substr(name.rfind('/') + 1);
        nlohmann::json prefab = {{"name", shortName}, {"components", components}};
        std::string error;
        std::string text = prefab.dump();
        ASSERT_TRUE(builder.Add(name + "/" + shortName + ".prefab", engine::AssetType::Prefab,
                                std::vector<uint8_t>(text.begin(), text.end()), error))
            << error;
        for (const auto& [assetName, body] : extra) {
            const std::string ext = assetName.substr(assetName.rfind('.'));
            ASSERT_TRUE(builder.Add(name + "/" + assetName, engine::AssetTypeForExtension(ext),
                                    std::vector<uint8_t>(body.begin(), body.end()), error))
                << error;
        }
        ASSERT_TRUE(builder.WriteFile((folder / name).string(), error)) << error;
    }
    // The manifest bundle "res.mainfest" (bundle name to dependencies) under folder.
    void Manifest(const std::map<std::string, std::vector<std::string>>& entries, const std::filesystem::path& folder) {
        nlohmann::json infos = nlohmann::json::array();
        for (const auto& [name, deps] : entries) infos.push_back({{"name", name}, {"Dependencies", deps}});
        std::string text = nlohmann::json{{"type", "ManifestAssets"}, {"data", {{"Infos", infos}}}}.dump();
        engine::AssetBundleBuilder builder("res.mainfest");
        std::string error;
        ASSERT_TRUE(builder.Add("manifestassets.asset", engine::AssetType::DataAsset,
                                std::vector<uint8_t>(text.begin(), text.end()), error))
            << error;
        ASSERT_TRUE(builder.WriteFile((folder / "res.mainfest").string(), error)) << error;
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

    bool Logged(const std::string& text) const {
        for (const auto& e : log)
            if (e.message.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path downloads;
    std::vector<std::string> done;
    std::vector<std::shared_ptr<VelaBundle::VelaAsset>> assets;
};

}  // namespace noxtest
