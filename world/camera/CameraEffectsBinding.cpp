/*
 * Gives Lua the CameraEffects table, whose functions forward to the camera's shake, fade, gray and
 * scanner effects and to the shadow. Each function looks up the widget or role it needs at the
 * time of the call and keeps no pointer between calls. When a looked-up target is missing,
 * commands do nothing and queries return a fallback such as false, -1 or an empty string.
 */
#include "world/camera/CameraEffectsBinding.h"

#include <optional>

#include "core/scene/LayerHelper.h"
#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Projector.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/Facade.h"
#include "platform/lua/FunctionRef.h"
#include "world/camera/CameraFadeWidget.h"
#include "world/camera/CameraGrayWidget.h"
#include "world/camera/CameraShakeWidget.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/camera/ShadowWidget.h"
#include "world/imageeffects/ScannerEffect.h"

namespace {

// Null both without a player camera and when the camera returns no shake widget; the shake
// functions test this one result.
CameraShakeWidget* Shake() {
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    return camera ? camera->GetShakeWidget() : nullptr;
}

void ShakeY(float amplitude) {
    if (CameraShakeWidget* s = Shake()) s->ShakeY(amplitude);
}
void ShakeZ(float amplitude) {
    if (CameraShakeWidget* s = Shake()) s->ShakeZ(amplitude);
}
void ShakeAny(float time, float amplitude, float frequency) {
    if (CameraShakeWidget* s = Shake()) s->ShaKeAny(time, amplitude, frequency);
}
bool IsShaking() {
    CameraShakeWidget* s = Shake();
    return s && s->isShaking();
}

// A missing Lua function becomes an empty callback. Otherwise the FunctionRef is copied into the
// lambda, because the fade may finish long after the argument it came from has gone.
CameraFadeWidget::Callback Callback(const std::optional<LuaBind::FunctionRef>& fn) {
    if (!fn) return nullptr;
    return [f = *fn] { f.Call(); };
}
void FadeIn(float time, const std::optional<LuaBind::FunctionRef>& done) {
    CameraFadeWidget::FadeInMainCam(time, Callback(done));
}
void FadeOut(float time, const std::optional<LuaBind::FunctionRef>& done) {
    CameraFadeWidget::FadeoutMainCam(time, Callback(done));
}

void Gray(bool on) { CameraGrayWidget::Transition(on); }

void OpenScanner(float r, float g, float b, float a, float fogValue, bool tween) {
    // The four colour components arrive as separate numbers and are joined here in r, g, b, a
    // order.
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->OpenScanner({r, g, b, a}, fogValue, tween);
}
void CloseScanner(bool tween) {
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->CloseScanner(tween);
}
// The wave's radius while a scan is open; -1 when none is.
float ScanDistance() {
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    ScannerEffect* scan = camera ? camera->scannerEffect() : nullptr;
    // The open flag is tested as well as the effect, so a distance left over from a closed scan is
    // not reported. A wave that has just begun may be at 0, which -1 keeps distinct.
    return camera && camera->isScannerOpen() && scan ? scan->ScanDistance : -1.0f;
}

// The shadow following the role (its default offset and aim); false for an unknown role.
bool CreateShadow(int64_t roleId) {
    Actor* role = EntityMgr::Roles().GetRole(roleId);
    engine::Transform* node = role ? role->transform() : nullptr;
    // Covers both an unknown role and a role without a transform; nothing has been created at this
    // point.
    if (!node) return false;
    ShadowWidget::CreateShadow(node, {-7, 10, -2}, 0);
    // The lookup by object name keeps repeated calls from creating another quality widget while an
    // object of that name is found.
    if (!engine::GameObject::Find("AutoQualityWidget")) AutoQualityWidget::Create();
    return true;
}
// The name of the object the shadow follows ("" without a shadow or a target); role objects
// are named by their id.
std::string ShadowTarget() {
    ShadowWidget* shadow = ShadowWidget::Instance();
    engine::Transform* target = shadow ? shadow->target() : nullptr;
    // The target and its object are both checked, since a shadow may exist without following
    // anything.
    return target && target->gameObject() ? target->gameObject()->name() : std::string();
}
void EnableShadow(bool on) {
    if (ShadowWidget* shadow = ShadowWidget::Instance()) shadow->Enable(on);
}
void ReleaseShadow() { ShadowWidget::Release(); }
// Whether the shadow's projector covers the ground under the role now.
bool ShadowCovers(int64_t roleId) {
    ShadowWidget* shadow = ShadowWidget::Instance();
    Actor* role = EntityMgr::Roles().GetRole(roleId);
    engine::Projector* projector = shadow ? shadow->shadowProjector() : nullptr;
    // All three are needed: a projector to ask, a role to give the position, and a shadow map,
    // without which nothing would be drawn. The projector is non-null only when the shadow is, so
    // shadow can be dereferenced here.
    if (!projector || !role || !shadow->shadowMap()) return false;
    // The test is limited to the ground layer and made at the role's current position, so the
    // answer can change as the role moves.
    return projector->Covers(role->Position(), LayerHelper::Ground());
}

}  // namespace

namespace CameraEffectsBinding {
void Bind(lua_State* L) {
    LuaBind::Facade(L, "CameraEffects")
        .Function("ShakeY", &ShakeY)
        .Function("ShakeZ", &ShakeZ)
        .Function("ShakeAny", &ShakeAny)
        .Function("IsShaking", &IsShaking)
        .Function("FadeIn", &FadeIn)
        .Function("FadeOut", &FadeOut)
        .Function("Gray", &Gray)
        .Function("OpenScanner", &OpenScanner)
        .Function("CloseScanner", &CloseScanner)
        .Function("ScanDistance", &ScanDistance)
        .Function("CreateShadow", &CreateShadow)
        .Function("EnableShadow", &EnableShadow)
        .Function("ReleaseShadow", &ReleaseShadow)
        .Function("ShadowCovers", &ShadowCovers)
        .Function("ShadowTarget", &ShadowTarget);
}
}  // namespace CameraEffectsBinding
