#include "platform/android/JavaClass.h"

#include <utility>

#include "platform/android/JavaException.h"
#include "platform/android/JavaRuntime.h"

namespace android {

JavaClass::JavaClass(std::string className) : className_(std::move(className)), live_(true) {
    JavaRuntime::HandleMade();
}

JavaClass::JavaClass(JavaClass&& other) noexcept
    : className_(std::move(other.className_)), live_(std::exchange(other.live_, false)) {}

JavaClass& JavaClass::operator=(JavaClass&& other) noexcept {
    if (this != &other) {
        Dispose();
        className_ = std::move(other.className_);
        live_ = std::exchange(other.live_, false);
    }
    return *this;
}

void JavaClass::Dispose() {
    if (!live_) return;
    live_ = false;
    JavaRuntime::HandleReleased();
}

void JavaClass::CheckLive(const std::string& member) const {
    if (!live_)
        throw JavaException("java.lang.IllegalStateException",
                            "released class handle " + className_ + " used for " + member);
}

JavaValue JavaClass::GetStaticValue(const std::string& field) {
    CheckLive(field);
    return JavaRuntime::GetStatic(className_, field);
}

JavaObject JavaClass::GetStaticObject(const std::string& field) {
    JavaValue value = GetStaticValue(field);
    if (value.IsNull()) return JavaObject();
    if (value.type() != JavaValue::Type::Object)
        throw JavaException("java.lang.NoSuchFieldError", className_ + "." + field + " holds " +
                                                              JavaValue::TypeName(value.type()) + ", not an object");
    return JavaObject(value.AsObject());
}

}  // namespace android
