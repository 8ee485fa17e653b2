#include "platform/android/JavaObject.h"

#include <utility>

namespace android {

JavaObject::JavaObject(const std::string& className, const JavaArgs& args)
    : object_(JavaRuntime::Construct(className, args)) {
    JavaRuntime::HandleMade();
}

JavaObject::JavaObject(JavaRef object) : object_(std::move(object)) {
    if (object_) JavaRuntime::HandleMade();
}

JavaObject::JavaObject(JavaObject&& other) noexcept : object_(std::move(other.object_)) { other.object_.reset(); }

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    if (this != &other) {
        Dispose();
        object_ = std::move(other.object_);
        other.object_.reset();
    }
    return *this;
}

void JavaObject::Dispose() {
    if (!object_) return;
    object_.reset();
    JavaRuntime::HandleReleased();
}

void JavaObject::CheckLive(const std::string& method) const {
    if (!object_) throw JavaException("java.lang.NullPointerException", "call of " + method + " on a null object");
}

}  // namespace android
