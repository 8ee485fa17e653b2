// JSON tree node. Object members are kept in a vector in insertion order (what ToJson writes
// and what the parser builds); lookups scan it while it is small and use a name index that
// is built on the first lookup in a larger object and kept up to date on insertion. Array
// elements are a vector of their own, indexed by position.
#include "core/data/JsonData.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/base/AsciiCase.h"

namespace VelaJson {

namespace {
constexpr size_t kIndexThreshold = 12;

const std::string& KindName(JsonData::Kind kind) {
    static const std::string names[] = {"", "number", "string", "bool", "array", "object", "other"};
    return names[static_cast<int>(kind)];
}

}  // namespace

namespace detail {
void AppendContentText(std::string& out, const JsonContent& content) {
    switch (content.index()) {
        case 1: out += std::get<bool>(content) ? "True" : "False"; break;
        case 2: AppendNumber(out, std::get<int64_t>(content)); break;
        case 3: AppendNumber(out, std::get<uint64_t>(content)); break;
        case 4: AppendNumber(out, std::get<double>(content)); break;
        case 5: AppendNumber(out, std::get<float>(content)); break;
        case 6: out += std::get<std::string>(content); break;
        default: break;
    }
}
}  // namespace detail

const std::string& JsonData::Type() const { return kind_ == Kind::Custom ? extra_->rare->customType : KindName(kind_); }

void JsonData::SetType(std::string_view type) {
    for (int k = 0; k <= static_cast<int>(Kind::Other); ++k) {
        if (KindName(static_cast<Kind>(k)) == type) {
            kind_ = static_cast<Kind>(k);
            return;
        }
    }
    kind_ = Kind::Custom;
    extra().Get().customType = std::string(type);
}

void JsonData::SetValue(std::vector<Ptr> elements) {
    kind_ = Kind::Array;
    if (elements.size() > static_cast<size_t>(INT32_MAX)) throw std::length_error("JsonData: too many elements");
    count_ = static_cast<int32_t>(elements.size());
    if (!elements.empty() || extra_) extra().items = std::move(elements);
}

void JsonData::AppendItem(Ptr node) {
    auto& items = extra().items;
    items.push_back(std::move(node));
    count_ = static_cast<int32_t>(items.size());
}

const std::vector<JsonData::Member>& JsonData::Members() const {
    static const std::vector<Member> none;
    return extra_ ? extra_->members : none;
}

const std::vector<JsonData::Ptr>& JsonData::Items() const {
    static const std::vector<Ptr> none;
    return extra_ ? extra_->items : none;
}

JsonData::Member* JsonData::findMember(std::string_view key) const {
    if (!extra_) return nullptr;
    Extra& x = *extra_;
    if (x.members.size() < kIndexThreshold) {
        for (Member& m : x.members)
            if (m.key == key) return &m;
        return nullptr;
    }
    Rare& r = x.Get();
    if (!r.indexed) {
        r.index.reserve(x.members.size() * 2);
        for (uint32_t i = 0; i < x.members.size(); ++i) r.index.emplace(x.members[i].key, i);
        r.indexed = true;
    }
    auto it = r.index.find(std::string(key));
    return it == r.index.end() ? nullptr : &x.members[it->second];
}

void JsonData::store(std::string key, Ptr node, bool list) {
    if (Member* m = findMember(key)) {
        m->node = std::move(node);
        m->listed = m->listed || list;
        return;
    }
    Extra& x = extra();
    if (x.rare && x.rare->indexed) x.rare->index.emplace(key, static_cast<uint32_t>(x.members.size()));
    x.members.push_back({std::move(key), std::move(node), list});
}

void JsonData::AdoptMembers(std::vector<Member> members) {
    if (members.empty()) return;
    if (kind_ == Kind::Empty) kind_ = Kind::Object;
    Extra& x = extra();
    x.members = std::move(members);
    if (x.rare) {
        x.rare->indexed = false;
        x.rare->index.clear();
    }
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
    auto& items = extra().items;
    if (static_cast<size_t>(index) >= items.size()) items.resize(static_cast<size_t>(index) + 1);
    items[index] = std::move(node);
}

JsonData* JsonData::Get(std::string_view key) const {
    Member* m = findMember(key);
    return m ? m->node.get() : nullptr;
}

JsonData* JsonData::Get(int32_t index) const {
    const auto& items = Items();
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return items[index].get();
}

std::optional<std::vector<std::string>> JsonData::GetKeys() const {
    if (kind_ != Kind::Object) return std::nullopt;
    std::vector<std::string> keys;
    for (const Member& m : Members())
        if (m.listed) keys.push_back(m.key);
    return keys;
}

std::optional<std::vector<const JsonData*>> JsonData::GetList() const {
    if (kind_ != Kind::Array) return std::nullopt;
    std::vector<const JsonData*> list;
    const auto& items = Items();
    size_t n = std::min(items.size(), static_cast<size_t>(std::max(count_, 0)));
    list.reserve(n);
    for (size_t i = 0; i < n; ++i) list.push_back(items[i].get());
    return list;
}

std::string JsonData::ToString() const {
    if (content_.index() == 6) return std::get<std::string>(content_);
    std::string out;
    detail::AppendContentText(out, content_);
    return out;
}

int32_t JsonData::ToInt() const {
    if (!HasContent()) return 0;
    return detail::ParseNumberText<int32_t>(ToString(), "JsonData.ToInt", "int32");
}

double JsonData::ToFloat() const {
    if (!HasContent()) return 0;
    if (content_.index() == 4) return std::get<double>(content_);
    return detail::ParseNumberText<double>(ToString(), "JsonData.ToFloat", "double");
}

bool JsonData::ToBool() const {
    if (!HasContent()) return false;
    if (content_.index() == 1) return std::get<bool>(content_);
    std::string text = ToString();
    base::AsciiLowerInPlace(text);
    return text == "true";
}

JsonValue JsonData::ToValue() const {
    switch (kind_) {
        case Kind::Array: {
            JsonList list;
            auto elements = GetList();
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
