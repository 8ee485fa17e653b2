#include "presentation/GpuAnimPlayer.h"

#include "platform/engine/scene/GameObject.h"

GpuAnimPlayer* GpuAnimPlayer::GetGpuAnimPlayer(engine::GameObject* obj) {
    return obj ? obj->GetComponent<GpuAnimPlayer>() : nullptr;
}
