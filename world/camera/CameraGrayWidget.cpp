/*
 * Switches the gray picture by finding or adding two components on the player camera's object:
 * this widget, then the image effect it enables or disables.
 */
#include "world/camera/CameraGrayWidget.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/imageeffects/IE_Gray.h"

void CameraGrayWidget::Transition(bool gray) {
    engine::Transform* node = PlayerCameraWidget::GetTransform();
    engine::GameObject* object = node ? node->gameObject() : nullptr;
    if (!object) return;
    CameraGrayWidget* widget = object->GetComponent<CameraGrayWidget>();
    if (!widget) widget = object->AddComponent<CameraGrayWidget>();
    widget->execute(gray);
}

void CameraGrayWidget::execute(bool gray) {
    IE_Gray* effect = GetComponent<IE_Gray>();
    if (!effect) effect = gameObject()->AddComponent<IE_Gray>();
    // Switching off only disables the effect, so the next switch reuses the same component.
    effect->SetEnabled(gray);
}
