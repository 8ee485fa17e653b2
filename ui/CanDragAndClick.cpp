#include "ui/CanDragAndClick.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace VelaUI {

CanDragAndClick* CanDragAndClick::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    CanDragAndClick* marker = obj->GetComponent<CanDragAndClick>();
    if (!marker) {
        marker = obj->AddComponent<CanDragAndClick>();
        marker->isAdd = true;
    }
    if (!obj->GetComponent<engine::CanvasGroup>()) obj->AddComponent<engine::CanvasGroup>();
    return marker;
}

void CanDragAndClick::Release() {
    if (isAdd) engine::Object::Destroy(this);
}

}  // namespace VelaUI
