/*
 * Drives the colours of two meshes and the fog from one shared timer. Start resolves the meshes
 * and sets the normal fog; each Update then advances the timer and handles lightning, sky and fog
 * in that order. The first mesh to find the timer past the interval restarts it, so whatever comes
 * later in the same frame sees a timer of 0 and starts its fade at the full change colour, which
 * keeps them in step.
 */
#include "world/scripts/RandomThunder.h"

#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/scene/GameObject.h"
#include "world/scripts/ScriptFields.h"

namespace {
// Null for an empty path, a path that finds no object and an object without a mesh renderer;
// Update then skips that mesh.
engine::MeshRenderer* RendererAt(engine::Transform* root, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}
}  // namespace

void RandomThunder::Start() {
    // Meshes named by path in a description are found once the whole tree is built.
    if (!SkyBox) SkyBox = RendererAt(transform(), skyBoxPath_);
    if (!LightningBox) LightningBox = RendererAt(transform(), lightningBoxPath_);
    engine::RenderSettings::SetFogColor(NormalFogColor);
    _materialPropertyBlock.Clear();
}

void RandomThunder::Update() {
    timer += engine::Time::deltaTime();
    if (engine::MeshRenderer* lightning = LightningBox.get())
        Flash(*lightning, "_TintColor", NormalLightningColor, ChangeLightningColor, LightningBoxSpped);
    if (engine::MeshRenderer* sky = SkyBox.get())
        Flash(*sky, "_Color", NormalSkyBoxColor, ChangeSkyBoxColor * (SkyBoxValue + 1), SkyBoxSpped);
    if (timer > randomTime) {
        engine::RenderSettings::SetFogColor(ChangeFogColor);
    } else {
        // With FogSpped 7 the fog is 35 per cent of the way back after 0.05 s and fully normal
        // from about 0.143 s on.
        const float a = engine::Mathf::Clamp01(timer * FogSpped);
        engine::RenderSettings::SetFogColor(ChangeFogColor + (NormalFogColor - ChangeFogColor) * a);
    }
}

void RandomThunder::Flash(engine::MeshRenderer& renderer, const std::string& property, engine::Color normal,
                          engine::Color change, float speed) {
    // Starts from the renderer's own block so that its other properties survive the write back;
    // the one member block serves both meshes in turn.
    renderer.GetPropertyBlock(_materialPropertyBlock);
    if (timer > randomTime) {
        _materialPropertyBlock.SetColor(property, change);
        renderer.SetPropertyBlock(_materialPropertyBlock);
        timer = 0;
        randomTime = GetRandomTime();
        // Counts once per interval even with two meshes, because the second one finds the timer
        // already restarted.
        ++flashCount_;
        return;
    }
    const float a = engine::Mathf::Clamp01(timer * speed);
    _materialPropertyBlock.SetColor(property, change + (normal - change) * a);
    renderer.SetPropertyBlock(_materialPropertyBlock);
}

float RandomThunder::GetRandomTime() {
    // The mark is cleared here and no new one is drawn, so a quick interval is not followed
    // directly by another. At a speed of 7 the fade has come 70 per cent of the way when the quick
    // flash starts.
    if (isNext) {
        isNext = false;
        return 0.1f;
    }
    const float r = engine::Random::Range(MinTime, MaxTime);
    const int32_t k = engine::Random::RangeInt(0, 100);
    // With Continuous at 20, a k of 19 marks a quick flash and a k of 20 does not; at 0 none is
    // marked.
    isNext = Continuous > k;
    return r;
}

void RandomThunder::OnDestroy() {
    SkyBox = nullptr;
    LightningBox = nullptr;
}

void RandomThunder::OnDeserialize(const engine::json::Value& fields) {
    using namespace SceneScriptFields;
    skyBoxPath_ = engine::json::ReadString(fields, "SkyBox", skyBoxPath_);
    lightningBoxPath_ = engine::json::ReadString(fields, "LightningBox", lightningBoxPath_);
    SkyBoxValue = engine::json::ReadFloat(fields, "SkyBoxValue", SkyBoxValue);
    SkyBoxSpped = engine::json::ReadFloat(fields, "SkyBoxSpped", SkyBoxSpped);
    LightningBoxSpped = engine::json::ReadFloat(fields, "LightningBoxSpped", LightningBoxSpped);
    FogSpped = engine::json::ReadFloat(fields, "FogSpped", FogSpped);
    MinTime = engine::json::ReadFloat(fields, "MinTime", MinTime);
    MaxTime = engine::json::ReadFloat(fields, "MaxTime", MaxTime);
    Continuous = static_cast<int32_t>(engine::json::ReadInt(fields, "Continuous", Continuous));
    NormalSkyBoxColor = ReadColor(fields, "NormalSkyBoxColor", NormalSkyBoxColor);
    ChangeSkyBoxColor = ReadColor(fields, "ChangeSkyBoxColor", ChangeSkyBoxColor);
    NormalLightningColor = ReadColor(fields, "NormalLightningColor", NormalLightningColor);
    ChangeLightningColor = ReadColor(fields, "ChangeLightningColor", ChangeLightningColor);
    NormalFogColor = ReadColor(fields, "NormalFogColor", NormalFogColor);
    ChangeFogColor = ReadColor(fields, "ChangeFogColor", ChangeFogColor);
}
