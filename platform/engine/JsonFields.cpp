// The nesting bound is the library's parser callback: it reports each value with its depth, and
// a value deeper than kMaxDepth is discarded and marks the parse failed. The library's parser
// keeps its own stack on the heap, so deep input cannot exhaust the C stack while it is read.
// Parse errors arrive as the library's exceptions; they are caught here and become a message,
// so no caller sees one.
#include "platform/engine/JsonFields.h"

#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

// The library's messages start with a tag like "[json.exception.parse_error.101] ".
std::string Describe(const nlohmann::json::exception& e) {
    std::string_view what = e.what();
    if (!what.empty() && what.front() == '[') {
        size_t close = what.find("] ");
        if (close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    return std::string(what);
}

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error) {
    bool tooDeep = false;
    auto withinDepth = [&tooDeep](int depth, Value::parse_event_t, Value&) {
        if (depth <= kMaxDepth) return true;
        tooDeep = true;
        return false;  // discard the value; the parse is failed below
    };
    try {
        Value out = Value::parse(text.begin(), text.end(), withinDepth);
        if (tooDeep) {
            if (error) *error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
            return std::nullopt;
        }
        return out;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = Describe(e);
        return std::nullopt;
    }
}

const Value& Member(const Value& object, std::string_view key) {
    static const Value null;
    if (!object.is_object()) return null;
    auto it = object.find(key);
    return it != object.end() ? *it : null;
}

const Value& Items(const Value& object, std::string_view key) {
    static const Value empty = Value::array();
    const Value& member = Member(object, key);
    return member.is_array() ? member : empty;
}

bool ReadBool(const Value& object, std::string_view key, bool fallback) {
    const Value& v = Member(object, key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

float ReadFloat(const Value& object, std::string_view key, float fallback) {
    const Value& v = Member(object, key);
    return v.is_number() ? v.get<float>() : fallback;
}

int64_t ReadInt(const Value& object, std::string_view key, int64_t fallback) {
    const Value& v = Member(object, key);
    if (v.is_number_integer()) return v.get<int64_t>();
    if (!v.is_number_float()) return fallback;
    // A floating value outside int64_t has no integer form (the cast would be undefined).
    const double d = v.get<double>();
    if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)) return fallback;
    return static_cast<int64_t>(d);
}

std::string ReadString(const Value& object, std::string_view key, const std::string& fallback) {
    const Value& v = Member(object, key);
    return v.is_string() ? v.get<std::string>() : fallback;
}

}  // namespace engine::json
