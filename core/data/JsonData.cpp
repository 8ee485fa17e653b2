// JSON tree node.
//
// Layout: a node is 32 bytes: its kind, how its content is held (a number or bool in place,
// a string of up to 8 bytes in place, a longer one as a pointer and length), a pointer to its
// child tables (Kids, only for nodes that have children or need the rarely used parts, Ext:
// the content as a variant, a type name of its own, the name index of a large object) and
// the arena its storage comes from. A member is 16 bytes: its name (after a 4-byte length)
// and its node.
//
// Object members sit in one table in storage order with the listed ones first, in the order
// each was first listed: that prefix is the key list, so GetKeys and the writer read it
// straight. Lookups scan the table while it is small and use a name index built on the first
// lookup in a larger object (dropped whenever the table is reordered).
//
// Storage: a node with an arena (every node of a parsed tree) takes texts and tables from it
// and never frees them one by one; a node without one (built by a caller) owns heap memory
// and frees it. A child handed in by a caller is a heap node, deleted when it is replaced or
// its parent goes; a parsed child lives in the arena, and only what it holds outside the
// arena is released. The arena's dirty mark says whether any node of the tree holds such
// memory; a tree that was only parsed and read is freed without visiting its nodes.
#include "core/data/JsonData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "core/data/JsonArena.h"
#include "platform/base/AsciiCase.h"

namespace VelaJson {

namespace {
constexpr uint32_t kIndexThreshold = 12;

const std::string& KindName(JsonData::Kind kind) {
    static const std::string names[] = {"", "number", "string", "bool", "array", "object", "other"};
    return names[static_cast<int>(kind)];
}

uint32_t CheckedLength(size_t n) {
    if (n > std::numeric_limits<uint32_t>::max()) throw std::length_error("JsonData: text longer than 4 GiB");
    return static_cast<uint32_t>(n);
}

// Grows a child table to hold need entries (at least doubling): in the arena, or on the heap.
template <class T>
void GrowTable(JsonArena* arena, T*& array, uint32_t& cap, uint32_t need) {
    if (need <= cap) return;
    size_t grown = std::max<size_t>({need, size_t{cap} * 2, 4});
    if (grown > std::numeric_limits<uint32_t>::max()) throw std::length_error("JsonData: too many children");
    if (arena) {
        T* fresh = static_cast<T*>(arena->Allocate(grown * sizeof(T)));
        if (cap) std::memcpy(fresh, array, cap * sizeof(T));
        array = fresh;
    } else {
        T* fresh = static_cast<T*>(std::realloc(array, grown * sizeof(T)));
        if (!fresh) throw std::bad_alloc();
        array = fresh;
    }
    cap = static_cast<uint32_t>(grown);
}
}  // namespace

struct JsonData::Ext {
    std::unique_ptr<JsonContent> content;
    std::string customType;
    std::unordered_map<std::string_view, uint32_t> index;
    bool indexed = false;
};

namespace detail {
void AppendContentText(std::string& out, const JsonContent& content) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return;
            else if constexpr (std::is_same_v<T, bool>) out += v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) out += v;
            else AppendNumber(out, v);
        },
        content);
}
}  // namespace detail

// ---- storage ----

static_assert(sizeof(JsonData) <= 32, "a node stays at 32 bytes");

JsonData::~JsonData() {
    // A parsed tree that nobody changed holds nothing outside its arena.
    if (!(flags_ & kOwnsArena) || arena_->dirty) releaseContents();
    if (flags_ & kOwnsArena) JsonArena::Destroy(arena_);
}

void JsonData::release(JsonData* child) {
    if (!child) return;
    if (child->flags_ & kHeap) delete child;
    else if (child->arena_->dirty) child->releaseContents();
}

// Frees what the node holds outside its arena (everything, for a heap node), children
// included; for a node that is going or has left its tree.
void JsonData::releaseContents() {
    if (kids_) {
        for (uint32_t i = 0; i < kids_->nMembers; ++i) {
            release(kids_->members[i].node);
            dropKey(kids_->members[i].key);
        }
        for (uint32_t i = 0; i < kids_->nItems; ++i) release(kids_->items[i]);
        delete kids_->ext;
        if (!arena_) {
            std::free(kids_->members);
            std::free(kids_->items);
            delete kids_;
        }
        kids_ = nullptr;
    }
    dropText();
}

void* JsonData::allocate(size_t size) const { return arena_->Allocate(size); }

JsonData::Ext& JsonData::ext() const {
    Kids& k = const_cast<JsonData*>(this)->kids();
    if (!k.ext) {
        k.ext = new Ext();
        if (arena_) arena_->dirty = true;
    }
    return *k.ext;
}

JsonData::Kids& JsonData::kids() {
    if (!kids_) kids_ = arena_ ? new (allocate(sizeof(Kids))) Kids() : new Kids();
    return *kids_;
}

const char* JsonData::copyText(std::string_view text) {
    if (arena_) return arena_->Copy(text);
    char* p = new char[text.size() ? text.size() : 1];
    std::memcpy(p, text.data(), text.size());
    return p;
}

