#pragma once
// The game's loading screen: one screen object with a progress bar, a percentage label, a tips
// line, a background image and a warning box with one button.
//
// The screen is the scene object "_velaLoadingUI" when one exists (the launcher's update screen
// bears the same name); otherwise it is made from the template "update" of the packaged
// resources, tried under "games/<app tag>/<channel>/update", "games/<app tag>/update" and
// "games/default/update". Its parts are found by path under it ("Loading/Slider",
// "Loading/Slider/Tips", "Loading/Slider/percentageLbl", "Loading/BackImage",
// "Loading/warning" with "bg/wTips" and "bg/btnGrid/wBtn"); a missing part stays empty and
// operations on it do nothing. With no screen at all every operation does nothing and
// IsActive is false.
//
// The background is the engine's Image: setLoadingBackImage puts the sprite of that name (the
// same three roots) on it. The cloud image, cloud label and logo are never filled here.
//
// initilize registers four handlers of named events on the dispatcher it is given (the
// application's event dispatcher): "Loading_onProgress", "Loading_onTips", "Loading_onClose"
// and "Loading_onWarning"; Release removes those four handlers only. A warning event carries
// its button action as a LoadingAction argument. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventTable.h"
#include "core/events/TriggerEvent.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

// An action handed to the loading screen inside a named event's arguments (the warning
// button's action). The sender keeps it alive until the event is delivered; the screen copies
// the callable.
class LoadingAction : public engine::Object {
public:
    explicit LoadingAction(std::function<void()> action) : action_(std::move(action)) {}
    const std::function<void()>& action() const { return action_; }

private:
    std::function<void()> action_;
};

class LoadingAgent {
public:
    static inline const std::string Default_Path = "games";
    static inline const std::string Default_App = "default";
    static inline const std::string Default_LoadingImg = "loading";
    static inline const std::string Default_LogoImg = "logo";
    static inline const std::string TemplateName = "update";
    static inline const std::string ScreenName = "_velaLoadingUI";

    class LoadingUI {
    public:
        LoadingUI(std::string appTag, std::string channelId);
        ~LoadingUI();
        LoadingUI(const LoadingUI&) = delete;
        LoadingUI& operator=(const LoadingUI&) = delete;

        void init();
        void Active(bool active);
        void RefreshUI(const std::string& tips);
        void RefreshUI(float p, const std::string& tips);
        void warning(const std::string& text, std::function<void()> action);
        void onWBtnClick();
        void actionWaring(bool show);
        void SetTips(const std::string& tips);
        void RefreshBackImg(const std::string& name);
        void ShowCloudImg(bool show);
        bool IsActive() const;
        void Dispose();

        // The first sprite at "<root>/<path>" of the three roots, or null.
        std::shared_ptr<engine::Sprite> getSprite(const std::string& path) const;

        // The parts, for tests and the monitor (null when missing or gone).
        engine::GameObject* screen() const { return mObj_.get(); }
        engine::Slider* bar() const { return fill1_.get(); }
        engine::Text* percentText() const { return percentText_.get(); }
        engine::Text* tipsText() const { return text_.get(); }
        engine::Text* warningTips() const { return warningTips_.get(); }
        engine::GameObject* warningBox() const { return mWarningObj_.get(); }
        engine::Image* backImage() const { return backImage_.get(); }
        bool hasWarningAction() const { return static_cast<bool>(warningConfirmHandle_); }

        static constexpr float kDefaultProcess = 0.024f;

    private:
        std::vector<std::string> roots(const std::string& path) const;
        void reset();
        void placeBackImage();

        std::string appTag_;
        std::string channelId_;
        engine::Ref<engine::GameObject> mObj_;
        engine::Ref<engine::Text> percentText_;
        engine::Ref<engine::Text> cloudProcessText_;
        engine::Ref<engine::GameObject> mCloudImg_;
        engine::Ref<engine::Slider> fill1_;
        engine::Ref<engine::Image> backImage_;
        engine::Ref<engine::Image> logoImage_;
        std::string res_;
        engine::Ref<engine::Text> text_;
        bool isActive_ = false;
        engine::Ref<engine::Text> warningTips_;
        std::function<void()> warningConfirmHandle_;
        engine::Ref<engine::GameObject> mWarningObj_;
        int64_t buttonListener_ = 0;
        float defaultProcess_ = kDefaultProcess;
    };

    // The event table the handlers go on, asked for at start and again at Release (null once it
    // is gone: its handlers went with it).
    using DispatcherSource = std::function<VelaEvent::EventTable*()>;

    // Makes the agent and its screen and registers its four handlers on the dispatcher; a second
    // call does nothing. appTag and channelId pick the template's folder.
    static void initilize(DispatcherSource dispatcher, const std::string& appTag, const std::string& channelId);
    // Removes the agent's handlers, disposes the screen and forgets the agent. Nothing without one.
    static void Release();
    static LoadingAgent* Instance() { return instance_.get(); }

    static bool IsActive();
    static void ActiveLoading(bool active);
    static void RefreshLoading(float p, const std::string& tips);
    static void ShowCloudImg(bool show);
    static void setLoadingTips(const std::string& tips);
    static void setLoadingBackImage(const std::string& name);

    LoadingUI& ui() { return *UI_; }

    // Handlers of the named events (public for tests that call them straight).
    void onProgress(const VelaEvent::TriggerEventArgs& e);
    void onTips(const VelaEvent::TriggerEventArgs& e);
    void onClose(const VelaEvent::TriggerEventArgs& e);
    void onWarning(const VelaEvent::TriggerEventArgs& e);

    ~LoadingAgent();

private:
    LoadingAgent(DispatcherSource dispatcher, const std::string& appTag, const std::string& channelId);
    void Dispose();

    static std::unique_ptr<LoadingAgent> instance_;

    std::unique_ptr<LoadingUI> UI_;
    DispatcherSource dispatcher_;
    std::vector<std::pair<std::string, TriggerEventHandler>> handlers_;
};
