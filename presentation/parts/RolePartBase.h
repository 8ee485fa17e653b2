#pragma once
// A model part hung on a bind point of a part entity's body (mount, magic weapon, wing,
// weapon, guard). This is what the part entity asks of its parts; the part classes implement
// it and are made through RolePartFactory. A part is a plain object owned by its entity's
// part map (shared, so a load answer may hold it while it lives); it reaches its owner by role
// id, never by a pointer kept across frames. Main thread.
#include <cstdint>

#include "presentation/parts/PartFlags.h"

class AnimatorWidget;
namespace engine {
class GameObject;
}

class RolePartBase {
public:
    virtual ~RolePartBase() = default;

    virtual PartFlags partFlag() const = 0;
    // The model id the part shows or loads; 0 for none.
    virtual int32_t ModelId() const = 0;
    // Loads the model of that id and binds it when it arrives.
    virtual void loadPart(int32_t modelId) = 0;
    // Unbinds and gives the model back; the part shows nothing until the next load.
    virtual void UnPart() = 0;
    // Takes the model off its bind point (isReset: back to its rest pose).
    virtual void UnBind(bool isReset) = 0;
    // Hangs the model on its bind point of the owner's current body.
    virtual void Bind() = 0;
    // Shows another model (UnPart for 0).
    virtual void ChangePart(int32_t modelId) = 0;
    // The owner's controller and billboard follow the height of this part (mounts).
    virtual void ChangeBodyHight() {}
    virtual void ChangeToTransparent() {}
    virtual void ChangeToNormal() {}
    // The part's animator widget; null for parts that do not animate.
    virtual AnimatorWidget* GetAnimator() const { return nullptr; }
    // The object that stands for the body while this part carries it (mounts); null otherwise.
    virtual engine::GameObject* GetBody() const { return nullptr; }
    // The part's scene object; null until loaded.
    virtual engine::GameObject* Prefab() const = 0;
    // Finds the bind point again on the owner's new body.
    virtual void resetBindPoint() = 0;
};
