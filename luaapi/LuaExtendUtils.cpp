// The computing half of LuaExtend: bits, text width and legality, placeholder and tag
// replacement, random points on walkable ground, the player ray test, the keyed scrambler and
// the screenshot. Static and stateless; main thread.
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "core/config/AppPath.h"
#include "core/data/StaticExpansion.h"
#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "core/text/PathText.h"
#include "core/text/Regex.h"
#include "core/text/Utf8.h"
#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "luaapi/LuaExtend.h"
#include "luaapi/SDKExtend.h"
#include "platform/engine/Application.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/lua/Facade.h"
#include "platform/lua/LuaError.h"
#include "resources/uires/UIExtend.h"

namespace {

using VelaUtils::Regex;

// The match holds an offset and a length into the searched text, so text must be the same string
// that was given to Find or FindAll.
std::string Text(std::string_view text, const Regex::Match& m) { return std::string(text.substr(m.offset, m.length)); }

// The role-class names of the player classes (a role is a player when its creation-table class
// is one of them).
bool IsPlayerClass(const char* name) {
    static constexpr std::string_view kPlayers[] = {"NetPlayer", "MainPlayer", "BombermanPlayer", "BombermanNetPlayer",
                                                    "BombermanNetMonster"};
    for (std::string_view p : kPlayers)
        if (p == name) return true;
    return false;
}

// A role without a record counts as no player. The shared pointer sits in a local, so the record
// stays alive while its type is read.
bool IsPlayer(const Actor& role) {
    const std::shared_ptr<RoleData> record = role.Data();
    return record && IsPlayerClass(EntityMgr::ClassNameOf(record->Type()));
}

// Accepts a name only when the whole of it is a decimal int64: 1024 parses, while 1024a, a leading
// space or plus sign, an empty name or a number out of range gives nullopt.
std::optional<int64_t> ParseRoleId(const std::string& name) {
    int64_t id = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, id);
    if (ec != std::errc() || ptr != end || name.empty()) return std::nullopt;
    return id;
}

// The camera the capture renders: the main camera of the scene.
engine::Camera* CaptureCamera() { return engine::Camera::main(); }

// Pushes width and height as two Lua results; they stay 0 and 0 when the UI camera, its parent or
// the CanvasScaler on that parent is absent.
int GetSceneSize(lua_State* L) {
    engine::Vector2 size{};
    if (engine::Camera* camera = VelaCommon::UI::UIExtend::getUiCamera())
        if (engine::Transform* parent = camera->transform()->parent())
            if (auto* scaler = parent->gameObject()->GetComponent<engine::CanvasScaler>()) size = scaler->referenceResolution();
    lua_pushnumber(L, size.x);
    lua_pushnumber(L, size.y);
    return 2;
}

}  // namespace

// Shifting the unsigned value keeps bits that move into the sign well defined. The mask holds the
// count in 0 to 31, since a shift by 32 or more is undefined: a moveStep of 33 shifts by 1, and -1
// shifts by 31.
int32_t LuaExtend::ByteToLeft(int32_t num, int32_t moveStep) {
    return static_cast<int32_t>(static_cast<uint32_t>(num) << (moveStep & 31));
}

// Keeps the sign: -8 moved by 1 gives -4. The count is masked as in ByteToLeft.
int32_t LuaExtend::ByteToRight(int32_t num, int32_t moveStep) { return num >> (moveStep & 31); }

int32_t LuaExtend::GetUniqueID() { return StaticExpansion::UniqueID(); }

int32_t LuaExtend::GetStrLen(const std::string& str) {
    int32_t width = 0;
    // No increment here: Next moves at past the character it reads.
    for (size_t at = 0; at < str.size();) {
        const char32_t c = VelaUtils::Utf8::Next(str, at);
        // Outside the basic plane a character is two UTF-16 units (surrogates), both wide.
        width += c >= 0x10000 ? 4 : UnitWidth(static_cast<uint32_t>(c));
    }
    return width;
}

// A total equal to limitCount still fits: with text of width 9 and a unit of width 1, a limit of
// 10 passes and 9 does not.
bool LuaExtend::ValidateStr(const std::string& text, uint32_t addedChar, int32_t limitCount) {
    return GetStrLen(text) + UnitWidth(addedChar & 0xFFFF) <= limitCount;
}

