/*
 * Picks the match value of a canvas scaler from the screen size, read once in Start, so this class
 * does not follow a later change of resolution.
 */
#include "ui/UICanvasScaler.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/lua/ClassBuilder.h"

namespace VelaUI {

UICanvasScaler* UICanvasScaler::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    if (UICanvasScaler* found = obj->GetComponent<UICanvasScaler>()) return found;
    return obj->AddComponent<UICanvasScaler>();
}

float UICanvasScaler::MatchFor(float width, float height) {
    // A screen without a height is taken as wide.
    if (!(height > 0)) return 1.0f;
    // The bound is 16/9 as a float, and an exact 16:9 screen is not below it: 1920x1080 gives 1,
    // 1024x768 (1.33) gives 0 and a portrait 1080x1920 (0.56) gives 0.
    return width / height < 1.7777778f ? 0.0f : 1.0f;
}

void UICanvasScaler::Start() {
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Debug::LogWarning("UICanvasScaler: no canvas scaler on " + gameObject()->name());
        return;
    }
    scaler->SetMatchWidthOrHeight(
        MatchFor(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));
}

void UICanvasScaler::Bind(lua_State* L) {
    LuaBind::ClassBuilder<UICanvasScaler>(L, "VelaUI.UICanvasScaler").Static("Get", [](engine::GameObject* obj) {
        return engine::Ref<UICanvasScaler>(Get(obj));
    });
}

}  // namespace VelaUI
