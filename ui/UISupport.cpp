// The wall clock (GetNowTime) keeps its local, 1970-based shape for callers that need dates;
// the click cooldowns read the monotonic clock instead, so a clock set back (a time-zone or
// daylight change, a user setting the date) cannot refuse clicks for up to an hour.
#include "ui/UISupport.h"

#include <cmath>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/UIClock.h"
#include "ui/UIAltasMgr.h"

namespace VelaUI {
namespace {
// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation.
std::function<double()>& MonotonicSource() {
    static std::function<double()> source;
    return source;
}
}  // namespace

// The loader must be stored before the atlas service starts, because that service reads its
// configuration through LoadFile. A second call without Release replaces the services, but the
// existing atlas instance keeps the configuration it read first.
void UISupport::initilize(ILocalization* localization, ILink* link, const std::string& atlasConfFile, IUIResLoader* loader) {
    localization_ = localization;
    link_ = link;
    loader_ = loader;
    altasConfFile_ = atlasConfFile;
    CreateAltasSpriteService(atlasConfFile);
}

void UISupport::Release() {
    localization_ = nullptr;
    link_ = nullptr;
    loader_ = nullptr;
    altasConfFile_.clear();
    UIAltasMgr::Destroy();
}

void UISupport::CreateAltasSpriteService(const std::string& atlasConfFile) { UIAltasMgr::initilize(atlasConfFile); }

// The cast drops any fraction of a millisecond, and the value is kept in now_ so that now() can
// return it without reading the clock again.
double UISupport::GetNowTime() {
    now_ = DateTime(std::chrono::milliseconds(static_cast<int64_t>(engine::UIClock::GetNowTime())));
    return GetTime(now_);
}

double UISupport::GetTime(DateTime t) { return static_cast<double>((t - startTime_).count()); }

// A replaced source is returned as it is, without the offset of 1000. The engine's seconds are
// rounded to whole microseconds, which removes floating-point noise: 0.4 s gives 1400. Without an
// engine clock the answer stays at 1000.
double UISupport::GetMonotonicTime() {
    if (const auto& source = MonotonicSource()) return source();
    const engine::Clock* clock = engine::Time::Current();
    const double seconds = clock ? clock->RealtimeSinceStartup() : 0.0;
    // Whole milliseconds, as the wall clock gives them: a step of 0.4 s is 400 ms exactly.
    return 1000.0 + std::round(seconds * 1e6) / 1e3;
}

void UISupport::SetMonotonicSource(std::function<double()> source) { MonotonicSource() = std::move(source); }

std::string UISupport::Get(const std::string& key) { return localization_ ? localization_->Get(key) : key; }

void UISupport::onLink(const std::string& args) {
    if (link_) link_->onLink(args);
}

std::string UISupport::LoadFile(const std::string& file) {
    if (!loader_) {
        engine::Debug::LogError("UISupport.LoadFile: no UI resource loader for \"" + file + "\"");
        return {};
    }
    return loader_->LoadFile(file);
}

// The callback is moved only on the branch with a loader, so the other branch still holds it and
// can answer. That answer arrives before this call returns, so callers must be ready for it.
void UISupport::LoadSprite(const std::string& name, const std::string& atlas, SpriteCallback cb) {
    if (loader_) loader_->LoadSprite(name, atlas, std::move(cb));
    else if (cb) cb(name, nullptr);
}

void UISupport::LoadSpriteByWWW(const std::string& url, SpriteCallback cb) {
    if (loader_) loader_->LoadSpriteByWWW(url, std::move(cb));
    else if (cb) cb(url, nullptr);
}

void UISupport::RemoveCacheSprite(const std::string& name, const std::string& atlas) {
    if (loader_) loader_->RemoveCacheSprite(name, atlas);
}

void UISupport::ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (loader_) loader_->ReleaseSprite(sprite);
}

void UISupport::ReleaseSprite(const std::string& name) {
    if (loader_) loader_->ReleaseSprite(name);
}

void UISupport::DeleteWebSprite(const std::string& name) {
    if (loader_) loader_->DeleteWebSprite(name);
}

void UISupport::UnLoadModel(const std::string& url, const ModelCallback& cb) {
    if (loader_) loader_->UnLoadModel(url, cb);
}

// Without a loader the failure is reported inside the call, with false and a null object; a caller
// waiting for the callback is therefore not left hanging.
void UISupport::LoadModel(const std::string& url, ModelCallback cb, int32_t utype) {
    if (loader_) loader_->LoadModel(url, std::move(cb), utype);
    else if (cb) cb.Invoke(url, false, nullptr);
}

// With a loader the object is handed over and its fate is the loader's decision, so the caller
// should not use it afterwards in either case.
void UISupport::ReleaseModel(engine::GameObject* obj) {
    if (!obj) return;
    if (loader_) loader_->ReleaseModel(obj);
    else engine::Object::Destroy(obj);
}

// The atlas service passes back only a sprite, so the wrapper keeps its own copy of id and adds it
// to the answer. The id is reported exactly as the caller wrote it, not in the lower-cased form
// used for the lookup.
void UISupport::LoadSprite(const std::string& id, SpriteCallback cb) {
    UIAltasMgr::LoadSprite(id, AltasSpriteCallback([id, cb = std::move(cb)](std::shared_ptr<engine::Sprite> sprite) {
                               if (cb) cb(id, std::move(sprite));
                           }));
}

}  // namespace VelaUI
