// Layout of the UI resource service.
//
// Atlas sprites: loadPool_ holds one pending bundle load per atlas (lower-cased) with its
// waiting requests in order; the first request starts the load, the others join it. A sprite
// handed out counts one use in altasPool_, keyed by (atlas, sprite name) so that two atlases'
// sprites of one name keep separate counts; spriteKeys_ remembers which key a sprite object
// was counted under, so ReleaseSprite(sprite) lowers its own atlas's count.
//
// Web pictures: a URL maps to a picture name (the hex SHA-1 of the URL), a cache key, a
// download id (below the downloader's storage root) and a file. A request is answered from
// the memory cache, else from the file on disk, else by a download that every later request
// of the same picture joins. A finished download's record is removed whatever the outcome, so
// every waiting requester is answered exactly once and a later request starts again from the
// caches (or a new download after a failure). A downloaded file that does not decode is
// deleted; it is inside the cache folder by construction.
//
// Callbacks may run inside the request (cached answers) or on a later frame; each batch of
// callbacks is taken out of its record before any runs, so a callback that asks again or
// releases finds consistent state.
#include "resources/uires/UIExtend.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/config/AppConfig.h"
#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/text/MessageDigest.h"
#include "core/text/PathText.h"
#include "core/timers/TimerMgr.h"
#include "net/HttpLoader.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackageFiles.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/FileProxy.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/bundles/AssetMgr.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/pools/PoolMgr.h"

