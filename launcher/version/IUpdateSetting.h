#pragma once
// What the update agent reads from the launcher: "Cur" values come from the application
// configuration in the user folder, "Inside" values from the one packaged with the
// application. Called on the main thread.
#include <string>

namespace VelaCommon::Update::Interface {

class IUpdateSetting {
public:
    virtual ~IUpdateSetting() = default;
    virtual std::string getAppTag() = 0;
    virtual std::string getChannelId() = 0;
    virtual std::string getSubChannelId() = 0;
    virtual std::string getDeviceID() = 0;
    // The folder downloads are stored in.
    virtual std::string getStoragePath() = 0;
    virtual std::string getCurVersionUrl() = 0;
    virtual std::string getCurClientVersion() = 0;
    virtual std::string getCurResVersion() = 0;
    virtual std::string getInsideVersionUr() = 0;
    virtual std::string getInsideClientVersion() = 0;
    virtual std::string getInsideResVersion() = 0;
    // The path of the install-flag file ("<package path>[,<version>]").
    virtual std::string getInstallFile() = 0;
    virtual bool IsNeedUpdate() = 0;
    virtual bool IsAAB() = 0;
    // The key of the version request's scrambler (a secret: never logged).
    virtual std::string getInsideEncryptKey() = 0;
};

}  // namespace VelaCommon::Update::Interface
