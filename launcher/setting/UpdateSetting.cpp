/*
 * Keeps two application configurations, the packaged one and the user's, and writes the user's
 * back as Base64 text. They are read in that order, because readCurrent starts from a copy of the
 * packaged record and may make the user file from the text readInside kept. Paths and resource
 * names come from LaunchSetting, so it has to be set up first. A failed save is logged and
 * answered with false, and the record in memory stays in use.
 */
#include "launcher/setting/UpdateSetting.h"

#include <exception>

#include "core/config/CoreCfgRule.h"
#include "core/io/FileUtils.h"
#include "launcher/setting/LaunchSetting.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace VelaLauncher::Setting {

using VelaCommon::Utils::FileUtils;

std::unique_ptr<UpdateSetting> UpdateSetting::instance_;

void UpdateSetting::Initilize() {
    if (instance_) return;
    instance_.reset(new UpdateSetting());
    instance_->read();
}

UpdateSetting* UpdateSetting::Instance() {
    if (!instance_) Initilize();
    return instance_.get();
}

void UpdateSetting::Reload() {
    if (instance_) instance_->read();
}

void UpdateSetting::Release() { instance_.reset(); }

std::string UpdateSetting::InsideConfName() {
    const std::string& name = LaunchSetting::Instance()->InternalAppCfg();
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::IPhonePlayer:
        case engine::RuntimePlatform::Android: return name;
        default: return name + "_debug";
    }
}

// Whole division drops the milliseconds: 1999 ms gives 1.
int64_t UpdateSetting::GetTimeStampSec() { return engine::Time::WallClockMilliseconds() / 1000; }

std::string UpdateSetting::userFile() {
    const LaunchSetting& launch = *LaunchSetting::Instance();
    if (!launch.IsReady()) {
        engine::Debug::LogError("UpdateSetting: the core configuration was not read; no user configuration file");
        // Both callers test for this empty path: readCurrent then keeps the packaged values, and
        // SaveUpdateSetting returns false.
        return {};
    }
    if (!CoreCfgRule::NamesSubfolder(launch.AppCfg())) {
        engine::Debug::LogError("UpdateSetting: the core configuration names no entryCfg file; no user configuration file");
        return {};
    }
    return FileUtils::GetFullPath(launch.UserCfgPath(), launch.AppCfg());
}

void UpdateSetting::read() {
    readInside();
    readCurrent();
}

void UpdateSetting::readInside() {
    // Reset ahead of the readiness test, so a reload that stops early holds the defaults and not
    // the values of the previous read.
    inside_ = AppConfig();
    insideText_ = "{}";
    // Stays false while the text is just the "{}" set above, which keeps readCurrent from writing
    // that text out as a user file.
    hasInsideResource_ = false;
    if (!LaunchSetting::Instance()->IsReady()) return;
    const std::string name = InsideConfName();
    if (auto asset = engine::Resources::Load(name)) {
        insideText_ = asset->text();
        hasInsideResource_ = true;
        engine::Resources::UnloadAsset(asset);
    } else {
        engine::Debug::LogError("UpdateSetting: no packaged application configuration \"" + name +
                                "\"; the defaults are used");
    }
    std::string error;
    if (!AppConfig::FromJson(FileUtils::FromBase64String(insideText_), inside_, error))
        engine::Debug::LogError("UpdateSetting: the packaged application configuration \"" + name +
                                "\" is unreadable (" + error + "); the defaults are used");
}

void UpdateSetting::readCurrent() {
    // Copied before anything can fail, so with no path or no user file the packaged values stand.
    cur_ = inside_;
    const std::string file = userFile();
    if (!file.empty()) {
        try {
            // An existing file is never overwritten here. A file just made goes through the same
            // reading below as one from an earlier run.
            if (!FileUtils::IsFileExists(file) && hasInsideResource_)
                FileUtils::SaveFile(file, FileUtils::ToBase64String(insideText_));
            if (FileUtils::IsFileExists(file)) {
                std::string error;
                if (!AppConfig::FromJson(FileUtils::FromBase64String(FileUtils::LoadFile(file)), cur_, error))
                    engine::Debug::LogError("UpdateSetting: " + file + " is unreadable (" + error +
                                            "); the packaged configuration is used");
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError("UpdateSetting: " + file + ": " + e.what() + "; the packaged configuration is used");
        }
    }
    // Set outside the path test and the try block, so it holds however the reading went.
    // setShowLoading can change it until the next read.
    cur_.isShowLoading = true;
}

bool UpdateSetting::ChangeUpdateSetting(const std::string& clientVer, const std::string& resVer) {
    // The new versions stay in memory even when the save fails.
    cur_.clientVersion = clientVer;
    cur_.resVersion = resVer;
    return SaveUpdateSetting();
}

bool UpdateSetting::SaveUpdateSetting() {
    const std::string file = userFile();
    if (file.empty()) return false;
    try {
        // The whole current record is written, not just the two versions.
        FileUtils::SaveFile(file, FileUtils::ToBase64String(cur_.ToJson()));
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("UpdateSetting: cannot write " + file + ": " + e.what());
        return false;
    }
}

}  // namespace VelaLauncher::Setting
