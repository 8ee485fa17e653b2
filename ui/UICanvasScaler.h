#pragma once
// Chooses the scaling axis of the object's canvas scaler for the screen's shape when it
// starts: screens narrower than 16:9 match the width (0), others the height (1). On an object
// without a canvas scaler it sets nothing and logs one warning naming the object. Main thread.
#include "platform/engine/scene/Component.h"

struct lua_State;

namespace VelaUI {

class UICanvasScaler : public engine::Component {
public:
    // The object's component, added when missing; null for a null object.
    static UICanvasScaler* Get(engine::GameObject* obj);

    // The match value for a screen of width x height: 0 when width / height < 16/9, else 1.
    static float MatchFor(float width, float height);

    // Registers "VelaUI.UICanvasScaler" (Get).
    static void Bind(lua_State* L);

protected:
    void Start() override;
};

}  // namespace VelaUI
