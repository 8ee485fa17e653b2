#pragma once
// The launcher's application configurations: the packaged copy ("inside") and the current
// one, kept in the user configuration folder (LaunchSetting's UserCfgPath joined with
// entryCfg) as the Base64 of its compact JSON and a line end, the format the game side's
// AppConfig reads.
//
// Reading: the packaged resource is InternalAppCfg on Android, iOS and the Windows player,
// "<InternalAppCfg>_debug" on every other platform (editors, desktop builds); missing, it
// reads as "{}" (every default). Its text is Base64-decoded when it is Base64. On first run
// the user file is made from it (FileUtils::ToBase64String, which leaves text that already is
// Base64 unchanged); the file is then read, decoded and mapped, and its isShowLoading is set
// to true whatever the file says. A user file that does not map is logged and the packaged
// configuration used in its place; the file stays as it is until the next save. Nothing is
// read or written when the launcher's core configuration did not load. encryptKey is never
// logged. Main thread.
//
// A single instance: created by Initilize (or the first Instance), released by Release.
#include <cstdint>
#include <memory>
#include <string>

#include "launcher/setting/AppConfig.h"

namespace VelaLauncher::Setting {

class UpdateSetting {
public:
    // Builds the singleton once and reads both configurations; later calls do nothing.
    static void Initilize();
    // The singleton, built by Initilize on first use.
    static UpdateSetting* Instance();
    // Reads both configurations again (after ClearCacheData: the user file is made anew) when
    // the singleton exists; nothing otherwise.
    static void Reload();
    // Drops the singleton (tests). Idempotent.
    static void Release();

    // Replaces the current clientVersion and resVersion and saves at once. False when the
    // save failed (logged).
    bool ChangeUpdateSetting(const std::string& clientVer, const std::string& resVer);
    // Writes the current configuration to the user file. False, logged, when it cannot be
    // written (or the core configuration was not read).
    bool SaveUpdateSetting();
    void setShowLoading(bool show) { cur_.isShowLoading = show; }

    const AppConfig& InsideConfig() const { return inside_; }
    const AppConfig& CurConfig() const { return cur_; }
    // The packaged resource name the inside configuration is read from.
    static std::string InsideConfName();

    bool Isdevelop() const { return cur_.isdevelop; }
    int32_t LogType() const { return cur_.log; }
    // "<clientVersion>.<resVersion>" of the current configuration (an absent one as "").
    std::string Version() const { return CurClientVer() + "." + CurResVer(); }
    // Absent values read as "".
    std::string CurClientVer() const { return cur_.clientVersion.value_or(""); }
    std::string CurResVer() const { return cur_.resVersion.value_or(""); }
    std::string CurUpdateUrl() const { return cur_.update_url.value_or(""); }
    const std::string& ClientLogUrl() const { return cur_.clientlog_url; }
    const std::string& UpLogUrl() const { return cur_.uplog_url; }
    std::string InsideClientVer() const { return inside_.clientVersion.value_or(""); }
    std::string InsideResVer() const { return inside_.resVersion.value_or(""); }
    std::string InsideUpdateUrl() const { return inside_.update_url.value_or(""); }
    // Whole seconds since 1970-01-01 UTC, by the engine's wall clock.
    static int64_t GetTimeStampSec();
    bool NeedUpdate() const { return cur_.needUpdate; }
    bool IsAAB() const { return cur_.isAAB; }
    bool IsShowLoading() const { return cur_.isShowLoading; }
    // The current configuration's encryptKey (a secret: never log it).
    const std::string& InsideEncryptKey() const { return cur_.encryptKey; }

private:
    UpdateSetting() = default;
    void read();
    void readInside();
    void readCurrent();
    // The user file's path, or "" when the core configuration gives none (logged).
    static std::string userFile();

    AppConfig inside_;
    AppConfig cur_;
    std::string insideText_;  // the packaged resource's text, as packaged
    bool hasInsideResource_ = false;
    static std::unique_ptr<UpdateSetting> instance_;
};

}  // namespace VelaLauncher::Setting
