#pragma once
// The Java side of the Android platform interface, as the client sees it: C++ handlers
// registered by class and member name. A class exists once something is defined on it.
//
//   static fields    a getter answering a JavaValue ("currentActivity" of the player class)
//   static methods   handler(nullptr, args) -> JavaValue ("scanFile")
//   constructors     handler(new instance, args); a class without one cannot be constructed
//   methods          handler(instance, args) -> JavaValue, found by the instance's class
//
// A handler raises a Java exception by throwing (JavaException, or any std::exception, which
// reaches the caller as a java.lang.RuntimeException); the caller's handle rethrows it. A
// method answering void answers JavaValue::Null().
//
// Every call through JavaClass and JavaObject is recorded in order (also the ones that fail),
// for tests and for the runner's stand-ins; JavaClass and JavaObject handles not yet released
// are counted, so a caller that forgets to release one shows.
//
// Process-wide, like the Java VM. Any thread: the tables and the record are guarded by one
// lock, and handlers run outside it (a handler may call the interface again).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/android/JavaValue.h"

namespace android {

class JavaRuntime {
public:
    // The engine's player class on Android and its static field holding the current activity.
    static constexpr const char* kPlayerClass = "org.nox.engine.NoxPlayer";
    static constexpr const char* kCurrentActivity = "currentActivity";

    using FieldGetter = std::function<JavaValue()>;
    // self: the instance for a method or a constructor; null for a static method.
    using Method = std::function<JavaValue(const JavaRef& self, const JavaArgs& args)>;
    using Constructor = std::function<void(const JavaRef& self, const JavaArgs& args)>;

    enum class CallKind { GetStatic, CallStatic, Construct, Call };
    struct Call {
        CallKind kind;
        std::string className;  // the instance's class for Call
        std::string member;     // field or method name; "<init>" for Construct
        JavaArgs args;
        // "Call org.Activity.extend(Integer:0, String:\"true\")".
        std::string ToString() const;
        // "extend(Integer:0, String:\"true\")".
        std::string Signature() const;
    };

    // Defining replaces a definition of the same class and name.
    static void DefineStaticField(const std::string& className, const std::string& field, FieldGetter getter);
    static void DefineStaticMethod(const std::string& className, const std::string& method, Method handler);
    static void DefineConstructor(const std::string& className, Constructor handler);
    static void DefineMethod(const std::string& className, const std::string& method, Method handler);
    // Forgets everything defined on the class.
    static void RemoveClass(const std::string& className);
    // Forgets every class and the call record (tests).
    static void Reset();

    // A new instance of a class, made by the Java side itself (no constructor runs, nothing is
    // recorded): how a handler hands out an object such as the activity.
    static JavaRef NewInstance(const std::string& className);

    // The record of calls, oldest first; ClearCalls empties it.
    static std::vector<Call> Calls();
    static void ClearCalls();
    // JavaClass and JavaObject handles made and not yet released.
    static int64_t LiveHandles();

    // Used by JavaClass and JavaObject. Each records the call, then runs the handler; throws
    // JavaException when the class or member is unknown or the handler raised one.
    static JavaValue GetStatic(const std::string& className, const std::string& field);
    static JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args);
    static JavaRef Construct(const std::string& className, const JavaArgs& args);
    static JavaValue CallMethod(const JavaRef& self, const std::string& method, const JavaArgs& args);
    static void HandleMade();
    static void HandleReleased();
};

}  // namespace android
