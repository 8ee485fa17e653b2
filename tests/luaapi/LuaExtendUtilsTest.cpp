// The computing members of LuaExtend: bits, text widths and legality, the placeholder and tag
// replacements, random points on the ground (seeded), the player ray test on live roles, the
// scrambler wrappers and the screenshot file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/config/AppPath.h"
#include "entities/EntityFixture.h"
#include "luaapi/LuaByteArray.h"
#include "luaapi/LuaExtend.h"
#include "platform/engine/Application.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/lua/LuaState.h"
#include "support/LuaEval.h"

namespace noxtest {
namespace {

TEST(LuaExtendText, BitsWidthsAndLegality) {
    EXPECT_EQ(LuaExtend::ByteToLeft(1, 33), 2);
    EXPECT_EQ(LuaExtend::ByteToRight(-8, 1), -4);
    EXPECT_EQ(LuaExtend::ByteToLeft(1, 31), INT32_MIN);
    EXPECT_EQ(LuaExtend::ByteOrByte(5, 10), 15);
    EXPECT_EQ(LuaExtend::GetString(-9007199254740993LL), "-9007199254740993");

    EXPECT_EQ(LuaExtend::GetStrLen("ab"), 2);
    EXPECT_EQ(LuaExtend::GetStrLen("中文"), 4);
    EXPECT_EQ(LuaExtend::GetStrLen("\xF0\x9F\x98\x80"), 4);  // a surrogate pair
    EXPECT_EQ(LuaExtend::GetStrLen("\xC3\xA9"), 1);          // U+00E9 is below U+0100
    const std::string fifteen = "abcdefghijklmno";
    EXPECT_FALSE(LuaExtend::ValidateStr(fifteen, 0x4E2D, 16));  // a CJK character takes two
    EXPECT_TRUE(LuaExtend::ValidateStr(fifteen, 'x', 16));

    struct Case {
        const char* text;
        bool legal;
    } cases[] = {
        {"", false},
        {"abcdefghijklmnopq", false},  // 17 characters
        {"ab cd", false},
        {"abc\n", false},  // the whole text, a trailing line feed included
        {"Ab9_-中文字符abcdefg", true},  // 16 of the allowed kinds
        {"名字", true},
        {"é", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LuaExtend::CheckStrIsLegal(c.text), c.legal) << c.text;
}

TEST(LuaExtendText, Replacements) {
    EXPECT_EQ(LuaExtend::StrReplace("", "a", "b"), "");
    EXPECT_EQ(LuaExtend::StrReplace("a-a-A", "a", "bb"), "bb-bb-A");
    EXPECT_THROW(LuaExtend::StrReplace("abc", "", "x"), std::exception);
    EXPECT_EQ(LuaExtend::ReplaceHtmlTag("<b>Hi</b> &amp; 1 < 2"), "Hi  1 < 2");
    EXPECT_EQ(LuaExtend::ReplaceHtmlTag("a & b; c"), "a  c");  // "&" to the next ";" outside tags too

    // Only the first placeholder is looked at; newKey plays no part.
    EXPECT_EQ(LuaExtend::PropStrReplace("no holders", "{1}", "N", "P"), "no holders");
    EXPECT_EQ(LuaExtend::PropStrReplace("x{1}y{1}", "{1}", "N", "P"), "xPyP");
    EXPECT_EQ(LuaExtend::PropStrReplace("x{1\n}y", "{1}", "N", "P"), "x\nPy");
    EXPECT_EQ(LuaExtend::PropStrReplace("x{1}y{2}", "{2}", "N", "P"), "x{1}y{2}");

    struct Full {
        const char* text;
        int32_t limit;
        const char* expected;
    } full[] = {
        {"plain", 3, "plainK"},
        {"{a}{b}", 3, "{a}{b}K"},         // fewer than the limit: appended
        {"{a}{b}{c}{d}", 3, "K{b}{c}"},   // the first gives way, the fourth is dropped
        {"{a} x {b}", 0, " x "},          // limit 0: all removed, nothing appended
    };
    for (const Full& c : full) EXPECT_EQ(LuaExtend::StrFullReplace(c.text, "K", c.limit), c.expected) << c.text;
}

TEST(LuaExtendText, ScramblerWrappersGiveEmptyTextOnError) {
    const std::string scrambled = LuaExtend::PassPortEncrypt("hello", "key");
    EXPECT_FALSE(scrambled.empty());
    EXPECT_EQ(LuaExtend::PassPortDecrypt(scrambled, "key"), "hello");
    EXPECT_EQ(LuaExtend::PassPortDecrypt("not*base64", "key"), "");
}

// Roles on a ground: the caster at the origin facing +z and others on its line.
class LuaExtendRolesTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        ground->SetLayer(LayerHelper::GroundMask());
        ground->transform()->SetPosition({0, -0.5f, 0});
    }
    // A role of that type made as the creation table would make a player: on an object named by
    // its id, registered, its model loaded.
    EntityRole* Make(int64_t id, RoleType type, engine::Vector3 at) {
        Record(id, type, kHero);
        auto* role = engine::GameObject::Create(std::to_string(id))->AddComponent<EntityRole>();
        EntityMgr::Roles().AddRoleObject(id, role);
        role->SetData(id, nullptr);
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        role->SetPosition(at);
        return role;
    }
};

TEST_F(LuaExtendRolesTest, RayCastPlayerFindsTheFirstOtherUnmaskedPlayer) {
    Make(1, RoleType::MainPlayer, {0, 0, 0});
    ASSERT_TRUE(Initialised(1));
    Make(2, RoleType::Monster, {0, 0, 2});
    Make(3, RoleType::NPC, {0, 0, 3});
    EntityRole* masked = Make(4, RoleType::Player, {0, 0, 4});
    Make(5, RoleType::Player, {0, 0, 6});
    Make(6, RoleType::Player, {0, 0, 30});  // beyond the ray
    engine::GameObject* stray = engine::GameObject::Create("not-a-role");  // on the role layer, unparsable
    stray->AddComponent<engine::BoxCollider>()->SetSize({1, 3, 1});
    stray->SetLayer(LayerHelper::Role());
    stray->transform()->SetPosition({0, 1, 1});
    Frames(1);

    masked->SetBodyMask(true);
    EXPECT_EQ(LuaExtend::RayCastPlayer(1, 10), 5);
    masked->SetBodyMask(false);
    EXPECT_EQ(LuaExtend::RayCastPlayer(1, 10), 4);
    EXPECT_EQ(LuaExtend::RayCastPlayer(1, 1), -1);     // only the stray in reach
    EXPECT_EQ(LuaExtend::RayCastPlayer(404, 10), -1);  // no such role
}

TEST_F(LuaExtendRolesTest, RandomPointsStayOnTheGroundAndFollowTheirRules) {
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 p = LuaExtend::GetPatrolPoint({0, 0, 0}, 5, 5);
        EXPECT_NEAR(std::hypot(p.x, p.z), 5.0f, 1e-3f);  // equal ranges: always that distance
        const engine::Vector3 q = LuaExtend::GetRandomPosByAngle({0, 0, 0}, {0, 0, 1}, 90, 4);
        EXPECT_LE(std::abs(std::atan2(q.x, q.z)) * 180 / 3.14159265f, 45.0f + 1e-3f);
        const engine::Vector3 r = LuaExtend::GetRandomPos({0, 0, 0}, 3);
        EXPECT_GE(r.x, 0);  // the direction has no negative component
        EXPECT_GE(r.z, 0);
    }
    // Off the ground the sample halves down to the origin itself.
    EXPECT_EQ(LuaExtend::GetPatrolPoint({500, 0, 500}, 1, 2), engine::Vector3(500, 0, 500));
}

