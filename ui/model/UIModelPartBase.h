#pragma once
// A part of a UI model (magic weapon, weapon, wing, mount): its object is loaded from the
// object pools by resource id and attached to a bind point of the model's body. When the body
// is released the part object is detached and hidden but kept, and it attaches again when the
// next body completes. A part object that arrives while no body is loaded waits the same way.
//
// Parts are owned by their model (shared, so that a pool answer arriving after the part is gone
// is not delivered: the load handler holds the part weakly). Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"
#include "resources/maps/IUIResLoader.h"
#include "ui/model/PartFlags.h"

namespace VelaUI {

class UIModel;

class UIModelPartBase : public std::enable_shared_from_this<UIModelPartBase> {
public:
    using ModelCallback = VelaCommon::UI::Interface::ModelCallback;

    UIModelPartBase(PartFlags flag, UIModel* role);
    virtual ~UIModelPartBase() = default;
    UIModelPartBase(const UIModelPartBase&) = delete;
    UIModelPartBase& operator=(const UIModelPartBase&) = delete;

    // The loaded part object; null when none.
    virtual void SetPrefab(engine::GameObject* obj) { _gobj = obj; }
    virtual engine::GameObject* Prefab() const { return _gobj.get(); }
    // The owning model's body; null while it is not loaded.
    virtual engine::GameObject* GetBody() const;
    // Where the part object attaches; null when the body lacks it (or is not loaded).
    virtual engine::Transform* BindPoint() { return nullptr; }
    // Keeps a model that is not null.
    virtual void Attach(UIModel* role);
    // Requests the part object: an empty id only clears isLoading, the id in flight is ignored,
    // another id withdraws the pending request first.
    virtual void loadPart(const std::string& resId, int32_t weaponType);
    // The pool's answer: the previous object goes back to its pool, the new one attaches.
    virtual void onPartLoaded(const std::string& resId, bool succeeded, engine::GameObject* obj);
    // The remembered position (when one is set) and scale 1, after an attach.
    virtual void reset();
    // Gives the part object the receiver of its clip events (NotErrorModel) when it has none.
    virtual void addEvent(engine::GameObject* obj);
    virtual void Bind();
    // Detaches and hides the part object, remembering its local position.
    virtual void UnBind();
    virtual void ChangePart(const std::string& resId, int32_t weaponType) { loadPart(resId, weaponType); }
    virtual void UnPart() { Dispose(); }
    // Withdraws a pending request and gives the part object back to its pool.
    virtual void Dispose();
    // With an attached part object, applied at once; otherwise kept for the next attach.
    virtual void setLocalPosition(engine::Vector3 p);
    // Without a part object these three do nothing.
    virtual void setLocalScale(float s);
    virtual void setVLocalScale(engine::Vector3 v);
    virtual void setRotate(engine::Vector3 euler);
    virtual void Rotate(engine::Vector3 /*axis*/, float /*angle*/) {}
    virtual void setMountSitStyle(const std::string& /*name*/, float /*speed*/) {}
    virtual void playMountMotion(const std::string& /*motion*/) {}
    virtual void ChangeAnimatorStand();

    PartFlags PartFlag() const { return partFlag; }
    bool IsComplete() const { return Prefab() != nullptr; }
    const std::string& loadModelId() const { return _loadModelId; }
    int32_t weaponType() const { return _weaponType; }

    bool isLoading = false;
    // Local position for the next attach; (0, 0, 0) = none.
    engine::Vector3 pos{};

protected:
    // This part's load handler: the same for every request, so a withdrawal finds it.
    ModelCallback Handler();
    // A part object with no body to attach to: hidden and unparented until the next body.
    void keepDetached();

    PartFlags partFlag = PartFlags::None;
    UIModel* _role = nullptr;
    engine::Ref<engine::GameObject> _gobj;
    engine::Ref<engine::Transform> _bindPoint;
    std::string _loadModelId;
    int32_t _weaponType = 0;
};

}  // namespace VelaUI
