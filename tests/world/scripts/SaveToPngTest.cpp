// The screenshot tool: a render texture saved as a PNG decodes to the same pixels (both forms),
// an injected press of "Shot" on the develop-mode overlay writes the camera's picture under
// "screenshot/" with the date-and-time name, and a folder that cannot be made gives false.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/FileRead.h"
#include "platform/engine/DateText.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/ImageDecoder.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "support/SettingsFixture.h"
#include "world/scripts/DevToolsTypes.h"
#include "world/scripts/SaveToPng.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;
using engine::RenderTexture;

// A file that cannot be read goes to the decoder as no bytes at all, and the message names its
// path. The expectation is not fatal, so the caller still gets an image back and makes its own
// checks on it.
engine::DecodedImage Decode(const std::string& path) {
    const std::string text = base::ReadFileText(path).value_or("");
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    engine::DecodedImage image;
    std::string error;
    EXPECT_TRUE(engine::ImageDecoder::Decode(bytes, {}, image, error)) << path << ": " << error;
    return image;
}

class SaveToPngTest : public SettingsTest {
protected:
    // The component types are registered here because CameraWithTool builds its object from a
    // description that names "Camera" and "SaveToPng" as text.
    void SetUp() override {
        SettingsTest::SetUp();
        engine::RegisterBuiltinComponents();
        RegisterDevToolsComponents();
    }
    // The GUI is reached through static calls, so what a test injects can outlast its fixture. The
    // press made without develop mode, for example, meets no button that could take it.
    void TearDown() override {
        engine::GUI::Reset();
        SettingsTest::TearDown();
    }
    // The application configuration with its develop flag.
    void Configure(bool develop) {
        // Both names get the same text, so the flag is the same whichever of the two is read. They
        // must be written before the settings are set up and AppConfig is loaded.
        const std::string app = std::string(R"({"clientVersion":"1.0.0","isdevelop":)") + (develop ? "true" : "false") + "}";
        WriteResource("config/app.json", app);
        WriteResource("config/app_debug.json", app);
        InitSettings();
        AppConfig::initilize();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(AppConfig::Instance()->isdevelop, develop);
    }
    // A camera object carrying the tool, which shoots that camera.
    SaveToPng* CameraWithTool(int32_t width, int32_t height) {
        // "c" names the very object being described, so the tool's camera is the one beside it.
        // For 40 and 24 the text ends in "width": 40, "height": 24}]}.
        const auto description = engine::json::Parse(R"({"name": "Shooter", "components": [{"type": "Camera"},
            {"type": "SaveToPng", "c": "Shooter", "width": )" + std::to_string(width) + R"(, "height": )" +
                                                   std::to_string(height) + "}]}");
        engine::GameObject* object = engine::PrefabBuilder::Build(*description);
        Frames(1);  // Start
        return object ? object->GetComponent<SaveToPng>() : nullptr;
    }
    // The same place the tool reaches as dataPath() + "/../screenshot", written from the fixture's
    // root.
    std::string Folder() const { return (root / "screenshot").string(); }
};

TEST_F(SaveToPngTest, ASavedRenderTextureDecodesToTheSamePixels) {
    // Width and height differ, so swapping them would show. Red rises with the column and green
    // with the row, so a flipped picture would not compare equal. The largest values are 36 * 7 =
    // 252, 20 * 12 = 240 and 36 + 20 = 56, so no channel wraps in its byte.
    auto texture = std::make_shared<RenderTexture>(37, 21, 32);
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 37; ++x)
            texture->SetPixel(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 12), 200, static_cast<uint8_t>(x + y)});
    // With another texture active beforehand, putting it back can be told apart from merely
    // clearing the active one or leaving the saved one in place.
    auto previous = std::make_shared<RenderTexture>(2, 2, 0);
    RenderTexture::SetActive(previous);
    // The test makes neither level of this path, so saving has to create the parent folder too.
    const std::string folder = (root / "shots" / "nested").string();
    ASSERT_TRUE(SaveToPng::SaveRenderTextureToPNG(texture, folder, "pic"));
    EXPECT_EQ(RenderTexture::active(), previous);  // put back
    engine::DecodedImage image = Decode(folder + "/pic.png");
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 21);
    EXPECT_EQ(image.pixels, texture->pixels());

    // The second form copies a texture through the shader's material first.
    engine::Texture2D picture("picture", 1, 1);
    std::string error;
    const std::string text = base::ReadFileText(folder + "/pic.png").value_or("");
    // The picture takes its size and pixels from the PNG just written, so the texture's pixels
    // remain the expected result after the copy through the material.
    ASSERT_TRUE(picture.LoadImage(std::vector<uint8_t>(text.begin(), text.end()), error)) << error;
    // Taken before the call, so the check after it shows that every temporary texture used for the
    // copy was given back.
    const int32_t borrowed = RenderTexture::temporaryInUse();
    ASSERT_TRUE(SaveToPng::SaveRenderTextureToPNG(picture, std::make_shared<engine::Shader>(SaveToPng::kShaderName),
                                                  folder, "pic"));  // replaces the file
    EXPECT_EQ(RenderTexture::temporaryInUse(), borrowed);
    EXPECT_EQ(Decode(folder + "/pic.png").pixels, texture->pixels());
}

