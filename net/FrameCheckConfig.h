#pragma once
// The three constants of a game frame's check value, shared by the client and the game
// server (which must use the same three): value = ((counter + protocol + body length) *
// multiplier + increment) % modulus, in 32-bit arithmetic that wraps, the remainder taking
// the sign of the dividend.
//
// They are configuration values with defaults. A JSON object gives any of them by name:
//   {"checkMultiplier": 1103515245, "checkIncrement": 12345, "checkModulus": 2147483647}
// Each must be an integer in the int32 range; the modulus must not be 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VelaNet {

struct FrameCheckConfig {
    int32_t multiplier = 1103515245;
    int32_t increment = 12345;
    int32_t modulus = 2147483647;  // [Limit: != 0]

    // The check value for the counter-th checked frame of a connection (the counter starts
    // at 1), the protocol number as a signed 16-bit value and the body length.
    int32_t Compute(int32_t counter, int16_t protocol, int32_t bodyLength) const;

    // Reads the constants from a JSON object; absent keys keep their defaults. Nothing, with
    // the reason in *error, for bad JSON, a value that is not an int32 or a modulus of 0.
    static std::optional<FrameCheckConfig> FromJson(std::string_view text, std::string* error = nullptr);
    // The same from a file.
    static std::optional<FrameCheckConfig> Load(const std::string& path, std::string* error = nullptr);
};

}  // namespace VelaNet
