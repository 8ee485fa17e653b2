#pragma once
// Run-time description of the system's own types, read by the JSON mapping, the binary and
// XML serialisers, the enumeration descriptions, the object dump and the type finder.
//
// A record type declares itself with NOX_TYPE inside its body and lists its base class,
// interfaces and fields in declaration order with NOX_DESCRIBE beside it (in the header):
//
//     struct ModelInfo : ConfBase {
//         NOX_TYPE(ModelInfo)
//         int32_t id = 0;
//         std::vector<std::string> parts;
//     private:
//         int32_t cached = 0;
//     };
//     NOX_DESCRIBE(VelaConf::ModelInfo) {
//         t.Base<ConfBase>();
//         t.Field("id", &ModelInfo::id);
//         t.Field("parts", &ModelInfo::parts);
//         t.Private("cached", &ModelInfo::cached);
//     }
//
// Enumerations and types that cannot carry the in-body macro (engine values) use
// NOX_DESCRIBE_ENUM / NOX_DESCRIBE_ENGINE at global scope. TypeOf<T>() gives the
// description of any T (built on first use, thread-safe). Which types exist and in what
// order they were defined is the registry's list, filled by explicit Register<T>() calls,
// folder by folder (core's RegisterSystemTypes in core/data/SystemTypes.cpp, then each folder
// above, called in order by app/AppTypes), never by static initialisation.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/data/ValueText.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

namespace VelaUtils {

enum class TypeKind : uint8_t {
    Bool, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double,
    String,
    Enum,
    List,        // std::vector<E>
    Dictionary,  // std::map<std::string, V>
    Pointer,     // std::shared_ptr<R>: a nullable record
    Record,      // a described class or struct
    Other,       // anything without a description
};

namespace detail {
// The value at p as a T, const when p is.
template <class T, class P>
auto& ScalarAt(P* p) {
    if constexpr (std::is_const_v<P>) return *static_cast<const T*>(p);
    else return *static_cast<T*>(p);
}
}  // namespace detail

// Calls visit with the value at p as its own C++ type (bool, int8_t .. uint64_t, float, double,
// std::string), keeping p's constness, when kind is one of those, and says whether it did.
// Enumerations, containers and records are not visited. The one switch over the scalar kinds:
// the JSON writer and mapping, the binary and XML formats and the scalar text all go through it.
template <class P, class F>
bool VisitScalar(TypeKind kind, P* p, F&& visit) {
    static_assert(std::is_void_v<std::remove_const_t<P>>, "p is void* or const void*");
    using detail::ScalarAt;
    switch (kind) {
        case TypeKind::Bool: visit(ScalarAt<bool>(p)); return true;
        case TypeKind::Int8: visit(ScalarAt<int8_t>(p)); return true;
        case TypeKind::UInt8: visit(ScalarAt<uint8_t>(p)); return true;
        case TypeKind::Int16: visit(ScalarAt<int16_t>(p)); return true;
        case TypeKind::UInt16: visit(ScalarAt<uint16_t>(p)); return true;
        case TypeKind::Int32: visit(ScalarAt<int32_t>(p)); return true;
        case TypeKind::UInt32: visit(ScalarAt<uint32_t>(p)); return true;
        case TypeKind::Int64: visit(ScalarAt<int64_t>(p)); return true;
        case TypeKind::UInt64: visit(ScalarAt<uint64_t>(p)); return true;
        case TypeKind::Float: visit(ScalarAt<float>(p)); return true;
        case TypeKind::Double: visit(ScalarAt<double>(p)); return true;
        case TypeKind::String: visit(ScalarAt<std::string>(p)); return true;
        default: return false;
    }
}

// Where a type comes from: the system's own code, or the engine (searched by nobody).
enum class TypeModule : uint8_t { System, Engine };

struct TypeInfo;
using TypeRef = const TypeInfo& (*)();

struct FieldInfo {
    std::string name;
    TypeRef type = nullptr;
    bool isPublic = true;
    bool isStatic = false;
    // Address of the field in an object of the declaring type (ignored for statics).
    std::function<void*(void*)> address;

    const TypeInfo& Type() const { return type(); }
    void* In(void* object) const { return address(object); }
    const void* In(const void* object) const { return address(const_cast<void*>(object)); }
};

struct EnumMember {
    std::string name;
    int64_t value = 0;
    std::string description;  // empty: none
};

struct TypeInfo {
    TypeKind kind = TypeKind::Other;
    TypeModule module = TypeModule::System;
    std::string name;       // full name, "VelaConf::ModelInfo"
    std::string shortName;  // last part, "ModelInfo"
    std::type_index id = typeid(void);
    bool isAbstract = false;

