// The scripts' UI utilities: components by type name, alpha over graphics, grid rows, colours,
// the chat tests, the wrapping by glyph widths, cached web images, the Triple DES cipher; and
// the analysis and voice facades.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/analyze/NoxAnalyze.h"
#include "core/config/AppConfig.h"
#include "core/config/AppPath.h"
#include "core/io/FileUtils.h"
#include "core/text/Base64.h"
#include "core/text/PathText.h"
#include "luaapi/AppAnalyze.h"
#include "luaapi/AppUIExtend.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/LuaState.h"
#include "resources/uires/UIExtend.h"
#include "support/GameSideFixture.h"
#include "support/LuaEval.h"

namespace noxtest {
namespace {

// Calls the UI helpers directly in C++ first, then repeats a few of them from Lua to check that
// the bindings carry arguments, nil and failures across. The grid and text tests build game
// objects with known sizes, so their expected numbers can be worked out by hand, and the image
// tests write real files below the application's paths. AppConfig is shared state that a test may
// reload half-way. The analysis service is released ahead of the base teardown, which takes the
// rest down.
class AppUIExtendTest : public GameSideTest {
protected:
    void SetUp() override {
        GameSideTest::SetUp();
        InitServices();
        InitSettings();
    }
    void TearDown() override {
        VelaAnalyze::NoxAnalyze::Release();
        GameSideTest::TearDown();
    }
    // A text widget whose font gives every listed character its advance at size 20.
    engine::Text* Widget() {
        auto font = std::make_shared<engine::Font>("chat", 20, 10);
        // ASCII glyphs advance 10 and the Chinese ones 20, so the wrapping cases can be added up
        // by hand: "中文ab" is 20 + 20 + 10 + 10 = 60.
        for (char32_t c : std::u32string(U"abcd&中文[]")) font->SetAdvance(c, c >= 0x100 ? 20.0f : 10.0f);
        auto* text = engine::GameObject::Create("text")->AddComponent<engine::Text>();
        text->SetFont(font);
        // The same size the advances were given for, so no scaling enters the widths.
        text->SetFontSize(20);
        return text;
    }
    // Reloads the settings with another image folder. The file has to be written between Release
    // and initilize, because the new instance reads it as it starts. The folder goes into the JSON
    // text unescaped, so it must not hold quotes or backslashes.
    void UseIconFolder(const std::string& folder) {
        AppConfig::Release();
        WriteFile(VelaUtils::PathText::Join(AppPath::UserCfgPath, "app.json"), "{\"absIconPath\":\"" + folder + "\"}");
        AppConfig::initilize();
    }
};

TEST_F(AppUIExtendTest, ComponentsByNameAlphaAndGridRows) {
    engine::GameObject* go = engine::GameObject::Create("panel");
    auto* image = go->AddComponent<engine::Image>();
    EXPECT_EQ(AppUIExtend::GetComponent(go, "Image"), image);
    // A name that matches no type falls back to the transform, while a known type the object
    // lacks, such as Button below, gives null. Callers can't take a non-null answer as proof that
    // the component was found.
    EXPECT_EQ(AppUIExtend::GetComponent(go, "image"), go->transform());  // names are case-sensitive
    EXPECT_EQ(AppUIExtend::GetComponent(go, "Button"), nullptr);

    engine::GameObject* child = engine::GameObject::Create("icon");
    child->transform()->SetParent(go->transform(), false);
    auto* hidden = child->AddComponent<engine::Image>();
    child->SetActive(false);
    VelaCommon::UI::UIExtend::setTransAlpha(go->transform(), 0.25f);
    EXPECT_FLOAT_EQ(hidden->color().a, 0.25f);  // inactive children too
    EXPECT_FLOAT_EQ(VelaCommon::UI::UIExtend::GetTransAlpha(go->transform()), 0.25f);

    engine::GameObject* gridObject = engine::GameObject::Create("grid");
    gridObject->AddComponent<engine::RectTransform>();
    auto* grid = gridObject->AddComponent<engine::GridLayoutGroup>();
    grid->SetConstraintCount(3);
    grid->SetCellSize({50, 40});
    grid->SetSpacing({0, 10});
    for (int i = 0; i < 5; ++i) engine::GameObject::Create("cell")->transform()->SetParent(gridObject->transform(), false);
    AppUIExtend::SetGridHeight(grid, 6);
    // Five cells in three columns fill one row and start a second, so the height is 2 * 40 for the
    // cells, 10 for the single gap between the rows, and the 6 passed in: 96.
    EXPECT_FLOAT_EQ(gridObject->GetComponent<engine::RectTransform>()->sizeDelta().y, 40 * 2 + 10 + 6);  // two whole rows
}

TEST_F(AppUIExtendTest, ColoursAndChatTests) {
    // The alpha of 10 is dropped, and 128 becomes 80 in upper-case hex.
    EXPECT_EQ(AppUIExtend::ColorToHex(engine::Color32(255, 128, 0, 10)), "FF8000");
    const engine::Color c = AppUIExtend::HexToColor("FF8000");
    EXPECT_FLOAT_EQ(c.r, 1);
    // 0x80 is 128, and 128 / 255 is about 0.502. Six digits carry no alpha, so it comes back as 1.
    EXPECT_NEAR(c.g, 0.502f, 1e-3f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 1);
    // A wrong length and a digit outside hex both throw; neither falls back to some default
    // colour.
    EXPECT_THROW(AppUIExtend::HexToColor("FF80"), std::exception);
    EXPECT_THROW(AppUIExtend::HexToColor("GG0000"), std::exception);

    // One tag is in upper case and one in lower case, and both count.
    EXPECT_EQ(AppUIExtend::hasFaceCount(R"(<QUAD CLASS="FACE_1"> hi <quad class="face_2">)"), 2);
    EXPECT_FALSE(AppUIExtend::IsHasFace(""));
    EXPECT_TRUE(AppUIExtend::IsHasVoice(R"(<quad class="Voice_7">)"));
    EXPECT_TRUE(AppUIExtend::IsHasUILink("click addfriend1001"));
    EXPECT_FALSE(AppUIExtend::IsHasUILink("JoinTeam"));  // a word character must follow
    EXPECT_TRUE(AppUIExtend::isRedPacket("redpacketid_9"));
    // Two groups in braces meet the count of 2; the Latin name below doesn't meet a count of 1.
    EXPECT_TRUE(AppUIExtend::IsFullPorps("{宝剑}{·}", 2));
    EXPECT_FALSE(AppUIExtend::IsFullPorps("{sword}", 1));
    EXPECT_EQ(AppUIExtend::getVoiceStr("a VOICE_abc b"), "VOICE_abc");
    // Lengths are counted in UTF-16 units: one for the Chinese character, one for the letter and
    // two for the emoji's surrogate pair, 4 in all. In UTF-8 bytes it would be 8.
    EXPECT_EQ(AppUIExtend::getStrLen("中a\xF0\x9F\x98\x80"), 4);
    // Start and length use characters and not bytes; the Chinese character takes three bytes in
    // UTF-8, so a byte count of 2 would cut it apart.
    EXPECT_EQ(AppUIExtend::getSubstring("ab中cd", 2, 2), "中c");
    // Start 2 plus length 5 runs past the three characters, and the call throws where it could
    // have shortened the result.
    EXPECT_THROW(AppUIExtend::getSubstring("abc", 2, 5), std::exception);
}

TEST_F(AppUIExtendTest, WrappingByGlyphWidths) {
    engine::Text* text = Widget();
    struct Case {
        const char* str;
        float width;
        const char* expected;
    } cases[] = {
        {"abc", 5, "\na\nb\nc"},                 // narrower than a glyph: an empty first line
        {"ab[中文]cd", 35, "ab\n[中文]\ncd"},    // the emoticon (30) is never split
        {"a&b", 30, "a&b"},                      // a typed "&" is one glyph of its own width
        {"abcd", 20, "ab\ncd"},
        {"中文ab", 100, "中文ab"},
    };
    // A line may be filled exactly: "ab" measures 20 and fits the width of 20, and "a&b" fits 30.
    // In the emoticon case 20 + 30 exceeds 35, so a break goes before it, and 30 + 10 exceeds 35
    // again, so "c" starts the third line.
    for (const Case& c : cases) EXPECT_EQ(AppUIExtend::insertTextReturnFlag(text, 30, c.width, c.str), c.expected) << c.str;
    EXPECT_EQ(AppUIExtend::insertTextReturnFlag(nullptr, 30, 10, "abc"), "");
    // The text is cut at <br>, each piece is wrapped on its own and then closed with a line break,
    // the last piece included.
    EXPECT_EQ(AppUIExtend::FormatText(text, 30, 20, "abcd<br>ab"), "ab\ncd\nab\n");
}

TEST_F(AppUIExtendTest, WebImagesAreDeletedByTheCachesOwnNames) {
    UseIconFolder("Icon/");
    const std::string url = "http://pics/1001.jpg";
    // The path comes from the cache's own naming, so this test keeps working if the naming scheme
    // changes.
    const std::string file = VelaCommon::UI::UIExtend::NamesOf(url).filePath;
    WriteFile(file, "jpeg");
    WriteFile(file + ".tmp", "part");
    AppUIExtend::deleteWebImg("1001", url);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    const std::string folder = VelaUtils::PathText::Join(AppPath::RootPath, "icon");
    // A neighbour of the image folder; it shows that clearing the cache takes nothing else from
    // the root.
    const std::string keep = VelaUtils::PathText::Join(AppPath::RootPath, "keep.txt");
    WriteFile(keep, "x");
    // ".." and "icon/../.." climb out of the root and "/tmp/icons" is absolute. A recursive delete
    // must not follow such a setting, so both files have to survive every round.
    for (const char* refused : {"", "..", "/tmp/icons", "icon/../.."}) {
        WriteFile(VelaUtils::PathText::Join(folder, "a.jpg"), "x");
        UseIconFolder(refused);
        AppUIExtend::deleteWebImgAll();
        EXPECT_TRUE(std::filesystem::exists(VelaUtils::PathText::Join(folder, "a.jpg"))) << refused;
        EXPECT_TRUE(std::filesystem::exists(keep)) << refused;
    }
    UseIconFolder("Icon/");
    // Initilize clears the folder by itself, without deleteWebImgAll. The setting "Icon/" reaches
    // the folder "icon", so neither its capital nor its trailing slash matters.
    WebImgCacheExtend::Initilize();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(std::filesystem::exists(keep));
}

TEST_F(AppUIExtendTest, TripleDesRoundTripsAndRefusals) {
    // Keys travel as Base64 text. Once decoded, 16 bytes make a two-key and 24 bytes a three-key
    // Triple DES.
    const std::string key16 = VelaUtils::Base64::Encode(std::string_view("0123456789abcdef"));
    const std::string key24 = VelaUtils::Base64::Encode(std::string_view("0123456789abcdefghijklmn"));
    for (const std::string& key : {key16, key24}) {
        const std::optional<std::string> cipher = AppUIExtend::Encrypt("hello 世界", key);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(AppUIExtend::Decrypt(*cipher, key), "hello 世界");
    }
    // Both halves of this key are the same eight bytes, which would reduce Triple DES to single
    // DES; the answer is nullopt.
    EXPECT_EQ(AppUIExtend::Encrypt("x", VelaUtils::Base64::Encode(std::string_view("abcdefghabcdefgh"))), std::nullopt);  // weak
    EXPECT_EQ(AppUIExtend::Encrypt("x", VelaUtils::Base64::Encode(std::string_view("short"))), std::nullopt);
    const std::string other = VelaUtils::Base64::Encode(std::string_view("fedcba9876543210"));
    const std::optional<std::string> cipher = AppUIExtend::Encrypt("hello", key16);
    const std::optional<std::string> wrong = AppUIExtend::Decrypt(*cipher, other);
    // Another key may give nullopt or other bytes, so the test asks just that the plain text
    // doesn't come back.
    EXPECT_NE(wrong, std::optional<std::string>("hello"));
    // Text that isn't Base64 throws, unlike a well-formed key of an unsuitable length, which gives
    // nullopt. Callers have to handle both.
    EXPECT_THROW(AppUIExtend::Encrypt("x", "***"), std::exception);
    EXPECT_THROW(AppUIExtend::Decrypt("***", key16), std::exception);
}

TEST_F(AppUIExtendTest, TheFacadesThroughLua) {
    LuaBind::LuaState lua;
    AppUIExtend::Bind(lua.L());
    AppAnalyze::Bind(lua.L());
    GVoiceExtend::Bind(lua.L());
    EXPECT_EQ(EvalLua<std::string>(lua.L(), "AppUIExtend.ColorToHex(255, 128, 0, 10)"), "FF8000");
    EXPECT_EQ(EvalLua<bool>(lua.L(), "AppUIExtend.IsHasFace(nil)"), false);
    // The C++ exception arrives as an ordinary Lua error that pcall can catch.
    EXPECT_EQ(EvalLua<bool>(lua.L(), "pcall(AppUIExtend.Decrypt, 'abc', '***')"), false);
    // A single raised error would make DoString fail, so this also shows that stopping an analysis
    // that was not started is harmless. Flush comes last, before the folder is searched for the
    // output.
    ASSERT_TRUE(lua.DoString(R"(
        GVoiceExtend.Initilize() GVoiceExtend.StartRecord() GVoiceExtend.StopRecord() GVoiceExtend.CancelRecord()
        GVoiceExtend.PlayRecordVoice("any") GVoiceExtend.StopPlayVoice() GVoiceExtend.SetSpeechLanguage(3) GVoiceExtend.Release()
        AppAnalyze.Stop("never")
        AppAnalyze.Start("demo", "work") AppAnalyze.Stop("demo") AppAnalyze.Flush("demo"))"));
    const std::string folder = VelaAnalyze::NoxAnalyze::Instance()->RootPath();
    // Stops here if the folder is missing, since the directory iterator below would throw.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    bool written = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        written = written || entry.path().filename().string().rfind("demo_", 0) == 0;
    // The test fixes the prefix "demo_" and leaves the rest of the file name open.
    EXPECT_TRUE(written);
}

}  // namespace
}  // namespace noxtest
