#pragma once
// The atlas sprite service: turns a sprite id into a loaded sprite. It reads the atlas
// configuration once (a JSON array of {"id", "spriteName", "abName"}), maps each id to a
// sprite name and a bundle, merges concurrent requests for one (bundle, sprite) into one load
// through the UI resource loader (UISupport), and hands the sprite to every waiting callback
// in request order.
//
// Ids are matched case-insensitively: the file's ids are lower-cased when read and every
// requested id is lower-cased before the lookup. The first record of an id wins.
//
// Callbacks are Delegates, so a withdrawal finds the same one (target and method) and a
// callback whose target object was destroyed is skipped. A callback may run inside the
// request (a cached answer) or on a later frame; what one throws is logged and the next one
// runs. Without an instance every request answers null at once. Main thread only.
//
// A single instance: created by initilize, emptied by Dispose (the instance stays).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Delegate.h"
#include "platform/engine/render/Sprite.h"

namespace VelaUI {

// A row of the atlas configuration.
struct AltasConfig {
    std::string id;
    std::string spriteName;
    std::string abName;
};

// (the sprite, or null when it could not be loaded).
using AltasSpriteCallback = Delegate<void(std::shared_ptr<engine::Sprite>)>;

// One merged load: the request it answers and its waiting callbacks.
struct SpriteTask {
    std::string id;
    std::string spriteName;
    std::string abName;
    std::vector<AltasSpriteCallback> loadList;
    uint64_t serial = 0;  // which load this is; a completion of an older load is stale
};

class UIAltasMgr {
public:
    static constexpr const char* kDefaultSpritePath = "sprite/default";
    static constexpr const char* kCallbackErrorLog = "SpriteTask execute error : ";

    // Creates the instance once (later calls do nothing) and reads the configuration through
    // UISupport::LoadFile (skipped for an empty name or text that is not an array).
    static void initilize(const std::string& altasConfFile);
    static UIAltasMgr* Instance() { return instance_.get(); }
    // Drops the instance (the UI service point's release and tests).
    static void Destroy() { instance_.reset(); }

    // By id; an unknown id answers the default sprite at once.
    static void LoadSprite(const std::string& id, const AltasSpriteCallback& callback);
    static void UnLoadSprite(const std::string& id, const AltasSpriteCallback& callback);
    // A web picture by URL (isLoadWWW is not used).
    static void LoadSpriteWWW(const std::string& url, const AltasSpriteCallback& callback, bool isLoadWWW = true);
    static void UnLoadSpriteWWW(const std::string& url, const AltasSpriteCallback& callback);
    static void RemoveCachedSprite(const std::string& id);
    static void ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite);
    static void ReleaseSprite(const std::string& name);
    static void deleteWebImgCache(const std::string& url);
    static std::shared_ptr<engine::Sprite> GetDefault();
    // Clears the configuration, the tasks and the default sprite; the instance stays, so
    // every id is unknown afterwards.
    static void Dispose();

    // For tests and diagnostics.
    const AltasConfig* Find(const std::string& id) const;
    size_t PendingTasks() const { return loaderPool_.size(); }
    size_t IdleTasks() const { return loaderCache_.size(); }

private:
    using TaskKey = std::pair<std::string, std::string>;  // (bundle, sprite name)

    UIAltasMgr() = default;
    void ReadConfig(const std::string& altasConfFile);
    void Request(const std::string& id, const std::string& spriteName, const std::string& abName, bool web,
                 const AltasSpriteCallback& callback);
    void Withdraw(const TaskKey& key, const AltasSpriteCallback& callback);
    void OnComplete(const TaskKey& key, uint64_t serial, std::shared_ptr<engine::Sprite> sprite);
    void Recycle(const TaskKey& key);

    std::map<std::string, AltasConfig> config_;
    std::map<TaskKey, std::unique_ptr<SpriteTask>> loaderPool_;
    std::deque<std::unique_ptr<SpriteTask>> loaderCache_;
    std::shared_ptr<engine::Sprite> defaultSprite_;
    uint64_t nextSerial_ = 1;

    static inline std::unique_ptr<UIAltasMgr> instance_;
};

}  // namespace VelaUI
