#pragma once
// A UI resource service for tests whose model calls go straight onto the object pools.
#include <map>
#include <memory>
#include <string>

#include "resources/maps/IUIResLoader.h"
#include "resources/pools/PoolMgr.h"

namespace noxtest {

// The UI resource service's model calls, straight onto the pools (as the game's service does),
// counting the requests per path.
struct PoolLoader : VelaCommon::UI::Interface::IUIResLoader {
    std::map<std::string, int> loads;
    std::string LoadFile(const std::string&) override { return {}; }
    void LoadSprite(const std::string& n, const std::string&, VelaCommon::UI::Interface::SpriteCallback cb) override { cb(n, nullptr); }
    void LoadSpriteByWWW(const std::string& u, VelaCommon::UI::Interface::SpriteCallback cb) override { cb(u, nullptr); }
    void ReleaseSprite(const std::shared_ptr<engine::Sprite>&) override {}
    void ReleaseSprite(const std::string&) override {}
    void RemoveCacheSprite(const std::string&, const std::string&) override {}
    void LoadModel(const std::string& path, VelaCommon::UI::Interface::ModelCallback cb, int32_t utype) override {
        ++loads[path];
        VelaBundle::PoolMgr::Create(path, cb, false, VelaBundle::PoolType::UseTime, static_cast<VelaBundle::PoolUseType>(utype), 1, 0);
    }
    void UnLoadModel(const std::string& path, const VelaCommon::UI::Interface::ModelCallback& cb) override {
        VelaBundle::PoolMgr::UnCreate(path, cb);
    }
    void ReleaseModel(engine::GameObject* obj) override { VelaBundle::PoolMgr::Destroy(obj); }
    void DeleteWebSprite(const std::string&) override {}
};

}  // namespace noxtest