// True for 1 to 16 characters, each an ASCII letter, digit, underscore, hyphen or one in U+4E00 to
// U+9FA5; empty text fails. This counts characters, not the width that GetStrLen gives.
bool LuaExtend::CheckStrIsLegal(const std::string& str) {
    // \z: the true end, so a trailing line feed does not slip past "$".
    static const Regex legal("^[A-Za-z0-9_\\-\\x{4e00}-\\x{9fa5}]{1,16}\\z");
    return legal.Find(str).has_value();
}

// Empty str is answered before the key is checked, so an empty key raises the Lua error only when
// there is text to search.
std::string LuaExtend::StrReplace(const std::string& str, const std::string& key, const std::string& newKey) {
    if (str.empty()) return {};
    if (key.empty()) throw LuaBind::LuaError("LuaExtend.StrReplace: the key is empty");
    return VelaUtils::PathText::ReplaceAll(str, key, newKey);
}

std::string LuaExtend::ReplaceHtmlTag(const std::string& html) {
    if (html.empty()) return {};
    static const Regex tag("<[^>]+>");
    static const Regex entity("&[^;]+;");
    // Tags go first, so an ampersand inside a tag is gone before the entity pattern, which runs on
    // to the next semicolon, could take text after that tag. Entities are dropped, not decoded:
    // A&amp;B becomes AB.
    return entity.Replace(tag.Replace(html, ""), "");
}

// Only the first placeholder, digits and line feeds in braces, is compared with key, which
// includes the braces. On a match each occurrence of that placeholder text is replaced; otherwise
// str comes back unchanged. The unnamed third parameter is not used.
std::string LuaExtend::PropStrReplace(const std::string& str, const std::string& key, const std::string&,
                                      const std::string& propStrReplace) {
    static const Regex placeholder("\\{([0-9]|[\\n])+\\}", true);
    const std::optional<Regex::Match> first = placeholder.Find(str);
    if (!first) return str;
    const std::string text = Text(str, *first);
    if (text == key) return VelaUtils::PathText::ReplaceAll(str, text, propStrReplace);
    std::string bare;
    for (char c : text)
        if (c != '\n') bare.push_back(c);
    // A placeholder broken by a line feed, such as {1, line feed, 2}, still matches the key {12}.
    // The line feed is then put in front of the new text, so the break is not lost.
    if (bare == key) return VelaUtils::PathText::ReplaceAll(str, text, "\n" + propStrReplace);
    return str;
}

// Puts newKey in place of the first placeholder and removes those from index limint on; with fewer
// placeholders than limint, newKey is appended instead. For a{x}b{y} and newKey N, limint 1 gives
// aNb, 2 gives aNb{y} and 3 gives a{x}b{y}N.
std::string LuaExtend::StrFullReplace(const std::string& str, const std::string& newKey, int32_t limint) {
    static const Regex placeholder("\\{\\w+\\}", true);
    const std::vector<Regex::Match> found = placeholder.FindAll(str);
    if (found.empty()) return str + newKey;
    std::string working = str;
    // A negative limint is raised to 0, as the cast would otherwise make it a huge index. The
    // match offsets belong to str, so the text is cut from str while working changes.
    for (size_t i = static_cast<size_t>(std::max(limint, 0)); i < found.size(); ++i)
        working = VelaUtils::PathText::ReplaceAll(working, Text(str, found[i]), "");
    // Compared as signed numbers, so a negative limint stays below the count.
    if (static_cast<int64_t>(found.size()) >= limint) return VelaUtils::PathText::ReplaceAll(working, Text(str, found.front()), newKey);
    return working + newKey;
}

engine::Vector3 LuaExtend::GetRandomPos(engine::Vector3 pos, float length) {
    engine::Vector3 dir(engine::Random::value(), engine::Random::value(), engine::Random::value());
    const float magnitude = dir.magnitude();
    // A vector of almost no length gives a zero direction instead of a division by nearly zero.
    dir = magnitude > 1e-5f ? dir / magnitude : engine::Vector3{};
    return GameUtil::GetSamplePoint2(pos, dir, length);
}

