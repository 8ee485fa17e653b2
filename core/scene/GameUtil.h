#pragma once
// Shared scene and text helpers: child lookup by name, ground sampling on the ground-mask
// layer, cached colour parsing, wall-clock milliseconds, MD5 text and the keyed text
// scrambler. Main thread, except Md5Hash and the scrambler, which are pure and thread-safe.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}

class GameUtil {
public:
    // A still copy of the skinned mesh in its current pose: a new object "Baker" with a mesh
    // filter holding the snapshot and a mesh renderer drawing it with a new material of
    // "tess/Character/ShadowMode" (the skinned material's main texture, "_Color1" (1, 0, 0, 1),
    // "_Color2" (1, 0.92156863, 0.015686275, 1)), and the "RoleFade" component (added by its
    // registered name), which fades the copy out and removes it. Null for a null renderer.
    static engine::GameObject* meshBaker(engine::SkinnedMeshRenderer* renderer);
    // Depth-first, pre-order: the root itself when its name matches (ordinal), else the first
    // match among the descendants in child order; null when none.
    static engine::Transform* findChildsByName(engine::Transform* root, std::string_view name);
    // One ray straight down from (x, 300, z), 400 long, against the layer "GroundMask" only:
    // the hit point when the collider's object is on LayerHelper::GroundMask(), else
    // MathHelper::Invalid3. The reference's y is not used.
    static engine::Vector3 GetGroundMask(engine::Vector3 reference);
    // The walkable ground under the reference: MathHelper::Invalid3 unless the ground mask is
    // there (GetGroundMask); then a ray straight down from (x, 300, z), 400 long, against the
    // layer "Ground": its hit point when the collider's object is on that layer, else
    // MathHelper::Invalid3. The reference's y is not used.
    static engine::Vector3 GetGround(engine::Vector3 reference);
    // The ground-mask point at start + direction x length, halving the length while there is
    // none there; the start point itself once the length is below 0.01 (also for a length or
    // start that is not finite, logged).
    static engine::Vector3 GetSamplePoint2(engine::Vector3 start, engine::Vector3 direction, float length);
    // The same, shortening the length by 0.9 at each try.
    static engine::Vector3 GetSamplePoint3(engine::Vector3 start, engine::Vector3 direction, float length);
    // White for empty text. Otherwise "r,g,b,a" (decimal bytes; parts past the fourth are
    // ignored), cached by the whole text. Throws std::invalid_argument for fewer than four
    // parts or a part that is not a number from 0 to 255; nothing is cached then.
    static engine::Color32 StringToColor32(const std::string& text);
    // UTC milliseconds since 1970 (engine clock).
    static int64_t CurrentTimeMillis();
    // MD5 of the UTF-8 bytes as 32 lower-case hex digits (VelaUtils::MessageDigest); empty
    // text when the digest failed (logged as an error).
    static std::string Md5Hash(std::string_view text);

    // The keyed text scrambler shared with the server side and the log upload. It is an
    // obfuscation with a key from configuration, not protection: nothing may rely on it to
    // keep a secret. Texts are UTF-8; the format is defined for 7-bit text (wider characters
    // lose their high bits, as peers expect).
    static std::string passport_encrypt(std::string_view txt, std::string_view key);
    // Each character XOR the key's MD5 text (cycled), cut to 8 bits. The scrambler's results are
    // empty text when the key's digest failed (logged).
    static std::string passport_key(std::string_view txt, std::string_view encrypt_key);
    // Throws std::invalid_argument for text that is not Base64 or whose second layer has an
    // odd length.
    static std::string passport_decrypt(std::string_view txt, std::string_view key);
};
