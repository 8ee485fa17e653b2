// The stored forms of the typed assets: what each description gives, and what it refuses.
#include "platform/engine/assets/AssetType.h"

#include <gtest/gtest.h>

#include "BundleFixture.h"
#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/assets/VideoClip.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"

using namespace engine;
using noxtest::ToBytes;

namespace {

// Checks the engine's asset builders from the outside: JSON text or image bytes go in with an
// asset type, and a typed object or a reason for refusal comes out. Build names the asset "thing"
// and empties the error text first, so whatever a test finds there belongs to its last call. The
// returned pointer is to the common base, so the value tests cast it down to the concrete class
// before reading it. A null pointer means refusal, and the refusal test matches a fragment of the
// reason as well.
std::shared_ptr<Object> Build(AssetType type, const std::string& text, std::string& error) {
    error.clear();
    return BuildAsset(type, "thing", ToBytes(text), error);
}

// The type names and file extensions must map back to the type they came from. An extension
// claimed by two of these types would fail for one of them, since the lookup gives a single
// answer.
TEST(AssetTypes, NamesAndExtensionsRoundTrip) {
    for (AssetType type : {AssetType::Text, AssetType::Prefab, AssetType::Texture2D, AssetType::Sprite, AssetType::Material,
                           AssetType::Shader, AssetType::AudioClip, AssetType::AnimatorController, AssetType::Font,
                           AssetType::VideoClip, AssetType::DataAsset, AssetType::AnimationClip}) {
        EXPECT_EQ(ParseAssetTypeName(AssetTypeName(type)), type) << AssetTypeName(type);
        for (std::string_view ext : AssetTypeExtensions(type)) EXPECT_EQ(AssetTypeForExtension(ext), type) << ext;
    }
    // Extensions match whatever their case, and an unknown or empty one falls back to Text. Type
    // names are stricter: "prefab" in lower case gives no type at all.
    EXPECT_EQ(AssetTypeForExtension(".PREFAB"), AssetType::Prefab);
    EXPECT_EQ(AssetTypeForExtension(".lua"), AssetType::Text);
    EXPECT_EQ(AssetTypeForExtension(""), AssetType::Text);
    EXPECT_FALSE(ParseAssetTypeName("prefab"));
}

TEST(AssetTypes, DescriptionsGiveTheirValues) {
    std::string error;
    auto clip = std::dynamic_pointer_cast<AudioClip>(Build(AssetType::AudioClip, R"({"length": 0.5, "channels": 2})", error));
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "thing");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->channels(), 2);

    // The events are written out of order, 0.6 before 0.2, to show that building the clip sorts
    // them by time.
    auto motion = std::dynamic_pointer_cast<AnimationClip>(Build(
        AssetType::AnimationClip, R"({"length": 0.8, "loop": true, "events": [{"time": 0.6, "function": "B"}, {"time": 0.2, "function": "A"}]})",
        error));
    ASSERT_TRUE(motion) << error;
    EXPECT_FLOAT_EQ(motion->length(), 0.8f);
    EXPECT_TRUE(motion->loop());
    ASSERT_EQ(motion->events().size(), 2u);
    EXPECT_EQ(motion->events()[0].functionName, "A");  // in time order
    // The description gave no frequency, so this is the default. The sample count follows from it:
    // 0.5 s at 44100 per second is 22050.
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->samples(), 22050);

    // A video's length is not stored in the description but derived from it: 90 frames at 30 per
    // second last 3 seconds.
    auto video = std::dynamic_pointer_cast<VideoClip>(Build(AssetType::VideoClip, R"({"frameCount": 90, "frameRate": 30})", error));
    ASSERT_TRUE(video) << error;
    EXPECT_DOUBLE_EQ(video->length(), 3.0);

    // The advance keys include characters that take more than one byte in UTF-8, so the lookup has
    // to work on whole characters and not on bytes.
    auto font = std::dynamic_pointer_cast<Font>(
        Build(AssetType::Font, R"({"lineHeight": 20, "advances": {"a": 9, "中": 20, "é": 8}})", error));
    ASSERT_TRUE(font) << error;
    EXPECT_FLOAT_EQ(font->GetAdvance(U'中'), 20);
    EXPECT_FLOAT_EQ(font->GetAdvance(U'z'), 10);  // default: half the line height
    // Widths add up character by character: 9 for a, 20 for 中, 8 for é and the default 10 for z,
    // which has no entry, 47 in all.
    EXPECT_FLOAT_EQ(font->MeasureWidth("a中éz"), 9 + 20 + 8 + 10);
    EXPECT_FLOAT_EQ(font->MeasureWidth("\xff"), 10);  // an ill-formed byte counts as one character

    // No default state is named, so the first one listed, "idle", takes that role. The "End" event
    // sits at 0.9 in a state of length 0.9, which shows that an event exactly at the end is still
    // inside the clip.
    auto controller = std::dynamic_pointer_cast<AnimatorController>(Build(AssetType::AnimatorController, R"({"states": [
        {"name": "idle", "length": 1, "loop": true},
        {"name": "attack", "length": 0.9, "events": [{"time": 0.9, "function": "End"}, {"time": 0.4, "function": "Hit", "int": 2}]}]})",
                                                                          error));
    ASSERT_TRUE(controller) << error;
    EXPECT_EQ(controller->defaultState(), "idle");
    const AnimatorState* attack = controller->FindState("attack");
    ASSERT_TRUE(attack);
    // A state that doesn't mention "loop" does not loop.
    EXPECT_FALSE(attack->loop);
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].functionName, "Hit");  // in time order
    // The parameter has to move with its event when the events are sorted: the 2 belongs to "Hit",
    // which was written second.
    EXPECT_EQ(attack->events[0].intParameter, 2);
    EXPECT_FALSE(controller->FindState("run"));

    // An empty object is enough for a shader, which then takes its name from the asset.
    auto shader = std::dynamic_pointer_cast<Shader>(Build(AssetType::Shader, "{}", error));
    ASSERT_TRUE(shader) << error;
    EXPECT_EQ(shader->name(), "thing");
    auto material = std::dynamic_pointer_cast<Material>(Build(AssetType::Material, R"({"shader": "S", "renderQueue": 3000})", error));
    ASSERT_TRUE(material) << error;
    EXPECT_EQ(material->name(), "thing");
    EXPECT_EQ(material->renderQueue(), 3000);
    // These bytes hold a PNG signature and image header but no pixel data, so the width and height
    // must come from the header alone. They are binary and not text, hence the direct call to
    // BuildAsset.
    auto texture = std::dynamic_pointer_cast<Texture2D>(BuildAsset(AssetType::Texture2D, "t", noxtest::PngHeader(640, 480), error));
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width(), 640);
    EXPECT_EQ(texture->height(), 480);
}

