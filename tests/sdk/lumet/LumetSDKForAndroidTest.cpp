// The Android bridge of the platform SDK: the method table against a recording activity, the
// answers it reads, the guarded calls and the media scan.
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/android/JavaRuntime.h"
#include "sdk/SDKFixture.h"
#include "sdk/lumet/LumetSDKForAndroid.h"
#include "support/RecordingActivity.h"

namespace noxtest {
namespace {

using android::JavaValue;
using LumetSDK::Platform::LumetSDKForAndroid;

// Row results are compared as text, so operations that return a bool, a float, an integer or a
// string can share one column type.
std::string B(bool v) { return v ? "true" : "false"; }
// "%g" keeps six significant digits and drops trailing zeros. A battery answer of 80 comes back as
// 0.8f, which is about 0.800000012 once widened to double, and still prints as "0.8".
std::string F(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
// Stands for "returns nothing". It differs from the empty string, which is a real answer of the
// text operations when they fail.
const std::string kNone = "-";

// One operation to run and everything it may be seen to do. A new bridge operation is covered by
// adding a row, with no change to the loop that runs the table.
struct Row {
    // Only a label for failure output. Two rows may exercise the same operation, as the supported
    // and unsupported forms of SDKExit do.
    const char* operation;
    std::function<std::string(LumetSDKForAndroid&)> call;  // the operation's answer as text
    // Keyed by the Java method name, which can differ from the operation's: GetBatteryLevel reads
    // getCurBatteryPercent. The value's Java type matters as well, because the bridge refuses an
    // Integer where it reads a Float.
    std::map<std::string, JavaValue> answers;              // what the activity answers first
    // Compared whole, so an extra, missing or reordered call fails the row. An empty list
    // therefore states that the operation never reaches the activity, as for isSplitPackages or
    // openDownloads.
    std::vector<std::string> calls;                        // the activity calls, in order
    std::string result;
};

// Gives an operation without a result the signature that Row::call needs. The returned lambda
// holds f by copy, because it is stored in the table and outlives this parameter.
std::function<std::string(LumetSDKForAndroid&)> Void(std::function<void(LumetSDKForAndroid&)> f) {
    return [f](LumetSDKForAndroid& s) {
        f(s);
        return kNone;
    };
}

const JavaValue True = JavaValue::Boolean(true);
const JavaValue False = JavaValue::Boolean(false);

// The rows are built on the first call, from inside a test, when kNone, True and False above have
// already been constructed. All rows run against one activity, so a row that depends on a yes or
// no sets that answer itself: "SDKExit unsupported" sets False right after the row before it has
// set True.
const std::vector<Row>& Table() {
    // Several rows pin a conversion and not just a name. Battery 80 must become 0.8, a division by
    // 100. The size 1LL << 33 is 8589934592, which does not fit in 32 bits, so a narrowing on the
    // way would show. requestBindAccount and setResExtracting both go through the Java method
    // extend with the Integer 0, and setResExtracting sends its flag as the String "true" or
    // "false", not as a Boolean.
    static const std::vector<Row> rows = {
        {"setupWithParams",
         Void([](auto& s) { s.setupWithParams("{\"k\":1}"); }),
         {},
         {"setupWithParams(String:\"{\"k\":1}\")"},
         kNone},
        {"Login", Void([](auto& s) { s.Login(); }), {}, {"login()"}, kNone},
        {"LoginCustom", Void([](auto& s) { s.LoginCustom("{}"); }), {}, {"loginCustom(String:\"{}\")"}, kNone},
        {"Logout", [](auto& s) { return B(s.Logout()); }, {}, {"logout()"}, "true"},
        {"IsSupportAccountCenter",
         [](auto& s) { return B(s.IsSupportAccountCenter()); },
         {{"isSupportAccountCenter", True}},
         {"isSupportAccountCenter()"},
         "true"},
        {"ShowAccountCenter supported",
         [](auto& s) { return B(s.ShowAccountCenter()); },
         {{"isSupportAccountCenter", True}},
         {"isSupportAccountCenter()", "showAccountCenter()"},
         "true"},
        {"ShowAccountCenter unsupported",
         [](auto& s) { return B(s.ShowAccountCenter()); },
         {{"isSupportAccountCenter", False}},
         {"isSupportAccountCenter()"},
         "false"},
        {"SubmitGameData",
         Void([](auto& s) { s.SubmitGameData("role"); }),
         {},
         {"submitExtraData(String:\"role\")"},
         kNone},
        {"IsSupportLogout",
         [](auto& s) { return B(s.IsSupportLogout()); },
         {{"isSupportLogout", True}},
         {"isSupportLogout()"},
         "true"},
        {"showToolBar", Void([](auto& s) { s.showToolBar(); }), {}, {"showToolBar()"}, kNone},
        {"hideToolBar", Void([](auto& s) { s.hideToolBar(); }), {}, {"hideToolBar()"}, kNone},
        {"enterPlatform", Void([](auto& s) { s.enterPlatform(); }), {}, {"enterPlatform()"}, kNone},
        {"IsSupportExit",
         [](auto& s) { return B(s.IsSupportExit()); },
         {{"isSupportExit", True}},
         {"isSupportExit()"},
         "true"},
        {"SDKExit supported",
         [](auto& s) { return B(s.SDKExit()); },
         {{"isSupportExit", True}},
         {"isSupportExit()", "exit()"},
         "true"},
        {"SDKExit unsupported",
         [](auto& s) { return B(s.SDKExit()); },
         {{"isSupportExit", False}},
         {"isSupportExit()"},
         "false"},
        {"GetChannelID",
         [](auto& s) { return s.GetChannelID(); },
         {{"getChannelID", JavaValue::String("77")}},
         {"getChannelID()"},
         "77"},
        {"GetCustomParam",
         [](auto& s) { return s.GetCustomParam(); },
         {{"getCustomParam", JavaValue::String("p")}},
         {"getCustomParam()"},
         "p"},
        {"GetBatteryLevel",
         [](auto& s) { return F(s.GetBatteryLevel()); },
         {{"getCurBatteryPercent", JavaValue::Float(80)}},
         {"getCurBatteryPercent()"},
         "0.8"},
        {"getDeviceID",
         [](auto& s) { return s.getDeviceID(); },
         {{"getDeviceID", JavaValue::String("dev")}},
         {"getDeviceID()"},
         "dev"},
        {"startSession", Void([](auto& s) { s.startSession(); }), {}, {"startSession()"}, kNone},
        {"stopSession", Void([](auto& s) { s.stopSession(); }), {}, {"stopSession()"}, kNone},
        {"logError",
         Void([](auto& s) { s.logError("e1", "oops"); }),
         {},
         {"logError(String:\"e1\", String:\"oops\")"},
         kNone},
        {"logEvent",
         Void([](auto& s) { s.logEvent("e2", "i"); }),
         {},
         {"logEvent(String:\"e2\", String:\"i\")"},
         kNone},
        {"setSessionContinueMillis",
         Void([](auto& s) { s.setSessionContinueMillis(30000); }),
         {},
         {"setSessionContinueMillis(Long:30000)"},
         kNone},
        {"setCaptureUncaughtException",
         Void([](auto& s) { s.setCaptureUncaughtException(true); }),
         {},
         {"setCaptureUncaughtException(Boolean:true)"},
         kNone},
        {"logTimedEventBegin",
         Void([](auto& s) { s.logTimedEventBegin("t"); }),
         {},
         {"logTimedEventBegin(String:\"t\")"},
         kNone},
        {"logTimedEventEnd",
         Void([](auto& s) { s.logTimedEventEnd("t"); }),
         {},
         {"logTimedEventEnd(String:\"t\")"},
         kNone},
        {"setAccount", Void([](auto& s) { s.setAccount("a"); }), {}, {"setAccount(String:\"a\")"}, kNone},
        {"onPurchase", Void([](auto& s) { s.onPurchase("a"); }), {}, {"onPurchase(String:\"a\")"}, kNone},
        {"onUse", Void([](auto& s) { s.onUse("a"); }), {}, {"onUse(String:\"a\")"}, kNone},
        {"onReward", Void([](auto& s) { s.onReward("a"); }), {}, {"onReward(String:\"a\")"}, kNone},
        {"startLevel", Void([](auto& s) { s.startLevel("a"); }), {}, {"startLevel(String:\"a\")"}, kNone},
        {"finishLevel", Void([](auto& s) { s.finishLevel("a"); }), {}, {"finishLevel(String:\"a\")"}, kNone},
        {"failLevel", Void([](auto& s) { s.failLevel("a"); }), {}, {"failLevel(String:\"a\")"}, kNone},
        {"startTask", Void([](auto& s) { s.startTask("a"); }), {}, {"startTask(String:\"a\")"}, kNone},
        {"finishTask", Void([](auto& s) { s.finishTask("a"); }), {}, {"finishTask(String:\"a\")"}, kNone},
        {"failTask", Void([](auto& s) { s.failTask("a"); }), {}, {"failTask(String:\"a\")"}, kNone},
        {"adRegister", Void([](auto& s) { s.adRegister("u"); }), {}, {"adRegister(String:\"u\")"}, kNone},
        {"adLogin", Void([](auto& s) { s.adLogin("u"); }), {}, {"adLogin(String:\"u\")"}, kNone},
        {"adCreateRole", Void([](auto& s) { s.adCreateRole("r"); }), {}, {"adCreateRole(String:\"r\")"}, kNone},
        {"startPush", Void([](auto& s) { s.startPush(); }), {}, {"startPush()"}, kNone},
        {"closePush", Void([](auto& s) { s.closePush(); }), {}, {"closePush()"}, kNone},
        {"setAlias", Void([](auto& s) { s.setAlias("x"); }), {}, {"setAlias(String:\"x\")"}, kNone},
        {"delAlias", Void([](auto& s) { s.delAlias("x"); }), {}, {"delAlias(String:\"x\")"}, kNone},
        {"setTags", Void([](auto& s) { s.setTags("x"); }), {}, {"setTags(String:\"x\")"}, kNone},
        {"delTags", Void([](auto& s) { s.delTags("x"); }), {}, {"delTags(String:\"x\")"}, kNone},
        {"share", Void([](auto& s) { s.share("x"); }), {}, {"share(String:\"x\")"}, kNone},
        {"uploadIcon", Void([](auto& s) { s.uploadIcon(); }), {}, {"setAvatar()"}, kNone},
        {"uploadIconWithRoleId",
         Void([](auto& s) { s.uploadIconWithRoleId("9", "http://i"); }),
         {},
         {"setAvatarWithRoleId(String:\"9\", String:\"http://i\")"},
         kNone},
        {"openOrCloseDownload",
         Void([](auto& s) { s.openOrCloseDownload("1"); }),
         {},
         {"openOrCloseDownload(String:\"1\")"},
         kNone},
        {"getDownloadProportionInfo",
         Void([](auto& s) { s.getDownloadProportionInfo(); }),
         {},
         {"getDownloadProportionInfo()"},
         kNone},
        {"getIsSmallPackage", Void([](auto& s) { s.getIsSmallPackage(); }), {}, {"isSmallPkg()"}, kNone},
        {"getNetWorkInfo",
         [](auto& s) { return s.getNetWorkInfo(); },
         {{"getNetWorkInfo", JavaValue::String("2")}},
         {"getNetWorkInfo()"},
         "2"},
        {"getAvailMemory",
         [](auto& s) { return s.getAvailMemory(); },
         {{"getAvailMemory", JavaValue::String("512")}},
         {"getAvailMemory()"},
         "512"},
        {"addCustomerService",
         Void([](auto& s) { s.addCustomerService("u"); }),
         {},
         {"addCustomerService(String:\"u\")"},
         kNone},
        {"copyToClipboard",
         Void([](auto& s) { s.copyToClipboard("c"); }),
         {},
         {"copyTextToClipboard(String:\"c\")"},
         kNone},
        {"hasNotchInScreen",
         [](auto& s) { return B(s.hasNotchInScreen()); },
         {{"hasNotchInScreen", True}},
         {"hasNotchInScreen()"},
         "true"},
        {"extend",
         Void([](auto& s) { s.extend(3, "http://u"); }),
         {},
         {"extend(Integer:3, String:\"http://u\")"},
         kNone},
        {"requestBindAccount",
         Void([](auto& s) { s.requestBindAccount(0, "b"); }),
         {},
         {"extend(Integer:0, String:\"b\")"},
         kNone},
        {"setResExtracting(true)",
         Void([](auto& s) { s.setResExtracting(true); }),
         {},
         {"extend(Integer:0, String:\"true\")"},
         kNone},
        {"setResExtracting(false)",
         Void([](auto& s) { s.setResExtracting(false); }),
         {},
         {"extend(Integer:0, String:\"false\")"},
         kNone},
        {"requestPermissions",
         [](auto& s) { return B(s.requestPermissions()); },
         {{"requestPermissions", JavaValue::String("0")}},
         {"requestPermissions()"},
         "true"},
        {"requestStoragePermission",
         Void([](auto& s) { s.requestStoragePermission(); }),
         {},
         {"requestStoragePermission()"},
         kNone},
        {"getTotalSize",
         [](auto& s) { return std::to_string(s.getTotalSize()); },
         {{"getTotalSize", JavaValue::Long(1LL << 33)}},
         {"getTotalSize()"},
         std::to_string(1LL << 33)},
        {"isSplitPackages", [](auto& s) { return B(s.isSplitPackages()); }, {}, {}, "false"},
        {"backgroundDownloadProgressed", [](auto& s) { return B(s.backgroundDownloadProgressed()); }, {}, {}, "false"},
        {"getTotalSizes", [](auto& s) { return std::to_string(s.getTotalSizes()); }, {}, {}, "0"},
        {"openDownloads", Void([](auto& s) { s.openDownloads(); }), {}, {}, kNone},
        {"closeDownloads", Void([](auto& s) { s.closeDownloads(); }), {}, {}, kNone},
    };
    return rows;
}

class LumetSDKForAndroidTest : public SDKTest {
protected:
    // Each test gets a new fixture and so a new activity, and answers set in one test do not carry
    // over to the next. Bridges are locals of the test bodies and are gone before this member is
    // destroyed.
    RecordingActivity activity;
};

// One bridge runs the whole table, so a row also shows that the operations before it left nothing
// behind that changes its calls or its result.
TEST_F(LumetSDKForAndroidTest, EveryOperationCallsItsAndroidMethodWithItsArgumentsInTheirJavaTypes) {
    LumetSDKForAndroid sdk;
    // init returns the bridge itself, so creation and set-up can be chained. The stub used off
    // Android keeps the same rule.
    EXPECT_EQ(sdk.init(), &sdk);
    EXPECT_TRUE(sdk.hasActivity());
    for (const Row& row : Table()) {
        for (const auto& [method, value] : row.answers) activity.Answer(method, value);
        // Clearing comes after the answers and directly before the operation, so that Calls()
        // holds this row's calls alone. Clear drops the recorded calls but must keep the answers,
        // or "GetChannelID" would not read "77".
        activity.Clear();
        // The operation has to run before Calls() is compared below. EXPECT, not ASSERT, lets the
        // remaining rows run after a failure, with the label telling which one broke.
        EXPECT_EQ(row.call(sdk), row.result) << row.operation;
        EXPECT_EQ(activity.Calls(), row.calls) << row.operation;
    }
    // Needed beside the row checks because a failed call gives the same "false" as an unsupported
    // feature. "ShowAccountCenter unsupported" would match its result and its call list even if
    // isSupportAccountCenter had thrown; only the error log tells the two apart.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(LumetSDKForAndroidTest, TheSetUpReadsTheActivityOnceAndReleasesTheClassHandle) {
    // Handles are counted against this starting value, not against zero, since the fixture may
    // hold some of its own.
    const int64_t handles = android::JavaRuntime::LiveHandles();
    {
        LumetSDKForAndroid sdk;
        sdk.init();
        // AllCalls() also lists static field reads and constructor calls, which Calls() leaves
        // out. Set-up must touch Java just once, to read this field.
        EXPECT_EQ(activity.AllCalls(),
                  (std::vector<std::string>{"GetStatic org.nox.engine.NoxPlayer.currentActivity"}));
        // Exactly one more: handles + 2 would mean that the class handle taken for the field read
        // was still held after init.
        EXPECT_EQ(android::JavaRuntime::LiveHandles(), handles + 1);  // the activity, kept
        sdk.GetChannelID();
        sdk.Login();
        // One field read, getChannelID and login make three. Fetching the activity again for each
        // operation would make five.
        EXPECT_EQ(activity.AllCalls().size(), 3u);  // no second read of the field
    }
    // The inner block has ended, so the bridge has been destroyed and must have given back the
    // activity handle.
    EXPECT_EQ(android::JavaRuntime::LiveHandles(), handles);
}

// The Java method answers with text, and only an exact "0" means granted. A null answer or an
// exception counts as refused.
TEST_F(LumetSDKForAndroidTest, RequestPermissionsIsTrueOnlyForTheTextZero) {
    LumetSDKForAndroid sdk;
    sdk.init();
    // The near misses rule out a numeric reading: a parser that skips blanks would take " 0" for
    // zero, and a lenient one could do the same with the empty text.
    const std::vector<std::pair<JavaValue, bool>> cases = {{JavaValue::String("0"), true},
                                                           {JavaValue::String("1"), false},
                                                           {JavaValue::String(""), false},
                                                           {JavaValue::String(" 0"), false},
                                                           {JavaValue::Null(), false}};
    for (const auto& [answer, granted] : cases) {
        activity.Answer("requestPermissions", answer);
        EXPECT_EQ(sdk.requestPermissions(), granted) << answer.Describe();
    }
    // The last answer set was null, which gives false as well, so the logged line below is what
    // shows that the exception path was taken.
    activity.Raise("requestPermissions");
    EXPECT_FALSE(sdk.requestPermissions());
    // HasLog is given only part of a line. The full line goes on with the exception's message, as
    // the getChannelID check in the next test shows.
    EXPECT_TRUE(
        HasLog(engine::LogType::Error, "LumetSDKForAndroid requestPermissions error=java.lang.IllegalStateException"));
}

TEST_F(LumetSDKForAndroidTest, AThrowingMethodIsLoggedAndTheOperationAnswersItsDefault) {
    LumetSDKForAndroid sdk;
    sdk.init();
    // These six cover the kinds of result the bridge reads: text, float, boolean, long and none at
    // all.
    for (const char* m : {"getChannelID", "getCurBatteryPercent", "isSupportExit", "getTotalSize", "logout", "login"})
        activity.Raise(m);
    EXPECT_EQ(sdk.GetChannelID(), "");
    EXPECT_EQ(sdk.GetBatteryLevel(), 0.0f);
    // A failed isSupportExit counts as unsupported, so SDKExit stops there. The call list below
    // accordingly has no "exit()".
    EXPECT_FALSE(sdk.SDKExit());
    EXPECT_EQ(sdk.getTotalSize(), 0);
    // In the table Logout gives true with no answer prepared. Here the same call throws and the
    // result turns false.
    EXPECT_FALSE(sdk.Logout());
    // There is no result to look at. The exception must not leave Login, and the log is its only
    // trace.
    sdk.Login();
    EXPECT_TRUE(HasLog(engine::LogType::Error,
                       "LumetSDKForAndroid getChannelID error=java.lang.IllegalStateException: getChannelID refused"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "LumetSDKForAndroid login error="));
    // A call is recorded even when it throws, and each method appears once: the bridge does not
    // try again after a failure.
    EXPECT_EQ(activity.Calls(), (std::vector<std::string>{"getChannelID()", "getCurBatteryPercent()", "isSupportExit()",
                                                          "getTotalSize()", "logout()", "login()"}));
    // A method answering another type than the bridge reads fails the same way.
    activity.Answer("getCurBatteryPercent", JavaValue::Integer(80));
    // With a Float 80 this would be 0.8. The Integer 80 is not converted but treated as a failed
    // call, so the default 0 comes back.
    EXPECT_EQ(sdk.GetBatteryLevel(), 0.0f);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "getCurBatteryPercent answers Integer, not Float"));
}

// Set-up can fail at two points, finding the player class and reading a non-null activity from it.
// Both must leave a bridge that can still be called.
TEST_F(LumetSDKForAndroidTest, WithoutAnActivityTheSetUpIsLoggedAndEveryCallGivesItsDefault) {
    struct Case {
        const char* name;
        // Changes the simulated Java runtime when the loop calls it, not when the table is built.
        std::function<void()> breakIt;
        const char* logged;
    };
    // The cases run in this order on one runtime. The first removes the player class, and the
    // second defines the field on that class again, which makes it findable so that set-up gets as
    // far as the null value.
    const std::vector<Case> cases = {
        {"no field", [] { android::JavaRuntime::RemoveClass(android::JavaRuntime::kPlayerClass); },
         "LumetSDKForAndroid init error=java.lang.ClassNotFoundException"},
        {"null field",
         [] {
             android::JavaRuntime::DefineStaticField(android::JavaRuntime::kPlayerClass, "currentActivity",
                                                     [] { return JavaValue::Null(); });
         },
         "LumetSDKForAndroid init error=currentActivity is null"},
    };
    for (const Case& c : cases) {
        // Must come before init, because set-up is the only time the field is read.
        c.breakIt();
        // Both cases log the same getChannelID line. Without clearing, the line from the first
        // case would satisfy the check in the second.
        log.clear();
        LumetSDKForAndroid sdk;
        // init does not throw on failure. A caller learns of it through hasActivity or the log.
        sdk.init();
        EXPECT_FALSE(sdk.hasActivity()) << c.name;
        EXPECT_TRUE(HasLog(engine::LogType::Error, c.logged)) << c.name;
        EXPECT_EQ(sdk.GetChannelID(), "") << c.name;
        EXPECT_EQ(sdk.GetBatteryLevel(), 0.0f) << c.name;
        EXPECT_FALSE(sdk.requestPermissions()) << c.name;
        // The support question fails first and yields false, so showing the centre is not
        // attempted.
        EXPECT_FALSE(sdk.ShowAccountCenter()) << c.name;
        sdk.Login();
        sdk.refreshPhotos("/sdcard/shot.png");  // nothing: the scan needs the activity
        EXPECT_TRUE(HasLog(engine::LogType::Error, "LumetSDKForAndroid getChannelID error=no current activity"))
            << c.name;
        // The recording activity still exists, but the bridge never obtained a reference to it, so
        // nothing may arrive there.
        EXPECT_TRUE(activity.Calls().empty()) << c.name;
    }
}

TEST_F(LumetSDKForAndroidTest, RefreshPhotosScansTheFileThroughTheMediaScannerAndReleasesItOnEveryPath) {
    LumetSDKForAndroid sdk;
    sdk.init();
    // Taken after init, so it already includes the activity handle the bridge keeps. Both scans
    // below must return to this value.
    const int64_t handles = android::JavaRuntime::LiveHandles();
    // The constructor only has to succeed. It is defined so that the bridge can create the scanner
    // object.
    android::JavaRuntime::DefineConstructor(LumetSDKForAndroid::kMediaScannerClass,
                                            [](const android::JavaRef&, const android::JavaArgs&) {});
    bool raise = false;
    // The lambda captures raise by reference, so setting the flag later makes the same definition
    // fail without defining it again.
    android::JavaRuntime::DefineStaticMethod(LumetSDKForAndroid::kMediaScannerClass, "scanFile",
                                             [&](const android::JavaRef&, const android::JavaArgs&) -> JavaValue {
                                                 // A std::runtime_error thrown here reaches the
                                                 // bridge as java.lang.RuntimeException, which is the
                                                 // name expected in the log below.
                                                 if (raise) throw std::runtime_error("scanner gone");
                                                 return JavaValue::Null();
                                             });
    activity.Clear();
    sdk.refreshPhotos("/sdcard/shot.png");
    // The single path must be wrapped in a String array, since scanFile takes a list of paths. The
    // two nulls are the MIME types, which Android then derives from the file extension, and the
    // completion callback.
    EXPECT_EQ(activity.AllCalls(),
              (std::vector<std::string>{
                  "Construct android.media.MediaScannerConnection.<init>(Object:test.SdkActivity, null)",
                  "CallStatic android.media.MediaScannerConnection.scanFile(Object:test.SdkActivity, "
                  "String[]:[\"/sdcard/shot.png\"], null, null)"}));
    // Neither the scanner object nor any temporary made for the call may remain.
    EXPECT_EQ(android::JavaRuntime::LiveHandles(), handles);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);

    // A failed scan is logged and never reaches the caller; the scanner is released too.
    raise = true;
    // The constructor still succeeds this time, so the failure comes while the scanner object
    // exists.
    EXPECT_NO_THROW(sdk.refreshPhotos("/sdcard/shot.png"));
    EXPECT_TRUE(HasLog(engine::LogType::Error,
                       "LumetSDKForAndroid refreshPhotos error=java.lang.RuntimeException: scanner gone"));
    // A release placed only after a successful scanFile would leave the count above the baseline
    // here.
    EXPECT_EQ(android::JavaRuntime::LiveHandles(), handles);
}

}  // namespace
}  // namespace noxtest