TEST_F(LuaExtendRolesTest, CaptureWritesAJpegOfTheScreenNamedByTheTime) {
    const std::string savedRes = AppPath::ResPath;
    const std::filesystem::path res = std::filesystem::temp_directory_path() / ("capture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(res);
    AppPath::ResPath = res.string();
    EXPECT_THROW(LuaExtend::CapruerScreen(), std::exception);  // no main camera yet
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(1, 0, 0, 1);

    const std::string path = LuaExtend::CapruerScreen();
    EXPECT_EQ(path.rfind(AppPath::ResPath, 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".jpg");
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D decoded("shot", 1, 1);
    std::string error;
    ASSERT_TRUE(decoded.LoadImage(bytes, error)) << error;
    EXPECT_EQ(decoded.width(), engine::Screen::width());
    EXPECT_EQ(decoded.height(), engine::Screen::height());
    EXPECT_EQ(camera->targetTexture, nullptr);  // pointed back at the screen

    std::tm local{};
    local.tm_year = 124, local.tm_mon = 2, local.tm_mday = 7, local.tm_hour = 9, local.tm_min = 5, local.tm_sec = 12;
    EXPECT_EQ(LuaExtend::CaptureName(local), "2024_3_7_9_5_12.jpg");

    // Acting as Android the file goes to the shared storage's photo folder.
    const engine::RuntimePlatform before = engine::Application::platform();
    engine::DeviceInfo& device = engine::Engine::Current()->device();
    device.platform = engine::RuntimePlatform::Android;
    const std::string phone = LuaExtend::CapruerScreen();
    device.platform = before;
    EXPECT_EQ(phone.rfind(engine::Application::sharedStorageRoot() + "/DCIM/Brisel/", 0), 0u) << phone;
    EXPECT_TRUE(std::filesystem::exists(phone));
    AppPath::ResPath = savedRes;
    std::filesystem::remove_all(res);
}

TEST_F(LuaExtendRolesTest, TheMembersAreBoundOnTheFacade) {
    LuaBind::LuaState lua;
    LuaByteArray::Bind(lua.L());
    LuaExtend::Bind(lua.L());
    EXPECT_EQ(EvalLua<int32_t>(lua.L(), "LuaExtend.ByteToRight(-8, 1)"), -4);
    EXPECT_EQ(EvalLua<int32_t>(lua.L(), "LuaExtend.GetStrLen('中a')"), 3);
    EXPECT_EQ(EvalLua<bool>(lua.L(), "LuaExtend.ValidateStr('abcdefghijklmno', '中', 16)"), false);
    EXPECT_EQ(EvalLua<bool>(lua.L(), "LuaExtend.CheckStrIsLegal('abc\\n')"), false);
    EXPECT_EQ(EvalLua<float>(lua.L(), "LuaExtend.GetPatrolPoint(Vector3.New(0, 0, 0), 2, 2).y"), 0.0f);
    EXPECT_EQ(EvalLua<int32_t>(lua.L(), "select('#', LuaExtend.getSceneSize())"), 2);
    EXPECT_EQ(EvalLua<std::string>(lua.L(), "select(2, pcall(LuaExtend.CapruerScreen)):match('no main camera') or ''"),
              "no main camera");
}

}  // namespace
}  // namespace noxtest
