/*
 * Drives the loading screen from two sides: static calls and named events both end in the same
 * LoadingUI methods. LoadingAgent owns the single instance, its event handlers and one LoadingUI,
 * while LoadingUI finds the screen's parts once in init and later reaches them through references
 * that it checks before each use. Calls before initilize or after Release find no instance and do
 * nothing. A progress or tips report shows a hidden screen again, whereas the plain tips setter
 * leaves its visibility alone. Release has to run Dispose before the instance goes, because the
 * destructor neither removes handlers nor destroys the screen.
 */
#include "core/loading/LoadingAgent.h"

#include <algorithm>
#include <cmath>

#include "core/events/LoadingCmd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

std::unique_ptr<LoadingAgent> LoadingAgent::instance_;

namespace {

// Yields null when the root, the path or the component is missing, so callers need one check for
// all three cases.
template <class T>
T* PartOf(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t && t->gameObject() ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* ObjectOf(engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// ---- LoadingUI ----

LoadingAgent::LoadingUI::LoadingUI(std::string appTag, std::string channelId)
    : appTag_(std::move(appTag)), channelId_(std::move(channelId)) {}

LoadingAgent::LoadingUI::~LoadingUI() = default;

// Ordered from the most specific folder to the shared default, and both callers take the first
// that loads. With app tag "a" and channel "b", "update" is tried as "games/a/b/update",
// "games/a/update", then "games/default/update".
std::vector<std::string> LoadingAgent::LoadingUI::roots(const std::string& path) const {
    // An empty app tag or channel gives a path with an empty part, which names no resource.
    return {Default_Path + "/" + appTag_ + "/" + channelId_ + "/" + path, Default_Path + "/" + appTag_ + "/" + path,
            Default_Path + "/" + Default_App + "/" + path};
}

std::shared_ptr<engine::Sprite> LoadingAgent::LoadingUI::getSprite(const std::string& path) const {
    for (const std::string& candidate : roots(path))
        if (auto sprite = engine::Resources::Load<engine::Sprite>(candidate)) return sprite;
    return nullptr;
}

// An existing scene object wins over the template. A screen made from the template is given the
// same name, so a later search by ScreenName can find it too. The search stops at the first prefab
// that loads, even if instantiating it yields nothing.
void LoadingAgent::LoadingUI::init() {
    engine::GameObject* screen = engine::GameObject::Find(ScreenName);
    if (!screen) {
        for (const std::string& candidate : roots(TemplateName)) {
            auto prefab = engine::Resources::Load<engine::Prefab>(candidate);
            if (!prefab) continue;
            screen = engine::Instantiate(*prefab);
            if (screen) screen->SetName(ScreenName);
            break;
        }
    }
    mObj_ = screen;
    if (!screen) return;
    engine::DontDestroyOnLoad(screen);
    fill1_ = PartOf<engine::Slider>(screen, "Loading/Slider");
    text_ = PartOf<engine::Text>(screen, "Loading/Slider/Tips");
    percentText_ = PartOf<engine::Text>(screen, "Loading/Slider/percentageLbl");
    if (engine::GameObject* back = ObjectOf(screen, "Loading/BackImage")) {
        // The template's object may lack an Image; one is added so that RefreshBackImg has
        // something to put its sprite on.
        engine::Image* image = back->GetComponent<engine::Image>();
        if (!image) image = back->AddComponent<engine::Image>();
        backImage_ = image;
        placeBackImage();
    }
    reset();
    mWarningObj_ = ObjectOf(screen, "Loading/warning");
    if (engine::GameObject* box = mWarningObj_.get()) {
        warningTips_ = PartOf<engine::Text>(box, "bg/wTips");
        if (engine::Button* button = PartOf<engine::Button>(box, "bg/btnGrid/wBtn"))
            buttonListener_ = button->onClick.AddListener([this] { onWBtnClick(); });
        // Hidden only after its text and button have been looked up; warning() shows it again.
        box->SetActive(false);
    }
}

// Centres the picture at a base size of 1024 x 512 and scales it evenly to the canvas's reference
// width. A reference width of 1280 gives a scale of 1.25, so the picture covers 1280 x 640 and
// keeps its 2:1 shape. Without a scaler or rect the layout stays as the template has it.
void LoadingAgent::LoadingUI::placeBackImage() {
    engine::GameObject* screen = mObj_.get();
    engine::Image* image = backImage_.get();
    if (!screen || !image) return;
    engine::CanvasScaler* scaler = screen->GetComponent<engine::CanvasScaler>();
    engine::RectTransform* rect = image->GetComponent<engine::RectTransform>();
    if (!scaler || !rect) return;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({1024.0f, 512.0f});
    const float scale = scaler->referenceResolution().x / 1024.0f;
    image->gameObject()->transform()->SetLocalScale({scale, scale, scale});
    image->gameObject()->transform()->SetLocalPosition({0.0f, 25.0f, 0.0f});
}

// The empty bar still shows a sliver of 0.024 while the label reads 0%.
void LoadingAgent::LoadingUI::reset() {
    if (engine::Slider* bar = fill1_.get()) bar->SetValue(defaultProcess_);
    if (engine::Text* percent = percentText_.get()) percent->SetText("0%");
    if (engine::Text* tips = text_.get()) tips->SetText("");
}

// Both showing and hiding clear the bar, percentage and tips. Values must therefore be set after
// this call, as both RefreshUI overloads do.
void LoadingAgent::LoadingUI::Active(bool active) {
    engine::GameObject* screen = mObj_.get();
    if (!screen) return;
    screen->SetActive(active);
    reset();
    if (!active) ShowCloudImg(false);
}

// New tips close an open warning box, and an empty text clears the tips line.
void LoadingAgent::LoadingUI::RefreshUI(const std::string& tips) {
    engine::GameObject* screen = mObj_.get();
    if (!screen) return;
    if (engine::GameObject* box = mWarningObj_.get(); box && box->activeSelf()) box->SetActive(false);
    if (!screen->activeSelf()) Active(true);
    if (engine::Text* label = text_.get()) label->SetText(tips);
}

// Empty tips leave the tips line and any open warning box untouched; only a non-empty text goes
// through the other overload. The bar never drops below 0.024 but the label follows p itself:
// 0.015 puts the bar at 0.024 and shows "1%".
void LoadingAgent::LoadingUI::RefreshUI(float p, const std::string& tips) {
    engine::GameObject* screen = mObj_.get();
    if (!screen) return;
    if (!screen->activeSelf()) Active(true);
    if (!tips.empty()) RefreshUI(tips);
    if (engine::Slider* bar = fill1_.get()) bar->SetValue(std::max(p, defaultProcess_));
    if (engine::Text* percent = percentText_.get()) {
        // Truncated toward zero; a value outside any integer's range (or NaN) shows 0.
        const float scaled = p * 100.0f;
        // Converting a float that does not fit the integer type is undefined behaviour, so the
        // range is tested before the cast.
        const int64_t whole = std::isfinite(scaled) && std::fabs(scaled) < 1e15f ? static_cast<int64_t>(scaled) : 0;
        const std::string shown = std::to_string(whole) + "%";
        // One log line per change of the shown percentage, so a headless run shows the steps.
        if (shown != percent->text()) engine::Debug::Log("Loading: " + shown + (tips.empty() ? "" : " " + tips));
        // Set after the comparison above, which needs the label's old text to notice a change.
        percent->SetText(shown);
    }
}

// A second warning replaces the text and action of the first, whose action is then never run. An
// empty action leaves a button that just closes the box.
void LoadingAgent::LoadingUI::warning(const std::string& text, std::function<void()> action) {
    actionWaring(true);
    if (engine::Text* label = warningTips_.get()) label->SetText(text);
    warningConfirmHandle_ = std::move(action);
}

void LoadingAgent::LoadingUI::onWBtnClick() {
    // Taken out first: the action may show a new warning with its own action.
    std::function<void()> action = std::move(warningConfirmHandle_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly;
    // hasWarningAction relies on that.
    warningConfirmHandle_ = nullptr;
    actionWaring(false);
    // Runs last, with the box already hidden, so a warning shown by the action stays open. No
    // member is touched after it.
    if (action) action();
}

void LoadingAgent::LoadingUI::actionWaring(bool show) {
    if (engine::GameObject* box = mWarningObj_.get()) box->SetActive(show);
}

// Unlike RefreshUI, this neither shows a hidden screen nor closes the warning box.
void LoadingAgent::LoadingUI::SetTips(const std::string& tips) {
    if (!mObj_) return;
    if (engine::Text* label = text_.get()) label->SetText(tips);
}

// An empty name or a sprite found under none of the roots keeps the current picture.
void LoadingAgent::LoadingUI::RefreshBackImg(const std::string& name) {
    engine::Image* image = backImage_.get();
    if (name.empty() || !image) return;
    auto sprite = getSprite(name);
    if (!sprite) {
        engine::Debug::LogWarning("LoadingAgent: no background sprite \"" + name + "\"");
        return;
    }
    image->SetSprite(std::move(sprite));
}

void LoadingAgent::LoadingUI::ShowCloudImg(bool show) {
    if (engine::GameObject* cloud = mCloudImg_.get()) cloud->SetActive(show);
}

bool LoadingAgent::LoadingUI::IsActive() const {
    engine::GameObject* screen = mObj_.get();
    return screen && screen->activeSelf();
}

// The order matters: hiding needs the part references, and the button is looked up again through
// the warning box, so both steps come before the resets. The click listener captures this object
// and must be removed before it goes. The screen is destroyed even when init found it in the scene
// rather than making it.
void LoadingAgent::LoadingUI::Dispose() {
    Active(false);
    if (buttonListener_ != 0) {
        if (engine::Button* button = PartOf<engine::Button>(mWarningObj_.get(), "bg/btnGrid/wBtn"))
            button->onClick.RemoveListener(buttonListener_);
        buttonListener_ = 0;
    }
    warningTips_.Reset();
    warningConfirmHandle_ = nullptr;
    mWarningObj_.Reset();
    fill1_.Reset();
    text_.Reset();
    percentText_.Reset();
    if (engine::Image* image = backImage_.get()) engine::Object::Destroy(image);
    backImage_.Reset();
    if (engine::GameObject* screen = mObj_.get()) engine::Object::Destroy(screen);
    mObj_.Reset();
}

// ---- LoadingAgent ----

LoadingAgent::LoadingAgent(DispatcherSource dispatcher, const std::string& appTag, const std::string& channelId)
    : UI_(std::make_unique<LoadingUI>(appTag, channelId)), dispatcher_(std::move(dispatcher)) {}

LoadingAgent::~LoadingAgent() = default;

void LoadingAgent::initilize(DispatcherSource source, const std::string& appTag, const std::string& channelId) {
    if (instance_) return;
    // Asked for before source is moved into the agent, since the moved-from function could no
    // longer be relied on.
    VelaEvent::EventTable* dispatcher = source ? source() : nullptr;
    instance_.reset(new LoadingAgent(std::move(source), appTag, channelId));
    LoadingAgent* agent = instance_.get();
    agent->UI_->init();
    if (!dispatcher) {
        // The agent stays in place, so the static calls still drive the screen; a later initilize
        // does nothing until Release.
        engine::Debug::LogError("LoadingAgent: no event dispatcher; the loading events are not heard");
        return;
    }
    // The handlers reach the agent through instance_, so one delivered after Release does nothing.
    const auto handler = [](void (LoadingAgent::*method)(const VelaEvent::TriggerEventArgs&)) {
        return TriggerEventHandler([method](const VelaEvent::TriggerEventArgs& e) {
            if (LoadingAgent* self = instance_.get()) (self->*method)(e);
        });
    };
    // Name and handler are kept together because Dispose must hand the same pairs to
    // RemoveListener.
    agent->handlers_ = {{LoadingCmd::Loading_Progress, handler(&LoadingAgent::onProgress)},
                        {LoadingCmd::Loading_Tips, handler(&LoadingAgent::onTips)},
                        {LoadingCmd::Loading_Close, handler(&LoadingAgent::onClose)},
                        {LoadingCmd::Loading_Warning, handler(&LoadingAgent::onWarning)}};
    for (const auto& [name, h] : agent->handlers_) dispatcher->AddListener(name, h);
}

void LoadingAgent::Dispose() {
    // Only the four handlers this agent registered: others listening for the same names stay.
    if (VelaEvent::EventTable* dispatcher = dispatcher_ ? dispatcher_() : nullptr)
        for (const auto& [name, h] : handlers_) dispatcher->RemoveListener(name, h);
    handlers_.clear();
    dispatcher_ = nullptr;
    UI_->Dispose();
}

// The instance is still set while Dispose runs and is dropped afterwards, so a new initilize can
// start afresh.
void LoadingAgent::Release() {
    if (instance_) instance_->Dispose();
    instance_.reset();
}

bool LoadingAgent::IsActive() { return instance_ && instance_->UI_->IsActive(); }

void LoadingAgent::ActiveLoading(bool active) {
    if (instance_) instance_->UI_->Active(active);
}

void LoadingAgent::RefreshLoading(float p, const std::string& tips) {
    if (instance_) instance_->UI_->RefreshUI(p, tips);
}

void LoadingAgent::ShowCloudImg(bool show) {
    if (instance_) instance_->UI_->ShowCloudImg(show);
}

void LoadingAgent::setLoadingTips(const std::string& tips) {
    if (instance_) instance_->UI_->SetTips(tips);
}

void LoadingAgent::setLoadingBackImage(const std::string& name) {
    if (instance_) instance_->UI_->RefreshBackImg(name);
}

// An event without a number counts as 0, and one without text leaves the tips line as it was.
void LoadingAgent::onProgress(const VelaEvent::TriggerEventArgs& e) {
    // A number of either kind counts as its value: the start-up reports send integers.
    const float progress = e.GetData<float>().value_or(0.0f);
    UI_->RefreshUI(progress, e.GetData<std::string>().value_or(""));
}

// An event without text clears the tips line, and a hidden screen is shown.
void LoadingAgent::onTips(const VelaEvent::TriggerEventArgs& e) { UI_->RefreshUI(e.GetData<std::string>().value_or("")); }

// Only hides the screen; the next progress or tips event brings it back, starting from the reset
// state.
void LoadingAgent::onClose(const VelaEvent::TriggerEventArgs&) { UI_->Active(false); }

void LoadingAgent::onWarning(const VelaEvent::TriggerEventArgs& e) {
    std::function<void()> action;
    if (const VelaEvent::EventData* data = e.Data()) {
        // Searched from the end, so the last LoadingAction among the arguments wins. The callable
        // is copied, so it outlives the event's holder.
        for (auto it = data->rbegin(); it != data->rend(); ++it)
            if (auto* holder = dynamic_cast<LoadingAction*>(it->AsObject())) {
                action = holder->action();
                break;
            }
    }
    UI_->warning(e.GetData<std::string>().value_or(""), std::move(action));
}
