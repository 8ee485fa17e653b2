// The Java side is four tables keyed by class name (static fields, static methods,
// constructors, methods by class and method name) and the call record, all under one lock.
// Each call copies its handler out under the lock and runs it outside, so a handler may
// define more members, make objects or call the interface again without deadlock. A handler's
// std::exception that is not a JavaException is turned into a java.lang.RuntimeException, as
// an uncaught Java throwable reaches the native caller.
#include "platform/android/JavaRuntime.h"

#include <atomic>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/android/JavaException.h"

namespace android {

namespace {

using Key = std::pair<std::string, std::string>;

struct Tables {
    std::mutex lock;
    std::map<Key, JavaRuntime::FieldGetter> fields;  // guarded by lock, as are the rest
    std::map<Key, JavaRuntime::Method> statics;
    std::map<std::string, JavaRuntime::Constructor> constructors;
    std::map<Key, JavaRuntime::Method> methods;
    std::set<std::string> classes;
    std::vector<JavaRuntime::Call> calls;
};

Tables& T() {
    static Tables tables;
    return tables;
}

std::atomic<int64_t> gNextId{1};
std::atomic<int64_t> gLiveHandles{0};

// Records the call and copies out the handler of the key; a missing class or member raises.
template <class Map>
typename Map::mapped_type Lookup(Map Tables::*table, const typename Map::key_type& key, JavaRuntime::Call call,
                                 const char* missing) {
    Tables& t = T();
    std::lock_guard lock(t.lock);
    const std::string cls = call.className, member = call.member;
    t.calls.push_back(std::move(call));
    if (!t.classes.count(cls)) throw JavaException("java.lang.ClassNotFoundException", cls);
    auto found = (t.*table).find(key);
    if (found == (t.*table).end()) throw JavaException(missing, cls + "." + member);
    return found->second;
}

// Runs a handler; what it throws reaches the caller as a Java exception.
template <class Fn>
auto RunHandler(Fn&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (const JavaException&) {
        throw;
    } catch (const std::exception& e) {
        throw JavaException("java.lang.RuntimeException", e.what());
    }
}

}  // namespace

std::string JavaRuntime::Call::Signature() const {
    std::string out = member + "(";
    for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i].Describe();
    return out + ")";
}

std::string JavaRuntime::Call::ToString() const {
    static const char* const kinds[] = {"GetStatic", "CallStatic", "Construct", "Call"};
    if (kind == CallKind::GetStatic) return std::string(kinds[0]) + " " + className + "." + member;
    return std::string(kinds[static_cast<int>(kind)]) + " " + className + "." + Signature();
}

void JavaRuntime::DefineStaticField(const std::string& className, const std::string& field, FieldGetter getter) {
    std::lock_guard lock(T().lock);
    T().classes.insert(className);
    T().fields[{className, field}] = std::move(getter);
}

void JavaRuntime::DefineStaticMethod(const std::string& className, const std::string& method, Method handler) {
    std::lock_guard lock(T().lock);
    T().classes.insert(className);
    T().statics[{className, method}] = std::move(handler);
}

void JavaRuntime::DefineConstructor(const std::string& className, Constructor handler) {
    std::lock_guard lock(T().lock);
    T().classes.insert(className);
    T().constructors[className] = std::move(handler);
}

void JavaRuntime::DefineMethod(const std::string& className, const std::string& method, Method handler) {
    std::lock_guard lock(T().lock);
    T().classes.insert(className);
    T().methods[{className, method}] = std::move(handler);
}

void JavaRuntime::RemoveClass(const std::string& className) {
    Tables& t = T();
    std::lock_guard lock(t.lock);
    t.classes.erase(className);
    t.constructors.erase(className);
    auto dropClass = [&](auto& table) {
        for (auto it = table.begin(); it != table.end();)
            it = it->first.first == className ? table.erase(it) : std::next(it);
    };
    dropClass(t.fields);
    dropClass(t.statics);
    dropClass(t.methods);
}

void JavaRuntime::Reset() {
    Tables& t = T();
    std::lock_guard lock(t.lock);
    t.fields.clear();
    t.statics.clear();
    t.constructors.clear();
    t.methods.clear();
    t.classes.clear();
    t.calls.clear();
}

JavaRef JavaRuntime::NewInstance(const std::string& className) {
    auto object = std::make_shared<JavaInstance>();
    object->className = className;
    object->id = gNextId++;
    return object;
}

std::vector<JavaRuntime::Call> JavaRuntime::Calls() {
    std::lock_guard lock(T().lock);
    return T().calls;
}

void JavaRuntime::ClearCalls() {
    std::lock_guard lock(T().lock);
    T().calls.clear();
}

int64_t JavaRuntime::LiveHandles() { return gLiveHandles.load(); }
void JavaRuntime::HandleMade() { ++gLiveHandles; }
void JavaRuntime::HandleReleased() { --gLiveHandles; }

JavaValue JavaRuntime::GetStatic(const std::string& className, const std::string& field) {
    FieldGetter getter = Lookup(&Tables::fields, Key{className, field}, Call{CallKind::GetStatic, className, field, {}},
                                "java.lang.NoSuchFieldError");
    return RunHandler([&] { return getter(); });
}

JavaValue JavaRuntime::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
    Method handler = Lookup(&Tables::statics, Key{className, method},
                            Call{CallKind::CallStatic, className, method, args}, "java.lang.NoSuchMethodError");
    return RunHandler([&] { return handler(nullptr, args); });
}

JavaRef JavaRuntime::Construct(const std::string& className, const JavaArgs& args) {
    Constructor handler = Lookup(&Tables::constructors, className, Call{CallKind::Construct, className, "<init>", args},
                                 "java.lang.NoSuchMethodError");
    JavaRef object = NewInstance(className);
    RunHandler([&] { handler(object, args); });
    return object;
}

JavaValue JavaRuntime::CallMethod(const JavaRef& self, const std::string& method, const JavaArgs& args) {
    if (!self) throw JavaException("java.lang.NullPointerException", "call of " + method + " on a null object");
    Method handler = Lookup(&Tables::methods, Key{self->className, method},
                            Call{CallKind::Call, self->className, method, args}, "java.lang.NoSuchMethodError");
    return RunHandler([&] { return handler(self, args); });
}

}  // namespace android