// The angle is the full width of the sector: 90 turns forward by -45 to 45 degrees about the up
// axis.
engine::Vector3 LuaExtend::GetRandomPosByAngle(engine::Vector3 pos, engine::Vector3 forward, float angle, float length) {
    const float turn = engine::Random::Range(-angle / 2, angle / 2);
    return GameUtil::GetSamplePoint2(pos, engine::Quaternion::AngleAxis(turn, engine::Vector3::up()) * forward, length);
}

// Draws a heading in whole degrees, measured from world forward about the up axis, and a separate
// distance between minRange and maxRange, so the caller needs no facing.
engine::Vector3 LuaExtend::GetPatrolPoint(engine::Vector3 pos, float minRange, float maxRange) {
    const int32_t angle = engine::Random::RangeInt(0, 360);
    const float distance = engine::Random::Range(minRange, maxRange);
    const engine::Vector3 dir =
        engine::Quaternion::AngleAxis(static_cast<float>(angle), engine::Vector3::up()) * engine::Vector3::forward();
    return GameUtil::GetSamplePoint2(pos, dir, distance);
}

// Gives the id of the first listed hit that passes the tests below, or -1 when there is none or
// when the role, its model or a transform is missing.
int64_t LuaExtend::RayCastPlayer(int64_t roleId, int32_t leng) {
    RolesPool& roles = EntityMgr::Roles();
    Actor* role = roles.GetRole(roleId);
    if (!role || role->IsDestroyed()) return -1;
    engine::GameObject* model = role->Prefab();
    if (!model || !model->transform() || !role->Transform()) return -1;
    // The ray starts one unit above the role's position but takes its direction from the model's
    // transform.
    const engine::Vector3 origin = role->Transform()->position() + engine::Vector3::up();
    // The layer mask has one bit per layer, so the layer index is shifted into place: index 8
    // would give 256.
    const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(
        origin, model->transform()->forward(), static_cast<float>(leng), 1 << LayerHelper::Role());
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
        if (!object) continue;
        // The object's name is the link from a collider back to its role, so objects on this layer
        // must be named by role id to be found.
        const std::optional<int64_t> id = ParseRoleId(object->name());
        if (!id || *id == roleId) continue;
        Actor* other = roles.GetRole(*id);
        // A masked role does not end the search; the loop goes on to the next hit.
        if (other && !other->IsDestroyed() && IsPlayer(*other) && !other->isMask() && !other->isAllMask()) return *id;
    }
    return -1;
}

// A standard exception becomes empty text, so the script must take an empty result as a possible
// failure.
std::string LuaExtend::PassPortEncrypt(const std::string& txt, const std::string& key) {
    try {
        return GameUtil::passport_encrypt(txt, key);
    } catch (const std::exception&) {
        return {};
    }
}

// Reports failure as PassPortEncrypt does, by empty text.
std::string LuaExtend::PassPortDecrypt(const std::string& txt, const std::string& key) {
    try {
        return GameUtil::passport_decrypt(txt, key);
    } catch (const std::exception&) {
        return {};
    }
}

// tm_year counts from 1900 and tm_mon from 0, hence the additions. Numbers are not padded: 9:05:03
// ends as _9_5_3.jpg. Shots within one second share a name, and the later one overwrites the
// earlier.
std::string LuaExtend::CaptureName(const std::tm& local) {
    return std::to_string(local.tm_year + 1900) + "_" + std::to_string(local.tm_mon + 1) + "_" +
           std::to_string(local.tm_mday) + "_" + std::to_string(local.tm_hour) + "_" + std::to_string(local.tm_min) +
           "_" + std::to_string(local.tm_sec) + ".jpg";
}

