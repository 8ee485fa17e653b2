// Every single instance of the framework in one table: null before its Initilize, one instance
// however often Initilize runs, null again after Release, a second Release harmless, and
// created again after a Release.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/config/AppConfig.h"
#include "core/config/AppSetting.h"
#include "core/config/PlatformSetting.h"
#include "core/events/VelaEventListener.h"
#include "core/events/VelaEventTrigger.h"
#include "core/input/InputMgr.h"
#include "core/log/NoxLog.h"
#include "core/log/NoxLogThread.h"
#include "core/stores/UserAuthConfig.h"
#include "core/stores/UserSocialityConfig.h"
#include "core/text/FormatHelper.h"
#include "core/timers/AppClock.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/scene/GameObject.h"
#include "support/SettingsFixture.h"
#include "support/SingleInstanceCheck.h"

namespace {

using Ext::Monitor::Log::NoxLog;
using Ext::Monitor::Log::NoxLogThread;

using noxtest::SingleInstance;

// Each row holds a name for the instance, then three calls without arguments: create, read the
// current instance, release. Wrapping the calls in lambdas hides their differences, such as
// initilize, Initilize or Initialize, and the arguments the two log classes take, so one check can
// run over every row. A new single instance gets its coverage by adding a row here.
const std::vector<SingleInstance>& Table() {
    // Built on the first call and kept for the whole process, so the test body and TearDown walk
    // the same rows. The lambdas capture nothing; the rows hold no instance themselves, and each
    // read asks the class again.
    static const std::vector<SingleInstance> table = {
        {"AppSetting", [] { AppSetting::initilize(); }, [] { return AppSetting::Instance(); }, [] { AppSetting::Release(); }},
        {"AppConfig", [] { AppConfig::initilize(); }, [] { return AppConfig::Instance(); }, [] { AppConfig::Release(); }},
        {"PlatformSetting", [] { PlatformSetting::initilize(); }, [] { return PlatformSetting::Instance(); },
         [] { PlatformSetting::Release(); }},
        {"UserAuthConfig", [] { UserAuthConfig::Initilize(); }, [] { return UserAuthConfig::Instance(); },
         [] { UserAuthConfig::Release(); }},
        {"UserSocialityConfig", [] { UserSocialityConfig::Initilize(); }, [] { return UserSocialityConfig::Instance(); },
         [] { UserSocialityConfig::Release(); }},
        {"FormatHelper", [] { FormatHelper::Initilize(); }, [] { return FormatHelper::Instance(); },
         [] { FormatHelper::Release(); }},
        {"VelaEventListener", [] { VelaEvent::VelaEventListener::Initilize(); },
         [] { return VelaEvent::VelaEventListener::Instance(); }, [] { VelaEvent::VelaEventListener::Release(); }},
        {"VelaEventTrigger", [] { VelaEvent::VelaEventTrigger::Initilize(); },
         [] { return VelaEvent::VelaEventTrigger::Instance(); }, [] { VelaEvent::VelaEventTrigger::Release(); }},
        {"InputMgr", [] { VelaInput::InputMgr::Initilize(); }, [] { return VelaInput::InputMgr::Instance(); },
         [] { VelaInput::InputMgr::Release(); }},
        {"TimerMgr", [] { VelaTimer::TimerMgr::Initilize(); }, [] { return VelaTimer::TimerMgr::Instance(); },
         [] { VelaTimer::TimerMgr::Release(); }},
        {"AppClock", [] { AppClock::Initilize(); }, [] { return AppClock::Instance(); }, [] { AppClock::Release(); }},
        {"NoxLogThread", [] { NoxLogThread::Initialize(1000, "", "c", "v", "m", "1"); },
         [] { return NoxLogThread::Instance(); }, [] { NoxLogThread::Release(); }},
        {"NoxLog", [] { NoxLog::Initialize("", "c", "v", false, 4, "", "m", "1"); }, [] { return NoxLog::Instance(); },
         [] { NoxLog::Release(); }},
    };
    return table;
}

// Adds to the settings fixture a start without AppSetting and an end at which every row has been
// released.
class SingleInstancesTest : public noxtest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        InitSettings();
        // The row check begins by expecting null, so an AppSetting left over from the fixture's
        // own setup would fail the first row.
        AppSetting::Release();  // the table's first row creates it again
    }
    void TearDown() override {
        // Runs after a failed check too, when a row may still hold its instance. Rows already
        // released get one more Release, which relies on the same harmless repeat that the test
        // checks. It comes before the base TearDown, while the fixture is still up.
        for (const SingleInstance& s : Table()) s.release();
        SettingsTest::TearDown();
    }
};

TEST_F(SingleInstancesTest, NullBeforeInitilizeOneInstanceNullAfterReleaseAndReleaseTwiceIsHarmless) {
    // Rows run in table order within one test, so a row's outcome can depend on what the rows
    // before it left behind.
    for (const SingleInstance& s : Table()) noxtest::ExpectSingleInstanceLifecycle(s);
    Frames(2);  // the released components' objects go at the end of a frame
    // A null Instance() shows only that the class gave up its pointer. Looking up the tag shows
    // that the scene object is gone as well, which holds only once the frames above have run.
    for (const char* tag : {VelaEvent::VelaEventTrigger::Tag, VelaInput::InputMgr::Tag, VelaTimer::TimerMgr::Tag})
        EXPECT_EQ(engine::GameObject::Find(tag), nullptr) << tag;
}

}  // namespace
