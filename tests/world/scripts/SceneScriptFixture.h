/*
 * Empties the static material cache of ImageShaderHelper and reseeds the random numbers around
 * each test, so that no result depends on which tests ran before.
 */
#pragma once
// A fresh engine for the scene scripts, with helpers to make sprites and materials.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Random.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineFixture.h"
#include "world/scripts/ImageShaderHelper.h"
#include "world/scripts/SpriteSheetRecords.h"

namespace noxtest {

class SceneScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ImageShaderHelper::Clear();
        // A fixed seed gives each test the same sequence of random numbers.
        engine::Random::InitState(1234);
    }
    void TearDown() override {
        // The cached materials are let go before the base fixture takes the engine down.
        ImageShaderHelper::Clear();
        EngineTest::TearDown();
    }

    // IDs equal list positions, and each frame has a sprite object of its own, so tests can tell
    // frames apart by pointer. An n of 0 gives an empty list.
    static std::vector<SpriteAssetInfor> MakeFrames(int n) {
        std::vector<SpriteAssetInfor> frames;
        for (int i = 0; i < n; ++i) {
            SpriteAssetInfor info;
            info.ID = i;
            info.name = "frame_" + std::to_string(i);
            info.sprite = std::make_shared<engine::Sprite>(info.name);
            frames.push_back(info);
        }
        return frames;
    }
    // Each call makes a new shader object, even for the same name.
    static std::shared_ptr<engine::Shader> SheetShader(const std::string& name = "FX/Sheet") {
        return std::make_shared<engine::Shader>(name);
    }
    // Game seconds to frames at the fixture's 1/30 s.
    void Seconds(double seconds) { EngineTest::Frames(static_cast<int>(seconds * 30.0 + 0.5)); }
};

}  // namespace noxtest