    // Records.
    TypeRef base = nullptr;                  // direct base class or null
    std::function<void*(void*)> toBase;      // derived address to base address
    std::vector<TypeRef> interfaces;
    std::vector<FieldInfo> fields;           // own fields, declaration order
    // Enumerations.
    std::vector<EnumMember> members;
    int64_t (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, int64_t) = nullptr;

    // Value structures with a text form (the engine's vectors, quaternions and colours, see
    // ValueText): the JSON writer writes that text in quotes, and the mapping reads a string
    // node back through it (false: the text is not of the form).
    std::string (*toText)(const void*) = nullptr;
    bool (*fromText)(std::string_view, void*) = nullptr;

    // Lists, dictionaries, pointers: the element, value or pointee type.
    TypeRef element = nullptr;

    // Life of a value (null for abstract types).
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*reset)(void*) = nullptr;  // back to a default-constructed value

    // Lists.
    size_t (*size)(const void*) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    void* (*append)(void*) = nullptr;  // appends a default element, gives its address
    void (*clear)(void*) = nullptr;
    void (*popBack)(void*) = nullptr;
    // Dictionaries (also size and clear).
    void* (*insert)(void*, const std::string&) = nullptr;  // value under key, created if absent
    void (*visit)(void*, const std::function<void(const std::string&, void*)>&) = nullptr;
    void (*erase)(void*, const std::string&) = nullptr;
    // Pointers.
    void* (*get)(const void*) = nullptr;  // pointee or null
    void* (*make)(void*) = nullptr;       // a new default pointee, gives its address

    bool IsNumber() const { return kind >= TypeKind::Int8 && kind <= TypeKind::Double; }
    bool IsInteger() const { return kind >= TypeKind::Int8 && kind <= TypeKind::UInt64; }
    bool IsScalar() const { return kind <= TypeKind::Enum; }
    const TypeInfo* Base() const { return base ? &base() : nullptr; }
    // True when base lies on the chain of base classes (the type itself excluded).
    bool IsSubclassOf(const TypeInfo& other) const;
    // The type itself, a subclass of other, or an implementer of interface other.
    bool IsAssignableTo(const TypeInfo& other) const;
    // Own fields first, then each base's, up the chain; with the address adjusted to the
    // declaring type. Visits (field, address of the declaring part of object).
    void ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const;
    bool HasPublicField() const;
    // The standard text of a scalar value: numbers in the shortest form that reads back,
    // bools "True"/"False", enumerations their member name (or the number). [IsScalar()]
    std::string ScalarText(const void* value) const;
    const EnumMember* MemberByValue(int64_t value) const;
    const EnumMember* MemberByName(std::string_view name) const;
};

template <class T>
class TypeBuilder;

// Description of a type that cannot carry NOX_TYPE; specialised by the NOX_DESCRIBE_* macros.
template <class T>
struct TypeDescriber {};

namespace detail {
template <class T, class = void>
struct HasOwnDescription : std::false_type {};
template <class T>
struct HasOwnDescription<T, std::void_t<typename T::NoxSelf>> : std::is_same<typename T::NoxSelf, T> {};
template <class T, class = void>
struct HasOutsideDescription : std::false_type {};
template <class T>
struct HasOutsideDescription<T, std::void_t<decltype(TypeDescriber<T>::name)>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class R>
struct IsSharedPtr<std::shared_ptr<R>> : std::true_type {};

template <class T>
TypeInfo Build();
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::Build<std::remove_cv_t<T>>();
    return info;
}

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    void Base() {
        static_assert(std::is_base_of_v<B, T>, "not a base class");
        info_.base = &TypeOf<B>;
        info_.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    }
    template <class I>
    void Interface() {
        static_assert(std::is_base_of_v<I, T>, "not an implemented interface");
        info_.interfaces.push_back(&TypeOf<I>);
    }
    template <class F, class C>
    void Field(std::string name, F C::*member) { add(std::move(name), member, true); }
    template <class F, class C>
    void Private(std::string name, F C::*member) { add(std::move(name), member, false); }
    template <class F>
    void Static(std::string name, F* variable, bool isPublic = true) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = &TypeOf<F>;
        f.isPublic = isPublic;
        f.isStatic = true;
        f.address = [variable](void*) -> void* { return variable; };
        info_.fields.push_back(std::move(f));
    }
    // Enumerations: members in declaration order, with an optional description text.
    void Member(std::string name, T value, std::string description = {}) {
        static_assert(std::is_enum_v<T>);
        info_.members.push_back({std::move(name), static_cast<int64_t>(value), std::move(description)});
    }

    // The value's text form is ValueText's (Format and Parse for T).
    void TextForm() {
        info_.toText = [](const void* p) { return ValueText::Format(*static_cast<const T*>(p)); };
        info_.fromText = [](std::string_view text, void* p) { return ValueText::Parse(text, *static_cast<T*>(p)); };
    }