const char* JsonData::copyKey(std::string_view key) {
    const uint32_t n = CheckedLength(key.size());
    char* p = arena_ ? static_cast<char*>(allocate(sizeof n + n)) : new char[sizeof n + n];
    std::memcpy(p, &n, sizeof n);
    std::memcpy(p + sizeof n, key.data(), n);
    return p + sizeof n;
}

void JsonData::dropKey(const char* key) {
    if (!arena_) delete[] (key - sizeof(uint32_t));
}

void JsonData::grow(Member*& array, uint32_t& cap, uint32_t need) { GrowTable(arena_, array, cap, need); }
void JsonData::grow(JsonData**& array, uint32_t& cap, uint32_t need) { GrowTable(arena_, array, cap, need); }

// ---- content ----

void JsonData::dropText() {
    if (flags_ & kOwnsText) delete[] v_.s;
    flags_ &= ~(kOwnsText | kInlineText);
    strLen_ = 0;
}

void JsonData::setText(std::string_view text) {
    const uint32_t n = CheckedLength(text.size());
    dropText();
    kind_ = Kind::String;
    rep_ = Rep::String;
    if (n <= sizeof v_.inl) {
        std::memcpy(v_.inl, text.data(), n);
        flags_ |= kInlineText;
    } else {
        v_.s = copyText(text);
        if (!arena_) flags_ |= kOwnsText;
    }
    strLen_ = n;
    contentChanged();
}

// Keeps a value handed out by Content() current.
void JsonData::contentChanged() {
    if (kids_ && kids_->ext && kids_->ext->content) *kids_->ext->content = makeContent();
}

JsonContent JsonData::makeContent() const {
    switch (rep_) {
        case Rep::None: break;
        case Rep::Bool: return v_.b;
        case Rep::Int: return v_.i;
        case Rep::UInt: return v_.u;
        case Rep::Double: return v_.d;
        case Rep::Float: return v_.f;
        case Rep::String: return std::string(text());
    }
    return {};
}

const JsonContent& JsonData::Content() const {
    Ext& x = ext();
    if (!x.content) x.content = std::make_unique<JsonContent>(makeContent());
    return *x.content;
}

const std::string& JsonData::Type() const { return kind_ == Kind::Custom ? kids_->ext->customType : KindName(kind_); }

void JsonData::SetType(std::string_view type) {
    for (int k = 0; k <= static_cast<int>(Kind::Other); ++k) {
        if (KindName(static_cast<Kind>(k)) == type) {
            kind_ = static_cast<Kind>(k);
            return;
        }
    }
    ext().customType = std::string(type);
    kind_ = Kind::Custom;
}

int32_t JsonData::Count() const { return kids_ ? kids_->count : 0; }

// ---- children ----

void JsonData::SetValue(std::vector<Ptr> elements) {
    if (elements.size() > static_cast<size_t>(INT32_MAX)) throw std::length_error("JsonData: too many elements");
    kind_ = Kind::Array;
    const auto n = static_cast<uint32_t>(elements.size());
    if (!n && !kids_) return;
    Kids& k = kids();
    for (uint32_t i = 0; i < k.nItems; ++i) release(k.items[i]);
    k.nItems = 0;
    grow(k.items, k.capItems, n);
    for (uint32_t i = 0; i < n; ++i) {
        JsonData* e = elements[i].release();
        if (e) {
            e->flags_ |= kHeap;
            if (arena_) arena_->dirty = true;
        }
        k.items[i] = e;
    }
    k.nItems = n;
    k.count = static_cast<int32_t>(n);
}

JsonData::Member* JsonData::findMember(std::string_view key) const {
    if (!kids_ || !kids_->nMembers) return nullptr;
    Kids& k = *kids_;
    if (k.nMembers < kIndexThreshold) {
        for (uint32_t i = 0; i < k.nMembers; ++i) {
            Member& m = k.members[i];
            if (m.KeyLength() == key.size() && std::memcmp(m.key, key.data(), key.size()) == 0) return &m;
        }
        return nullptr;
    }
    Ext& x = ext();
    if (!x.indexed) {
        x.index.clear();
        x.index.reserve(k.nMembers * 2);
        for (uint32_t i = 0; i < k.nMembers; ++i) x.index.emplace(k.members[i].Key(), i);
        x.indexed = true;
    }
    auto it = x.index.find(key);
    return it == x.index.end() ? nullptr : &k.members[it->second];
}

