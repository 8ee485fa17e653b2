/*
 * Holds a JSON document as a tree of Value nodes that can be read without checking types first. A
 * read of the wrong type gives a fallback and a failed lookup gives a null node, so a chain of
 * lookups through missing members ends in the fallback. Parse builds such a tree from text, Push
 * and Set build or change one in code, and Write turns it back into text.
 */
#pragma once
// A small JSON reader and writer for the engine's own descriptions (scenes, prefabs, stored
// settings, bundle indexes). Objects keep their member order. Parse errors give nullopt and
// a message; nesting deeper than kMaxDepth is an error.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

// type_ says which storage field counts. Push and Set assign a whole new value when they change
// the type, so items_ is filled only in an array and members_ only in an object; looping over
// items() or members() of another type does nothing.
class Value {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    // Without this overload a literal nullptr would go to the const char* one and build a string
    // from a null pointer.
    Value(std::nullptr_t) {}
    Value(bool b) : type_(Type::Bool), bool_(b) {}
    Value(double d) : type_(Type::Number), number_(d) {}
    Value(int32_t i) : type_(Type::Number), number_(i) {}
    // Numbers are held as double, so integers beyond 2^53 may be rounded: 9007199254740993 becomes
    // 9007199254740992.
    Value(int64_t i) : type_(Type::Number), number_(static_cast<double>(i)) {}
    // Needed beside the std::string overload: a string literal would otherwise convert to bool and
    // become true.
    Value(const char* s) : type_(Type::String), string_(s) {}
    Value(std::string s) : type_(Type::String), string_(std::move(s)) {}
    static Value MakeArray() { Value v; v.type_ = Type::Array; return v; }
    static Value MakeObject() { Value v; v.type_ = Type::Object; return v; }

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    bool AsBool(bool fallback = false) const { return IsBool() ? bool_ : fallback; }
    double AsNumber(double fallback = 0) const { return IsNumber() ? number_ : fallback; }
    float AsFloat(float fallback = 0) const { return IsNumber() ? static_cast<float>(number_) : fallback; }
    int64_t AsInt(int64_t fallback = 0) const { return IsNumber() ? static_cast<int64_t>(number_) : fallback; }
    const std::string& AsString() const;
    std::string AsString(const std::string& fallback) const { return IsString() ? string_ : fallback; }

    // Arrays.
    size_t size() const { return IsArray() ? items_.size() : (IsObject() ? members_.size() : 0); }
    const Value& operator[](size_t i) const;
    const std::vector<Value>& items() const { return items_; }
    void Push(Value v);

    // Objects: lookup of a missing member gives a null value.
    const Value& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    const Members& members() const { return members_; }
    void Set(std::string key, Value v);

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Value> items_;
    Members members_;
};

// The outermost value has depth 0, so 257 arrays nested in one another are still read, while an
// item in the innermost is refused.
constexpr int kMaxDepth = 256;

std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
std::string Write(const Value& value);
std::string Quote(std::string_view text);

}  // namespace engine::json
