// The camera image effects: the bloom, blur and glow pass graphs read from the blit log, the
// simple effects' material inputs, the enable checks, the material's lifetime, and effects
// built from a description. After every frame the temporary pool is balanced.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/Time.h"
#include "resources/bundles/AssetMgr.h"
#include "world/imageeffects/IE_Bloom.h"
#include "world/imageeffects/IE_Blur.h"
#include "world/imageeffects/IE_Glow.h"
#include "world/imageeffects/IE_Gray.h"
#include "world/imageeffects/IE_ModelGray.h"
#include "world/imageeffects/IE_RadialBlur.h"
#include "world/imageeffects/IE_Waves.h"
#include "world/imageeffects/IE_Waves2.h"
#include "world/imageeffects/ImageEffectFixture.h"

using engine::BlitRecord;
using engine::RenderTexture;
using engine::Vector2;
using engine::Vector4;

namespace {

class ImageEffectsTest : public fxtest::ImageEffectTest {};

// With two iterations the log holds one shrinking pass, two blur passes per iteration and one
// combining pass: 1 + 2 x 2 + 1 = 6. Low shrinks 1280 x 720 by four to 320 x 180, High by two to
// 640 x 360. The blur type picks the pass pair, 2 and 3 for Standard, 4 and 5 for Sgx.
TEST_F(ImageEffectsTest, BloomWorksOnAQuarterAtLowAndAHalfAtHighWithItsPassOrder) {
    struct Case {
        IE_Bloom::Resolution resolution;
        IE_Bloom::BlurType blur;
        int32_t w, h;
        float f;
        int32_t vertical, horizontal;
    };
    for (const Case& c : {Case{IE_Bloom::Resolution::Low, IE_Bloom::BlurType::Standard, 320, 180, 0.5f, 2, 3},
                          Case{IE_Bloom::Resolution::High, IE_Bloom::BlurType::Sgx, 640, 360, 1.0f, 4, 5}}) {
        auto* bloom = cameraObject->AddComponent<IE_Bloom>();
        bloom->resolution = c.resolution;
        bloom->blurType = c.blur;
        bloom->blurIterations = 2;
        bloom->blurSize = 2;
        Frames(1);
        // The span is a view of the log and not a copy, so it is taken after the frame has run and
        // read before another one does.
        const auto blits = Blits();
        ASSERT_EQ(blits.size(), 6u);
        EXPECT_EQ(blits[0].pass, 1);
        EXPECT_EQ(blits[0].sourceWidth, 1280);
        EXPECT_EQ(blits[0].destinationWidth, c.w);
        EXPECT_EQ(blits[0].destinationHeight, c.h);
        EXPECT_EQ(blits[0].shader, IE_Bloom::kShader);
        // The first part is blurSize x f: 2 x 0.5 = 1 at Low and 2 x 1 = 2 at High.
        EXPECT_EQ(VectorAt(blits[0], "_Parameter"), Vector4(2 * c.f, 0, 0.1f, 0.2f));
        for (int i = 0; i < 2; ++i) {
            // Iteration 0 is blits 1 and 2, iteration 1 is blits 3 and 4, the vertical pass coming
            // first in each pair.
            const BlitRecord& v = blits[1 + 2 * i];
            const BlitRecord& h = blits[2 + 2 * i];
            EXPECT_EQ(v.pass, c.vertical);
            EXPECT_EQ(h.pass, c.horizontal);
            EXPECT_EQ(v.destinationWidth, c.w);
            EXPECT_EQ(h.destinationHeight, c.h);
            // The blur step grows by one per iteration, so Low uses 1 then 2 and High uses 2 then
            // 3.
            EXPECT_EQ(VectorAt(v, "_Parameter"), Vector4(2 * c.f + i, 0, 0.1f, 0.2f)) << i;
            EXPECT_EQ(h.source, v.destination);  // B back into a new A
        }
        EXPECT_EQ(blits[5].pass, 0);
        EXPECT_EQ(blits[5].sourceWidth, 1280);
        EXPECT_EQ(blits[5].destinationWidth, 1280);
        // The combining pass takes the full-size picture as its source and the last horizontal
        // result as a second texture.
        EXPECT_EQ(TextureAt(blits[5], "_Bloom"), blits[4].destination);
        EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
        // The effect is removed before the next case, which expects six blits from its own bloom
        // alone on the same camera.
        engine::Object::DestroyImmediate(bloom);
    }
}

// Three iterations give five blits: the shrink to a quarter, three blurs at that size, and the
// final blit back at full width.
TEST_F(ImageEffectsTest, BlurWidensItsOffsetsPerIterationAndEndsThroughTheFinalMaterial) {
    auto mask = std::make_shared<RenderTexture>(4, 4, 0);
    auto* blur = cameraObject->AddComponent<IE_Blur>();
    blur->mask = mask;
    blur->iterations = 3;
    blur->blurSpread = 0.6f;
    Frames(1);
    const auto blits = Blits();
    ASSERT_EQ(blits.size(), 5u);
    // The shrink uses a fixed 1.0. Iteration i then uses 0.5 + i x blurSpread, which with a spread
    // of 0.6 gives 0.5, 1.1 and 1.7.
    const float offsets[] = {1.0f, 0.5f, 1.1f, 1.7f};
    for (int i = 0; i < 4; ++i) {
        const float o = offsets[i];
        EXPECT_TRUE(blits[i].multiTap);
        EXPECT_EQ(blits[i].shader, IE_Blur::kShader);
        EXPECT_EQ(blits[i].destinationWidth, 320);
        EXPECT_EQ(blits[i].destinationHeight, 180);
        ASSERT_EQ(blits[i].offsets.size(), 4u);
        EXPECT_EQ(blits[i].offsets[0], Vector2(-o, -o)) << i;
        EXPECT_EQ(blits[i].offsets[1], Vector2(-o, o)) << i;
        EXPECT_EQ(blits[i].offsets[2], Vector2(o, o)) << i;
        EXPECT_EQ(blits[i].offsets[3], Vector2(o, -o)) << i;
    }
    EXPECT_EQ(blits[0].sourceWidth, 1280);
    EXPECT_EQ(blits[4].shader, IE_Blur::kFinalShader);
    EXPECT_FALSE(blits[4].multiTap);
    // The final material receives the blurred picture and the mask as separate textures, and the
    // blurred one must be the output of the last iteration.
    EXPECT_EQ(TextureAt(blits[4], "_SrcTex"), blits[3].destination);
    EXPECT_EQ(TextureAt(blits[4], "_MaskTex"), mask.get());
    EXPECT_EQ(blits[4].destinationWidth, 1280);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

// Each setting is pushed past a limit: intensity 12 is stored as 10, 40 iterations as 30, and a
// spread of 0.2 as 0.5. The clamped values are written back to the fields, so they can be read
// there after the frame. The second case keeps an intensity of 0.5, which is inside the range.
TEST_F(ImageEffectsTest, GlowClampsItsSettingsAndSetsItsColours) {
    const auto shader = [](const char* name) {
        auto s = std::make_shared<engine::Shader>(name);
        engine::Shader::Register(s);
        return s;
    };
    struct Case {
        float intensity, stored, blurAlpha, compositeAlpha;
    };
    for (const Case& c : {Case{12, 10, 1.25f, 1}, Case{0.5f, 0.5f, 0.25f, 0.5f}}) {
        auto* glow = cameraObject->AddComponent<IE_Glow>();
        glow->compositeShader = shader("Test/GlowCompose");
        glow->blurShader = shader("Test/GlowBlur");
        glow->downsampleShader = shader("Test/GlowDown");
        glow->glowIntensity = c.intensity;
        glow->blurIterations = 40;
        glow->blurSpread = 0.2f;
        glow->glowTint = {0.2f, 0.4f, 0.6f, 0.8f};
        Frames(1);
        EXPECT_EQ(glow->glowIntensity, c.stored);
        EXPECT_EQ(glow->blurIterations, 30);
        EXPECT_EQ(glow->blurSpread, 0.5f);
        const auto blits = Blits();
        // Blit 0 is the shrink, 1 to 30 are the blurs, 31 is the copy of the source and 32 the
        // glow laid over it.
        ASSERT_EQ(blits.size(), 1u + 30u + 2u);
        EXPECT_EQ(blits[0].shader, "Test/GlowDown");
        EXPECT_EQ(blits[0].destinationWidth, 320);
        // The tint's colour goes through unchanged, while its alpha arrives as a quarter: 0.8
        // becomes 0.2.
        EXPECT_EQ(VectorAt(blits[0], "_Color"), Vector4(0.2f, 0.4f, 0.6f, 0.2f));
        EXPECT_EQ(blits[1].shader, "Test/GlowBlur");
        EXPECT_FLOAT_EQ(VectorAt(blits[1], "_Color").w, c.blurAlpha);
        // The corners come in another order than in IE_Blur, so index 3 is (-, -) here and (+, -)
        // there.
        EXPECT_EQ(blits[1].offsets[1], Vector2(-0.5f, 0.5f));
        EXPECT_EQ(blits[2].offsets[3], Vector2(-1.0f, -1.0f));  // 1 x 0.5 + 0.5
        EXPECT_FALSE(blits[31].hasMaterial);  // the plain copy of the source
        EXPECT_EQ(blits[31].sourceWidth, 1280);
        EXPECT_EQ(blits[32].shader, "Test/GlowCompose");
        EXPECT_EQ(blits[32].source, blits[30].destination);
        // The composite alpha is the stored intensity held to at most 1: 10 gives 1, and 0.5 stays
        // 0.5.
        EXPECT_FLOAT_EQ(VectorAt(blits[32], "_Color").w, c.compositeAlpha);
        EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
        engine::Object::DestroyImmediate(glow);
    }
}

TEST_F(ImageEffectsTest, GlowWithoutADownsampleShaderOrWithAnUnsupportedOneDisablesItself) {
    auto* glow = cameraObject->AddComponent<IE_Glow>();
    Frames(1);
    EXPECT_FALSE(glow->enabled());
    EXPECT_TRUE(HasLog(engine::LogType::Log, IE_Glow::kNoDownsampleShader));
    auto* second = cameraObject->AddComponent<IE_Glow>();
    second->downsampleShader = second->blurShader = second->compositeShader = std::make_shared<engine::Shader>("Test/G");
    // Replaces just the blur shader, so one unsupported shader among the three is enough to switch
    // the effect off.
    second->blurShader = std::make_shared<engine::Shader>("Test/Unsupported");
    second->blurShader->SetSupported(false);
    Frames(1);
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(Blits().empty());
}

// Effects on one camera run in the order they were added, one blit each. Inputs the test does not
// set, such as _CenterY and _Speed, show the components' defaults.
TEST_F(ImageEffectsTest, ASimpleEffectCopiesOnceThroughItsMaterialWithItsInputs) {
    auto* gray = cameraObject->AddComponent<IE_Gray>();
    auto* model = cameraObject->AddComponent<IE_ModelGray>();
    auto* radial = cameraObject->AddComponent<IE_RadialBlur>();
    radial->centerX = 0.25f;
    radial->strength = 3;
    auto* waves = cameraObject->AddComponent<IE_Waves>();
    waves->amplitude = 0.5f;
    Frames(1);
    const auto blits = Blits();
    ASSERT_EQ(blits.size(), 4u);
    EXPECT_EQ(blits[0].shader, IE_Gray::kShader);
    EXPECT_EQ(blits[1].shader, IE_ModelGray::kShader);
    EXPECT_EQ(blits[2].shader, IE_RadialBlur::kShader);
    EXPECT_EQ(FloatAt(blits[2], "_CenterX"), 0.25f);
    EXPECT_EQ(FloatAt(blits[2], "_CenterY"), 0.5f);
    EXPECT_EQ(FloatAt(blits[2], "_Strength"), 3.0f);
    EXPECT_EQ(FloatAt(blits[3], "_Speed"), 10.0f);
    EXPECT_EQ(FloatAt(blits[3], "_Amplitude"), 0.5f);
    // Each pass reads what the one before wrote; the last writes the screen image.
    EXPECT_EQ(blits[1].source, blits[0].destination);
    EXPECT_EQ(blits[3].destinationWidth, 1280);
    EXPECT_EQ(gray->m_Material->hideFlags, engine::HideFlags::HideAndDontSave);
    EXPECT_NE(model->m_Material, nullptr);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

// The wave distance is the time since the component's own waveStartTime multiplied by waveSpeed,
// so two waves on one camera do not share a clock.
TEST_F(ImageEffectsTest, TwoSecondWavesCountFromTheirOwnCreationTimes) {
    auto* first = cameraObject->AddComponent<IE_Waves2>();
    first->waveSpeed = 2;
    Frames(30);
    auto* second = cameraObject->AddComponent<IE_Waves2>();
    second->waveSpeed = 2;
    second->totalFactor = 77;
    Frames(3);
    const auto blits = Blits();
    // Two records after three frames show that the log holds the latest frame's blits and does not
    // pile them up.
    ASSERT_EQ(blits.size(), 2u);
    const float now = engine::Time::time();
    EXPECT_FLOAT_EQ(FloatAt(blits[0], "_curWaveDis"), (now - first->waveStartTime) * 2);
    EXPECT_FLOAT_EQ(FloatAt(blits[1], "_curWaveDis"), (now - second->waveStartTime) * 2);
    // The figures imply 30 frames to a second: 30 frames at speed 2 make 2.0, and the second
    // wave's 3 frames make 0.1 x 2 = 0.2.
    EXPECT_NEAR(FloatAt(blits[0], "_curWaveDis") - FloatAt(blits[1], "_curWaveDis"), 2.0f, 1e-3f);  // 30 frames apart
    EXPECT_NEAR(FloatAt(blits[1], "_curWaveDis"), 0.2f, 1e-3f);
    for (const BlitRecord& b : blits) {
        EXPECT_EQ(FloatAt(b, "_totalFactor"), 5.0f);  // never the field's value
        EXPECT_EQ(FloatAt(b, "_distanceFactor"), 60.0f);
        EXPECT_EQ(FloatAt(b, "_timeFactor"), -20.0f);
        EXPECT_EQ(FloatAt(b, "_waveWidth"), 1.0f);
        EXPECT_EQ(VectorAt(b, "_startPos"), Vector4(0.5f, 0.5f, 0, 0));
    }
}

TEST_F(ImageEffectsTest, AMissingOrUnsupportedShaderLogsOnceDisablesAndThePicturePassesUnchanged) {
    auto target = std::make_shared<RenderTexture>(32, 32, 0);
    // Drawing into a small texture makes the final picture readable pixel by pixel further down.
    camera->targetTexture = target;
    engine::Shader::ClearRegistered();
    engine::Shader::Register(std::make_shared<engine::Shader>(IE_Blur::kFinalShader));
    auto unsupported = std::make_shared<engine::Shader>(IE_Waves::kShader);
    unsupported->SetSupported(false);
    engine::Shader::Register(unsupported);
    auto* gray = cameraObject->AddComponent<IE_Gray>();
    auto* bloom = cameraObject->AddComponent<IE_Bloom>();
    // The shader service keeps what it found once: the final shader it hands out is made
    // unsupported for this test.
    const std::shared_ptr<engine::Shader> final = VelaBundle::AssetMgr::GetShader(IE_Blur::kFinalShader);
    ASSERT_NE(final, nullptr);
    final->SetSupported(false);
    auto* blur = cameraObject->AddComponent<IE_Blur>();
    // The flag is off just while the component is being added, so the refusal has to happen inside
    // AddComponent and not in a later frame. It is restored because the service hands out this
    // same object again.
    final->SetSupported(true);
    auto* waves = cameraObject->AddComponent<IE_Waves>();
    Frames(3);
    for (const PostProcessBase* fx : std::initializer_list<const PostProcessBase*>{gray, bloom, blur, waves})
        EXPECT_FALSE(fx->enabled()) << fx->shaderName();
    int n = 0;
    for (const auto& e : log) n += e.message.find(PostProcessBase::kUnsupportedShader) != std::string::npos;
    // Four messages for four effects after three frames: a disabled effect does not repeat its
    // check every frame.
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(Blits().empty());
    // With no blit made, the target must still hold the camera's own test pattern.
    EXPECT_EQ(target->GetPixel(3, 3), engine::Camera::PatternColor(3, 3, 32, 32));
    // Without image-effect support the device check says so.
    engine->device().supportsImageEffects = false;
    // Gray's shader is registered now, so a missing shader is no longer what keeps the effect off.
    // SetEnabled runs the check on the spot, with no frame in between.
    engine::Shader::Register(std::make_shared<engine::Shader>(IE_Gray::kShader));
    gray->SetEnabled(true);
    EXPECT_FALSE(gray->enabled());
    EXPECT_TRUE(HasLog(engine::LogType::Error, PostProcessBase::kNoImageEffects));
}

TEST_F(ImageEffectsTest, ADisabledEffectsMaterialIsDestroyedAtOnceAndMadeAgainOnNextUse) {
    auto* gray = cameraObject->AddComponent<IE_Gray>();
    Frames(1);
    // Holding this pointer keeps the old material in memory after the effect lets go of it.
    // IsDestroyed can then still be asked, and the new material cannot reuse its address, which
    // would spoil the inequality at the end.
    const std::shared_ptr<engine::Material> first = gray->m_Material;
    ASSERT_NE(first, nullptr);
    Frames(1);
    EXPECT_EQ(gray->m_Material, first);  // kept from frame to frame
    gray->SetEnabled(false);
    // Checked before any frame runs, so destruction cannot be left to the end of the frame.
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(gray->m_Material, nullptr);
    Frames(1);
    EXPECT_TRUE(Blits().empty());
    gray->SetEnabled(true);
    Frames(1);
    ASSERT_NE(gray->m_Material, nullptr);
    EXPECT_NE(gray->m_Material, first);
    EXPECT_EQ(Blits().size(), 1u);
}

TEST_F(ImageEffectsTest, EffectsAreBuiltByTypeNameWithTheirSettingsFromADescription) {
    // Both registrations come before the description is read, as its components are found by type
    // name.
    engine::RegisterBuiltinComponents();
    RegisterImageEffectComponents();
    const auto description = nlohmann::json::parse(R"({"name": "cam", "components": [
        {"type": "Camera"},
        {"type": "IE_Bloom", "threshhold": 0.3, "intensity": 0.6, "blurSize": 1.5, "resolution": 1,
         "blurIterations": 2, "blurType": 1},
        {"type": "IE_Waves2", "waveSpeed": 3, "startPos": [0.25, 0.75, 0, 0]},
        {"type": "IE_Blur", "iterations": 1, "blurSpread": 0.9},
        {"type": "ProfileUtil"}, {"type": "RainsplashManager", "numberOfParticles": 5}]})");
    std::string error;
    auto prefab = engine::Prefab::FromDescription("cam", description, error);
    ASSERT_NE(prefab, nullptr) << error;
    engine::GameObject* object = engine::Instantiate(*prefab);
    ASSERT_NE(object, nullptr);
    auto* bloom = object->GetComponent<IE_Bloom>();
    ASSERT_NE(bloom, nullptr);
    EXPECT_EQ(bloom->threshhold, 0.3f);
    // Enum settings are plain numbers in the description: 1 is High for resolution and Sgx for
    // blurType.
    EXPECT_EQ(bloom->resolution, IE_Bloom::Resolution::High);
    EXPECT_EQ(bloom->blurType, IE_Bloom::BlurType::Sgx);
    EXPECT_EQ(bloom->blurIterations, 2);
    EXPECT_EQ(object->GetComponent<IE_Waves2>()->startPos, Vector4(0.25f, 0.75f, 0, 0));
    EXPECT_EQ(object->GetComponent<IE_Blur>()->blurSpread, 0.9f);
    cameraObject->SetActive(false);
    Frames(1);
    // Bloom makes 1 + 2 x 2 + 1 = 6 blits, the waves 1, and the blur with one iteration 1 + 1 + 1
    // = 3. They run in the description's order, so index 6 is the waves' blit. The last two
    // components add none.
    ASSERT_EQ(Blits().size(), 6u + 1u + 3u);
    EXPECT_EQ(Blits()[6].shader, IE_Waves2::kShader);
    // -99 is the fixture's answer for a property the pass did not set; the speed reaches the
    // shader only as part of _curWaveDis.
    EXPECT_EQ(FloatAt(Blits()[6], "_waveSpeed"), -99.0f);  // not an input
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

}  // namespace