void JsonData::store(std::string key, Ptr node, bool list) {
    JsonData* child = node.release();
    if (child) {
        child->flags_ |= kHeap;
        if (arena_) arena_->dirty = true;
    }
    if (Member* m = findMember(key)) {
        release(m->node);
        m->node = child;
        const auto at = static_cast<uint32_t>(m - kids_->members);
        if (list && at >= kids_->nListed) {
            // First listing of a stored name: it joins the end of the key list.
            std::rotate(kids_->members + kids_->nListed, m, m + 1);
            ++kids_->nListed;
            if (kids_->ext) kids_->ext->indexed = false;
        }
        return;
    }
    Kids& k = kids();
    grow(k.members, k.capMembers, k.nMembers + 1);
    Member fresh{copyKey(key), child};
    uint32_t at = k.nMembers;
    if (list && k.nListed < k.nMembers) {
        // Listed names come before the unlisted ones.
        std::memmove(k.members + k.nListed + 1, k.members + k.nListed, (k.nMembers - k.nListed) * sizeof(Member));
        at = k.nListed;
        if (k.ext) k.ext->indexed = false;
    }
    k.members[at] = fresh;
    ++k.nMembers;
    if (list) ++k.nListed;
    if (k.ext && k.ext->indexed) k.ext->index.emplace(k.members[at].Key(), at);
}

void JsonData::SetValue(std::string key, Ptr node) {
    if (kind_ == Kind::Empty) kind_ = Kind::Object;
    store(std::move(key), std::move(node), true);
}

void JsonData::Set(std::string key, Ptr node) {
    if (kind_ == Kind::Empty) kind_ = Kind::Object;
    store(std::move(key), std::move(node), false);
}

void JsonData::SetChild(std::string key, Ptr node) { store(std::move(key), std::move(node), false); }

void JsonData::SetChild(int32_t index, Ptr node) {
    if (index < 0) throw std::out_of_range("JsonData: negative element index");
    JsonData* child = node.release();
    if (child) {
        child->flags_ |= kHeap;
        if (arena_) arena_->dirty = true;
    }
    Kids& k = kids();
    const auto at = static_cast<uint32_t>(index);
    if (at >= k.nItems) {
        grow(k.items, k.capItems, at + 1);
        std::fill(k.items + k.nItems, k.items + at + 1, nullptr);
        k.nItems = at + 1;
    }
    release(k.items[at]);
    k.items[at] = child;
}

JsonData* JsonData::Get(std::string_view key) const {
    Member* m = findMember(key);
    return m ? m->node : nullptr;
}

JsonData* JsonData::Get(int32_t index) const {
    if (!kids_ || index < 0 || static_cast<uint32_t>(index) >= kids_->nItems) return nullptr;
    return kids_->items[index];
}

std::optional<std::vector<std::string>> JsonData::GetKeys() const {
    if (kind_ != Kind::Object) return std::nullopt;
    std::vector<std::string> keys;
    if (kids_) {
        keys.reserve(kids_->nListed);
        for (uint32_t i = 0; i < kids_->nListed; ++i) keys.emplace_back(kids_->members[i].Key());
    }
    return keys;
}

std::optional<std::vector<const JsonData*>> JsonData::GetList() const {
    if (kind_ != Kind::Array) return std::nullopt;
    std::vector<const JsonData*> list;
    if (kids_) {
        const uint32_t n = std::min(kids_->nItems, static_cast<uint32_t>(std::max(kids_->count, 0)));
        list.assign(kids_->items, kids_->items + n);
    }
    return list;
}

// ---- conversions ----

std::string JsonData::ToString() const {
    std::string out;
    switch (rep_) {
        case Rep::None: break;
        case Rep::Bool: out = v_.b ? "True" : "False"; break;
        case Rep::Int: detail::AppendNumber(out, v_.i); break;
        case Rep::UInt: detail::AppendNumber(out, v_.u); break;
        case Rep::Double: detail::AppendNumber(out, v_.d); break;
        case Rep::Float: detail::AppendNumber(out, v_.f); break;
        case Rep::String: out.assign(text()); break;
    }
    return out;
}

int32_t JsonData::ToInt() const {
    if (!HasContent()) return 0;
    return detail::ParseNumberText<int32_t>(ToString(), "JsonData.ToInt", "int32");
}

double JsonData::ToFloat() const {
    if (!HasContent()) return 0;
    if (rep_ == Rep::Double) return v_.d;
    return detail::ParseNumberText<double>(ToString(), "JsonData.ToFloat", "double");
}

bool JsonData::ToBool() const {
    if (!HasContent()) return false;
    if (rep_ == Rep::Bool) return v_.b;
    std::string text = ToString();
    base::AsciiLowerInPlace(text);
    return text == "true";
}

JsonValue JsonData::ToValue() const {
    switch (kind_) {
        case Kind::Array: {
            JsonList list;
            auto elements = GetList();
            list.reserve(elements->size());
            for (const JsonData* e : *elements) list.push_back(e ? e->ToValue() : JsonValue());
            return list;
        }
        case Kind::Bool: return ToBool();
        case Kind::Number: return ToFloat();
        default: return ToString();
    }
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& [k, v] : AsDict())
        if (k == key) return &v;
    return nullptr;
}

void JsonValue::Set(std::string key, JsonValue value) {
    JsonDict& d = AsDict();
    for (auto& [k, v] : d)
        if (k == key) {
            v = std::move(value);
            return;
        }
    d.emplace_back(std::move(key), std::move(value));
}

}  // namespace VelaJson
