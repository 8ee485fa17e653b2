// Tasks: loaderPool_ holds at most one task per (bundle, sprite name); idle tasks wait in
// loaderCache_ for reuse, so steady list scrolling allocates no task records. Each load gets
// a serial; its completion names the serial, so an answer for a load whose callers all
// withdrew (and whose key may since have started a new load) is given back to the loader
// instead of answering the newer callers with the older load. A completion takes the task out
// of the pool before running its callbacks, so a callback may request or withdraw freely.
#include "ui/UIAltasMgr.h"

#include <exception>

#include "core/data/Json.h"
#include "core/data/JsonData.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "ui/UISupport.h"

namespace VelaUI {
namespace {
// A missing row, a missing key and a value that is not a string all give an empty string; a
// numeric id is not converted.
std::string Member(const VelaJson::JsonData* row, std::string_view key) {
    const VelaJson::JsonData* v = row ? row->Get(key) : nullptr;
    return v && v->kind() == VelaJson::JsonData::Kind::String ? v->ToString() : std::string();
}
}  // namespace

// While an instance exists a further call does nothing, even with another file name.
void UIAltasMgr::initilize(const std::string& altasConfFile) {
    if (instance_) return;
    instance_.reset(new UIAltasMgr());
    instance_->ReadConfig(altasConfFile);
    instance_->defaultSprite_ = engine::Resources::Load<engine::Sprite>(kDefaultSpritePath);
}

// An empty file name or a bad file leaves the table empty, and ids are then answered with the
// default sprite.
void UIAltasMgr::ReadConfig(const std::string& altasConfFile) {
    if (altasConfFile.empty()) return;
    const std::string text = UISupport::LoadFile(altasConfFile);
    auto tree = VelaJson::Json::ToObject(text);
    if (!tree || tree->kind() != VelaJson::JsonData::Kind::Array) {
        engine::Debug::LogError("UIAltasMgr: atlas configuration \"" + altasConfFile + "\" is not a JSON array");
        return;
    }
    for (int32_t i = 0; i < tree->Count(); ++i) {
        const VelaJson::JsonData* row = tree->Get(i);
        AltasConfig record{Member(row, "id"), Member(row, "spriteName"), Member(row, "abName")};
        // Keys are lowered, so ids that differ only in ASCII case are the same; of "Icon" and
        // "icon" the first row stays. The key is made from record.id before the record is moved,
        // since std::move by itself only casts.
        config_.try_emplace(base::AsciiLowered(record.id), std::move(record));
    }
}

// The pointer leads into config_ and ends when Dispose clears it, so it must not be kept across a
// callback.
const AltasConfig* UIAltasMgr::Find(const std::string& id) const {
    auto at = config_.find(base::AsciiLowered(id));
    return at == config_.end() ? nullptr : &at->second;
}

// Without a manager the callback gets null and for an unknown id the default sprite, both before
// this call returns. Other ids go through Request.
void UIAltasMgr::LoadSprite(const std::string& id, const AltasSpriteCallback& callback) {
    if (!instance_) {
        callback.Invoke(nullptr);
        return;
    }
    const AltasConfig* record = instance_->Find(id);
    if (!record) {
        callback.Invoke(instance_->defaultSprite_);
        return;
    }
    // A copy: a callback answered inside the request may dispose the configuration.
    const AltasConfig copy = *record;
    instance_->Request(copy.id, copy.spriteName, copy.abName, false, callback);
}

// The url serves as id, sprite name and bundle name, so the task key is the url twice;
// UnLoadSpriteWWW builds the same key. The last argument is not used.
void UIAltasMgr::LoadSpriteWWW(const std::string& url, const AltasSpriteCallback& callback, bool) {
    if (!instance_) {
        callback.Invoke(nullptr);
        return;
    }
    instance_->Request(url, url, url, true, callback);
}

// A request for a key already loading only joins the list: three cells asking for one sprite cause
// one load and are answered in the order they asked.
void UIAltasMgr::Request(const std::string& id, const std::string& spriteName, const std::string& abName, bool web,
                         const AltasSpriteCallback& callback) {
    TaskKey key{abName, spriteName};
    if (auto at = loaderPool_.find(key); at != loaderPool_.end()) {
        at->second->loadList.push_back(callback);
        return;
    }
    std::unique_ptr<SpriteTask> task;
    if (!loaderCache_.empty()) {
        task = std::move(loaderCache_.front());
        loaderCache_.pop_front();
    } else {
        task = std::make_unique<SpriteTask>();
    }
    task->id = id;
    task->abName = abName;
    task->spriteName = spriteName;
    task->serial = nextSerial_++;
    task->loadList.push_back(callback);
    const uint64_t serial = task->serial;
    // The task must be in the pool before the load starts. A loader that answers at once would
    // otherwise find no task, and the sprite would be given back instead of delivered.
    loaderPool_.emplace(key, std::move(task));
    // Captures the key and serial, not the task, because the record may be serving another load
    // when the answer comes. With no manager left, the sprite goes straight back.
    auto completion = [key, serial](const std::string&, std::shared_ptr<engine::Sprite> sprite) {
        if (instance_) instance_->OnComplete(key, serial, std::move(sprite));
        else if (sprite) UISupport::ReleaseSprite(sprite);
    };
    if (web) UISupport::LoadSpriteByWWW(spriteName, completion);
    else UISupport::LoadSprite(spriteName, abName, completion);
}

// Example: load 5 is withdrawn by its only caller and the same key starts load 6. When the answer
// for 5 arrives, the pool holds serial 6, so that sprite is given back and the callers of 6 go on
// waiting. For a matching serial, a null sprite is passed on as it is.
void UIAltasMgr::OnComplete(const TaskKey& key, uint64_t serial, std::shared_ptr<engine::Sprite> sprite) {
    auto at = loaderPool_.find(key);
    if (at == loaderPool_.end() || at->second->serial != serial) {
        // Nobody waits for this load any more.
        if (sprite) UISupport::ReleaseSprite(sprite);
        return;
    }
    std::unique_ptr<SpriteTask> task = std::move(at->second);
    loaderPool_.erase(at);
    // The list belongs to a task no longer in the pool, so a new request for the same key starts
    // its own task and cannot change the list during this loop.
    for (const AltasSpriteCallback& callback : task->loadList) {
        if (!callback || callback.IsTargetDestroyed()) continue;
        // Caught for each callback, so one that throws does not keep the rest from their answer.
        try {
            callback.Invoke(sprite);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(kCallbackErrorLog) + e.what());
        } catch (...) {
            engine::Debug::LogError(std::string(kCallbackErrorLog) + "unknown exception");
        }
    }
    task->id.clear();
    task->spriteName.clear();
    task->abName.clear();
    task->loadList.clear();
    // If the manager was replaced meanwhile, the local pointer simply frees the record.
    if (instance_.get() == this) loaderCache_.push_back(std::move(task));
}

