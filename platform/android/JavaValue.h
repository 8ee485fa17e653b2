#pragma once
// A value as it crosses the Android platform interface, keeping its Java type: null, a boxed
// Boolean, Integer (32-bit), Long (64-bit) or Float, a String, a String[] or a reference to a
// Java object. Arguments are built with the named factories, so the Java type of each one is
// chosen at the call (no C++ conversion picks it). Copies share the object reference. Any
// thread while nobody writes it.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace android {

// An object living on the Java side: its class and an id unique in the process. Handlers keep
// their own state beside it (the Java side is C++ handlers, JavaRuntime).
struct JavaInstance {
    std::string className;
    int64_t id = 0;
};
using JavaRef = std::shared_ptr<JavaInstance>;

class JavaValue {
public:
    enum class Type { Null, Boolean, Integer, Long, Float, String, StringArray, Object };

    JavaValue() = default;
    static JavaValue Null() { return {}; }
    static JavaValue Boolean(bool v) { return JavaValue(v); }
    static JavaValue Integer(int32_t v) { return JavaValue(v); }
    static JavaValue Long(int64_t v) { return JavaValue(v); }
    static JavaValue Float(float v) { return JavaValue(v); }
    static JavaValue String(std::string v) { return JavaValue(std::move(v)); }
    static JavaValue StringArray(std::vector<std::string> v) { return JavaValue(std::move(v)); }
    // A null reference gives the null value.
    static JavaValue Object(JavaRef v) { return v ? JavaValue(std::move(v)) : JavaValue(); }

    Type type() const { return static_cast<Type>(value_.index()); }
    bool IsNull() const { return type() == Type::Null; }

    // The held value; a value of another type gives the default (false, 0, "", empty, null).
    bool AsBoolean() const { return Get<bool>(false); }
    int32_t AsInteger() const { return Get<int32_t>(0); }
    int64_t AsLong() const { return Get<int64_t>(0); }
    float AsFloat() const { return Get<float>(0.0f); }
    std::string AsString() const { return Get<std::string>({}); }
    std::vector<std::string> AsStringArray() const { return Get<std::vector<std::string>>({}); }
    JavaRef AsObject() const { return Get<JavaRef>(nullptr); }

    // The Java type's short name: "null", "Boolean", "Integer", "Long", "Float", "String",
    // "String[]", "Object".
    static const char* TypeName(Type type);
    // The type and value as the call record writes them: Integer:0, String:"true",
    // String[]:["a","b"], Boolean:true, Float:0.5, Long:7, null, Object:<class>.
    std::string Describe() const;

private:
    template <class T>
    explicit JavaValue(T v) : value_(std::move(v)) {}
    template <class T>
    T Get(T fallback) const {
        if (const T* p = std::get_if<T>(&value_)) return *p;
        return fallback;
    }

    std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<std::string>, JavaRef> value_;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace android
