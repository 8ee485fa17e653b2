// The publisher client's helpers: codecs, stored values, the launcher's registry values, the
// device information's MAC rule and customer id, the indexed parameters.
#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/publisher/PublisherFixture.h"
#include "sdk/publisher/AndroidUtil.h"
#include "sdk/publisher/AttributionHelper.h"
#include "sdk/publisher/CodecUtil.h"
#include "sdk/publisher/SdkStorage.h"

namespace noxtest {
namespace {

using namespace Quillon;

TEST(PublisherCodec, Md5AndBase64WorkOnUtf8Bytes) {
    EXPECT_EQ(CodecUtil::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CodecUtil::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(CodecUtil::Md5Hex("中"), "aed1dfbc31703955e64806b799b67645");  // over E4 B8 AD
    EXPECT_EQ(CodecUtil::Base64Encode("中文"), "5Lit5paH");
    EXPECT_EQ(CodecUtil::Base64Decode("5Lit5paH").value_or(""), "中文");
    EXPECT_FALSE(CodecUtil::Base64Decode("not*base64"));
}

TEST(PublisherAttribution, IndexedParamsNumberFromOne) {
    Dict params = AttributionHelper::BuildIndexedParams({"a", "", "c"});
    EXPECT_EQ(params, (Dict{{"af_param_1", "a"}, {"af_param_2", ""}, {"af_param_3", "c"}}));
}

class PublisherStorageTest : public PublisherTest {};

TEST_F(PublisherStorageTest, PrefsFallBackAndWriteThrough) {
    EXPECT_EQ(SdkStorage::GetPref("isInstall", 0), 0);
    SdkStorage::SetPref("isInstall", 1);
    SdkStorage::SetPref("ratio", 0.5f);
    SdkStorage::SetPref("name", "x");
    EXPECT_EQ(SdkStorage::GetPref("isInstall", 0), 1);
    EXPECT_EQ(SdkStorage::GetPref("ratio", 0.0f), 0.5f);
    EXPECT_EQ(SdkStorage::GetPref("name", ""), "x");
    // Saved at once: a fresh store on the same file sees the values.
    engine::PlayerPrefsStore reread(engine->prefs().filePath());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetInt("isInstall"), 1);
}

TEST_F(PublisherStorageTest, RegistryMissingKeyOrValueGivesDefault) {
    SDKCore::Instance()->Init(kTestPackage);  // the subkey is named after the package
    log.clear();
    EXPECT_EQ(SdkStorage::GetRegistryValue("key_token", "dflt"), "dflt");
    EXPECT_TRUE(HasLog(engine::LogType::Log, "RegistryKey DOES NOT EXIST"));
    SetLauncherValue("channel", "c1");
    EXPECT_EQ(SdkStorage::GetRegistryValue("key_token", "dflt"), "dflt");
    EXPECT_TRUE(HasLog(engine::LogType::Log, "Key DOES NOT EXIST"));
    SetLauncherValue("key_token", "tok-SECRET");
    EXPECT_EQ(SdkStorage::GetRegistryValue("key_token", "dflt"), "tok-SECRET");
    EXPECT_FALSE(AnyLogHolds("tok-SECRET"));
}

TEST_F(PublisherStorageTest, RegistryIsAbsentOffWindows) {
    SetLauncherValue("key_token", "tok");
    engine->device().platform = engine::RuntimePlatform::Android;
    EXPECT_EQ(SdkStorage::GetRegistryValue("key_token", ""), "");
}

TEST_F(PublisherStorageTest, MacRuleTakesEn0OrFirstAddress) {
    struct Case {
        std::vector<engine::NetworkInterfaceInfo> nics;
        std::string mac;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"lo", ""}, {"eth0", "AA"}, {"eth1", "BB"}}, "AA"},
        {{{"en0", ""}, {"eth1", "BB"}}, ""},
        {{{"lo", ""}, {"tun", ""}}, ""},
    };
    for (const auto& c : cases) {
        AndroidUtil::ClearCaches();
        engine->device().networkInterfaces = c.nics;
        EXPECT_EQ(AndroidUtil::GetMacAddress(), c.mac);
    }
    // Cached for the process.
    engine->device().networkInterfaces = {{"eth0", "CC"}};
    EXPECT_EQ(AndroidUtil::GetMacAddress(), "");
}

TEST_F(PublisherStorageTest, CustomerIdIsMadeOnceAndStored) {
    SDKCore::Instance()->Init(kTestPackage);
    const std::string expected = CodecUtil::Md5Hex(std::string(kTestPackage) + "00000000000000000000000000000000");
    EXPECT_EQ(AndroidUtil::GetCustomerId(), expected);
    EXPECT_EQ(engine::PlayerPrefs::GetString("customerId"), expected);
    SDKCore::Instance()->Init("other.package");
    EXPECT_EQ(AndroidUtil::GetCustomerId(), expected);
}

TEST_F(PublisherStorageTest, DeviceInfoHasTheSixteenKeysInOrder) {
    SetLauncherValue("key_deviceId", "dev-1");
    SDKCore::Instance()->Init(kTestPackage);
    engine->device().screenWidth = 800;
    std::vector<std::string> keys;
    for (const auto& [k, v] : AndroidUtil::GetDeviceInfo()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"model", "versionType", "platform", "deviceType", "deviceIdentifier",
                                              "appVersionCode", "appVersionName", "sysVersionCode", "sysVersionName",
                                              "imei", "channel", "language", "screenSize", "mac", "countryCode",
                                              "customerId"}));
    Dict info = AndroidUtil::GetDeviceInfo();
    EXPECT_EQ(*DictFind(info, "imei"), "dev-1");
    EXPECT_EQ(*DictFind(info, "channel"), "");
    EXPECT_EQ(*DictFind(info, "screenSize"), "800x720");
}

}  // namespace
}  // namespace noxtest
