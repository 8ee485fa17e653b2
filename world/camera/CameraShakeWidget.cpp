/*
 * Applies the shared shake to the component's node after the frame's updates. LateUpdate removes
 * its previous offset through Base, adds the new one and records where the node ended up, which
 * lets the next frame tell whether something else moved it.
 */
#include "world/camera/CameraShakeWidget.h"

#include "platform/engine/Time.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/PlayerCameraWidget.h"

namespace {
bool Same(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

void CameraShakeWidget::Begin(ShakeDir dir, float amplitude, float frequency, float length) {
    engine::Transform* node = transform();
    if (!node) return;
    _shakePreCachePoint = Base();
    shake_.Start(dir, amplitude, frequency, length);
}

void CameraShakeWidget::ShakeY(float amplitude) { Begin(ShakeDir::e_shakedir_y, amplitude, 0.1f, 0.1f); }
void CameraShakeWidget::ShakeZ(float amplitude) { Begin(ShakeDir::e_shakedir_z, amplitude, 0.2f, 0.05f); }
void CameraShakeWidget::ShaKeAny(float time, float amplitude, float frequency) {
    Begin(ShakeDir::e_shakedir_any, amplitude, frequency, time);
}

void CameraShakeWidget::PlayCameraShake(ShakeDir direction, float amplitude, float frequency, float time) {
    shake_.Start(direction, amplitude, frequency, time);
}

engine::Vector3 CameraShakeWidget::Base() const {
    const engine::Vector3 p = transform()->position();
    // Example: an offset of 0.2 put the node at y 5.2. If it is still there, the base is 5; if
    // something moved it to 6, the base is 6.
    return offsetApplied_ && Same(p, placedAt_) ? p - lastOffset_ : p;
}

void CameraShakeWidget::LateUpdate() {
    engine::Transform* node = transform();
    if (!node) return;
    if (shake_.running()) {
        // A stopped clock freezes the shake: the node stays and the shake does not advance.
        if (engine::Time::timeScale() <= 0) return;
        const engine::Vector3 base = Base();
        const engine::Vector3 offset = shake_.Step(engine::Time::deltaTime(), node->rotation());
        node->SetPosition(base + offset);
        offsetApplied_ = true;
        lastOffset_ = offset;
        // The position is read back from the node, so the exact comparison in Base uses the value
        // the node really reports.
        placedAt_ = node->position();
        return;
    }
    if (offsetApplied_) {
        // If the node was placed anew since the last offset, Base returns its current position and
        // this moves nothing.
        node->SetPosition(Base());
        offsetApplied_ = false;
    }
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->shakeLock = false;
}
