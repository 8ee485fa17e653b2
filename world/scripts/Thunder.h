#pragma once
// Makes every mesh under its object flash at a fixed interval of real time and fade out: every
// updateInterval seconds the alpha of "_TintColor" jumps to 1, and falls by ten per second
// between flashes. The alpha is written through each renderer's property block with the red,
// green and blue already there, or, when the block holds none, those of the renderer's
// material "_TintColor". The meshes are collected when the component is created, depth first.
// Main thread.
//
// Description fields: "updateInterval".
#include <vector>

#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Component.h"

class Thunder : public engine::Component {
public:
    float updateInterval = 0.5f;
    double lastInterval = 0;
    float _alpha = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> _renders;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void ApplyAlpha();
    engine::MaterialPropertyBlock _materialPropertyBlock;
};
