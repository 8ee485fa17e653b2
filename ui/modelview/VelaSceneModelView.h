#pragma once
// A rotatable role model placed in the loaded scene, under a named point of the scene's static
// objects ("Static", else "SceneStatic"). A drag area given at init turns it. Transform and
// motion requests and a weapon made before the body has loaded are kept and replayed when it
// arrives; MCall receives the body's transform after every completion. onDispose is the final
// teardown and destroys the view's object; destroying the object without it gives the body
// back and withdraws a pending load. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/lua/FunctionRef.h"
#include "ui/DragEventListener.h"
#include "ui/modelview/ModelViewBase.h"

namespace engine {
class RectTransform;
}

namespace VelaUI {

class VelaSceneModelView : public ModelViewBase {
public:
    using TransformAction = std::function<void(engine::Transform*)>;

    static VelaSceneModelView* Create(const std::string& pointName, engine::RectTransform* drag);

    void init(engine::RectTransform* drag);
    const std::string& ResId() const;
    void ResId(const std::string& id);
    void SetResIDFromLua(const std::string& resId, std::function<void()> callback);
    void setWeaponPart(const std::string& id, int32_t weaponType);
    void setFloat(const std::string& name, float value);
    void PlayBackAnim(const std::string& anim);
    const TransformAction& MCall() const { return _mCall; }
    // The action, and the script function it calls when set from Lua (read back by MCall).
    void setMCall(TransformAction call, LuaBind::FunctionRef fromLua = {}) {
        _mCall = std::move(call);
        luaCall_ = _mCall ? std::move(fromLua) : LuaBind::FunctionRef{};
    }
    std::optional<LuaBind::FunctionRef> luaCall() const {
        if (!luaCall_.IsAlive()) return std::nullopt;
        return luaCall_;
    }
    engine::Transform* Parent() const { return _mParent.get(); }
    UIModel* MModel() const { return _mModel.get(); }
    void setActive(bool isShow);
    void onDispose();

    DragEventListener* listener() const { return _mListener.get(); }

    static void Bind(struct lua_State* L);

protected:
    void OnBeforeDestroy() override;
    void OnDestroy() override;

private:
    void onLoadModel();
    void reInit();
    // Drops the model: pending load withdrawn, body and parts back to their pools.
    void clearView();
    // Unsubscribes from the drag area's listener and destroys the listener if this view added it.
    void dropListener();

    engine::Ref<engine::Transform> _mParent;
    std::string weaponModelId;
    int32_t weaponType = 0;
    engine::Ref<DragEventListener> _mListener;
    DragEventListener::DragHandler dragHandler_;  // this view's subscription, removed by its id
    bool addedListener_ = false;
    engine::Ref<engine::RectTransform> _mDrag;
    TransformAction _mCall;
    LuaBind::FunctionRef luaCall_;
    bool _isDestory = false;
    bool disposing_ = false;
    std::shared_ptr<int> life_;
};

}  // namespace VelaUI
