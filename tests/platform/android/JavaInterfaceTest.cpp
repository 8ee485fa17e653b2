// The Android interface stand-in: class and object handles over Java-side handlers, typed
// answers, Java exceptions reaching the caller, the call record and released handles.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaObject.h"
#include "platform/android/JavaRuntime.h"

namespace {

using android::JavaArgs;
using android::JavaClass;
using android::JavaException;
using android::JavaObject;
using android::JavaRef;
using android::JavaRuntime;
using android::JavaValue;

constexpr const char* kPlayer = "test.Player";
constexpr const char* kActivity = "test.Activity";

class JavaInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaRuntime::Reset();
        handlesBefore = JavaRuntime::LiveHandles();
        activity = JavaRuntime::NewInstance(kActivity);
        JavaRuntime::DefineStaticField(kPlayer, "currentActivity", [this] { return JavaValue::Object(activity); });
        JavaRuntime::DefineStaticField(kPlayer, "version", [] { return JavaValue::Integer(3); });
        JavaRuntime::DefineMethod(kActivity, "echo", [](const JavaRef&, const JavaArgs& args) {
            return args.empty() ? JavaValue::Null() : args[0];
        });
        JavaRuntime::DefineMethod(kActivity, "fail", [](const JavaRef&, const JavaArgs&) -> JavaValue {
            throw JavaException("java.lang.IllegalStateException", "not now");
        });
        JavaRuntime::DefineMethod(
            kActivity, "crash", [](const JavaRef&, const JavaArgs&) -> JavaValue { throw std::runtime_error("boom"); });
    }
    void TearDown() override {
        JavaRuntime::Reset();
        EXPECT_EQ(JavaRuntime::LiveHandles(), handlesBefore) << "a handle was not released";
    }

    JavaObject Activity() {
        JavaClass player(kPlayer);
        return player.GetStaticObject("currentActivity");
    }

    JavaRef activity;
    int64_t handlesBefore = 0;
};

TEST_F(JavaInterfaceTest, AnObjectFromAStaticFieldAnswersEachReturnTypeItsMethodsHave) {
    JavaObject jo = Activity();
    ASSERT_FALSE(jo.IsNull());
    EXPECT_EQ(jo.className(), kActivity);
    EXPECT_TRUE(jo.Call<bool>("echo", {JavaValue::Boolean(true)}));
    EXPECT_EQ(jo.Call<int32_t>("echo", {JavaValue::Integer(-7)}), -7);
    EXPECT_EQ(jo.Call<int64_t>("echo", {JavaValue::Long(1LL << 40)}), 1LL << 40);
    EXPECT_FLOAT_EQ(jo.Call<float>("echo", {JavaValue::Float(80.0f)}), 80.0f);
    EXPECT_EQ(jo.Call<std::string>("echo", {JavaValue::String("中文")}), "中文");
    // A String method that answers null reads as the empty text; void takes any answer.
    EXPECT_EQ(jo.Call<std::string>("echo"), "");
    jo.Call<void>("echo", {JavaValue::Integer(1)});
    JavaClass player(kPlayer);
    EXPECT_EQ(player.GetStaticValue("version").AsInteger(), 3);
}

TEST_F(JavaInterfaceTest, FailuresReachTheCallerAsJavaExceptions) {
    JavaObject jo = Activity();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* javaClass;
    };
    const std::vector<Case> cases = {
        {"handler raises", [&] { jo.Call<void>("fail"); }, "java.lang.IllegalStateException"},
        {"handler throws a C++ error", [&] { jo.Call<void>("crash"); }, "java.lang.RuntimeException"},
        {"unknown method", [&] { jo.Call<void>("nothing"); }, "java.lang.NoSuchMethodError"},
        {"answer of another type", [&] { jo.Call<bool>("echo", {JavaValue::String("true")}); },
         "java.lang.NoSuchMethodError"},
        {"int asked of a Long", [&] { jo.Call<int32_t>("echo", {JavaValue::Long(1)}); }, "java.lang.NoSuchMethodError"},
        {"unknown class", [] { JavaClass("no.Such").GetStaticValue("x"); }, "java.lang.ClassNotFoundException"},
        {"unknown field", [] { JavaClass(kPlayer).GetStaticValue("x"); }, "java.lang.NoSuchFieldError"},
        {"a field that is no object", [] { JavaClass(kPlayer).GetStaticObject("version"); },
         "java.lang.NoSuchFieldError"},
        {"no constructor", [] { JavaObject(kActivity, {}); }, "java.lang.NoSuchMethodError"},
        {"null handle", [] { JavaObject().Call<void>("echo"); }, "java.lang.NullPointerException"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": nothing raised";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.javaClass(), c.javaClass) << c.name << ": " << e.what();
        }
    }
    // What the handler said reaches the caller's message.
    try {
        jo.Call<void>("fail");
    } catch (const JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: not now");
    }
}

