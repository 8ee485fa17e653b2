#pragma once
// An effect actor over one scene node, so that an effect can bind to any object: id 0, always
// initialised, the node's forward (world forward once the node is gone), every scale and the
// billboard height 1, the node as node and its object as model. Main thread.
#include "platform/engine/scene/Object.h"
#include "presentation/effects/IEffectActor.h"

class EffectTransform : public IEffectActor {
public:
    explicit EffectTransform(engine::Transform* transform);

    int64_t ID() const override { return 0; }
    bool Initilized() const override { return true; }
    engine::Vector3 Forward() const override;
    float EffectScale() const override { return 1; }
    float SelectedScale() const override { return 1; }
    float BillBoardHight() const override { return 1; }
    engine::Transform* Transform() const override;
    void SetBillBoardSpeed(float) override {}
    engine::GameObject* Prefab() const override;

private:
    engine::Ref<engine::Transform> _transform;
};
