#pragma once
// The UI resource service: the resource back end of the UI control library. It is the UI's
// localisation (texts are their keys), link handler (links do nothing) and resource loader:
// atlas sprites from bundles with a use count per (atlas, sprite), pictures from the web cached
// on disk and in memory with reference counts and a sweep every checkTime minutes, UI models
// and objects through the pools, UI text files through the file proxy; plus static helpers
// for UI objects (re-parenting, alpha, grid height, the UI camera).
//
// The UI library sits above this folder, so the app passes in at start-up how to register
// with it (SetRegistrar) and what the sweep asks of it first (SetSweepListener); the scene
// helpers and the player camera are reached the same way. All hooks are optional.
//
// A single instance: created by initilize, it and its caches live for the process; Release
// stops the sweep. Main thread only: requests come from UI controls, completions from the
// asset loader and the downloader on the main thread, the sweep from the timer service.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Sprite.h"
#include "resources/maps/ILink.h"
#include "resources/maps/ILocalization.h"
#include "resources/maps/IUIResLoader.h"
#include "resources/pools/PoolTaskHandle.h"
#include "resources/pools/PoolType.h"
#include "resources/uires/WebSprite.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class Transform;
}  // namespace engine
namespace VelaBundle {
class VelaAsset;
}

namespace VelaCommon::UI {

using Interface::ILink;
using Interface::ILocalization;
using Interface::IUIResLoader;
using Interface::ModelCallback;
using Interface::SpriteCallback;

// A waiting atlas sprite request.
struct SpriteHandler {
    std::string spriteName;
    SpriteCallback onLoad;
};

// A pending atlas bundle load and its waiting requests in request order.
struct SpriteLoader {
    std::string altasSrouce;
    std::vector<SpriteHandler> loadLst;
};

// The use count of one sprite of one atlas.
struct SpriteAltas {
    std::string spriteName;
    std::string altasSrouce;
    int32_t count = 0;
};

enum class WebSpriteStatus : int32_t { Load = 0, OK = 1, Fail = 2 };

// A web picture download and its waiting requests in request order.
struct WebSpriteLoader {
    WebSpriteStatus state = WebSpriteStatus::Load;
    std::string url;
    std::string customID;
    std::string cacheKey;
    std::vector<SpriteCallback> onLoad;
};

class UIExtend : public ILocalization, public ILink, public IUIResLoader {
public:
    // (localisation, link, atlas configuration file name, loader): how the instance registers
    // with the UI library.
    using Registrar = std::function<void(ILocalization*, ILink*, const std::string&, IUIResLoader*)>;

    static constexpr const char* kDeleteErrorLog = "删除缓存sprite失败";
    static constexpr const char* kNotSavedWarning = "=======LoadSpriteByWWW========not save:";

    // Hooks from the layers above; set before initilize. Null: nothing is done there.
    static void SetRegistrar(Registrar registrar) { registrar_ = std::move(registrar); }
    static void SetSweepListener(std::function<void()> listener) { sweepListener_ = std::move(listener); }
    static void SetScenePrefixSource(std::function<engine::Vector3()> source) { scenePrefix_ = std::move(source); }
    static void SetPlayerCameraSwitch(std::function<void(bool)> onSwitch) { playerCamera_ = std::move(onSwitch); }

    // Creates the instance when there is none (running init); later calls do nothing.
    static void initilize();
    // Removes the sweep timer (checkTimer -1); the instance and its caches stay.
    static void Release();
    static UIExtend* instance() { return instance_.get(); }
    // Drops the instance and its caches and the hooks (tests and the process end).
    static void ResetForTests();

    // ILink: nothing. ILocalization: the key.
    void onLink(const std::string&) override {}
    std::string Get(const std::string& key) override { return key; }

    // IUIResLoader.
    // The text of a file below the script folder (lower-cased names on Android and iPhone);
    // empty, with an error logged, for a name that is absolute or climbs out.
    std::string LoadFile(const std::string& file) override;
    // cb(spriteName, sprite or null): at once when the atlas bundle is cached, else when its
    // one load completes (in request order).
    void LoadSprite(const std::string& spriteName, const std::string& altasSrouce, SpriteCallback cb) override;
    // cb(url, sprite or null): from the memory cache, the disk cache or a download. Every
    // requester is answered exactly once.
    void LoadSpriteByWWW(const std::string& url, SpriteCallback cb) override;
    // One use of an atlas sprite (of the atlas it was counted under) or one reference of a
    // cached web picture.
    void ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite) override;
    // One use of the first counted atlas sprite of that name.
    void ReleaseSprite(const std::string& spName) override;
    void RemoveCacheSprite(const std::string& spriteName, const std::string& altasSrouce) override;
    void LoadModel(const std::string& modelPath, ModelCallback cb, int32_t utype) override;
    void UnLoadModel(const std::string& modelPath, const ModelCallback& cb) override;
    void ReleaseModel(engine::GameObject* go) override;
    // Drops the picture from the memory cache and destroys its sprite and texture (a
    // requester still showing it keeps a destroyed sprite); finished download records go too.
    // The file on disk stays.
    void DeleteWebSprite(const std::string& url) override;

