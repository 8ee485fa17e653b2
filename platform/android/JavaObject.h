#pragma once
// A handle on a Java object: made from a class and constructor arguments, or given by the Java
// side (a static field); call a method returning nothing, bool, int32, int64, float or text;
// release. A failure (unknown class or method, a return type other than the one asked for, a
// null or released handle, an exception the Java side raises) reaches the caller as a thrown
// JavaException. Move-only. Any thread.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/android/JavaException.h"
#include "platform/android/JavaRuntime.h"
#include "platform/android/JavaValue.h"

namespace android {

// Reads a call's answer as R, raising when its Java type is not R's.
template <class R>
struct JavaResult {
    static R Read(const JavaValue& value, const std::string& className, const std::string& method) {
        using T = JavaValue::Type;
        auto expect = [&](T type) {
            if (value.type() != type)
                throw JavaException("java.lang.NoSuchMethodError", className + "." + method + " answers " +
                                                                       JavaValue::TypeName(value.type()) + ", not " +
                                                                       JavaValue::TypeName(type));
        };
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_same_v<R, bool>) {
            expect(T::Boolean);
            return value.AsBoolean();
        } else if constexpr (std::is_same_v<R, int32_t>) {
            expect(T::Integer);
            return value.AsInteger();
        } else if constexpr (std::is_same_v<R, int64_t>) {
            expect(T::Long);
            return value.AsLong();
        } else if constexpr (std::is_same_v<R, float>) {
            expect(T::Float);
            return value.AsFloat();
        } else {
            static_assert(std::is_same_v<R, std::string>,
                          "a Java call answers void, bool, int32, int64, float or text");
            if (value.IsNull()) return std::string();
            expect(T::String);
            return value.AsString();
        }
    }
};

class JavaObject {
public:
    // A null handle.
    JavaObject() = default;
    // Constructs an object of the class on the Java side from the arguments.
    JavaObject(const std::string& className, const JavaArgs& args);
    // A handle on an object the Java side gave (null: a null handle).
    explicit JavaObject(JavaRef object);
    ~JavaObject() { Dispose(); }
    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(JavaObject&& other) noexcept;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    bool IsNull() const { return !object_; }
    // The object's class; "" for a null handle.
    std::string className() const { return object_ ? object_->className : std::string(); }
    // The object as an argument of another call (null for a null handle).
    JavaValue AsArgument() const { return JavaValue::Object(object_); }

    // Calls a method of the object. R as for JavaClass::CallStatic.
    template <class R = void>
    R Call(const std::string& method, const JavaArgs& args = {});
    // Calls a static method of the object's class.
    template <class R = void>
    R CallStatic(const std::string& method, const JavaArgs& args = {});

    // Releases the handle. Idempotent.
    void Dispose();

private:
    void CheckLive(const std::string& method) const;

    JavaRef object_;
};

template <class R>
R JavaObject::Call(const std::string& method, const JavaArgs& args) {
    CheckLive(method);
    return JavaResult<R>::Read(JavaRuntime::CallMethod(object_, method, args), object_->className, method);
}

template <class R>
R JavaObject::CallStatic(const std::string& method, const JavaArgs& args) {
    CheckLive(method);
    return JavaResult<R>::Read(JavaRuntime::CallStatic(object_->className, method, args), object_->className, method);
}

}  // namespace android
