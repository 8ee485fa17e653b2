#include "core/input/InputMgr.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/UIClock.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaInput {
namespace {
engine::Ref<engine::EventSystem> gCurrent;    // the event system ActiveInput found first
bool gWarnedMissing = false;                  // main thread

bool MobilePlatform() {
    auto p = engine::Application::platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

float Distance(const MulTouchData& a, const MulTouchData& b) {
    return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}
}  // namespace

engine::Ref<InputMgr> InputMgr::instance_;

InputMgr* InputMgr::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

InputMgr* InputMgr::ForAdd(const char* event) {
    InputMgr* mgr = Instance();
    if (!mgr && !gWarnedMissing) {
        gWarnedMissing = true;
        engine::Debug::LogError(std::string("InputMgr: Add") + event +
                                "Listener before Initilize or after Release; the handler is not kept");
    }
    return mgr;
}

void InputMgr::Initilize() {
    if (instance_.IsLive()) return;
    engine::GameObject* go = engine::GameObject::Find(Tag);
    if (!go) go = engine::GameObject::Create(Tag);
    if (!go) return;  // no engine
    InputMgr* mgr = go->GetComponent<InputMgr>();
    if (!mgr) mgr = go->AddComponent<InputMgr>();
    engine::DontDestroyOnLoad(go);
    instance_ = engine::Ref<InputMgr>(mgr);
    gWarnedMissing = false;
}

void InputMgr::Release() {
    if (InputMgr* mgr = instance_.get()) engine::Object::Destroy(mgr->gameObject());
    instance_.Reset();
}

void InputMgr::OnDestroy() {
    if (instance_.get() != this) return;
    instance_.Reset();
}

bool InputMgr::IsClickUI() {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es) return false;
    bool over = false;
    if (MobilePlatform()) {
        for (int32_t i = 0; i < engine::Input::touchCount() && !over; ++i)
            over = es->IsPointerOverGameObject(engine::Input::GetTouch(i).fingerId);
    } else {
        over = es->IsPointerOverGameObject();
    }
    if (!over) return false;
    engine::GameObject* selected = es->currentSelectedGameObject();
    return !(selected && selected->name() == NO_DRAG_TAG);
}

void InputMgr::ActiveInput(bool active) {
    if (!gCurrent.IsLive()) gCurrent = engine::Ref<engine::EventSystem>(engine::EventSystem::current());
    if (engine::EventSystem* es = gCurrent.get()) es->pixelDragThreshold = active ? 5 : 0;
}

void InputMgr::OnMulTouchBegin() {
    if (hasMulDatas) mulBegin_.Invoke(_mulTouchLen, mulDatas);
}
void InputMgr::OnMulTouchHold() {
    if (hasMulDatas) mulHold_.Invoke(_mulTouchLen, mulDatas);
}
void InputMgr::OnMulTouchMove() {
    if (hasMulDatas) mulMove_.Invoke(_mulTouchLen, mulDatas);
}
void InputMgr::OnScale() {
    if (scaleValue != 0) scale_.Invoke(scaleValue);
}
void InputMgr::OnKeyHold() {
    if (!curKeys.empty()) keyHold_.Invoke(curKeys.back());
}

void InputMgr::Update() {
    if (MobilePlatform()) TouchPath();
    else MousePath();
}

void InputMgr::TouchPath() {
    const int32_t n = engine::Input::touchCount();
    const double now = engine::UIClock::GetNowTime();
    if (n == 1) {
        _mulTouchLen = 1;
        engine::Touch t = engine::Input::GetTouch(0);
        _mouseX = t.position.x;
        _mouseY = t.position.y;
        switch (t.phase) {
            case engine::TouchPhase::Began:
                mousetBeginTime = now;
                OnTouchBegin();
                break;
            case engine::TouchPhase::Ended:
                OnTouchEnd();
                if (now - mousetBeginTime < CLICK_GAP_TIME) OnClick();
                break;
            case engine::TouchPhase::Moved: OnTouchMove(); break;
            case engine::TouchPhase::Stationary: OnTouchHold(); break;
            case engine::TouchPhase::Canceled: break;
        }
    } else if (n > 1) {
        const bool hadPrevious = hasMulDatas;
        previousMulDatas.swap(mulDatas);
        mulDatas.clear();
        hasMulDatas = true;
        _mulTouchLen = 0;
        bool moved = false;
        for (int32_t i = 0; i < n; ++i) {
            engine::Touch t = engine::Input::GetTouch(i);
            if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
            ++_mulTouchLen;
            mulDatas.push_back({i, t.position.x, t.position.y});
            moved |= t.phase == engine::TouchPhase::Moved;
        }
        if (_mulTouchLen > 1) {
            if (moved) {
                OnMulTouchMove();
                if (!scale_.empty() && hadPrevious && previousMulDatas.size() >= 2) {
                    float delta = (Distance(mulDatas[0], mulDatas[1]) - Distance(previousMulDatas[0], previousMulDatas[1])) / 50;
                    scaleValue = delta;
                    if (delta != 0) scale_.Invoke(delta);
                }
            } else {
                OnMulTouchHold();
            }
        }
    } else if (_mulTouchLen > 0) {
        _mulTouchLen = 0;
        OnMulTouchEnd();
    }
}

void InputMgr::MousePath() {
    const double now = engine::UIClock::GetNowTime();
    engine::Vector3 p = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        _mouseX = _lastX = p.x;
        _mouseY = _lastY = p.y;
        mousetBeginTime = now;
        OnTouchBegin();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        _mouseX = p.x;
        _mouseY = p.y;
        if (now - mousetBeginTime < CLICK_GAP_TIME) OnClick();
        _lastX = p.x;
        _lastY = p.y;
        OnTouchEnd();
    } else if (engine::Input::GetMouseButton(0)) {
        _lastX = _mouseX;
        _lastY = _mouseY;
        _mouseX = p.x;
        _mouseY = p.y;
        if (_mouseX != _lastX || _mouseY != _lastY) OnTouchMove();
        else OnTouchHold();
    }
    float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) {
        scaleValue = wheel;
        scale_.Invoke(wheel);
    }
}

void InputMgr::LateUpdate() {
    for (const engine::GUIEvent& e : engine::GUIEvent::KeyEventsThisFrame()) KeyEvent(e);
}

void InputMgr::KeyEvent(const engine::GUIEvent& e) {
    if (e.keyCode == engine::KeyCode::None) return;
    curKey = e.keyCode;
    if (e.type == engine::GUIEventType::KeyDown) {
        if (std::find(curKeys.begin(), curKeys.end(), e.keyCode) == curKeys.end()) {
            curKeys.push_back(e.keyCode);
            keyDown_.Invoke(e.keyCode);
        }
    } else {
        keyUp_.Invoke(e.keyCode);
        curKeys.erase(std::remove(curKeys.begin(), curKeys.end(), e.keyCode), curKeys.end());
    }
    if (!curKeys.empty()) keyHold_.Invoke(curKeys.back());
}

}  // namespace VelaInput
