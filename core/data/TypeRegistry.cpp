// The type registry. Descriptions themselves live in function-local statics (TypeOf<T>), built
// on first use; fields refer to their types through TypeRef functions, so a record that
// holds a list of itself is described without recursion at build time. The registry only
// keeps the ordered list of registered types and a name index.
#include "core/data/TypeRegistry.h"

#include "core/data/JsonData.h"

namespace VelaUtils {

namespace detail {
// Keeps what follows the last "::", so "VelaConf::ModelInfo" gives "ModelInfo"; a name without
// "::" comes back whole.
std::string ShortName(std::string_view full) {
    size_t pos = full.rfind("::");
    return std::string(pos == std::string_view::npos ? full : full.substr(pos + 2));
}
}  // namespace detail

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    // Types are compared by address, which works because TypeOf keeps one description per type; a
    // copied TypeInfo would match nothing.
    for (const TypeInfo* b = Base(); b; b = b->Base())
        if (b == &other) return true;
    return false;
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        if (t == &other) return true;
        // The recursion also covers what an interface itself derives from or implements, at every
        // level of the base chain.
        for (TypeRef i : t->interfaces)
            if (i().IsAssignableTo(other)) return true;
    }
    return false;
}

void TypeInfo::ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const {
    const TypeInfo* t = this;
    void* part = object;
    while (t) {
        for (const FieldInfo& f : t->fields) visit(f, part);
        const TypeInfo* b = t->Base();
        // toBase casts from t's own type, so it must run before t moves up. A null object stays
        // null throughout, letting callers walk the fields without an instance.
        if (b && part) part = t->toBase(part);
        t = b;
    }
}

bool TypeInfo::HasPublicField() const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const FieldInfo& f : t->fields)
            if (f.isPublic) return true;
    return false;
}

std::string TypeInfo::ScalarText(const void* p) const {
    // Enumerations are handled first because VisitScalar skips them. A value of 7 with no matching
    // member gives "7".
    if (kind == TypeKind::Enum) {
        int64_t v = enumGet(p);
        const EnumMember* m = MemberByValue(v);
        return m ? m->name : std::to_string(v);
    }
    std::string out;
    VisitScalar(kind, p, [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) out = v ? "True" : "False";
        else if constexpr (std::is_same_v<T, std::string>) out = v;
        else VelaJson::detail::AppendNumber(out, v);
    });
    return out;
}

const EnumMember* TypeInfo::MemberByValue(int64_t value) const {
    // When members share a value, the first one declared wins.
    for (const EnumMember& m : members)
        if (m.value == value) return &m;
    return nullptr;
}

const EnumMember* TypeInfo::MemberByName(std::string_view name) const {
    for (const EnumMember& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeInfo& type) {
    std::lock_guard lock(mutex_);
    // The name is the key: emplace leaves an existing entry alone, so a repeated registration
    // keeps the first description and its place in the order. Only the address is stored, so the
    // description must outlive its use here.
    auto [it, added] = byName_.emplace(type.name, &type);
    if (added) ordered_.push_back(&type);
}

bool TypeRegistry::IsRegistered(const TypeInfo& type) const {
    std::lock_guard lock(mutex_);
    auto it = byName_.find(type.name);
    // A different description listed under the same name does not count.
    return it != byName_.end() && it->second == &type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so callers can iterate without holding it.
    return ordered_;
}

}  // namespace VelaUtils
