#pragma once
// The pool service on a fresh engine: settings in place (for the configuration tables), bundles
// written with the engine's bundle builder into the download folder with a manifest beside
// them, the timer service and the UI plug-in factory, and helpers that request pooled objects,
// record the answers, move the clock and load table rows.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../bundles/BundleFixture.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/io/ByteArray.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/bundles/AssetThread.h"
#include "resources/bundles/LoaderMgr.h"
#include "resources/bundles/MAssetBundleManifest.h"
#include "resources/maps/MapComponents.h"
#include "resources/maps/UIPluginFactory.h"
#include "resources/pools/BasePool.h"
#include "resources/pools/PoolCacheMgr.h"
#include "resources/pools/PoolComponents.h"
#include "resources/pools/PoolMgr.h"
#include "resources/pools/PoolObj.h"
#include "resources/pools/PoolTaskMgr.h"
#include "resources/tables/ConfMgr.h"

namespace noxtest {

using Rows = std::vector<std::pair<std::string, std::string>>;

class PoolTest : public BundleTest {
protected:
    struct Answer {
        std::string tag;  // which request
        std::string path;
        bool ok = false;
        engine::Ref<engine::GameObject> obj;
        std::shared_ptr<engine::Object> asset;
    };

    void SetUp() override {
        BundleTest::SetUp();
        RegisterPoolComponents();
        InitSettings();
    }
    void TearDown() override {
        VelaBundle::PoolMgr::Release();
        ConfMgr::Release();
        BundleTest::TearDown();
    }

    // A bundle (lower-case name) in the download folder whose one prefab is the given
    // description (its root object is named after the bundle's last part unless the
    // description names it), plus extra assets.
    void Bundle(const std::string& name, nlohmann::json prefab = nlohmann::json::object(), const ExtraAssets& extra = {}) {
        WriteBundle(downloads, name, std::move(prefab), extra);
    }
    // A bundle whose only asset is not a prefab (its main object is that asset).
    void AssetBundle(const std::string& name, const std::string& assetName, const std::string& body) {
        WriteAssetBundle(downloads, name, assetName, body);
    }
    // The manifest bundle "res.mainfest" in the download folder.
    void Manifest(const std::map<std::string, std::vector<std::string>>& entries) { WriteManifest(downloads, entries); }
    // Starts the pool service on the download folder (a manifest is written when none is);
    // the manifest's result.
    bool Start() {
        if (!std::filesystem::exists(downloads / "res.mainfest")) Manifest({{"placeholder", {}}});
        bool result = false;
        VelaBundle::PoolMgr::initilizeAsyc(downloads.string(), "res", [&](bool ok) { result = ok; });
        return result;
    }

    // A table file of the row type where the table service looks first, then every table read.
    template <class T>
    void Table(const Rows& rows) {
        VelaUtils::ByteArray buf;
        buf.WriteInt(static_cast<int32_t>(rows.size()));
        for (const auto& [key, json] : rows) {
            buf.WriteUTF(key);
            buf.WriteUTF(json);
        }
        const std::vector<uint8_t> bytes = buf.Buffer();
        WriteFile(ConfMgr::WholeFile(VelaUtils::TypeOf<T>()), std::string(bytes.begin(), bytes.end()));
    }
    bool LoadTables(int maxFrames = 30) {
        bool done = false;
        ConfMgr::Instance()->Create([&] { done = true; });
        for (int i = 0; i < maxFrames && !done; ++i) Frames(1);
        return done;
    }

    // A handler that records its answers under tag; owner (optional) is the handler's target.
    VelaBundle::PoolObjHandler Recorder(const std::string& tag, engine::Object* owner = nullptr) {
        auto record = [this, tag](const std::string& path, bool ok, engine::GameObject* obj) {
            answers.push_back({tag, path, ok, engine::Ref<engine::GameObject>(obj), nullptr});
        };
        return owner ? VelaBundle::PoolObjHandler(owner, record) : VelaBundle::PoolObjHandler(record);
    }
    VelaBundle::PoolAssetHandler AssetRecorder(const std::string& tag) {
        return VelaBundle::PoolAssetHandler([this, tag](const std::string& path, bool ok, std::shared_ptr<engine::Object> obj) {
            answers.push_back({tag, path, ok, nullptr, std::move(obj)});
        });
    }
    bool RunUntilAnswers(size_t count, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && answers.size() < count; ++i) Frames(1);
        return answers.size() >= count;
    }

    // Requests a copy and waits for it; the copy (null when the answer had none).
    engine::GameObject* Spawn(const std::string& path, VelaBundle::PoolType type = VelaBundle::PoolType::UseTime,
                              VelaBundle::PoolUseType useType = VelaBundle::PoolUseType::Model, int32_t minutes = 1,
                              int32_t poolCount = 0) {
        const size_t before = answers.size();
        VelaBundle::PoolMgr::Create(path, Recorder(path), false, type, useType, minutes, poolCount);
        if (!RunUntilAnswers(before + 1)) return nullptr;
        return answers[before].obj.get();
    }
    // Makes the path's pool without taking a copy; whether it was made.
    bool MakePool(const std::string& path, VelaBundle::PoolType type = VelaBundle::PoolType::UseTime,
                  VelaBundle::PoolUseType useType = VelaBundle::PoolUseType::Model, int32_t minutes = 1,
                  int32_t poolCount = 0) {
        const size_t before = answers.size();
        VelaBundle::PoolMgr::CreatePool(path, Recorder(path), false, type, useType, minutes, poolCount);
        return RunUntilAnswers(before + 1) && answers[before].ok;
    }
    static VelaBundle::BasePool* Pool(const std::string& path) { return VelaBundle::PoolCacheMgr::GetPool(path); }
    static VelaBundle::PoolCacheMgr* Registry() { return VelaBundle::PoolCacheMgr::Instance(); }

    // Moves every clock on without running a frame.
    void Advance(double seconds) { engine->clock().AdvanceSimulated(seconds); }

    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (const Answer& a : answers) tags.push_back(a.tag);
        return tags;
    }

    std::vector<Answer> answers;
};

}  // namespace noxtest
