#pragma once
// A plain JSON value: null, bool, int64, double, text, list or string-keyed dictionary (in
// insertion order). What Json::Deserialize gives and Json::Serialize takes.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace VelaJson {

class JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonDict = std::vector<std::pair<std::string, JsonValue>>;

class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Double, String, List, Dict };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool v) : v_(v) {}
    JsonValue(int32_t v) : v_(int64_t{v}) {}
    JsonValue(int64_t v) : v_(v) {}
    JsonValue(double v) : v_(v) {}
    JsonValue(const char* v) : v_(std::string(v)) {}
    JsonValue(std::string v) : v_(std::move(v)) {}
    JsonValue(JsonList v) : v_(std::move(v)) {}
    JsonValue(JsonDict v) : v_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool AsBool() const { return std::get<bool>(v_); }
    int64_t AsInt() const { return std::get<int64_t>(v_); }
    double AsDouble() const { return std::get<double>(v_); }
    const std::string& AsString() const { return std::get<std::string>(v_); }
    const JsonList& AsList() const { return std::get<JsonList>(v_); }
    JsonList& AsList() { return std::get<JsonList>(v_); }
    const JsonDict& AsDict() const { return std::get<JsonDict>(v_); }
    JsonDict& AsDict() { return std::get<JsonDict>(v_); }

    // Dictionary member by name, or null. [dictionary only]
    const JsonValue* Find(std::string_view key) const;
    // Stores under key: replaces an earlier value in its place, else appends. [dictionary only]
    void Set(std::string key, JsonValue value);

    bool operator==(const JsonValue& other) const { return v_ == other.v_; }

private:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, JsonList, JsonDict>;
    // kind() names the alternatives in the variant's order.
    template <Kind K, class T>
    static constexpr bool kAt = std::is_same_v<std::variant_alternative_t<static_cast<size_t>(K), Storage>, T>;
    static_assert(kAt<Kind::Null, std::monostate> && kAt<Kind::Bool, bool> && kAt<Kind::Int, int64_t> &&
                  kAt<Kind::Double, double> && kAt<Kind::String, std::string> && kAt<Kind::List, JsonList> &&
                  kAt<Kind::Dict, JsonDict>);

    Storage v_;
};

}  // namespace VelaJson
