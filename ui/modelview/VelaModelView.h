#pragma once
// A rotatable role model inside a screen: the view borrows a model camera from the pool,
// parents a UIModel under the camera's Root and shows the camera's texture in a raw image on
// its own object. Dragging the child "drag" turns the model (a loaded mount turns instead).
// Transform, motion and part requests made before the body has loaded are kept and replayed
// when it arrives. moveModel gives camera and body up while the view stays usable; release is
// the final teardown (also run when the object is destroyed). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RawImage.h"
#include "ui/DragEventListener.h"
#include "ui/modelview/ModelViewBase.h"

namespace VelaUI {
namespace Raycast {
class VelaCustomRaycast;
}
class RenderTextureCamera;
class UIModel;

class VelaModelView : public ModelViewBase {
public:
    static constexpr const char* kWhiteMat = "mats/UIDetail2";
    static constexpr const char* kWhiteShader = "UI/Unlit/Detail2";
    static constexpr const char* kGrayMat = "mats/UIDetail3";
    static constexpr const char* kGrayShader = "UI/Unlit/UIDetail3";

    // The object's view, or a new one; a live view is returned as it is, a new or released one
    // is initialised. Null for a null object.
    static VelaModelView* Create(engine::GameObject* go);
    // The object's view, if any, is released.
    static void Destory(engine::GameObject* go);

    void init();
    void ResId(const std::string& id);
    void setSpeed(const std::string& name, float speed);
    void setWing(const std::string& id);
    void setWeaponPart(const std::string& id, int32_t weaponType);
    void setMagicWeaponPart(const std::string& id);
    void setMountPart(const std::string& id);
    void setMagicWeaponPos(float x, float y, float z);
    void setMountLocalPosition(float x, float y, float z);
    void setMountLocalScale(float x, float y, float z);
    void setMountRotate(float x, float y, float z);
    void setMountSitStyle(const std::string& name, float speed);
    void playMountMotion(const std::string& motion);
    void setEyeGlowColor(float r, float g, float b, float a);
    // Each colour "r,g,b,a" of bytes; anything else throws std::invalid_argument before any change.
    void changeMaterial(const std::string& shader, const std::string& color1, const std::string& color2);
    void setDragSize(float width, float height);
    void setGray(bool isGray);
    void setRTQuality(bool high);
    void setOrthographic(float size);
    void setRootRotate(float x, float y, float z);
    engine::Transform* getCameraRoot() const;
    void activeShadow(bool isShow) { isShowShadow = isShow; }
    void setShadowOffsize(float) {}
    void moveModel();
    void release();


    UIModel* model() const { return _mModel.get(); }
    RenderTextureCamera* camera() const { return _camera.get(); }
    engine::RawImage* image() const { return _Image.get(); }
    engine::GameObject* dragArea() const;
    bool isLive() const { return _mModel != nullptr && !_isDestory; }

    static void Bind(struct lua_State* L);

protected:
    void OnBeforeDestroy() override { release(); }
    void OnDestroy() override { release(); }

private:
    void reCreateCamera();
    void onLoadModel();
    void reInit();

    engine::Ref<RenderTextureCamera> _camera;
    engine::Ref<engine::Transform> _mParent;
    engine::Ref<engine::RawImage> _Image;
    std::shared_ptr<engine::Material> whiteMat, grayMat;
    engine::Color _color{0, 0, 0, 1};
    engine::Color _unColor{0, 0, 0, 0};
    std::optional<std::string> _mActionName;
    float _mSpeed = 0;
    std::string wingModelId, weaponModelId, magicWeaponModelId, mountModelId;
    int32_t weaponType = 0;
    engine::Ref<DragEventListener> _mListener;
    DragEventListener::DragHandler dragHandler_;  // this view's subscription, removed by its id
    std::shared_ptr<Raycast::VelaCustomRaycast> _mCustomRaycast;
    engine::Ref<engine::GameObject> _mDrag;
    std::string dragName = "drag";
    bool isUnUse = false;
    bool isHigh = false;
    bool _isDestory = false;
    bool isShowShadow = false;
    // The token of the current life: callbacks from an earlier life see a different one.
    std::shared_ptr<int> life_;
};

}  // namespace VelaUI