TEST_F(JavaInterfaceTest, ConstructorsAndStaticCallsRunTheirHandlersAndEveryCallIsRecordedInTheJavaTypes) {
    std::vector<std::string> made;
    JavaRuntime::DefineConstructor("test.Scanner", [&](const JavaRef& self, const JavaArgs& args) {
        made.push_back(self->className + "/" + std::to_string(args.size()));
    });
    JavaRuntime::DefineStaticMethod("test.Scanner", "scan", [](const JavaRef& self, const JavaArgs& args) {
        EXPECT_EQ(self, nullptr);
        return JavaValue::Integer(static_cast<int32_t>(args[1].AsStringArray().size()));
    });
    JavaObject jo = Activity();
    JavaRuntime::ClearCalls();
    JavaObject scanner("test.Scanner", {jo.AsArgument(), JavaValue::Null()});
    EXPECT_EQ(made, (std::vector<std::string>{"test.Scanner/2"}));
    EXPECT_EQ(scanner.CallStatic<int32_t>("scan", {jo.AsArgument(), JavaValue::StringArray({"/a", "/b"})}), 2);
    EXPECT_THROW(jo.Call<void>("fail"), JavaException);
    jo.Call<void>("echo",
                  {JavaValue::Boolean(false), JavaValue::Long(5), JavaValue::Float(0.5f), JavaValue::String("x")});

    std::vector<std::string> record;
    for (const auto& call : JavaRuntime::Calls()) record.push_back(call.ToString());
    EXPECT_EQ(record, (std::vector<std::string>{
                          "Construct test.Scanner.<init>(Object:test.Activity, null)",
                          "CallStatic test.Scanner.scan(Object:test.Activity, String[]:[\"/a\",\"/b\"])",
                          "Call test.Activity.fail()",
                          "Call test.Activity.echo(Boolean:false, Long:5, Float:0.5, String:\"x\")",
                      }));
}

TEST_F(JavaInterfaceTest, ReleasedHandlesAreCountedAndRaiseWhenUsed) {
    const int64_t before = JavaRuntime::LiveHandles();
    {
        JavaClass player(kPlayer);
        JavaObject jo = player.GetStaticObject("currentActivity");
        EXPECT_EQ(JavaRuntime::LiveHandles(), before + 2);
        JavaObject moved = std::move(jo);
        EXPECT_EQ(JavaRuntime::LiveHandles(), before + 2);  // a move hands the handle on
        EXPECT_TRUE(jo.IsNull());
        player.Dispose();
        player.Dispose();
        EXPECT_EQ(JavaRuntime::LiveHandles(), before + 1);
        EXPECT_THROW(player.GetStaticValue("version"), JavaException);
        moved.Dispose();
        EXPECT_THROW(moved.Call<void>("echo"), JavaException);
    }
    EXPECT_EQ(JavaRuntime::LiveHandles(), before);
    // A null field gives a null handle, which holds nothing.
    JavaRuntime::DefineStaticField(kPlayer, "none", [] { return JavaValue::Null(); });
    JavaObject none = JavaClass(kPlayer).GetStaticObject("none");
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(JavaRuntime::LiveHandles(), before);
}

}  // namespace
