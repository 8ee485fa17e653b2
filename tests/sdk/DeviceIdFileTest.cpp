// The device-id file: "sdkagent/device.txt" under the settings' base folder, written once per
// run, and a failed write logged once while the id is still answered.
#include <filesystem>
#include <fstream>

#include "SDKFixture.h"
#include "platform/base/FileRead.h"
#include "sdk/SDKType.h"

namespace noxtest {
namespace {

using VelaCommon::SDKAgent::Enum::SDKType;

// Starts the debug agent with a handler that carries the wanted device id, then asks the service
// for that id, which is the step that writes the file. DeviceFile builds on the service's root
// path, so Start has to come first.
class DeviceIdFileTest : public SDKTest {
protected:
    void Start(const std::string& deviceId) {
        Service::Initialize(SDKType::DEBUG, std::make_shared<RecordingSDKHandler>("c", deviceId));
    }
    std::string DeviceFile() const { return Service::RootPath() + Service::kDeviceFile; }
};

TEST_F(DeviceIdFileTest, TheSaveFolderFollowsTheBaseFolderRuleAndIsCreated) {
    using P = engine::RuntimePlatform;
    const struct {
        P platform;
        std::filesystem::path folder;
    } cases[] = {
        {P::Android, root / "data" / "sdkagent"},
        {P::IPhonePlayer, root / "data" / "sdkagent"},
        {P::WindowsPlayer, root / "sdkagent"},  // beside the package folder
        {P::LinuxPlayer, root / "sdkagent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::RuntimePlatformName(c.platform));
        // A second Initialize keeps the running agent, so each row clears the service first. The
        // platform is set before Start, which has to find and create the folder.
        Service::Clear();
        ActAs(c.platform);
        Start("id");
        // The root path ends in a slash, which lets DeviceFile append the file name directly.
        EXPECT_EQ(Service::RootPath(), c.folder.string() + "/");
        EXPECT_TRUE(std::filesystem::is_directory(c.folder));
    }
}

TEST_F(DeviceIdFileTest, TheIdIsWrittenAsOneLineOncePerRun) {
    Start("dev-1");
    EXPECT_EQ(Service::GetDeviceID(), "dev-1");
    EXPECT_EQ(base::ReadFileText(DeviceFile()).value_or("missing"), "dev-1\n");

    // With the file gone, a second write would show up as a new file.
    std::filesystem::remove(DeviceFile());
    EXPECT_EQ(Service::GetDeviceID(), "dev-1");
    EXPECT_FALSE(std::filesystem::exists(DeviceFile()));

    // Neither a reload nor a release resets the flag.
    Service::Reload(SDKType::DEBUG, std::make_shared<RecordingSDKHandler>("c", "dev-2"));
    EXPECT_EQ(Service::GetDeviceID(), "dev-2");
    EXPECT_FALSE(std::filesystem::exists(DeviceFile()));
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(DeviceIdFileTest, AnExistingFileIsReplaced) {
    Start("short");
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the query. It is longer than "short\n", so writing without truncating would leave a tail.
    std::ofstream(DeviceFile()) << "a much longer previous id\n";
    Service::GetDeviceID();
    EXPECT_EQ(base::ReadFileText(DeviceFile()).value_or("missing"), "short\n");
}

TEST_F(DeviceIdFileTest, AnUnwritableFileIsLoggedOnceAndTheIdStillReturned) {
    Start("dev-9");
    std::filesystem::create_directories(DeviceFile());  // a folder where the file goes
    EXPECT_EQ(Service::GetDeviceID(), "dev-9");
    EXPECT_EQ(Service::GetDeviceID(), "dev-9");
    ASSERT_EQ(CountLog(engine::LogType::Error), 1);
    const engine::LogEntry& entry = log.back();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(entry.message.rfind("deviceID=dev-9 save error\n", 0), 0u) << entry.message;
    EXPECT_NE(entry.message.find(DeviceFile()), std::string::npos) << entry.message;  // the failure's text
    EXPECT_FALSE(entry.stackTrace.empty());
}

}  // namespace
}  // namespace noxtest
