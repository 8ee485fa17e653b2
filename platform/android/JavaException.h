#pragma once
// A Java exception as it reaches the native caller: raised by a Java-side handler, or by the
// interface itself (an unknown class or member, a method whose return type is not the one
// asked for, a call on a null or released object). what() is "<java class>: <message>".
#include <stdexcept>
#include <string>

namespace android {

class JavaException : public std::runtime_error {
public:
    JavaException(std::string javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message), javaClass_(std::move(javaClass)) {}
    // The exception's Java class ("java.lang.NoSuchMethodError").
    const std::string& javaClass() const { return javaClass_; }

private:
    std::string javaClass_;
};

}  // namespace android
