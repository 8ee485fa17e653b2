#pragma once
// A handle on a Java class: read a static field, call a static method, release. Making the
// handle looks nothing up; an unknown class or member, or an exception the Java side raises,
// reaches the caller as a thrown JavaException. Release (or the destructor) ends the handle;
// a released handle raises on every call. Move-only. Any thread.
#include <string>

#include "platform/android/JavaObject.h"
#include "platform/android/JavaValue.h"

namespace android {

class JavaClass {
public:
    explicit JavaClass(std::string className);
    ~JavaClass() { Dispose(); }
    JavaClass(JavaClass&& other) noexcept;
    JavaClass& operator=(JavaClass&& other) noexcept;
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    const std::string& className() const { return className_; }

    // The static field as the Java side answers it.
    JavaValue GetStaticValue(const std::string& field);
    // A static field holding an object, as a new object handle (a null handle for null).
    // Raises when the field holds something that is not an object.
    JavaObject GetStaticObject(const std::string& field);

    // Calls a static method. R is void, bool, int32_t, int64_t, float or std::string; the
    // method's answer must be of that Java type (a String method may answer null, read as "").
    template <class R = void>
    R CallStatic(const std::string& method, const JavaArgs& args = {});

    // Releases the handle. Idempotent.
    void Dispose();

private:
    void CheckLive(const std::string& member) const;

    std::string className_;
    bool live_ = false;
};

template <class R>
R JavaClass::CallStatic(const std::string& method, const JavaArgs& args) {
    CheckLive(method);
    return JavaResult<R>::Read(JavaRuntime::CallStatic(className_, method, args), className_, method);
}

}  // namespace android