namespace VelaCommon::UI {

void UIExtend::initilize() {
    if (instance_) return;
    instance_.reset(new UIExtend());
    instance_->init();
}

void UIExtend::init() {
    const AppConfig* config = AppConfig::Instance();
    const std::string baseUrl = config && config->update_url ? *config->update_url : std::string();
    VelaNet::HttpLoader::Initialize(AppPath::RootPath, baseUrl);
    if (registrar_) registrar_(this, this, AppSetting::Instance() ? AppSetting::AltasConfFile() : std::string(), this);
    checkTime_ = 1;
    checkTimer_ = VelaTimer::TimerMgr::SetEveryMinute(
        VelaTimer::EveryHandler([](int32_t, int32_t) {
            if (instance_) instance_->checkWeBSprite();
        }),
        checkTime_);
}

void UIExtend::Release() {
    if (!instance_) return;
    if (instance_->checkTimer_ != -1) VelaTimer::TimerMgr::Remove(instance_->checkTimer_);
    instance_->checkTimer_ = -1;
}

void UIExtend::ResetForTests() {
    Release();
    instance_.reset();
    registrar_ = nullptr;
    sweepListener_ = nullptr;
    scenePrefix_ = nullptr;
    playerCamera_ = nullptr;
    uiCamera_ = {};
}

std::string UIExtend::LoadFile(const std::string& file) {
    std::string name = file;
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        name = base::AsciiLowered(name);
    // The name comes from the UI library (and through it from scripts): it must stay below the
    // script folder.
    if (!engine::PackageFiles::IsSafeRelativeName(name)) {
        engine::Debug::LogError("UIExtend.LoadFile: \"" + file + "\" refused: names are relative to the script folder");
        return {};
    }
    return VelaFile::FileProxy::LoadFile(VelaUtils::PathText::Join(AppPath::ScriptPath, name), name);
}

// ---- atlas sprites ----

void UIExtend::CountUse(const std::string& altasSrouce, const std::string& spriteName, const engine::Sprite* sprite) {
    auto key = std::make_pair(altasSrouce, spriteName);
    auto [at, added] = altasPool_.try_emplace(key, SpriteAltas{spriteName, altasSrouce, 0});
    ++at->second.count;
    if (sprite) spriteKeys_[sprite->GetInstanceID()] = std::move(key);
}

void UIExtend::LoadSprite(const std::string& spriteName, const std::string& altasSrouce, SpriteCallback cb) {
    const std::string atlas = base::AsciiLowered(altasSrouce);
    if (std::shared_ptr<VelaBundle::VelaAsset> asset = VelaBundle::AssetCache::GetAsset(atlas)) {
        std::shared_ptr<engine::Sprite> sprite = asset->LoadSprite(spriteName);
        CountUse(atlas, spriteName, sprite.get());
        if (cb) cb(spriteName, std::move(sprite));
        return;
    }
    auto [at, first] = loadPool_.try_emplace(atlas);
    at->second.altasSrouce = atlas;
    at->second.loadLst.push_back({spriteName, std::move(cb)});
    if (!first) return;
    if (!VelaBundle::AssetMgr::Instance()) {
        // No bundle service to ask: answered now rather than left waiting.
        engine::Debug::LogWarning("UIExtend.LoadSprite: no bundle service for atlas " + atlas);
        onAtlasLoaded(atlas, nullptr);
        return;
    }
    VelaBundle::AssetLoader::WWW(
        atlas,
        VelaBundle::CompleteHandler([atlas](const std::string&, std::shared_ptr<VelaBundle::VelaAsset> asset) {
            if (instance_) instance_->onAtlasLoaded(atlas, std::move(asset));
        }),
        VelaBundle::FailHandler([atlas](const std::string& reason) {
            engine::Debug::LogWarning("UIExtend: atlas " + atlas + " failed: " + reason);
            if (instance_) instance_->onAtlasLoaded(atlas, nullptr);
        }),
        nullptr, true, false, true);
}

void UIExtend::onAtlasLoaded(const std::string& atlas, std::shared_ptr<VelaBundle::VelaAsset> asset) {
    auto at = loadPool_.find(atlas);
    if (at == loadPool_.end()) return;  // answered already
    std::vector<SpriteHandler> waiting = std::move(at->second.loadLst);
    loadPool_.erase(at);
    for (SpriteHandler& handler : waiting) {
        std::shared_ptr<engine::Sprite> sprite;
        if (asset) {
            sprite = asset->LoadSprite(handler.spriteName);
            CountUse(atlas, handler.spriteName, sprite.get());
        }
        if (!handler.onLoad) continue;
        try {
            handler.onLoad(handler.spriteName, std::move(sprite));
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
}

void UIExtend::ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return;
    auto key = spriteKeys_.find(sprite->GetInstanceID());
    if (key == spriteKeys_.end()) {
        // A web picture gives back one reference, so the sweep can free it once nobody shows it.
        if (auto web = webSpritesPool_.find(sprite->name()); web != webSpritesPool_.end() && web->second.sp() == sprite) {
            web->second.Release();
            return;
        }
        ReleaseSprite(sprite->name());
        return;
    }
    auto at = altasPool_.find(key->second);
    if (at == altasPool_.end()) {
        spriteKeys_.erase(key);
        return;
    }
    VelaBundle::AssetLoader::ReleaseAsset(at->second.altasSrouce, false);
    if (--at->second.count <= 0) {
        altasPool_.erase(at);
        spriteKeys_.erase(key);
    }
}

void UIExtend::ReleaseSprite(const std::string& spName) {
    // By name alone: the first counted atlas holding a sprite of that name.
    for (auto at = altasPool_.begin(); at != altasPool_.end(); ++at) {
        if (at->first.second != spName) continue;
        VelaBundle::AssetLoader::ReleaseAsset(at->second.altasSrouce, false);
        if (--at->second.count <= 0) {
            const auto key = at->first;
            altasPool_.erase(at);
            std::erase_if(spriteKeys_, [&](const auto& entry) { return entry.second == key; });
        }
        return;
    }
}

void UIExtend::RemoveCacheSprite(const std::string& spriteName, const std::string& altasSrouce) {
    if (auto asset = VelaBundle::AssetCache::GetAsset(base::AsciiLowered(altasSrouce))) asset->RemoveCacheSprite(spriteName);
}

int32_t UIExtend::SpriteUseCount(const std::string& altasSrouce, const std::string& spriteName) const {
    auto at = altasPool_.find({base::AsciiLowered(altasSrouce), spriteName});
    return at == altasPool_.end() ? 0 : at->second.count;
}

// ---- web pictures ----

UIExtend::WebNames UIExtend::NamesOf(const std::string& url) {
    const auto digest = VelaUtils::MessageDigest::Sha1(url);
    const std::string name = digest ? VelaUtils::MessageDigest::LowerHex(digest->data(), digest->size()) : std::string("0");
    const AppConfig* config = AppConfig::Instance();
    const std::string iconPath = config ? config->absIconPath : std::string("icon/");
    WebNames names;
    names.cacheKey = iconPath + name;
    names.downloadId = base::AsciiLowered(iconPath) + name;
    names.filePath = VelaUtils::PathText::Join(AppPath::RootPath, names.downloadId);
    return names;
}

void UIExtend::Answer(const std::vector<SpriteCallback>& callbacks, const std::string& url,
                      const std::shared_ptr<engine::Sprite>& sprite) {
    for (const SpriteCallback& cb : callbacks) {
        if (!cb) continue;
        try {
            cb(url, sprite);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
}

void UIExtend::LoadSpriteByWWW(const std::string& url, SpriteCallback cb) {
    const WebNames names = NamesOf(url);
    if (auto at = webSpritesPool_.find(names.cacheKey); at != webSpritesPool_.end()) {
        std::shared_ptr<engine::Sprite> sprite = at->second.getSprite();
        if (cb) cb(url, std::move(sprite));
        return;
    }
    if (auto pending = webLoaderPool_.find(names.downloadId); pending != webLoaderPool_.end()) {
        // A download of this picture is under way: wait for it.
        pending->second.onLoad.push_back(std::move(cb));
        return;
    }
    WebSprite fromDisk(names.cacheKey, names.filePath);
    if (fromDisk.IsInit()) {
        auto [at, added] = webSpritesPool_.emplace(names.cacheKey, std::move(fromDisk));
        std::shared_ptr<engine::Sprite> sprite = at->second.getSprite();
        if (cb) cb(url, std::move(sprite));
        return;
    }
    WebSpriteLoader& record = webLoaderPool_[names.downloadId];
    record = WebSpriteLoader{WebSpriteStatus::Load, url, names.downloadId, names.cacheKey, {}};
    record.onLoad.push_back(std::move(cb));
    // A file that is there but does not decode is replaced by the download.
    std::error_code ec;
    std::filesystem::remove(names.filePath, ec);
    VelaNet::HttpLoader::DownloadSmall(url, names.downloadId, names.downloadId,
                                       [](VelaNet::HttpDownloader& task, VelaNet::HttpLoadCode code) {
                                           if (instance_)
                                               instance_->onDownLoadSprite(task.CustomID(), code == VelaNet::HttpLoadCode::eOK,
                                                                           task.LastError());
                                       });
}

void UIExtend::onDownLoadSprite(const std::string& customId, bool ok, const std::string& error) {
    auto at = webLoaderPool_.find(customId);
    if (at == webLoaderPool_.end()) return;
    WebSpriteLoader record = std::move(at->second);
    webLoaderPool_.erase(at);
    if (!ok) {
        engine::Debug::LogWarning("UIExtend: picture download failed: " + record.url + (error.empty() ? "" : " (" + error + ")"));
        Answer(record.onLoad, record.url, nullptr);
        return;
    }
    const std::string filePath = VelaUtils::PathText::Join(AppPath::RootPath, customId);
    std::string why;
    WebSprite picture(record.cacheKey, filePath, &why);
    if (!picture.IsInit()) {
        engine::Debug::LogWarning(std::string(kNotSavedWarning) + filePath + " (" + why + ")");
        std::error_code ec;
        std::filesystem::remove(filePath, ec);
        Answer(record.onLoad, record.url, nullptr);
        return;
    }
    auto [cached, added] = webSpritesPool_.insert_or_assign(record.cacheKey, std::move(picture));
    std::shared_ptr<engine::Sprite> sprite;
    for (size_t i = 0; i < record.onLoad.size(); ++i) sprite = cached->second.getSprite();
    Answer(record.onLoad, record.url, sprite);
}

void UIExtend::DeleteWebSprite(const std::string& url) {
    if (url.empty()) return;
    try {
        const WebNames names = NamesOf(url);
        if (auto at = webLoaderPool_.find(names.downloadId);
            at != webLoaderPool_.end() && at->second.state != WebSpriteStatus::Load)
            webLoaderPool_.erase(at);
        if (auto at = webSpritesPool_.find(names.cacheKey); at != webSpritesPool_.end()) {
            if (const auto& sp = at->second.sp()) {
                engine::Object::Destroy(sp->texture().get());
                engine::Object::Destroy(sp.get());
            }
            webSpritesPool_.erase(at);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kDeleteErrorLog) + e.what());
    }
}

void UIExtend::checkWeBSprite() {
    if (sweepListener_) sweepListener_();
    if (webSpritesPool_.empty()) return;
    mRemoveLst_.clear();
    for (auto& [key, picture] : webSpritesPool_)
        if (picture.Destroy()) mRemoveLst_.push_back(key);
    for (const std::string& key : mRemoveLst_) webSpritesPool_.erase(key);
    if (!mRemoveLst_.empty()) engine::Resources::UnloadUnusedAssets();
    mRemoveLst_.clear();
}

// ---- models and UI objects ----

void UIExtend::LoadModel(const std::string& modelPath, ModelCallback cb, int32_t utype) {
    VelaBundle::PoolMgr::Create(modelPath, cb, false, VelaBundle::PoolType::UseTime,
                                static_cast<VelaBundle::PoolUseType>(utype), 1, 0);
}

void UIExtend::UnLoadModel(const std::string& modelPath, const ModelCallback& cb) {
    VelaBundle::PoolMgr::UnCreate(modelPath, cb);
}

void UIExtend::ReleaseModel(engine::GameObject* go) { VelaBundle::PoolMgr::Destroy(go); }

void UIExtend::LoadUI(const std::string& resurl, const VelaBundle::PoolObjHandler& onLoadObject, bool isBuildIn,
                      VelaBundle::PoolType ptype, VelaBundle::PoolUseType putype, int32_t userInterval,
                      int32_t initCount) {
    VelaBundle::PoolMgr::Create(resurl, onLoadObject, isBuildIn, ptype, putype, userInterval, initCount);
}

void UIExtend::ReleaseUI(engine::GameObject* obj) { VelaBundle::PoolMgr::Destroy(obj); }

// ---- static helpers ----

engine::Camera* UIExtend::getUiCamera() {
    if (!uiCamera_) {
        engine::GameObject* ui = engine::GameObject::FindWithTag("MainUI");
        uiCamera_ = engine::Ref<engine::Camera>(ui ? ui->GetComponent<engine::Camera>() : nullptr);
    }
    return uiCamera_.get();
}

engine::Vector3 UIExtend::getScenePrefix() {
    engine::Camera* camera = getUiCamera();
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    if (!camera || w <= 0 || h <= 0) return {1, 1, 1};
    const engine::Rect r = camera->pixelRect();
    return {r.width / static_cast<float>(w), r.height / static_cast<float>(h), 1};
}

engine::Vector3 UIExtend::getFixPosotionAuto(engine::Vector3 pos) {
    return V3Multiplication(pos, scenePrefix_ ? scenePrefix_() : engine::Vector3{1, 1, 1});
}

float UIExtend::GetTransAlpha(engine::Transform* transform) {
    if (!transform) return 0;
    auto* graphic = transform->gameObject()->GetComponentInChildren<engine::Graphic>(true);
    return graphic ? graphic->color().a : 0;
}

void UIExtend::setTransAlpha(engine::Transform* transform, float alpha) {
    if (!transform) return;
    for (engine::Graphic* graphic : transform->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
}

engine::GameObject* UIExtend::AddChild(engine::GameObject* parent, engine::GameObject* templ) {
    if (!templ) return nullptr;
    engine::GameObject* go = engine::Instantiate(templ);
    if (!go) return nullptr;
    if (!go->activeSelf()) go->SetActive(true);
    if (parent) SetChild(parent, go);
    return go;
}

engine::GameObject* UIExtend::SetChild(engine::GameObject* parent, engine::GameObject* child) {
    if (!parent || !child) return child;
    engine::Transform* t = child->transform();
    t->SetParent(parent->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
    child->SetLayer(parent->layer());
    return child;
}

void UIExtend::SetMainCameraEnable(bool b) {
    if (playerCamera_) playerCamera_(b);
}

void UIExtend::SetGridHeight(engine::GridLayoutGroup* grid, float addH) {
    if (!grid) return;
    auto* rect = grid->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const int32_t c = grid->constraintCount();
    if (c <= 0) {
        engine::Debug::LogError("UIExtend.SetGridHeight: the grid has no columns; its height is left as it is");
        return;
    }
    const int32_t n = grid->transform()->childCount();
    // Whole rows: a partly filled last row still takes a full row.
    const int32_t rows = (n + c - 1) / c;
    const float h = grid->cellSize().y, s = grid->spacing().y;
    const float height = rows > 0 ? h * rows + s * (rows - 1) + addH : addH;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void UIExtend::CleanChildGo(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->transform()->children())) {
        child->gameObject()->SetActive(false);
        engine::Object::Destroy(child->gameObject());
    }
}

}  // namespace VelaCommon::UI