TEST_F(SaveToPngTest, AFolderThatCannotBeMadeGivesFalse) {
    // A path cannot pass through a regular file, so making "taken/shots" fails whatever the user's
    // rights are. The unnamed stream closes at the end of the statement, so the file exists before
    // the save is tried.
    std::ofstream(root / "taken") << "a file where the folder would be";
    auto texture = std::make_shared<RenderTexture>(4, 4, 0);
    EXPECT_FALSE(SaveToPng::SaveRenderTextureToPNG(texture, (root / "taken" / "shots").string(), "x"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, (root / "taken" / "shots").string() + "/x.png"));
    // A null texture is refused before any folder is made, which the next line checks.
    EXPECT_FALSE(SaveToPng::SaveRenderTextureToPNG(nullptr, Folder(), "x"));
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(SaveToPngTest, AnInjectedShotWritesTheCameraUnderScreenshotWithTheDateAndTimeName) {
    Configure(true);
    SaveToPng* tool = CameraWithTool(40, 24);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->c);
    // The transparent black expected below, where the pattern does not cover, depends on a clear
    // to a solid colour.
    EXPECT_EQ(tool->c->clearFlags, engine::CameraClearFlags::SolidColor);
    Frames(1);
    ASSERT_EQ(engine::GUI::LastPass().size(), 1u);
    EXPECT_EQ(engine::GUI::LastPass()[0].text, "Shot");
    EXPECT_TRUE(tool->lastShot().empty());

    // The press is injected before the frame whose GUI pass takes it, so the picture is written
    // during Frames(1) and not by this call.
    engine::GUI::PressButton("Shot");
    Frames(1);
    const std::string name = SaveToPng::ShotName();  // the clock has not moved since the pass
    // rfind with position 0 compares only at the start, so this is a prefix test: the long date
    // and a space, with the time after them left unchecked.
    EXPECT_EQ(name.rfind(engine::DateText::LongDateOf(engine::Time::WallClockMilliseconds()) + " ", 0), 0u) << name;
    const std::string expected = engine::Application::dataPath() + "/../screenshot/" + name + ".png";
    EXPECT_EQ(tool->lastShot(), expected);
    ASSERT_TRUE(fs::exists(Folder() + "/" + name + ".png")) << name;
    engine::DecodedImage image = Decode(expected);
    // The sizes are fatal checks because the indexes below reach byte (23 * 40 + 39) * 4 + 3 =
    // 3839, the last one of a 40 by 24 picture.
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 24);
    // The camera's pattern, its clear transparent black where the scene does not cover.
    for (int32_t y : {0, 9, 23})
        for (int32_t x : {0, 8, 17, 39}) {
            // Four bytes a pixel in rows of 40: x 17, y 9 starts at (9 * 40 + 17) * 4 = 1508.
            const size_t at = (static_cast<size_t>(y) * 40 + x) * 4;
            const engine::Color32 got{image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
            const engine::Color32 want = engine::Camera::PatternCovers(x, y) ? engine::Camera::PatternColor(x, y, 40, 24)
                                                                              : engine::Color32{0, 0, 0, 0};
            EXPECT_EQ(got, want) << x << "," << y;
        }
    EXPECT_EQ(tool->c->targetTexture, nullptr);  // detached
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

TEST_F(SaveToPngTest, WithoutDevelopModeThereIsNoButton) {
    Configure(false);
    SaveToPng* tool = CameraWithTool(8, 8);
    ASSERT_NE(tool, nullptr);
    // The press has nothing to act on here: the pass stays empty and no folder appears. Only the
    // overlay depends on the flag, since calling Shot() directly still writes a file.
    engine::GUI::PressButton("Shot");
    Frames(1);
    EXPECT_TRUE(engine::GUI::LastPass().empty());
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_TRUE(tool->Shot());  // the tool itself still works
    EXPECT_TRUE(fs::exists(tool->lastShot()));
}

}  // namespace
}  // namespace noxtest
