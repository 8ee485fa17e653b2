/*
 * Shows update progress, tips and warnings on one screen, reached through a single static agent.
 * The static calls forward to the agent's view when there is one. The view is set up by init,
 * which instantiates the first template found, and buildUI, which finds the parts by path and
 * keeps references to them. Later calls test a reference before using it, so they also work on a
 * partial screen. The confirm button calls back into the view until Dispose removes its listener.
 */
#include "launcher/loading/LoadingAgent.h"

#include <cmath>

#include "launcher/setting/UpdateSetting.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace VelaLauncher::Loading {

std::unique_ptr<LoadingAgent> LoadingAgent::_instance;

namespace {

engine::GameObject* ObjectOf(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* PartOf(engine::GameObject* root, std::string_view path) {
    engine::GameObject* object = ObjectOf(root, path);
    return object ? object->GetComponent<T>() : nullptr;
}

// "{0}%" with p x 100 in single precision, cut toward zero; a value outside any integer's
// range (or NaN) shows 0.
std::string Percent(float p) {
    // The range test comes before the cast because converting NaN or an oversized float to an
    // integer is undefined. For example, 0.456 scales to 45.6 and gives "45%".
    const float scaled = p * 100.0f;
    const int64_t whole = std::isfinite(scaled) && std::fabs(scaled) < 1e15f ? static_cast<int64_t>(scaled) : 0;
    return std::to_string(whole) + "%";
}

}  // namespace

// ---- LoadingUI ----

LoadingAgent::LoadingUI::~LoadingUI() { Dispose(); }

std::vector<std::string> LoadingAgent::LoadingUI::candidates(const std::string& res) const {
    return {Default_Path + "/" + _mAppTag + "/" + _mChannelId + "/" + res, Default_Path + "/" + _mAppTag + "/" + res,
            Default_Path + "/" + Default_App + "/" + res};
}

void LoadingAgent::LoadingUI::init(const std::string& name, const std::string& appTag, const std::string& channelId) {
    _mAppTag = appTag;
    _mChannelId = channelId;
    std::shared_ptr<engine::Prefab> prefab;
    for (const std::string& path : candidates(Default_Prefab)) {
        prefab = engine::Resources::Load<engine::Prefab>(path);
        if (prefab) {
            _res = path;
            break;
        }
    }
    // With no template _mObj stays empty, which is what makes the later calls return early.
    if (!prefab) {
        engine::Debug::LogWarning("LoadingAgent: no update screen template for tag '" + appTag + "' and channel '" +
                                  channelId + "'");
        return;
    }
    // The copy stays inactive until buildUI has bound and reset its parts, so the template's
    // placeholder content is not shown first.
    engine::GameObject* screen = engine::InstantiateInactive(*prefab);
    if (!screen) return;
    _mObj = screen;
    screen->SetName(name);
    engine::DontDestroyOnLoad(screen);
    buildUI();
    screen->SetActive(true);
    _isActive = true;
}

void LoadingAgent::LoadingUI::buildUI() {
    engine::GameObject* screen = _mObj.get();
    _fill1 = PartOf<engine::Slider>(screen, "Loading/Slider");
    _loadingObj = ObjectOf(screen, "Loading/Slider");
    _text = PartOf<engine::Text>(screen, "Loading/Slider/Tips");
    _percentText = PartOf<engine::Text>(screen, "Loading/Slider/percentageLbl");
    _noLoadingTips = PartOf<engine::Text>(screen, "Loading/noLoadingTips");
    auto* settings = Setting::UpdateSetting::Instance();
    // This call shows the hint whenever the bar is hidden, so the next line must follow it to hide
    // the hint again. With loading switched off, neither is visible until onSetLoadingShow is
    // called later.
    onSetLoadingShow(settings->IsShowLoading(), "");
    if (engine::Text* hint = _noLoadingTips.get()) hint->gameObject()->SetActive(false);
    if (engine::Image* back = PartOf<engine::Image>(screen, "Loading/BackImage")) {
        // The background has its own fallback search, so it may come from a different folder than
        // the template. If no path loads, the template's own image stays.
        for (const std::string& path : candidates(Default_LoadingImg)) {
            if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) {
                back->SetSprite(std::move(sprite));
                break;
            }
        }
    }
    reset();
    _mWarningObj = ObjectOf(screen, "Loading/warning");
    if (engine::GameObject* box = _mWarningObj.get()) {
        _warningTips = PartOf<engine::Text>(box, "bg/wTips");
        // The listener captures this, so it must be removed before the view goes away; the
        // destructor does that through Dispose.
        if (engine::Button* button = PartOf<engine::Button>(box, "bg/btnGrid/wBtn"))
            _btnListener = button->onClick.AddListener([this] { onConfirm(); });
        box->SetActive(false);
    }
}

void LoadingAgent::LoadingUI::reset() {
    if (engine::Slider* bar = _fill1.get()) bar->SetValue(_defaultProcess);
    if (engine::Text* percent = _percentText.get()) percent->SetText("0%");
    if (engine::Text* tips = _text.get()) tips->SetText("");
}

