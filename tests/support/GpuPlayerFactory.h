#pragma once
// A test plug-in factory that hands out an object's GPU animation player, giving it the test's
// animation asset when it has none yet.
#include <memory>

#include "platform/engine/scene/GameObject.h"
#include "presentation/GpuAnimPlayer.h"
#include "support/MapPluginFactory.h"

namespace noxtest {

struct GpuPlayerFactory : MapPluginFactory {
    std::shared_ptr<VelaCommon::Utils::GpuAnimationDate> asset = std::make_shared<VelaCommon::Utils::GpuAnimationDate>();
    VelaCommon::UI::Interface::IGpuAnimPlayer* GetGpuAnimPlayer(engine::GameObject* obj) override {
        GpuAnimPlayer* player = GpuAnimPlayer::GetGpuAnimPlayer(obj);
        if (player && !player->IsHasGpuAnimationDate()) player->SetAsset(asset);
        return player;
    }
};

}  // namespace noxtest