// Clearing the list also drops the callbacks, so an idle task keeps none of them alive. The load
// itself is not stopped; its late answer fails the serial test in OnComplete.
void UIAltasMgr::Recycle(const TaskKey& key) {
    auto at = loaderPool_.find(key);
    if (at == loaderPool_.end()) return;
    std::unique_ptr<SpriteTask> task = std::move(at->second);
    loaderPool_.erase(at);
    task->id.clear();
    task->spriteName.clear();
    task->abName.clear();
    task->loadList.clear();
    loaderCache_.push_back(std::move(task));
}

// Removes one entry per call, so a callback that asked twice must withdraw twice. Other callers of
// the key keep the load; the last one to leave recycles the task.
void UIAltasMgr::Withdraw(const TaskKey& key, const AltasSpriteCallback& callback) {
    auto at = loaderPool_.find(key);
    if (at == loaderPool_.end()) return;
    auto& list = at->second->loadList;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == callback) {
            list.erase(it);
            break;
        }
    }
    if (list.empty()) Recycle(key);
}

// The key must be built from the record exactly as in Request, bundle name first. An unknown id
// has nothing to withdraw, as LoadSprite answered it at once.
void UIAltasMgr::UnLoadSprite(const std::string& id, const AltasSpriteCallback& callback) {
    if (!instance_) return;
    const AltasConfig* record = instance_->Find(id);
    if (!record) return;
    instance_->Withdraw({record->abName, record->spriteName}, callback);
}

void UIAltasMgr::UnLoadSpriteWWW(const std::string& url, const AltasSpriteCallback& callback) {
    if (instance_) instance_->Withdraw({url, url}, callback);
}

void UIAltasMgr::RemoveCachedSprite(const std::string& id) {
    if (!instance_ || id.empty()) return;
    if (const AltasConfig* record = instance_->Find(id)) UISupport::RemoveCacheSprite(record->spriteName, record->abName);
}

void UIAltasMgr::ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (instance_ && sprite) UISupport::ReleaseSprite(sprite);
}

void UIAltasMgr::ReleaseSprite(const std::string& name) {
    if (instance_) UISupport::ReleaseSprite(name);
}

void UIAltasMgr::deleteWebImgCache(const std::string& url) {
    if (instance_) UISupport::DeleteWebSprite(url);
}

std::shared_ptr<engine::Sprite> UIAltasMgr::GetDefault() { return instance_ ? instance_->defaultSprite_ : nullptr; }

// Waiting callbacks are dropped without an answer. The instance itself stays, so loads still
// running reach OnComplete, find no task and have their sprites given back.
void UIAltasMgr::Dispose() {
    if (!instance_) return;
    instance_->config_.clear();
    instance_->loaderPool_.clear();
    instance_->loaderCache_.clear();
    instance_->defaultSprite_.reset();
}

}  // namespace VelaUI