TEST(AssetTypes, BrokenDescriptionsAreRefusedWithAReason) {
    struct Case {
        AssetType type;
        const char* text;
        // A fragment that the reason must contain, so the rest of the message may change freely.
        const char* said;
    };
    // Some cases stand on either side of one check: text that doesn't parse and text that parses
    // to an array fail with different reasons, and so do a width of 0, which is whole but out of
    // range, and 2.5, which is not whole. An event at 1.5 in a clip of length 1 is refused, while
    // one exactly at the end was accepted above.
    for (Case c : {Case{AssetType::Prefab, "{broken", "not valid JSON"},
                   Case{AssetType::Prefab, "[1]", "not a JSON object"},
                   Case{AssetType::Material, R"({"shader": 1})", "names no \"shader\""},
                   Case{AssetType::Texture2D, "GIF89a", "neither a PNG image nor a texture description"},
                   Case{AssetType::Texture2D, R"({"width": 0, "height": 4})", "outside 1..65536"},
                   Case{AssetType::Texture2D, R"({"width": 2.5, "height": 4})", "whole numbers"},
                   Case{AssetType::Texture2D, "\x89PNG\r\n\x1a\n", "PNG without an image header"},
                   Case{AssetType::AudioClip, R"({"channels": 2})", "needs a \"length\""},
                   Case{AssetType::AudioClip, R"({"length": -1})", "needs a \"length\""},
                   Case{AssetType::AudioClip, R"({"length": 1, "channels": 0})", "out of range"},
                   Case{AssetType::VideoClip, R"({"frameCount": 10, "frameRate": 0})", "\"frameRate\" above 0"},
                   Case{AssetType::VideoClip, R"({"frameCount": -1, "frameRate": 30})", "whole \"frameCount\""},
                   Case{AssetType::Font, R"({"advances": {}})", "\"lineHeight\" above 0"},
                   Case{AssetType::Font, R"({"lineHeight": 10, "advances": {"ab": 3}})", "the key must be one character"},
                   Case{AssetType::Font, R"({"lineHeight": 10, "advances": {"a": -3}})", "the key must be one character"},
                   Case{AssetType::AnimatorController, R"({"states": 3})", "needs a \"states\" array"},
                   Case{AssetType::AnimatorController, R"({"states": [{"name": "a"}]})", "a \"length\" of 0 or more"},
                   Case{AssetType::AnimatorController, R"({"states": [{"name": "a", "length": 1}, {"name": "a", "length": 1}]})",
                        "listed twice"},
                   Case{AssetType::AnimatorController,
                        R"({"states": [{"name": "a", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
                        "a \"time\" inside the clip"},
                   Case{AssetType::AnimatorController, R"({"defaultState": "b", "states": [{"name": "a", "length": 1}]})",
                        "is not one of its states"},
                   Case{AssetType::DataAsset, R"({"data": {}})", "non-empty text \"type\""},
                   Case{AssetType::AnimationClip, R"({"loop": true})", "needs a \"length\""},
                   Case{AssetType::AnimationClip, R"({"length": 1, "events": [{"time": 1.5, "function": "F"}]})",
                        "a \"time\" inside the clip"},
                   Case{AssetType::Shader, "[]", "not a JSON object"}}) {
        std::string error;
        // Expectations that don't stop the test let the remaining cases run after one fails; the
        // type and text in the message tell which case it was.
        EXPECT_FALSE(Build(c.type, c.text, error)) << AssetTypeName(c.type) << " " << c.text;
        EXPECT_NE(error.find(c.said), std::string::npos) << AssetTypeName(c.type) << " " << c.text << ": " << error;
    }
}

}  // namespace
