#pragma once
// One loaded bundle (or built-in resource) held by the asset cache: the engine bundle, its main
// object, the named assets and sprites taken from it, and what decides when the cache may
// unload it: a lock while a load runs, the last use and its live time, and the kept flag of
// shared bundles (shaders, fonts, common atlases, the shader map, global pools' bundles).
//
// Unloading keeps the objects already taken from the bundle, so pools stay usable after it.
// Times are the timer service's clock in ms. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class AssetBundle;
class GameObject;
}  // namespace engine
namespace VelaCommon::UI::Interface {
class IAltasMap;
class IShaderMap;
}  // namespace VelaCommon::UI::Interface

namespace VelaBundle {

class VelaAsset {
public:
    // Names tested as substrings of the path when the asset is made.
    static constexpr const char* shaderStr = "shader/";
    static constexpr const char* fontStr = "font/";
    static constexpr const char* shadermap = "shader_map";
    static constexpr const char* commonaltas = "commonatlas";
    static constexpr const char* mainaltas = "mainatlas";
    static constexpr const char* mainiconaltas = "mainiconatlas";
    static constexpr const char* mainiconaltas_map = "mainiconatlas_map";
    static constexpr const char* billboardaltas = "billboardatlas_map";
    static constexpr const char* mainskillatlas = "mainskillatlas_map";
    static constexpr const char* facealtas = "facealtas";
    static constexpr const char* matmap0 = "matmap0";
    static constexpr const char* itemsiconaltas = "itemsiconatlas";

    static constexpr int32_t kLiveTime = 10000;
    static constexpr int32_t kItemsIconLiveTime = 60000;

    // Whether a path is registered as global by the pool service (kept until quit). The pool
    // service sets it when it starts; without it no path is global.
    using GlobalCheck = std::function<bool(const std::string& path)>;
    static void SetGlobalCheck(GlobalCheck check);

    explicit VelaAsset(std::string path);
    // These two set the last use to now.
    VelaAsset(std::string path, std::shared_ptr<engine::Object> object);
    VelaAsset(std::string path, std::shared_ptr<engine::AssetBundle> bundle);
    VelaAsset(const VelaAsset&) = delete;
    VelaAsset& operator=(const VelaAsset&) = delete;
    virtual ~VelaAsset();

    const std::string resUrl;

    // The main object: the bundle's first asset (loaded on first read, which counts as a use),
    // or the built-in resource.
    virtual std::shared_ptr<engine::Object> Content();
    // The key of a named asset: the name lower-cased, cut after its last "/".
    virtual std::string GetRealABName(const std::string& name) const;
    // The named asset, loaded from the bundle once and kept; null when the bundle has none.
    virtual std::shared_ptr<engine::Object> LoadAsset(const std::string& name);
    // A sprite by name: through the atlas map of the main object, or loose in the bundle.
    virtual std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);
    // Forgets the kept sprite (and marks it destroyed).
    virtual void RemoveCacheSprite(const std::string& name);
    virtual void RemoveCachedAsset(const std::string& name);
    // A shader by name through the shader map of the main object.
    virtual std::shared_ptr<engine::Shader> GetShader(const std::string& name);

    // Unloads the bundle (with the objects taken from it when all) and drops it.
    void Unload(bool all);
    // Forgets the named assets and sprites, unloads, drops the main object.
    void Dispose(bool all);

    void updateUseTime();
    void setExpired();
    void setLock(bool locked) { isLock_ = locked; }
    void setReason(std::string reason) { reason_ = std::move(reason); }

    const std::shared_ptr<engine::AssetBundle>& Asset() const { return asset_; }
    const std::string& Reason() const { return reason_; }
    double LastUseTime() const { return lastTimeStamp_; }
    double LifeTime() const;
    int32_t PreLiveTime() const { return preLiveTime_; }
    bool IsShader() const { return isShader_; }
    bool IsFont() const { return isFont_; }
    bool IsWrite() const { return isWriteFile_; }
    bool IsLock() const { return isLock_; }
    const std::map<std::string, std::shared_ptr<engine::Object>>& AssetsCollection() const { return assets_; }
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& Sprites() const { return sprites_; }
    // Locked, holding named assets, or used less than PreLiveTime ago.
    bool isLive() const;

private:
    // The main object as a scene object (a prefab's template root); null otherwise.
    engine::GameObject* contentObject();

    std::shared_ptr<engine::AssetBundle> asset_;
    std::string reason_;
    std::shared_ptr<engine::Object> content_;
    int32_t preLiveTime_ = kLiveTime;
    double lastTimeStamp_ = 0;
    bool isShader_ = false;
    bool isFont_ = false;
    bool isWriteFile_ = false;
    bool isLock_ = false;
    std::map<std::string, std::shared_ptr<engine::Object>> assets_;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
    VelaCommon::UI::Interface::IAltasMap* altasMap_ = nullptr;
    VelaCommon::UI::Interface::IShaderMap* shaderMap_ = nullptr;
    engine::Ref<engine::Object> mapsOwner_;  // the object the two maps live on

    static GlobalCheck globalCheck_;
};

}  // namespace VelaBundle
