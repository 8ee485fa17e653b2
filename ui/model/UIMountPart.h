#pragma once
// The mount of a UI model: it stands under the model's root and seats the body on its "saddle"
// point. Its position, scale and rotation, the body's sit style and a waiting mount motion are
// kept and applied at every attach, so they survive a change of body. A mount without a saddle
// still takes them; only the body stays where it is. Main thread.
#include <optional>
#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Quaternion.h"
#include "ui/model/UIModelPartBase.h"

namespace VelaUI {

class UIMountPart : public UIModelPartBase {
public:
    explicit UIMountPart(UIModel* role) : UIModelPartBase(PartFlags::Mount, role) {}

    engine::Transform* BindPoint() override;
    void Bind() override;
    void UnBind() override;
    void UnPart() override;
    void Dispose() override;
    void setLocalPosition(engine::Vector3 p) override;
    void setVLocalScale(engine::Vector3 v) override;
    void setRotate(engine::Vector3 euler) override;
    // Turns the mount by -angle degrees about axis, in its own space.
    void Rotate(engine::Vector3 axis, float angle) override;
    void setMountSitStyle(const std::string& name, float speed) override;
    void playMountMotion(const std::string& motion) override;

    engine::Vector3 MountScale() const { return mountScale; }
    engine::Vector3 MountRotate() const { return mountRotate; }
    // The body is seated on the saddle.
    bool IsSeated() const { return _sadle.get() != nullptr; }
    engine::Animator* MountAnimator() const { return _mAnimator.get(); }

private:
    engine::Ref<engine::Transform> lastParent;
    engine::Vector3 mountScale{1, 1, 1};
    engine::Vector3 mountRotate{0, 0, 0};
    std::optional<std::string> sitstyleActionName;
    float sitstyleSpeed = 0;
    engine::Ref<engine::Animator> _mAnimator;
    std::string _motion;
    engine::Ref<engine::Transform> _sadle;
    engine::Vector3 _sadlepos{};
    engine::Quaternion _sadleRotation = engine::Quaternion::identity();
};

}  // namespace VelaUI