private:
    template <class F, class C>
    void add(std::string name, F C::*member, bool isPublic) {
        static_assert(std::is_same_v<C, T>, "list only the type's own fields; inherited ones come from its base");
        FieldInfo f;
        f.name = std::move(name);
        f.type = &TypeOf<F>;
        f.isPublic = isPublic;
        f.address = [member](void* p) -> void* { return &(static_cast<T*>(p)->*member); };
        info_.fields.push_back(std::move(f));
    }

    TypeInfo& info_;
};

namespace detail {
std::string ShortName(std::string_view full);

template <class T>
TypeInfo Build() {
    TypeInfo info;
    info.id = typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = []() -> void* { return new T(); };
        info.destroy = [](void* p) { delete static_cast<T*>(p); };
        if constexpr (std::is_copy_assignable_v<T> || std::is_move_assignable_v<T>)
            info.reset = [](void* p) { *static_cast<T*>(p) = T(); };
    }
    info.isAbstract = std::is_abstract_v<T>;
    auto named = [&info](std::string n) {
        info.shortName = ShortName(n);
        info.name = std::move(n);
    };
    if constexpr (std::is_same_v<T, bool>) { info.kind = TypeKind::Bool; named("bool"); }
    else if constexpr (std::is_same_v<T, int8_t>) { info.kind = TypeKind::Int8; named("int8"); }
    else if constexpr (std::is_same_v<T, uint8_t>) { info.kind = TypeKind::UInt8; named("uint8"); }
    else if constexpr (std::is_same_v<T, int16_t>) { info.kind = TypeKind::Int16; named("int16"); }
    else if constexpr (std::is_same_v<T, uint16_t>) { info.kind = TypeKind::UInt16; named("uint16"); }
    else if constexpr (std::is_same_v<T, int32_t>) { info.kind = TypeKind::Int32; named("int32"); }
    else if constexpr (std::is_same_v<T, uint32_t>) { info.kind = TypeKind::UInt32; named("uint32"); }
    else if constexpr (std::is_same_v<T, int64_t>) { info.kind = TypeKind::Int64; named("int64"); }
    else if constexpr (std::is_same_v<T, uint64_t>) { info.kind = TypeKind::UInt64; named("uint64"); }
    else if constexpr (std::is_same_v<T, float>) { info.kind = TypeKind::Float; named("float"); }
    else if constexpr (std::is_same_v<T, double>) { info.kind = TypeKind::Double; named("double"); }
    else if constexpr (std::is_same_v<T, std::string>) { info.kind = TypeKind::String; named("string"); }
    else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        info.kind = TypeKind::List;
        info.element = &TypeOf<E>;
        named("List<" + TypeOf<E>().name + ">");
        info.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        if constexpr (!std::is_same_v<E, bool>) {
            info.at = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
            info.append = [](void* p) -> void* { return &static_cast<T*>(p)->emplace_back(); };
        }
        info.popBack = [](void* p) { static_cast<T*>(p)->pop_back(); };
        info.clear = [](void* p) { static_cast<T*>(p)->clear(); };
    } else if constexpr (IsStringMap<T>::value) {
        using V = typename T::mapped_type;
        info.kind = TypeKind::Dictionary;
        info.element = &TypeOf<V>;
        named("Dictionary<string," + TypeOf<V>().name + ">");
        info.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        info.clear = [](void* p) { static_cast<T*>(p)->clear(); };
        info.insert = [](void* p, const std::string& key) -> void* { return &(*static_cast<T*>(p))[key]; };
        info.visit = [](void* p, const std::function<void(const std::string&, void*)>& f) {
            for (auto& [k, v] : *static_cast<T*>(p)) f(k, &v);
        };
        info.erase = [](void* p, const std::string& key) { static_cast<T*>(p)->erase(key); };
    } else if constexpr (IsSharedPtr<T>::value) {
        using R = typename T::element_type;
        info.kind = TypeKind::Pointer;
        info.element = &TypeOf<R>;
        named(TypeOf<R>().name + "*");
        info.get = [](const void* p) -> void* { return const_cast<std::remove_cv_t<R>*>(static_cast<const T*>(p)->get()); };
        if constexpr (!std::is_abstract_v<R> && std::is_default_constructible_v<R>)
            info.make = [](void* p) -> void* {
                *static_cast<T*>(p) = std::make_shared<R>();
                return static_cast<T*>(p)->get();
            };
    } else if constexpr (HasOwnDescription<T>::value) {
        info.kind = TypeKind::Record;
        named(T::NoxTypeName());
        TypeBuilder<T> builder(info);
        T::DescribeType(builder);
    } else if constexpr (HasOutsideDescription<T>::value) {
        info.kind = std::is_enum_v<T> ? TypeKind::Enum : TypeKind::Record;
        info.module = TypeDescriber<T>::module;
        named(TypeDescriber<T>::name);
        TypeBuilder<T> builder(info);
        TypeDescriber<T>::Describe(builder);
    } else if constexpr (std::is_enum_v<T>) {
        info.kind = TypeKind::Enum;
        named(typeid(T).name());
    } else {
        named(typeid(T).name());
    }
    if constexpr (std::is_enum_v<T>) {
        info.enumGet = [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        info.enumSet = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    }
    return info;
}
}  // namespace detail

