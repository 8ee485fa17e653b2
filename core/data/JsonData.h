#pragma once
// A JSON tree node: number, string, bool, array or object (members in insertion order).
//
// A node owns its children. Object members live under name keys, array elements under
// indexes 0..Count-1; `keys` (GetKeys) lists the names stored through SetValue, which is what
// ToJson writes. A node from a failed structure inside an array or object is stored as null.
// One thread at a time.
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/data/JsonValue.h"

namespace VelaJson {

// The node type names.
struct DataType {
    static constexpr std::string_view NUMBER = "number";
    static constexpr std::string_view STRING = "string";
    static constexpr std::string_view BOOL = "bool";
    static constexpr std::string_view ARRAY = "array";
    static constexpr std::string_view OBJECT = "object";
    static constexpr std::string_view OTHER = "other";
};

// The value of a scalar node.
using JsonContent = std::variant<std::monostate, bool, int64_t, uint64_t, double, float, std::string>;

class JsonData {
public:
    enum class Kind : uint8_t { Empty, Number, String, Bool, Array, Object, Other, Custom };
    using Ptr = std::unique_ptr<JsonData>;

    JsonData() = default;
    JsonData(const JsonData&) = delete;
    JsonData& operator=(const JsonData&) = delete;

    // The type name: one of DataType's, or "" while nothing is stored.
    const std::string& Type() const;
    Kind kind() const { return kind_; }
    // Elements of an array node; 0 for every other node.
    int32_t Count() const { return count_; }
    const JsonContent& Content() const { return content_; }
    bool HasContent() const { return content_.index() != 0; }

    void SetType(std::string_view type);
    // A scalar node of the value's classification (numbers of any width, text, bool).
    void SetValue(bool value) { setScalar(Kind::Bool, value); }
    void SetValue(const char* value) { setScalar(Kind::String, std::string(value)); }
    void SetValue(std::string value) { setScalar(Kind::String, std::move(value)); }
    void SetValue(std::string_view value) { setScalar(Kind::String, std::string(value)); }
    void SetValue(double value) { setScalar(Kind::Number, value); }
    void SetValue(float value) { setScalar(Kind::Number, value); }
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    void SetValue(I value) {
        if constexpr (std::is_signed_v<I>) setScalar(Kind::Number, static_cast<int64_t>(value));
        else setScalar(Kind::Number, static_cast<uint64_t>(value));
    }
    // An array node of the given elements (null elements allowed).
    void SetValue(std::vector<Ptr> elements);
    // Stores the node under the name (replacing, in place) and lists the name in the keys;
    // an untyped node becomes an object.
    void SetValue(std::string key, Ptr node);
    // As SetValue(key, node) without listing the name: ToJson does not write it.
    void Set(std::string key, Ptr node);
    // Stores under the name or index; neither the type nor the keys change.
    void SetChild(std::string key, Ptr node);
    void SetChild(int32_t index, Ptr node);

    // The child under the name or index, or null.
    JsonData* Get(std::string_view key) const;
    JsonData* Get(int32_t index) const;
    // Whether anything (a null node included) is stored under the name.
    bool Has(std::string_view key) const { return findMember(key) != nullptr; }
    JsonData* operator[](std::string_view key) const { return Get(key); }
    JsonData* operator[](int32_t index) const { return Get(index); }

    // The listed names of an object node; nullopt for any other node.
    std::optional<std::vector<std::string>> GetKeys() const;
    // The elements 0..Count-1 of an array node (null where a failed element is stored);
    // nullopt for any other node.
    std::optional<std::vector<const JsonData*>> GetList() const;

    // Text of the content ("" without content). Numbers in the shortest form that reads back
    // to the same value, bools as "True"/"False".
    std::string ToString() const;
    // 0 without content; else the text read as int32 (std::invalid_argument/out_of_range).
    int32_t ToInt() const;
    double ToFloat() const;
    bool ToBool() const;
    // Array: the list of element values; bool: the bool; number: a double; else the text.
    JsonValue ToValue() const;

    // Members in storage order: (name, node, listed in keys).
    struct Member {
        std::string key;
        Ptr node;
        bool listed = true;
    };
    const std::vector<Member>& Members() const;
    const std::vector<Ptr>& Items() const;

    // Parser fast path: appends an element to an array under construction.
    void AppendItem(Ptr node);
    // Parser fast path: the members of a new object, names already unique, all listed.
    void AdoptMembers(std::vector<Member> members);

private:
    template <class V>
    void setScalar(Kind kind, V&& value) {
        kind_ = kind;
        content_ = std::forward<V>(value);
    }
    Member* findMember(std::string_view key) const;
    void store(std::string key, Ptr node, bool list);

    Kind kind_ = Kind::Empty;
    int32_t count_ = 0;
    JsonContent content_;
    // Children and the rarely used parts live out of line, so that a scalar node (most
    // nodes) stays small: members, elements, the name index (built once an object is large
    // enough for lookups to matter) and a type name of one's own.
    struct Rare {
        std::unordered_map<std::string, uint32_t> index;
        bool indexed = false;
        std::string customType;
    };
    struct Extra {
        std::vector<Member> members;
        std::vector<Ptr> items;
        std::unique_ptr<Rare> rare;
        Rare& Get() {
            if (!rare) rare = std::make_unique<Rare>();
            return *rare;
        }
    };
    Extra& extra() const {
        if (!extra_) extra_ = std::make_unique<Extra>();
        return *extra_;
    }
    mutable std::unique_ptr<Extra> extra_;
};

namespace detail {
// A number's text: integers in decimal, floating values in the shortest form that reads back
// to the same value, '.' as the decimal point.
template <class N>
void AppendNumber(std::string& out, N value) {
    char buf[32];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}
// A number read from text: ASCII whitespace around it and a leading '+' are allowed, nothing
// else. Throws std::invalid_argument ("<what>: '<text>' does not read as <typeName>") or
// std::out_of_range when the value does not fit N.
template <class N>
N ParseNumberText(std::string_view text, const char* what, std::string_view typeName) {
    std::string_view t = text;
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    N v{};
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    std::string message = std::string(what).append(": '").append(text).append("' ");
    if (r.ec == std::errc::result_out_of_range && r.ptr == t.data() + t.size())
        throw std::out_of_range(message.append("is outside ").append(typeName));
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size())
        throw std::invalid_argument(message.append("does not read as ").append(typeName));
    return v;
}

// The content's text, as ToString gives it.
void AppendContentText(std::string& out, const JsonContent& content);
}  // namespace detail

}  // namespace VelaJson