    // The sweep: the listener first, then pictures nobody holds are destroyed and dropped.
    void checkWeBSprite();

    // The names a URL maps to: the cache key, the download id (the path below the storage
    // root) and the file on disk. The picture's name is the hex SHA-1 of the URL, so no URL
    // can name a path outside the cache folder and two URLs never share a file by accident.
    struct WebNames {
        std::string cacheKey;
        std::string downloadId;
        std::string filePath;
    };
    static WebNames NamesOf(const std::string& url);

    // Pools.
    static void LoadUI(const std::string& resurl, const VelaBundle::PoolObjHandler& onLoadObject, bool isBuildIn,
                       VelaBundle::PoolType ptype, VelaBundle::PoolUseType putype, int32_t userInterval,
                       int32_t initCount);
    static void ReleaseUI(engine::GameObject* obj);

    // Static helpers.
    // The camera of the object tagged "MainUI" (cached while it lives); null when none.
    static engine::Camera* getUiCamera();
    // (w / screen width, h / screen height, 1) for the UI camera's pixel rectangle (w, h);
    // (1, 1, 1) without a camera or screen.
    static engine::Vector3 getScenePrefix();
    static engine::Vector3 getFixPosition(engine::Vector3 pos, engine::Vector3 fix) { return V3Multiplication(pos, fix); }
    static engine::Vector3 V3Multiplication(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static engine::Vector3 getFixPosotionAuto(engine::Vector3 pos);
    // The alpha of the first UI graphic among the transform and its children (inactive ones
    // too); 0 when none.
    static float GetTransAlpha(engine::Transform* transform);
    static void setTransAlpha(engine::Transform* transform, float alpha);
    // An active copy of the template attached to parent (local position 0, identity rotation,
    // scale 1, the parent's layer); null for a null template.
    static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* templ);
    static engine::GameObject* SetChild(engine::GameObject* parent, engine::GameObject* child);
    static void SetMainCameraEnable(bool b);
    // Sizes the grid's rectangle to hold its children: rows r = ceil(n / c), height
    // h·r + s·(r - 1) + addH (no children: addH). A grid without columns is logged and left.
    static void SetGridHeight(engine::GridLayoutGroup* grid, float addH);
    static void CleanChildGo(engine::GameObject* parent);

    // For tests and diagnostics.
    int32_t checkTimer() const { return checkTimer_; }
    int32_t checkTime() const { return checkTime_; }
    // The use count of a sprite of an atlas; 0 when none.
    int32_t SpriteUseCount(const std::string& altasSrouce, const std::string& spriteName) const;
    size_t AltasCountEntries() const { return altasPool_.size(); }
    size_t PendingAtlasLoads() const { return loadPool_.size(); }
    const std::map<std::string, WebSprite>& webSpritesPool() const { return webSpritesPool_; }
    const std::map<std::string, WebSpriteLoader>& webLoaderPool() const { return webLoaderPool_; }

private:
    UIExtend() = default;
    void init();
    void onAtlasLoaded(const std::string& altasSrouce, std::shared_ptr<VelaBundle::VelaAsset> asset);
    void CountUse(const std::string& altasSrouce, const std::string& spriteName, const engine::Sprite* sprite);
    void onDownLoadSprite(const std::string& customId, bool ok, const std::string& error);
    static void Answer(const std::vector<SpriteCallback>& callbacks, const std::string& url,
                       const std::shared_ptr<engine::Sprite>& sprite);

    int32_t checkTimer_ = -1;
    int32_t checkTime_ = 1;  // minutes
    std::map<std::string, SpriteLoader> loadPool_;  // atlas (lower case) -> pending load
    // (atlas lower case, sprite name) -> use count.
    std::map<std::pair<std::string, std::string>, SpriteAltas> altasPool_;
    // sprite object -> its use-count key, so ReleaseSprite(sprite) finds its own atlas.
    std::unordered_map<int32_t, std::pair<std::string, std::string>> spriteKeys_;  // by instance id
    std::map<std::string, WebSprite> webSpritesPool_;      // cache key -> picture
    std::map<std::string, WebSpriteLoader> webLoaderPool_;  // download id -> download
    std::vector<std::string> mRemoveLst_;

    static inline std::unique_ptr<UIExtend> instance_;
    static inline Registrar registrar_;
    static inline std::function<void()> sweepListener_;
    static inline std::function<engine::Vector3()> scenePrefix_;
    static inline std::function<void(bool)> playerCamera_;
    static inline engine::Ref<engine::Camera> uiCamera_;
};

}  // namespace VelaCommon::UI
