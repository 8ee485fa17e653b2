#pragma once
// The launcher's update loading screen: a progress bar with its percentage and tip, a centred
// hint shown in place of the bar, and a warning box with one confirm button.
//
// The screen is a template of the packaged resources, tried as "games/<tag>/<channel>/update",
// "games/<tag>/update" and "games/default/update" (the first that loads wins). It is made
// inactive, named "_velaLoadingUI", kept across scene loads, bound to its parts by path
// ("Loading/Slider", "Loading/Slider/Tips", "Loading/Slider/percentageLbl",
// "Loading/noLoadingTips", "Loading/BackImage", "Loading/warning" with "bg/wTips" and
// "bg/btnGrid/wBtn"), then activated. A missing part stays empty and its operations do
// nothing; without any template every operation does nothing.
//
// Release drops the view and the button's listener but leaves the screen object alive: the
// game's loading screen takes it over by its name. Each change of the shown percentage, each
// tip and each warning is logged once, so a headless run shows the update's steps. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Object.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Image;
class Sprite;
}  // namespace engine

namespace VelaLauncher::Loading {

class LoadingAgent {
public:
    static inline const std::string Default_LoadingPrefab = "platform/ui/update";  // not used by the launcher
    static inline const std::string Default_Prefab = "update";
    static inline const std::string Default_Path = "games";
    static inline const std::string Default_App = "default";
    static inline const std::string Default_LoadingImg = "loading";
    static inline const std::string Loading_Name = "_velaLoadingUI";

    class LoadingUI {
    public:
        static constexpr float kDefaultProcess = 0.024f;  // the least value the bar shows

        LoadingUI() = default;
        ~LoadingUI();
        LoadingUI(const LoadingUI&) = delete;
        LoadingUI& operator=(const LoadingUI&) = delete;

        // Picks the template for the tag and channel and builds the screen named name.
        void init(const std::string& name, const std::string& appTag, const std::string& channelId);
        void Active(bool active);
        void onProgress(float p, const std::string& tips);
        void onTips(const std::string& tips);
        // Shows the box with its text and keeps the action the confirm button runs once.
        void onWarning(const std::string& tips, std::function<void()> action);
        void onSetLoadingShow(bool isShow, const std::string& tips);
        // The confirm button's handler: the box is hidden and the action forgotten before it
        // runs, so a warning the action raises at once stays on screen.
        void onConfirm();
        bool isActive() const;
        void Dispose();

        // The three resource paths tried for res, in order (channel folder, tag folder, default).
        std::vector<std::string> candidates(const std::string& res) const;

        engine::GameObject* screen() const { return _mObj.get(); }
        engine::Slider* bar() const { return _fill1.get(); }
        engine::Text* percentText() const { return _percentText.get(); }
        engine::Text* tipsText() const { return _text.get(); }
        engine::Text* noLoadingTips() const { return _noLoadingTips.get(); }
        engine::GameObject* loadingObj() const { return _loadingObj.get(); }
        engine::GameObject* warningBox() const { return _mWarningObj.get(); }
        engine::Text* warningTips() const { return _warningTips.get(); }
        bool hasWarningAction() const { return static_cast<bool>(_warningConfirmHandle); }
        const std::string& res() const { return _res; }

    private:
        void buildUI();
        void reset();

        engine::Ref<engine::GameObject> _mObj;
        engine::Ref<engine::Text> _percentText;
        engine::Ref<engine::Slider> _fill1;
        engine::Ref<engine::Text> _text;
        engine::Ref<engine::GameObject> _loadingObj;
        engine::Ref<engine::Text> _noLoadingTips;
        engine::Ref<engine::GameObject> _mWarningObj;
        engine::Ref<engine::Text> _warningTips;
        int64_t _btnListener = 0;
        std::function<void()> _warningConfirmHandle;
        std::string _mAppTag = "kvcg";
        std::string _mChannelId = "999998";
        float _defaultProcess = kDefaultProcess;
        bool _isActive = false;
        std::string _res;  // the template path that loaded
    };

    // Makes the one instance and its view; a second call does nothing. name is the screen's
    // name (the launcher gives Loading_Name; empty: Loading_Name).
    static void Initilize(const std::string& name, const std::string& appTag, const std::string& channelId);
    static void ShowProgress(float p, const std::string& tips);
    static void ShowTips(const std::string& tips);
    static void ShowWarring(const std::string& tips, std::function<void()> action);
    static void SetLoadingShow(bool isShow, const std::string& tips);
    // Drops the instance and its view (the screen object stays). Nothing without one.
    static void Release();
    static LoadingAgent* Instance() { return _instance.get(); }

    void onProgress(float p, const std::string& tips) { _UI->onProgress(p, tips); }
    void onTips(const std::string& tips) { _UI->onTips(tips); }
    void onWarning(const std::string& tips, std::function<void()> action) { _UI->onWarning(tips, std::move(action)); }
    void onSetLoadingShow(bool isShow, const std::string& tips) { _UI->onSetLoadingShow(isShow, tips); }
    void refreshUI() { _UI->Active(true); }
    void onClose() { _UI->Active(false); }
    void activeUI(bool active) { _UI->Active(active); }
    bool isActive() const { return _UI->isActive(); }
    LoadingUI& ui() { return *_UI; }

private:
    LoadingAgent() = default;

    static std::unique_ptr<LoadingAgent> _instance;
    std::unique_ptr<LoadingUI> _UI;
};

}  // namespace VelaLauncher::Loading