void LoadingAgent::LoadingUI::Active(bool active) {
    engine::GameObject* screen = _mObj.get();
    if (!screen) return;
    screen->SetActive(active);
    _isActive = active;
    // Hiding resets the parts as well as showing, so progress and tips do not survive a call to
    // Active in either direction.
    reset();
}

void LoadingAgent::LoadingUI::onProgress(float p, const std::string& tips) {
    engine::GameObject* screen = _mObj.get();
    if (!screen) return;
    // Activation has to come first: Active also resets the bar and labels, and would wipe values
    // written before it.
    if (!screen->activeSelf()) Active(true);
    // Empty tips keep the text already shown, unlike onTips, where an empty string clears it.
    if (!tips.empty())
        if (engine::Text* label = _text.get(); label && label->text() != tips) label->SetText(tips);
    // Only the bar has a lower bound: p = 0 draws it at 0.024 while the label reads "0%".
    if (engine::Slider* bar = _fill1.get()) bar->SetValue(std::max(p, _defaultProcess));
    if (engine::Text* percent = _percentText.get()) {
        const std::string shown = Percent(p);
        // The comparison needs the old label, so it precedes SetText. Steps of 0.451 and 0.459
        // both show "45%" and log once.
        if (shown != percent->text()) engine::Debug::Log("LoadingUI: " + shown + (tips.empty() ? "" : " " + tips));
        percent->SetText(shown);
    }
}

void LoadingAgent::LoadingUI::onTips(const std::string& tips) {
    engine::GameObject* screen = _mObj.get();
    if (!screen) return;
    if (!screen->activeSelf()) Active(true);
    if (engine::Text* label = _text.get()) {
        if (label->text() != tips) engine::Debug::Log("LoadingUI: tips " + tips);
        label->SetText(tips);
    }
}

void LoadingAgent::LoadingUI::onWarning(const std::string& tips, std::function<void()> action) {
    if (!_mObj) return;
    engine::Debug::Log("LoadingUI: warning " + tips);
    if (engine::GameObject* box = _mWarningObj.get()) box->SetActive(true);
    if (engine::Text* label = _warningTips.get()) label->SetText(tips);
    // A newer warning replaces the pending action, so the earlier one never runs. An empty action
    // is allowed; confirming then just closes the box.
    _warningConfirmHandle = std::move(action);
}

void LoadingAgent::LoadingUI::onConfirm() {
    std::function<void()> action = std::move(_warningConfirmHandle);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly to keep
    // hasWarningAction correct.
    _warningConfirmHandle = nullptr;
    if (action) engine::Debug::Log("LoadingUI: confirmed");
    if (engine::GameObject* box = _mWarningObj.get()) box->SetActive(false);
    // The call comes last and uses the local copy, so an action that raises another warning can
    // overwrite the field without destroying the callable being run.
    if (action) action();
}

void LoadingAgent::LoadingUI::onSetLoadingShow(bool isShow, const std::string& tips) {
    if (engine::GameObject* group = _loadingObj.get()) group->SetActive(isShow);
    if (engine::Text* hint = _noLoadingTips.get()) {
        hint->gameObject()->SetActive(!isShow);
        hint->SetText(tips);
    }
}

// Dispose leaves _isActive unchanged, so the test of _mObj is what makes this false afterwards.
bool LoadingAgent::LoadingUI::isActive() const { return _mObj && _isActive; }

void LoadingAgent::LoadingUI::Dispose() {
    // The button is found again through _mWarningObj, so this must happen before that reference is
    // reset below. Zero means no listener was added.
    if (_btnListener != 0) {
        if (engine::Button* button = PartOf<engine::Button>(_mWarningObj.get(), "bg/btnGrid/wBtn"))
            button->onClick.RemoveListener(_btnListener);
        _btnListener = 0;
    }
    _warningConfirmHandle = nullptr;
    _mObj.Reset();
    _percentText.Reset();
    _fill1.Reset();
    _text.Reset();
    _loadingObj.Reset();
    _noLoadingTips.Reset();
    _mWarningObj.Reset();
    _warningTips.Reset();
}

// ---- LoadingAgent ----

void LoadingAgent::Initilize(const std::string& name, const std::string& appTag, const std::string& channelId) {
    if (_instance) return;
    // The constructor is private, so std::make_unique cannot be used here.
    _instance.reset(new LoadingAgent());
    _instance->_UI = std::make_unique<LoadingUI>();
    _instance->_UI->init(name.empty() ? Loading_Name : name, appTag, channelId);
}

void LoadingAgent::ShowProgress(float p, const std::string& tips) {
    if (_instance) _instance->onProgress(p, tips);
}

void LoadingAgent::ShowTips(const std::string& tips) {
    if (_instance) _instance->onTips(tips);
}

void LoadingAgent::ShowWarring(const std::string& tips, std::function<void()> action) {
    if (_instance) _instance->onWarning(tips, std::move(action));
}

void LoadingAgent::SetLoadingShow(bool isShow, const std::string& tips) {
    if (_instance) _instance->onSetLoadingShow(isShow, tips);
}

// Destroying the agent destroys its view, whose destructor calls Dispose. Afterwards the static
// calls do nothing until Initilize builds a new view.
void LoadingAgent::Release() { _instance.reset(); }

}  // namespace VelaLauncher::Loading
