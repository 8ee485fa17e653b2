#pragma once
// The model behind the UI's model views: one role body loaded from the object pools by
// resource id and parented under a root transform, with four parts attached to it (magic
// weapon, weapon, wing, mount), animation by the body's animator or, for a body without one, by
// a GPU animation widget, and three colour overrides: a replacement shader with two tints, an
// eye-glow colour, and hue/saturation/value shifts from the model's configuration row.
//
// Settings made before the body arrives (shader, eye glow, parts) are kept and applied when it
// does; transform and animation calls are dropped until then. Owned by shared_ptr: the load
// handlers hold the model weakly, so a body arriving after the model is gone is not delivered
// to it. Not exposed to Lua. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"
#include "resources/maps/IUIResLoader.h"
#include "ui/model/PartFlags.h"
#include "ui/model/UIModelPartBase.h"

class GpuAnimatorWidget;

namespace VelaUI {

class UIMountPart;
class UIWeaponPart;

class UIModel : public std::enable_shared_from_this<UIModel> {
public:
    using Action = std::function<void()>;
    using ModelCallback = VelaCommon::UI::Interface::ModelCallback;
    using PartMap = std::vector<std::pair<PartFlags, std::shared_ptr<UIModelPartBase>>>;

    // Makes the four parts, in map order: magic weapon, weapon, wing, mount.
    UIModel(engine::Transform* root, Action onComplete);
    virtual ~UIModel() = default;
    UIModel(const UIModel&) = delete;
    UIModel& operator=(const UIModel&) = delete;

    // Stores the part under its flag, replacing an earlier one in its place.
    virtual void addPart(std::shared_ptr<UIModelPartBase> part);

    // ---- body ----
    const std::string& ResId() const { return _mResId; }
    // Loads the body of that id. An empty id is ignored, and so is the current one unless the
    // model's row shifts hue, saturation or value (then the body is released and loaded again).
    void ResId(const std::string& value);
    // Loads the body of that id and keeps the callback, which runs after this and every later
    // completion; an empty or current id calls it back at once instead.
    void SetResId(const std::string& resId, Action loadOverCallBack);
    // The model's row has a hue, saturation or value array of exactly 4 numbers.
    bool isChangeHVS() const;
    bool IsComplete() const { return _Prefab.get() != nullptr; }
    engine::GameObject* GetBody() const { return _Prefab.get(); }
    engine::Transform* ObjTrans() const;
    void setModelId(int32_t id) { _modelId = id; }
    int32_t modelId() const { return _modelId; }
    void SetRoot(engine::Transform* root) { _root = root; }
    engine::Transform* getRoot() const { return _root.get(); }
    void restResId() { _mResId.clear(); }
    // Gives every part and the body back to their pools and drops the callbacks; the model is
    // not used afterwards.
    void Destroy();

    // ---- transform and animation: nothing before the body is loaded ----
    void setPostion(float x, float y, float z);
    void setLocalPosition(engine::Vector3 p);
    void setLocalScale(engine::Vector3 s);
    void setRotate(float x, float y, float z);
    // Turns the mount when one is loaded, else the body, by -angle degrees about axis.
    void Rotate(engine::Vector3 axis, float angle);
    // A trigger on the animator, else the GPU widget's clip from 0.
    void playMotion(const std::string& motion);
    // A float of the animator; no effect on GPU-animated bodies.
    void setSpeed(const std::string& name, float value);
    void setRadius(float r);
    void SetCharacterController(bool enabled);

    // ---- colours ----
    void changeMaterial(const std::string& shader, engine::Color32 color1, engine::Color32 color2);
    void setEyeGlowColor(float r, float g, float b, float a);

    // ---- parts: nothing for a flag the map lacks ----
    virtual void ChangePart(PartFlags flag, const std::string& modelId, int32_t weaponType);
    virtual void setPartLocalPosition(PartFlags flag, engine::Vector3 p);
    virtual void setPartLocalScale(PartFlags flag, float s);
    virtual void setPartVLocalScale(PartFlags flag, engine::Vector3 v);
    virtual void setPartRotate(PartFlags flag, engine::Vector3 euler);
    virtual void setMountSitStyle(const std::string& name, float speed);
    virtual void playMountMotion(const std::string& motion);
    virtual UIMountPart* MountPartEntity() const;
    virtual bool GetIsMount() const;
    virtual UIWeaponPart* WeaponPartEntity() const;
    virtual void Bind();
    virtual void unBind();
    // "speed" 2 with a bound staff, else 0; left alone while riding a loaded mount.
    virtual void ChangeAnimatorStand();

    UIModelPartBase* GetPart(PartFlags flag) const;
    const PartMap& parts() const { return parts_; }
    engine::Animator* animator() const { return _mAnimator.get(); }
    GpuAnimatorWidget* gpuAnimator() const;
    bool isHVSApplied() const { return _isChangeHVS; }

    // ---- the body's life ----
    // The pool's answer for the body requested last.
    virtual void onLoadModel(const std::string& resId, bool succeeded, engine::GameObject* obj);
    virtual void onComplete();
    // Withdraws a pending body and gives the loaded one back to its pool, wearing its own
    // materials; its part objects are kept for the next body.
    virtual void reset();
    // As reset, but the part objects go back to their pools too (the parts stay).
    virtual void clear();
    virtual void resetMaterialsColor();
    virtual void doChangeEyeGlowColor();

private:
    ModelCallback LoadHandler();
    void setGpuAnimator();
    void doChangeMaterial();
    void setHVSColor();
    void revertHVSColor();
    // Writes the three shifts to the shifted renderers.
    void writeHVS(engine::Vector4 hue, engine::Vector4 saturation, engine::Vector4 value, bool hasHue, bool hasSat,
                  bool hasValue);
    // The body's own materials back on its renderers; the replacements made are destroyed.
    void restoreMaterials();
    void destroyMadeMaterials(std::vector<std::shared_ptr<engine::Material>>& made);
    // The renderers the colour passes touch: every child renderer but particle renderers.
    std::vector<engine::Renderer*> colourRenderers(bool includeInactive) const;
    // What reset and clear share after the body's parts are handled.
    void releaseBody(bool fullTransform);
    engine::MaterialPropertyBlock& sharedBlock();

    engine::Ref<engine::Animator> _mAnimator;
    engine::Ref<GpuAnimatorWidget> _cpuanimator;
    std::string _mResId;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::CharacterController> _mcController;
    engine::Ref<engine::GameObject> _Prefab;
    std::string _shader;
    engine::Color32 _color1;
    engine::Color32 _color2;
    engine::Color _eyeGlowColor;
    bool _isSetHitColor = false;
    std::optional<std::vector<engine::Ref<engine::Renderer>>> _rendererLst;
    Action _onComplete;
    Action _onCompleteForLua;
    PartMap parts_;
    std::optional<std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>>> _materials;
    std::vector<std::shared_ptr<engine::Material>> madeMaterials_;
    int32_t _modelId = 0;
    std::optional<std::vector<engine::Ref<engine::Renderer>>> _renders;
    std::unique_ptr<engine::MaterialPropertyBlock> _propertyBlock;
    bool _isChangeHVS = false;
};

}  // namespace VelaUI
