/*
 * Empties and refills the shader registry before each test and empties it again afterwards, since
 * it is reached through static calls rather than through the engine object. Tests then put effects
 * on cameraObject, run frames, and look up what each pass was given by property name in the
 * records from Blits.
 */
#pragma once
// A fresh engine with the image effects' built-in shaders registered and a 1280 x 720 screen,
// one camera object to put effects on, and reads of the frame's blit log.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderLog.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "world/imageeffects/ImageEffectComponents.h"

namespace fxtest {

class ImageEffectTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        engine::Shader::ClearRegistered();
        RegisterImageEffectShaders();
        engine::Screen::SetResolution(1280, 720, true);
        cameraObject = engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        engine::Shader::ClearRegistered();
        noxtest::EngineTest::TearDown();
    }

    static std::span<const engine::BlitRecord> Blits() { return engine::RenderLog::blits(); }
    // A property the pass did not carry reads as -99 in all four parts, so an input that was not
    // set cannot pass for zero. FloatAt returns -99 in that case too.
    static engine::Vector4 VectorAt(const engine::BlitRecord& b, const std::string& name) {
        const engine::RenderLogProperty* p = b.Property(name);
        return p ? p->value : engine::Vector4(-99, -99, -99, -99);
    }
    static float FloatAt(const engine::BlitRecord& b, const std::string& name) { return VectorAt(b, name).x; }
    // Null stands both for an absent property and for one that holds no texture.
    static const engine::Object* TextureAt(const engine::BlitRecord& b, const std::string& name) {
        const engine::RenderLogProperty* p = b.Property(name);
        return p ? p->texture : nullptr;
    }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace fxtest
