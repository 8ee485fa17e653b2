/*
 * Runs a repeating flash on a set of mesh renderers. Awake collects them and makes them
 * transparent, Start begins the interval, and Update either restarts the flash or lowers the one
 * shared alpha, which ApplyAlpha then writes to every renderer still alive.
 */
#include "world/scripts/Thunder.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"

void Thunder::Awake() {
    _renders.clear();
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) _renders.emplace_back(r);
    _alpha = 0;
    ApplyAlpha();
}

void Thunder::Start() { lastInterval = engine::Time::realtimeSinceStartup(); }

void Thunder::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    if (lastInterval + updateInterval < now) {
        lastInterval = now;
        _alpha = 1;
    } else {
        // At a frame time of 0.02 s the alpha loses 0.2 per frame, so a flash is gone after about
        // 0.1 s; max keeps it from going below 0.
        _alpha = std::max(0.0f, _alpha - engine::Time::deltaTime() * 10);
    }
    ApplyAlpha();
}

void Thunder::ApplyAlpha() {
    for (const auto& ref : _renders) {
        engine::MeshRenderer* r = ref.get();
        if (!r) continue;
        // The member block is scratch space reused for each renderer; starting from the renderer's
        // own block carries its other properties through the write below.
        r->GetPropertyBlock(_materialPropertyBlock);
        engine::Color c;
        if (_materialPropertyBlock.HasProperty("_TintColor")) c = _materialPropertyBlock.GetColor("_TintColor");
        else if (const auto& m = r->sharedMaterial()) c = m->GetColor("_TintColor");
        c.a = _alpha;
        _materialPropertyBlock.SetColor("_TintColor", c);
        r->SetPropertyBlock(_materialPropertyBlock);
    }
}

void Thunder::OnDeserialize(const engine::json::Value& fields) {
    updateInterval = engine::json::ReadFloat(fields, "updateInterval", updateInterval);
}
