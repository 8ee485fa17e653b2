// The scrambler works on 16-bit characters as its peers do: the plain text's UTF-16 units are
// paired with pad digits, each pair XORed with the key's MD5 text, and the bytes Base64-coded.
// The intermediate layers hold only 8-bit values, so they are kept as raw bytes here.
#include "core/scene/GameUtil.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>
#include <unordered_map>

#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"
#include "platform/base/Utf8Encode.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace {

// UTF-8 to UTF-16 code units; malformed sequences become U+FFFD.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        size_t len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1f; len = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0f; len = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; len = 4; }
        else { out.push_back(0xFFFD); ++i; continue; }
        if (i + len > s.size()) { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3ff)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string Base64Encode(const std::string& bytes) {
    return VelaUtils::Base64::Encode(bytes);
}

// Standard Base64 with padding; white space between groups is skipped. Throws on bad text.
std::string Base64Decode(std::string_view text) {
    auto bytes = VelaUtils::Base64::Decode(text);
    if (!bytes) throw std::invalid_argument("passport_decrypt: the text is not Base64");
    return std::string(bytes->begin(), bytes->end());
}

// The pad: the digits of one number from a generator with a fixed seed, the same every call.
const std::string& Pad() {
    static const std::string pad = [] {
        std::mt19937 generator(0x2f6b1d43u);
        return std::to_string(generator() % 100000u);
    }();
    return pad;
}

// passport_key over 16-bit characters, giving raw bytes.
std::string KeyBytes(const std::u16string& txt, std::string_view key) {
    const std::string k = GameUtil::Md5Hash(key);
    if (k.size() != 32) return std::string();  // the key's digest failed (logged): nothing to key with
    std::string out(txt.size(), '\0');
    for (size_t i = 0; i < txt.size(); ++i)
        out[i] = static_cast<char>((txt[i] ^ static_cast<unsigned char>(k[i % 32])) & 0xff);
    return out;
}

std::u16string BytesAsChars(const std::string& bytes) {
    std::u16string out(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<unsigned char>(bytes[i]);
    return out;
}

bool ParseByte(std::string_view part, uint8_t& out) {
    size_t b = 0, e = part.size();
    while (b < e && std::isspace(static_cast<unsigned char>(part[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(part[e - 1]))) --e;
    if (b < e && part[b] == '+') ++b;
    if (b == e) return false;
    unsigned v = 0;
    for (size_t i = b; i < e; ++i) {
        if (part[i] < '0' || part[i] > '9') return false;
        v = v * 10 + static_cast<unsigned>(part[i] - '0');
        if (v > 255) return false;
    }
    out = static_cast<uint8_t>(v);
    return true;
}

}  // namespace

engine::Transform* GameUtil::findChildsByName(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (engine::Transform* child : root->children())
        if (engine::Transform* found = findChildsByName(child, name)) return found;
    return nullptr;
}

engine::Vector3 GameUtil::GetGroundMask(engine::Vector3 reference) {
    const int32_t groundMask = LayerHelper::GroundMask();  // makes sure the game's layers exist
    engine::RaycastHit hit;
    engine::Vector3 origin(reference.x, 300, reference.z);
    if (engine::Physics::Raycast(origin, -engine::Vector3::up(), hit, 400, engine::LayerMask::GetMask({"GroundMask"})) &&
        hit.collider && hit.collider->gameObject()->layer() == groundMask)
        return hit.point;
    return MathHelper::Invalid3;
}

engine::Vector3 GameUtil::GetGround(engine::Vector3 reference) {
    if (MathHelper::IsInvalid(GetGroundMask(reference))) return MathHelper::Invalid3;
    const int32_t ground = LayerHelper::Ground();
    if (ground < 0) return MathHelper::Invalid3;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::Vector3{reference.x, 300, reference.z}, -engine::Vector3::up(), hit, 400,
                                 1 << ground) &&
        hit.collider && hit.collider->gameObject()->layer() == ground)
        return hit.point;
    return MathHelper::Invalid3;
}

