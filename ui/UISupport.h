#pragma once
// The UI service point: the localisation, link and UI resource services the game registers
// once at start (UIExtend.init), the atlas configuration name for the atlas sprite service,
// and the UI clocks. Every operation works without the services: texts fall back to their
// key, loads answer "nothing" at once, model releases destroy the object.
//
// The services are not owned: whoever registers them keeps them alive while registered (the
// game's UI resource service lives for the process). Main thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/maps/ILink.h"
#include "resources/maps/ILocalization.h"
#include "resources/maps/IUIResLoader.h"

namespace VelaUI {

class UISupport {
public:
    using ILocalization = VelaCommon::UI::Interface::ILocalization;
    using ILink = VelaCommon::UI::Interface::ILink;
    using IUIResLoader = VelaCommon::UI::Interface::IUIResLoader;
    using SpriteCallback = VelaCommon::UI::Interface::SpriteCallback;
    using ModelCallback = VelaCommon::UI::Interface::ModelCallback;
    // A local date-time counted in milliseconds as if the local clock were 1970-based.
    using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

    // Stores the three services and the atlas configuration file name, then starts the atlas
    // sprite service (UIAltasMgr) with it (CreateAltasSpriteService).
    static void initilize(ILocalization* localization, ILink* link, const std::string& atlasConfFile, IUIResLoader* loader);
    // Forgets the services and the configuration name and drops the atlas sprite service (the
    // shutdown and tests).
    static void Release();

    // The local wall clock: local milliseconds since 1970-01-01 00:00 (no zone shift beyond
    // the local offset). For dates and timestamps; it jumps when the machine's clock is set.
    static double GetNowTime();
    // Milliseconds from startTime (1970-01-01 00:00) to t.
    static double GetTime(DateTime t);
    // The UI's monotonic clock in milliseconds: the engine's real time since start-up (so
    // simulated in tests), counted from 1000 so that 0 still means "never". It never goes back,
    // whatever happens to the wall clock; the listeners' click cooldowns read it.
    static double GetMonotonicTime();
    // Replaces the monotonic clock's source (tests); null restores the engine's.
    static void SetMonotonicSource(std::function<double()> source);

    // The localised text, or key itself without a localisation service.
    static std::string Get(const std::string& key);
    // Forwards to the link service when one is set (the arguments are passed on as text).
    static void onLink(const std::string& args);

    // The loader's file text; without a loader an error is logged and the text is empty.
    static std::string LoadFile(const std::string& file);
    // Forward to the loader; without one cb(name or url, null) at once.
    static void LoadSprite(const std::string& name, const std::string& atlas, SpriteCallback cb);
    static void LoadSpriteByWWW(const std::string& url, SpriteCallback cb);
    // Forward to the loader; nothing without one.
    static void RemoveCacheSprite(const std::string& name, const std::string& atlas);
    static void ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite);
    static void ReleaseSprite(const std::string& name);
    static void DeleteWebSprite(const std::string& name);
    static void UnLoadModel(const std::string& url, const ModelCallback& cb);
    // Forward; without a loader cb(url, false, null) at once.
    static void LoadModel(const std::string& url, ModelCallback cb, int32_t utype);
    // Nothing for a null object; forward; without a loader the object is destroyed.
    static void ReleaseModel(engine::GameObject* obj);

    // A sprite by atlas id through the atlas sprite service (cb(id, sprite)); without that
    // service cb(id, null) at once.
    static void LoadSprite(const std::string& id, SpriteCallback cb);

    // The first T on the object or its parents; null for a null argument or none found.
    template <class T>
    static T* FindInParents(engine::GameObject* obj) {
        return obj ? FindInParents<T>(obj->transform()) : nullptr;
    }
    template <class T>
    static T* FindInParents(engine::Transform* t) {
        for (; t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    // Nothing to do: the headless canvases rebuild what is marked dirty by themselves.
    static void SetDirty(engine::GameObject*) {}

    static ILocalization* LocalizationMgr() { return localization_; }
    static ILink* LinkMgr() { return link_; }
    static IUIResLoader* UIResLoader() { return loader_; }
    static const std::string& AltasConfFile() { return altasConfFile_; }
    // The date-time of the last wall-clock read.
    static DateTime now() { return now_; }

private:
    // Where the atlas sprite service (UIAltasMgr) is created with the configuration file name.
    static void CreateAltasSpriteService(const std::string& atlasConfFile);

    static inline ILocalization* localization_ = nullptr;
    static inline ILink* link_ = nullptr;
    static inline IUIResLoader* loader_ = nullptr;
    static inline std::string altasConfFile_;
    static inline DateTime now_{};
    static inline const DateTime startTime_{};
};

}  // namespace VelaUI