// The list of the program's types in definition order. Filled at start-up by the folders'
// registration functions (main thread); read from any thread afterwards.
//
// Not a single instance of the Initilize/Release kind: it is a process-wide table, as the type
// descriptions it lists are (each lives in a function-local static of TypeOf), so there is
// nothing to release and no moment at which it may be missing. Instance therefore gives the
// one table itself, created at its first use, and never null.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    void Register() { Add(TypeOf<T>()); }
    // Appends the type unless it is already listed.
    void Add(const TypeInfo& type);
    bool IsRegistered(const TypeInfo& type) const;
    const TypeInfo* Find(std::string_view name) const;
    // Registered types in definition order.
    std::vector<const TypeInfo*> Types() const;

private:
    mutable std::mutex mutex_;
    std::vector<const TypeInfo*> ordered_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
};

}  // namespace VelaUtils

// Inside a record's body: declares the description hook (filled by NOX_DESCRIBE). It leaves
// the access at public, so place it first or restate the access after it.
#define NOX_TYPE(Self)                                                      \
public:                                                                     \
    using NoxSelf = Self;                                                   \
    static const char* NoxTypeName();                                       \
    static void DescribeType(::VelaUtils::TypeBuilder<Self>& t);

// Beside the record, in its header, at global scope with the fully qualified name; followed
// by the body that lists base, interfaces and fields through `t`.
#define NOX_DESCRIBE(QualifiedType)                                         \
    inline const char* QualifiedType::NoxTypeName() { return #QualifiedType; } \
    inline void QualifiedType::DescribeType([[maybe_unused]] ::VelaUtils::TypeBuilder<QualifiedType>& t)

#define NOX_DESCRIBE_OUTSIDE_(QualifiedType, Module)                        \
    template <>                                                             \
    struct VelaUtils::TypeDescriber<QualifiedType> {                        \
        static constexpr const char* name = #QualifiedType;                 \
        static constexpr ::VelaUtils::TypeModule module = Module;           \
        static void Describe(::VelaUtils::TypeBuilder<QualifiedType>& t);   \
    };                                                                      \
    inline void VelaUtils::TypeDescriber<QualifiedType>::Describe([[maybe_unused]] ::VelaUtils::TypeBuilder<QualifiedType>& t)

// An enumeration of the system: members with t.Member(name, value[, description]).
#define NOX_DESCRIBE_ENUM(QualifiedType) NOX_DESCRIBE_OUTSIDE_(QualifiedType, ::VelaUtils::TypeModule::System)
// An engine value type (public fields only).
#define NOX_DESCRIBE_ENGINE(QualifiedType) NOX_DESCRIBE_OUTSIDE_(QualifiedType, ::VelaUtils::TypeModule::Engine)

// The engine's value types that the system's records hold: their fields, and the text form
// that JSON writes them in.
NOX_DESCRIBE_ENGINE(engine::Vector2) {
    t.TextForm();
    t.Field("x", &engine::Vector2::x);
    t.Field("y", &engine::Vector2::y);
}
NOX_DESCRIBE_ENGINE(engine::Vector3) {
    t.TextForm();
    t.Field("x", &engine::Vector3::x);
    t.Field("y", &engine::Vector3::y);
    t.Field("z", &engine::Vector3::z);
}
NOX_DESCRIBE_ENGINE(engine::Vector4) {
    t.TextForm();
    t.Field("x", &engine::Vector4::x);
    t.Field("y", &engine::Vector4::y);
    t.Field("z", &engine::Vector4::z);
    t.Field("w", &engine::Vector4::w);
}
NOX_DESCRIBE_ENGINE(engine::Quaternion) {
    t.TextForm();
    t.Field("x", &engine::Quaternion::x);
    t.Field("y", &engine::Quaternion::y);
    t.Field("z", &engine::Quaternion::z);
    t.Field("w", &engine::Quaternion::w);
}
NOX_DESCRIBE_ENGINE(engine::Color) {
    t.TextForm();
    t.Field("r", &engine::Color::r);
    t.Field("g", &engine::Color::g);
    t.Field("b", &engine::Color::b);
    t.Field("a", &engine::Color::a);
}
