/*
 * Checks small visual scripts frame by frame: a tint fade that moves through numbered phases, a
 * random drift, tile settings written to materials, and a receiver for clip events. The drift test
 * relies on the engine's shared random generator, so it seeds it and draws the expected angles
 * first. The last test maps sheet text onto records and needs no scene, so it uses no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneScriptFixture.h"
#include "core/data/Json.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "world/scripts/AnimationNotEvent.h"
#include "world/scripts/UIRandomMove.h"
#include "world/scripts/UVAlphaFadeScript.h"
#include "world/scripts/UvTileSeq.h"

namespace noxtest {
namespace {

class FadeAndDriftTest : public SceneScriptTest {};

// The phases run 0 waiting, 1 fading in, 2 holding, 3 fading out. With no delay and no duration
// the fade is in phase 1 after the first frame and goes on to 3 without a visible hold.
TEST_F(FadeAndDriftTest, TintFadeWithoutDelayOrDurationFadesInAtStartAndOutAtOnceAfter) {
    engine::GameObject* object = engine::GameObject::Create("Fx");
    engine::GameObject* child = engine::GameObject::Create("Mesh");
    child->transform()->SetParent(object->transform());
    // The renderer sits on the child, so the script has to find it below its own object.
    auto* renderer = child->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("FX/Additive");
    shared->SetColor("_TintColor", {0.2f, 0.4f, 0.6f, 1});
    renderer->SetSharedMaterial(shared);
    auto* fade = object->AddComponent<UVAlphaFadeScript>();
    fade->FadeInDuration = 0.5f;
    fade->FodeOutDuration = 0.5f;
    Frames(1);  // Start
    EXPECT_EQ(fade->phase(), 1);
    ASSERT_TRUE(fade->material());
    EXPECT_NE(fade->material(), shared);  // its own copy
    // The copy replaces the shared material on the renderer; otherwise the fade would run on a
    // material that nothing shows.
    EXPECT_EQ(renderer->sharedMaterial(), fade->material());
    // Set to 0 and already one tween step up (the tweens run in the frame that started them).
    EXPECT_LT(fade->material()->GetColor("_TintColor").a, 0.2f);
    Seconds(0.25);
    const float half = fade->material()->GetColor("_TintColor").a;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    EXPECT_EQ(fade->phase(), 1);
    // About 0.68 s in all: the 0.5 s fade-in is over and the fade-out is partly done.
    Seconds(0.4);
    EXPECT_EQ(fade->phase(), 3);  // fading out, with no wait
    EXPECT_LT(fade->material()->GetColor("_TintColor").a, 1.0f);
    Seconds(0.6);
    const engine::Color tint = fade->material()->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(tint.a, 0);
    // Only alpha fades; red keeps the value copied from the shared material.
    EXPECT_FLOAT_EQ(tint.r, 0.2f);
    EXPECT_EQ(shared->GetColor("_TintColor").a, 1);  // the shared material is untouched
    // Holding a pointer to the copy lets the test ask, after the object is gone, whether the
    // script destroyed it.
    auto own = fade->material();
    engine::Object::Destroy(object);
    Frames(1);
    EXPECT_TRUE(own->IsDestroyed());
}

TEST_F(FadeAndDriftTest, TintFadeWaitsForItsDelayAndDuration) {
    engine::GameObject* object = engine::GameObject::Create("Fx");
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("FX"));
    auto* fade = object->AddComponent<UVAlphaFadeScript>();
    // The timeline is a wait to 0.5 s, fade-in to 0.7 s, hold to 1.7 s and fade-out to 1.9 s. The
    // checks fall at about 0.4, 0.8, 1.1, 2.1 and 2.4 s.
    fade->Delay = 0.5f;
    fade->FadeInDuration = 0.2f;
    fade->Duration = 1;
    fade->FodeOutDuration = 0.2f;
    Seconds(0.4);
    EXPECT_EQ(fade->phase(), 0);
    Seconds(0.4);
    // The fade-in ends close to this moment, so both phase 1 and phase 2 are accepted.
    EXPECT_GE(fade->phase(), 1);
    Seconds(0.3);
    EXPECT_EQ(fade->phase(), 2);
    EXPECT_FLOAT_EQ(fade->material()->GetColor("_TintColor").a, 1);
    Seconds(1.0);
    // The fade-out is already over at 2.1 s; the phase stays at 3 and does not return to 0.
    EXPECT_EQ(fade->phase(), 3);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(fade->material()->GetColor("_TintColor").a, 0);
}

TEST_F(FadeAndDriftTest, RandomDriftWithAFixedSeed) {
    engine::Random::InitState(99);
    // These two draws record the angles the component will get. Seeding again rewinds the
    // generator, and any other draw before the component's own would shift the sequence.
    const int first = engine::Random::RangeInt(0, 360);
    const int second = engine::Random::RangeInt(0, 360);
    engine::Random::InitState(99);

    engine::GameObject* object = engine::GameObject::Create("Icon");
    // The position has to be set before the component is added, because it is taken as the origin
    // of the drift as soon as the component is enabled.
    object->transform()->SetLocalPosition({5, 5, 0});
    auto* move = object->AddComponent<UIRandomMove>();  // enabled at once: the first choice
    // The direction is the up vector turned about the forward axis by the drawn angle, so 0 points
    // straight up. The target lies 10 units along it.
    const engine::Vector3 dir =
        engine::Quaternion::AngleAxis(static_cast<float>(first), engine::Vector3::forward()) * engine::Vector3::up();
    EXPECT_TRUE(move->target() == engine::Vector3(5, 5, 0) + dir * 10);
    EXPECT_TRUE(move->direction() == dir);
    Frames(10);
    // Ten frames cover 2 units, which is 0.2 a frame.
    EXPECT_TRUE(object->transform()->localPosition() == engine::Vector3(5, 5, 0) + dir * 2.0f);
    // A new choice once more than two seconds of real time have passed.
    Seconds(2.0);
    const engine::Vector3 dir2 =
        engine::Quaternion::AngleAxis(static_cast<float>(second), engine::Vector3::forward()) * engine::Vector3::up();
    // The second target is measured from the starting point (5, 5, 0) and not from where the icon
    // had drifted, so the drift cannot wander off over time.
    EXPECT_TRUE(move->target() == engine::Vector3(5, 5, 0) + dir2 * 10);
    move->SetEnabled(false);
    // Disabling puts the icon back at its starting point.
    EXPECT_TRUE(object->transform()->localPosition() == engine::Vector3(5, 5, 0));
}

TEST_F(FadeAndDriftTest, RandomDriftTurnsAboutTheForwardAxisWhenAsked) {
    engine::GameObject* object = engine::GameObject::Create("Icon");
    auto* move = object->AddComponent<UIRandomMove>();
    move->Rotaion = true;
    move->RotaionStep = 2;
    Frames(10);
    // The step is in degrees per frame: 10 frames of 2 make 20.
    EXPECT_NEAR(object->transform()->eulerAngles().z, 20, 1e-3);
}

TEST_F(FadeAndDriftTest, TileIndexGoesToTileShadersOnly) {
    engine::GameObject* object = engine::GameObject::Create("Tiles");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(object->transform());
    auto tile = std::make_shared<engine::Material>("FX/TileSheet");
    auto plain = std::make_shared<engine::Material>("FX/Unlit");
    // Two materials on one renderer and one on a child show that each slot is visited, below the
    // object too. The two whose names contain "Tile" get the values, and they get them on the
    // shared material itself.
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({plain, tile});
    auto childTile = std::make_shared<engine::Material>("Tile");
    child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(childTile);
    auto* seq = object->AddComponent<UvTileSeq>();
    seq->index = 5;
    seq->Col = 4;
    seq->Row = 2;
    Frames(1);
    for (const auto& m : {tile, childTile}) {
        EXPECT_EQ(m->GetInt("_Index"), 5);
        EXPECT_EQ(m->GetInt("_SizeX"), 4);
        EXPECT_EQ(m->GetInt("_SizeY"), 2);
    }
    // Asks whether the property exists, since reading a number could not tell an unset value from
    // a written 0.
    EXPECT_FALSE(plain->HasProperty("_Index"));
}

TEST_F(FadeAndDriftTest, TheEventReceiverTakesTheRoleClipEvents) {
    engine::GameObject* object = engine::GameObject::Create("Model");
    object->AddComponent<AnimationNotEvent>();
    for (const char* e : {"resetEvent", "enterAttackEvent", "enterAttackBackEvent"}) EXPECT_TRUE(object->SendMessage(e)) << e;
    // An event without a handler is reported as not received, so the true results above do not
    // come for free.
    EXPECT_FALSE(object->SendMessage("enterUpEvent"));
}

TEST(SpriteSheetRecordsTest, TheSheetLayoutMapsOntoTheRecords) {
    const char* text = R"({"frames": [
        {"filename": "run_0.png", "frame": {"x": 0, "y": 0, "w": 64, "h": 32}, "rotated": false, "trimmed": true,
         "spriteSourceSize": {"x": 1, "y": 2, "w": 62, "h": 30}, "sourceSize": {"w": 64, "h": 32}},
        {"filename": "run_1.png", "frame": {"x": 64, "y": 0, "w": 64, "h": 32}, "rotated": true, "trimmed": false,
         "spriteSourceSize": {"x": 0, "y": 0, "w": 64, "h": 32}, "sourceSize": {"w": 64, "h": 32}}],
        "meta": {"app": "sheets", "version": "1.0", "image": "run.png", "format": "RGBA8888",
                 "size": {"w": 128, "h": 32}, "scale": 0.5, "smartupdate": "abc"}})";
    // The keys of the text match the member names, down to the nested rectangles and sizes. The
    // result can be empty, as the truncated text at the end shows, so it is checked before use.
    auto sheet = VelaJson::Json::ToObject<AMSliceFrames>(text);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->frames.size(), 2u);
    EXPECT_EQ(sheet->frames[0].filename, "run_0.png");
    EXPECT_TRUE(sheet->frames[0].trimmed);
    EXPECT_EQ(sheet->frames[0].spriteSourceSize.w, 62);
    EXPECT_EQ(sheet->frames[1].frame.x, 64);
    EXPECT_TRUE(sheet->frames[1].rotated);
    EXPECT_EQ(sheet->meta.image, "run.png");
    EXPECT_EQ(sheet->meta.size.w, 128);
    EXPECT_FLOAT_EQ(sheet->meta.scale, 0.5f);
    EXPECT_EQ(sheet->meta.smartupdate, "abc");
    EXPECT_FALSE(VelaJson::Json::ToObject<AMSliceFrames>("{\"frames\": [")) << "truncated text";
}

}  // namespace
}  // namespace noxtest
