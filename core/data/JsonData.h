#pragma once
// A JSON tree node: number, string, bool, array or object (members in insertion order).
//
// A node owns its children. Object members live under name keys, array elements under
// indexes 0..Count-1; `keys` (GetKeys) lists the names stored through SetValue, in the order
// in which each was first listed, and that is what ToJson writes. A node from a failed
// structure inside an array or object is stored as null. One thread at a time.
//
// A tree from the parser keeps its nodes, texts and child tables in one JsonArena owned by
// its root; nodes built by callers keep theirs on the heap. Either kind may be changed and
// hold the other as children; the difference is invisible through this interface.
#include <charconv>
#include <cstring>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/data/JsonValue.h"

namespace VelaJson {

class JsonArena;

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

namespace detail {
struct TreeAccess;
}

class JsonData {
public:
    enum class Kind : uint8_t { Empty, Number, String, Bool, Array, Object, Other, Custom };
    using Ptr = std::unique_ptr<JsonData>;

    JsonData() = default;
    ~JsonData();
    JsonData(const JsonData&) = delete;
    JsonData& operator=(const JsonData&) = delete;

    // The type name: one of DataType's, or "" while nothing is stored.
    const std::string& Type() const;
    Kind kind() const { return kind_; }
    // Elements of an array node; 0 for every other node.
    int32_t Count() const;
    // The content as a value. The reference stays valid, and follows later SetValue calls,
    // for the life of the node.
    const JsonContent& Content() const;
    bool HasContent() const { return rep_ != Rep::None; }

    void SetType(std::string_view type);
    // A scalar node of the value's classification (numbers of any width, text, bool).
    void SetValue(bool value) { setNumber(Kind::Bool, Rep::Bool, [&](Scalar& s) { s.b = value; }); }
    // A null text is an error (std::invalid_argument).
    void SetValue(const char* value) {
        if (!value) throw std::invalid_argument("JsonData.SetValue: null text");
        setText(value);
    }
    void SetValue(const std::string& value) { setText(value); }
    void SetValue(std::string_view value) { setText(value); }
    void SetValue(double value) { setNumber(Kind::Number, Rep::Double, [&](Scalar& s) { s.d = value; }); }
    void SetValue(float value) { setNumber(Kind::Number, Rep::Float, [&](Scalar& s) { s.f = value; }); }
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    void SetValue(I value) {
        if constexpr (std::is_signed_v<I>) setNumber(Kind::Number, Rep::Int, [&](Scalar& s) { s.i = value; });
        else setNumber(Kind::Number, Rep::UInt, [&](Scalar& s) { s.u = value; });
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

    // The listed names of an object node, in listing order; nullopt for any other node.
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

private:
    friend struct detail::TreeAccess;

    // How the content is held; the variant form (Content) is made only when asked for.
    enum class Rep : uint8_t { None, Bool, Int, UInt, Double, Float, String };
    union Scalar {
        bool b;
        int64_t i;
        uint64_t u;
        double d;
        float f;
        const char* s;
        char inl[8];  // a string of up to 8 bytes, held in the node itself
    };
    enum Flag : uint16_t {
        kHeap = 1,       // made with new (a caller's node): deleted when released
        kOwnsArena = 2,  // the root of a parsed tree: frees arena_ when it goes
        kOwnsText = 4,   // v_.s is a heap buffer of this node
        kInlineText = 8  // the string lives in v_.inl
    };
    // A member's name is stored after its length (4 bytes), and key points at the name.
    struct Member {
        const char* key;
        JsonData* node;
        uint32_t KeyLength() const {
            uint32_t n;
            std::memcpy(&n, key - sizeof n, sizeof n);
            return n;
        }
        std::string_view Key() const { return {key, KeyLength()}; }
    };
    struct Ext;
    // Children and the rarely used parts. Members [0, nListed) are the listed ones, in
    // listing order; the unlisted follow. Items are the array elements by index.
    struct Kids {
        Member* members = nullptr;
        JsonData** items = nullptr;
        Ext* ext = nullptr;
        uint32_t nMembers = 0, capMembers = 0, nListed = 0;
        uint32_t nItems = 0, capItems = 0;
        int32_t count = 0;
    };

    template <class F>
    void setNumber(Kind kind, Rep rep, F&& assign) {
        dropText();
        kind_ = kind;
        rep_ = rep;
        assign(v_);
        contentChanged();
    }
    void setText(std::string_view text);
    void dropText();
    void contentChanged();
    JsonContent makeContent() const;
    std::string_view text() const {
        return {(flags_ & kInlineText) ? v_.inl : v_.s, strLen_};
    }
    Member* findMember(std::string_view key) const;
    void store(std::string key, Ptr node, bool list);
    Kids& kids();
    Ext& ext() const;
    void* allocate(size_t size) const;
    void grow(Member*& array, uint32_t& cap, uint32_t need);
    void grow(JsonData**& array, uint32_t& cap, uint32_t need);
    const char* copyText(std::string_view text);
    const char* copyKey(std::string_view key);
    void dropKey(const char* key);
    void release(JsonData* child);
    void releaseContents();

    Kind kind_ = Kind::Empty;
    Rep rep_ = Rep::None;
    uint16_t flags_ = 0;
    uint32_t strLen_ = 0;
    Scalar v_{};
    mutable Kids* kids_ = nullptr;  // children, and the rarely used parts (content value, own type name, name index)
    JsonArena* arena_ = nullptr;    // where this node's texts and tables live; null: the heap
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
    if (!t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size()) return v;
    std::string message = std::string(what).append(": '").append(text).append("' ");
    if (r.ec == std::errc::result_out_of_range && r.ptr == t.data() + t.size())
        throw std::out_of_range(message.append("is outside ").append(typeName));
    throw std::invalid_argument(message.append("does not read as ").append(typeName));
}

// The content's text, as ToString gives it.
void AppendContentText(std::string& out, const JsonContent& content);
}  // namespace detail

}  // namespace VelaJson