std::string LuaExtend::CapruerScreen() {
    engine::Camera* camera = CaptureCamera();
    if (!camera) throw LuaBind::LuaError("LuaExtend.CapruerScreen: there is no main camera");
    const int32_t width = engine::Screen::width(), height = engine::Screen::height();
    auto target = std::make_shared<engine::RenderTexture>(width, height, 16);
    // The camera draws into the texture only while it is its target, so the picture holds what
    // this one camera renders.
    camera->targetTexture = target;
    camera->Render();
    // ReadPixels copies from the active render texture, so target must be active before the read.
    engine::RenderTexture::SetActive(target);
    engine::Texture2D shot(width, height, engine::Texture2D::Format::RGB24, false);
    shot.ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    shot.Apply();
    // Both references are cleared before target is let go; a camera left with a target would keep
    // drawing there instead of on the screen.
    camera->targetTexture = nullptr;
    engine::RenderTexture::SetActive(nullptr);
    target.reset();

    const std::time_t now = static_cast<std::time_t>(GameUtil::CurrentTimeMillis() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    const std::string folder = android ? VelaUtils::PathText::Join(engine::Application::sharedStorageRoot(), kPhotoFolder)
                                       : AppPath::ResPath;
    if (folder.empty()) throw LuaBind::LuaError("LuaExtend.CapruerScreen: there is no resource folder to write to");
    // The error_code form reports failure without a filesystem exception, and a folder that
    // already exists is no error. Off Android nothing is created and failed stays clear.
    std::error_code failed;
    if (android) std::filesystem::create_directories(folder, failed);
    if (failed)
        throw LuaBind::LuaError("LuaExtend.CapruerScreen: cannot create " + folder);
    const std::string path = VelaUtils::PathText::Join(folder, CaptureName(local));
    const std::vector<uint8_t> bytes = engine::ImageConversion::EncodeToJPG(shot);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the test after it covers a failed open, write or flush
    // alike.
    out.close();
    if (!out) throw LuaBind::LuaError("LuaExtend.CapruerScreen: cannot write " + path);
    // Runs after the close, so the file is complete when the photo refresh is asked for.
    if (android || engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) SDKExtend::refreshPhotos(path);
    return path;
}

// The quoted names are what scripts call, so changing one breaks its callers even if the C++ name
// stays.
void LuaExtend::BindUtilities(lua_State* L) {
    LuaBind::Facade(L, "LuaExtend")
        // bits and numbers
        .Function("ByteToLeft", &LuaExtend::ByteToLeft)
        .Function("ByteToRight", &LuaExtend::ByteToRight)
        .Function("ByteOrByte", &LuaExtend::ByteOrByte)
        .Function("GetUniqueID", &LuaExtend::GetUniqueID)
        .Function("GetString", &LuaExtend::GetString)
        // text
        .Function("GetStrLen", &LuaExtend::GetStrLen)
        // The added character as a UTF-16 unit, or a text whose first unit it is.
        .Function("ValidateStr", &LuaExtend::ValidateStr,
                  [](const std::string& text, const std::string& added, int32_t limit) {
                      const std::string units = VelaUtils::Utf8::ToUtf16Le(added);
                      // Joins two little-endian bytes, low byte first: 2D 4E gives 0x4E2D. The
                      // unsigned casts stop a byte above 0x7F from spreading its sign bit.
                      const uint32_t unit =
                          units.size() >= 2 ? static_cast<uint8_t>(units[0]) | static_cast<uint8_t>(units[1]) << 8 : 0;
                      // Empty added text costs no width, so this then tests the text alone against
                      // the limit.
                      return GetStrLen(text) + (units.empty() ? 0 : UnitWidth(unit)) <= limit;
                  })
        .Function("CheckStrIsLegal", &LuaExtend::CheckStrIsLegal)
        .Function("StrReplace", &LuaExtend::StrReplace)
        .Function("ReplaceHtmlTag", &LuaExtend::ReplaceHtmlTag)
        .Function("StrContain", &LuaExtend::StrContain)
        .Function("PropStrReplace", &LuaExtend::PropStrReplace)
        .Function("StrFullReplace", &LuaExtend::StrFullReplace)
        // geometry and random points
        .Function("GetSamplePoint2", &GameUtil::GetSamplePoint2)
        .Function("GetRandomPos", &LuaExtend::GetRandomPos)
        .Function("GetRandomPosByAngle", &LuaExtend::GetRandomPosByAngle)
        .Function("GetPatrolPoint", &LuaExtend::GetPatrolPoint)
        .Function("Vector3Equal", &MathHelper::Vector3Equal)
        .Raw("getSceneSize", &GetSceneSize)
        // roles
        .Function("RayCastPlayer", &LuaExtend::RayCastPlayer)
        // scrambler
        .Function("PassPortEncrypt", &LuaExtend::PassPortEncrypt)
        .Function("PassPortDecrypt", &LuaExtend::PassPortDecrypt)
        // screenshot
        .Function("CapruerScreen", &LuaExtend::CapruerScreen);
}