namespace {
bool FiniteVector(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Probes start + direction x length, shortening the length by factor until a probe finds
// the ground mask or the length is below 0.01.
engine::Vector3 SampleShortening(const char* name, engine::Vector3 start, engine::Vector3 direction, float length,
                                 float factor) {
    if (!std::isfinite(length) || !FiniteVector(start) || !FiniteVector(direction)) {
        engine::Debug::LogError(std::string("GameUtil.") + name + ": the start, direction or length is not finite");
        return start;
    }
    // Each try shortens the length, so a length of any size ends after a bounded number of
    // tries (about 4,000 for the largest float at 0.9).
    while (length >= 0.01f) {
        engine::Vector3 p = GameUtil::GetGroundMask(start + direction * length);
        if ((p - MathHelper::Invalid3).sqrMagnitude() >= 1e-10f) return p;
        length *= factor;
    }
    return start;
}
}  // namespace

engine::Vector3 GameUtil::GetSamplePoint2(engine::Vector3 start, engine::Vector3 direction, float length) {
    return SampleShortening("GetSamplePoint2", start, direction, length, 0.5f);
}

engine::Vector3 GameUtil::GetSamplePoint3(engine::Vector3 start, engine::Vector3 direction, float length) {
    return SampleShortening("GetSamplePoint3", start, direction, length, 0.9f);
}

engine::Color32 GameUtil::StringToColor32(const std::string& text) {
    if (text.empty()) return {255, 255, 255, 255};
    static std::unordered_map<std::string, engine::Color32> cacheColors;
    if (auto it = cacheColors.find(text); it != cacheColors.end()) return it->second;
    uint8_t v[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        if (start > text.size()) throw std::invalid_argument("StringToColor32: \"" + text + "\" has fewer than 4 parts");
        size_t comma = text.find(',', start);
        std::string_view part = std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!ParseByte(part, v[i]))
            throw std::invalid_argument("StringToColor32: part " + std::to_string(i) + " of \"" + text + "\" is not a number from 0 to 255");
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
    }
    engine::Color32 color{v[0], v[1], v[2], v[3]};
    cacheColors.emplace(text, color);
    return color;
}

int64_t GameUtil::CurrentTimeMillis() { return engine::Time::WallClockMilliseconds(); }

std::string GameUtil::Md5Hash(std::string_view text) { return VelaUtils::MessageDigest::Md5Hex(text); }

std::string GameUtil::passport_encrypt(std::string_view txt, std::string_view key) {
    const std::u16string plain = ToUtf16(txt);
    const std::string& pad = Pad();
    std::u16string t;
    t.reserve(plain.size() * 2);
    for (size_t i = 0; i < plain.size(); ++i) {
        char16_t p = static_cast<unsigned char>(pad[i % pad.size()]);
        t.push_back(p);
        t.push_back(static_cast<char16_t>((plain[i] ^ p) & 0xff));
    }
    return Base64Encode(KeyBytes(t, key));
}

std::string GameUtil::passport_key(std::string_view txt, std::string_view encrypt_key) {
    return KeyBytes(ToUtf16(txt), encrypt_key);
}

std::string GameUtil::passport_decrypt(std::string_view txt, std::string_view key) {
    // The length is checked on the decoded bytes, before the key layer, so an odd text is
    // refused whether or not the key's digest can be made.
    const std::string bytes = Base64Decode(txt);
    if (bytes.size() % 2 != 0)
        throw std::invalid_argument("passport_decrypt: odd length " + std::to_string(bytes.size()) + " after Base64");
    const std::string t = KeyBytes(BytesAsChars(bytes), key);
    std::string out;
    out.reserve(t.size() / 2);
    // Each pair gives one code point 0-255.
    for (size_t j = 0; j + 1 < t.size(); j += 2) base::AppendUtf8(out, static_cast<uint8_t>(t[j] ^ t[j + 1]));
    return out;
}

engine::GameObject* GameUtil::meshBaker(engine::SkinnedMeshRenderer* renderer) {
    if (!renderer) return nullptr;
    engine::GameObject* baker = engine::GameObject::Create("Baker");
    auto mesh = std::make_shared<engine::Mesh>("Baker");
    renderer->BakeMesh(*mesh);
    baker->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto* drawn = baker->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(std::string("tess/Character/ShadowMode"));
    if (const auto& skinned = renderer->sharedMaterial()) material->SetMainTexture(skinned->mainTexture());
    material->SetColor("_Color1", engine::Color{1, 0, 0, 1});
    material->SetColor("_Color2", engine::Color{1, 0.92156863f, 0.015686275f, 1});
    drawn->SetMaterials({std::move(material)});
    // The fade lives with the role presentation above this folder: it is added by its name.
    if (auto fade = engine::ComponentRegistry::Create("RoleFade")) baker->Attach(std::move(fade), nullptr);
    else engine::Debug::LogError("GameUtil.meshBaker: the RoleFade component is not registered");
    return baker;
}
