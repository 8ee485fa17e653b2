/*
 * Moves the scene's fog and ambient light, and the tagged sky and cloud materials, towards set
 * targets over a number of frames. Start gathers the materials, OnTriggerEnter turns timer into a
 * frame count and raises active, and Update does one step per frame until currCount reaches
 * updateCount or OnTriggerExit lowers active. Each step starts from the values in force at that
 * moment, not from saved ones, so the approach slows as it nears the target.
 */
#include "world/scripts/EnvironmectChange.h"

#include <climits>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "world/scripts/ScriptFields.h"

namespace {
// Objects without a mesh renderer or a material are left out, so the lists hold no null and Update
// can use each entry unchecked.
std::vector<std::shared_ptr<engine::Material>> MaterialsTagged(std::string_view tag) {
    std::vector<std::shared_ptr<engine::Material>> out;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag))
        if (auto* renderer = object->GetComponent<engine::MeshRenderer>())
            if (auto material = renderer->material()) out.push_back(std::move(material));
    return out;
}

// One step covers the fraction k of the gap that is left: from 0 towards 10 with k = 0.1, the
// steps give 1 and then 1.9.
float Toward(float x, float target, float k) { return x + (target - x) * k; }
engine::Color Toward(engine::Color x, engine::Color target, float k) { return x + (target - x) * k; }
}  // namespace

void EnvironmectChange::Start() {
    skyMats = MaterialsTagged("sky");
    cloudMats = MaterialsTagged("cloud");
}

void EnvironmectChange::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(trigger_tag) || timer <= 0) return;
    engine::RenderSettings::SetFogMode(fogMode);
    currCount = 0;
    // The clock's own frame time: in float, 3 s / (1/30 s) comes out just below 90.
    const engine::Clock* clock = engine::Time::Current();
    const double dt = clock ? clock->deltaTime() : engine::Time::deltaTime();
    // The negated test refuses a NaN frame time as well as a zero or negative one.
    if (!(dt > 0)) {
        // No frame time to count frames by: nothing runs.
        active = false;
        updateCount = 0;
        return;
    }
    const double frames = std::trunc(static_cast<double>(timer) / dt);
    // Converting a double beyond the int range is undefined, so the count is capped first. A 1 s
    // timer at 0.03 s a frame gives 33.3, cut to 33.
    updateCount = frames >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int32_t>(frames);
    active = true;
    engine::Debug::Log("EnvironmectChange: '" + gameObject()->name() + "' entered by '" + other->gameObject()->name() +
                       "': the change runs " + std::to_string(updateCount) + " frames");
}

void EnvironmectChange::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(trigger_tag)) return;
    active = false;
    currCount = 0;
}

void EnvironmectChange::Update() {
    if (!active) return;
    // Without the clamp, a frame longer than one second would carry the values past their targets.
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime());
    using engine::RenderSettings;
    RenderSettings::SetFogColor(Toward(RenderSettings::fogColor(), fogColor, k));
    RenderSettings::SetFogDensity(Toward(RenderSettings::fogDensity(), fogdensity, k));
    RenderSettings::SetFogStartDistance(Toward(RenderSettings::fogStartDistance(), fogstart, k));
    RenderSettings::SetFogEndDistance(Toward(RenderSettings::fogEndDistance(), fogend, k));
    RenderSettings::SetAmbientLight(Toward(RenderSettings::ambientLight(), ambientColor, k));
    for (const auto& m : skyMats) {
        m->SetColor("_Color", Toward(m->color(), skyColor, k));
        m->SetFloat("_cRange", Toward(m->GetFloat("_cRange"), SkyCRange, k));
        m->SetFloat("_Range", Toward(m->GetFloat("_Range"), SkyRange, k));
    }
    for (const auto& m : cloudMats) m->SetColor("_Color", Toward(m->color(), cloudColor, k));
    ++currCount;
    // The test comes after the step, so a timer shorter than one frame, which gives updateCount 0,
    // still gets one step.
    if (currCount >= updateCount) active = false;
}

void EnvironmectChange::OnDestroy() {
    skyMats.clear();
    skyMats.shrink_to_fit();
}

void EnvironmectChange::OnDeserialize(const engine::json::Value& fields) {
    using namespace SceneScriptFields;
    trigger_tag = engine::json::ReadString(fields, "trigger_tag", trigger_tag);
    timer = engine::json::ReadFloat(fields, "timer", timer);
    const int64_t mode = engine::json::ReadInt(fields, "fogMode", static_cast<int64_t>(fogMode));
    // A number outside 1 to 3 leaves the mode as it was.
    if (mode >= 1 && mode <= 3) fogMode = static_cast<engine::FogMode>(mode);
    fogdensity = engine::json::ReadFloat(fields, "fogdensity", fogdensity);
    fogstart = engine::json::ReadFloat(fields, "fogstart", fogstart);
    fogend = engine::json::ReadFloat(fields, "fogend", fogend);
    fogColor = ReadColor(fields, "fogColor", fogColor);
    skyColor = ReadColor(fields, "skyColor", skyColor);
    SkyCRange = engine::json::ReadFloat(fields, "SkyCRange", SkyCRange);
    SkyRange = engine::json::ReadFloat(fields, "SkyRange", SkyRange);
    cloudColor = ReadColor(fields, "cloudColor", cloudColor);
    ambientColor = ReadColor(fields, "ambientColor", ambientColor);
}
