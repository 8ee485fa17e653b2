#pragma once
// The system's JSON library: a tree parser and serializer over JsonData nodes, a parser and
// serializer over plain values (JsonValue), and the mapping of trees onto described records
// by public field name (GetT, GetObjT, typed ToObject).
//
// Output is compact. A parse error gives null (a null tree, a null JsonValue): the end of the
// input where a character is needed, a bad \u escape, a ':' where an array element is
// expected, nesting deeper than kMaxDepth. An object or array that fails inside another
// (a member without a colon, an unknown word where a token is needed) is null in its place
// and the parse goes on. Numbers: a word with '.' or an exponent is a double, else an int64;
// an integer beyond 64 bits becomes a double; a word that does not read gives 0. Mapping
// errors (a text that does not read as the field's number type, a dictionary field given a
// non-object, a value structure given a text not of its form) throw std::invalid_argument or
// std::out_of_range. Stateless; any thread (each thread keeps its own scratch buffers).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/JsonData.h"
#include "core/data/JsonValue.h"
#include "core/data/TypeRegistry.h"

namespace VelaJson {

inline constexpr int kMaxDepth = 512;

class JsonTools {
public:
    // The classification name: "number" (every integer width and float), "string", "bool",
    // "array" (lists, dictionaries), "object" (records, engine value structures, and
    // enumerations with members: a value type with public fields), "other" (the rest).
    static std::string_view GetDataType(const VelaUtils::TypeInfo& type);
    template <class T>
    static std::string_view GetDataType() { return GetDataType(VelaUtils::TypeOf<T>()); }
};

// Game side: parse errors are silent. Launcher side: their stack is written to the engine's
// error log.
struct QuietParseErrors {
    static constexpr bool kLogParseErrors = false;
};
struct LoggedParseErrors {
    static constexpr bool kLogParseErrors = true;
};

namespace detail {
std::unique_ptr<JsonData> ParseTree(std::string_view text, bool logErrors);
JsonValue ParsePlain(std::string_view text, bool logErrors);
std::string WriteTree(const JsonData* node, bool isUnicode);
std::string WritePlain(const JsonValue& value, bool isUnicode);
std::string WriteTyped(const VelaUtils::TypeInfo& type, const void* value, bool isUnicode);
bool MapValue(const VelaUtils::TypeInfo& type, const JsonData* node, void* out);
bool MapRecord(const VelaUtils::TypeInfo& type, const JsonData* node, void* out);
}  // namespace detail

template <class Policy>
class BasicJson {
public:
    // JSON text of a plain value.
    static std::string Serialize(const JsonValue& value, bool isUnicode = false) {
        return detail::WritePlain(value, isUnicode);
    }
    static std::string Serialize(const char* text, bool isUnicode = false) {
        return detail::WritePlain(JsonValue(text), isUnicode);
    }
    // JSON text of a described value: records as their public instance fields in
    // declaration order, enumerations as their member name in quotes, the engine's vectors,
    // quaternions and colours as their text form in quotes (ValueText).
    template <class T>
    static std::string Serialize(const T& value, bool isUnicode = false) {
        return detail::WriteTyped(VelaUtils::TypeOf<T>(), &value, isUnicode);
    }
    // JSON text of a tree. [node != null, else std::invalid_argument]
    static std::string ToJson(const JsonData* node, bool isUnicode = false) { return detail::WriteTree(node, isUnicode); }
    static std::string ToJson(const std::unique_ptr<JsonData>& node, bool isUnicode = false) {
        return detail::WriteTree(node.get(), isUnicode);
    }

    // Plain value tree; null on any error.
    static JsonValue Deserialize(std::string_view text) { return detail::ParsePlain(text, Policy::kLogParseErrors); }
    // Node tree; null on any error.
    static std::unique_ptr<JsonData> ToObject(std::string_view text) {
        return detail::ParseTree(text, Policy::kLogParseErrors);
    }
    // The tree mapped onto T; nullopt when the parse or the mapping gives null. A value
    // structure reads from its members or from its text form; an enumeration with members
    // maps as a value structure (the fresh zero value), one without is left alone.
    template <class T>
    static std::optional<T> ToObject(std::string_view text) {
        auto tree = ToObject(text);
        if (!tree) return std::nullopt;
        return GetT<T>(tree.get());
    }
    template <class T>
    static std::optional<T> GetT(const JsonData* node) {
        T value{};
        if (!detail::MapValue(VelaUtils::TypeOf<T>(), node, &value)) return std::nullopt;
        return value;
    }
    // Into an existing value of the described type; false when the mapping gives null.
    static bool GetT(const VelaUtils::TypeInfo& type, const JsonData* node, void* out) {
        return detail::MapValue(type, node, out);
    }
    template <class T>
    static std::optional<T> GetObjT(const JsonData* node) {
        T value{};
        if (!detail::MapRecord(VelaUtils::TypeOf<T>(), node, &value)) return std::nullopt;
        return value;
    }
};

using Json = BasicJson<QuietParseErrors>;

}  // namespace VelaJson

namespace VelaCommon::Json {
// The launcher side's copies: the same library, with parse errors logged.
using Json = VelaJson::BasicJson<VelaJson::LoggedParseErrors>;
using JsonData = VelaJson::JsonData;
using JsonTools = VelaJson::JsonTools;
using DataType = VelaJson::DataType;
}  // namespace VelaCommon::Json
