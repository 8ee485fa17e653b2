#include "platform/engine/Application.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
DeviceInfo& Info() {
    static DeviceInfo fallback;  // read when no engine runs
    Engine* e = Engine::Current();
    return e ? e->device() : fallback;
}
}  // namespace

bool ParseRuntimePlatform(const std::string& name, RuntimePlatform& out) {
    if (name == "Android") out = RuntimePlatform::Android;
    else if (name == "iOS" || name == "IPhonePlayer") out = RuntimePlatform::IPhonePlayer;
    else if (name == "Windows" || name == "WindowsPlayer") out = RuntimePlatform::WindowsPlayer;
    else if (name == "Editor" || name == "WindowsEditor") out = RuntimePlatform::WindowsEditor;
    else if (name == "OSXEditor") out = RuntimePlatform::OSXEditor;
    else if (name == "Linux" || name == "LinuxPlayer") out = RuntimePlatform::LinuxPlayer;
    else return false;
    return true;
}

const char* RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    }
    return "Unknown";
}

RuntimePlatform Application::platform() { return Info().platform; }
bool Application::isEditor() {
    return Info().platform == RuntimePlatform::WindowsEditor || Info().platform == RuntimePlatform::OSXEditor;
}
bool Application::isMobilePlatform() {
    return Info().platform == RuntimePlatform::Android || Info().platform == RuntimePlatform::IPhonePlayer;
}
std::string Application::streamingAssetsPath() {
    const DeviceInfo& d = Info();
    if (d.platform == RuntimePlatform::Android) return "jar:file://" + d.packageDir + "!/assets";
    return d.packageDir + "/assets";
}
std::string Application::persistentDataPath() { return Info().persistentDataPath; }
std::string Application::temporaryCachePath() { return Info().temporaryCachePath; }
std::string Application::sharedStorageRoot() {
    const DeviceInfo& d = Info();
    return d.sharedStorageRoot.empty() ? d.persistentDataPath + "/storage/emulated/0" : d.sharedStorageRoot;
}
std::string Application::dataPath() { return Info().packageDir; }
std::string Application::packageFolder() { return Info().packageDir; }
std::string Application::version() { return Info().version; }
std::string Application::identifier() { return Info().identifier; }
std::string Application::productName() { return Info().productName; }
int32_t Application::targetFrameRate() {
    Engine* e = Engine::Current();
    return e ? e->clock().targetFrameRate() : -1;
}
void Application::SetTargetFrameRate(int32_t fps) {
    if (Engine* e = Engine::Current()) e->clock().SetTargetFrameRate(fps);
}
bool Application::runInBackground() { return Info().runInBackground; }
void Application::SetRunInBackground(bool value) { Info().runInBackground = value; }
bool Application::isFocused() {
    Engine* e = Engine::Current();
    return e && e->focused();
}
bool Application::isPlaying() { return Engine::Current() != nullptr; }
NetworkReachability Application::internetReachability() { return Info().reachability; }
void Application::Quit() {
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

void Application::OpenURL(const std::string& url) { Info().openedURLs.push_back(url); }
const std::vector<std::string>& Application::openedURLs() { return Info().openedURLs; }

float QualitySettings::lodBias() { return Info().lodBias; }
void QualitySettings::SetLodBias(float bias) { Info().lodBias = bias; }

int32_t Screen::width() { return Info().screenWidth; }
int32_t Screen::height() { return Info().screenHeight; }
float Screen::dpi() { return Info().dpi; }
void Screen::SetDpi(float dpi) {
    if (dpi > 0) Info().dpi = dpi;
}
bool Screen::fullScreen() { return Info().fullScreen; }
void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    Info().screenWidth = width;
    Info().screenHeight = height;
    Info().fullScreen = fullScreen;
}
ScreenOrientation Screen::orientation() { return Info().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { Info().orientation = orientation; }
int32_t Screen::sleepTimeout() { return Info().sleepTimeout; }
void Screen::SetSleepTimeout(int32_t value) { Info().sleepTimeout = value; }
void Screen::SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    DeviceInfo& d = Info();
    d.autorotateToPortrait = portrait;
    d.autorotateToPortraitUpsideDown = portraitUpsideDown;
    d.autorotateToLandscapeLeft = landscapeLeft;
    d.autorotateToLandscapeRight = landscapeRight;
}

std::string SystemInfo::deviceModel() { return Info().deviceModel; }
std::string SystemInfo::systemLanguage() { return Info().systemLanguage; }
std::string SystemInfo::regionName() { return Info().regionName; }
std::vector<NetworkInterfaceInfo> SystemInfo::networkInterfaces() { return Info().networkInterfaces; }
std::string SystemInfo::deviceName() { return Info().deviceName; }
std::string SystemInfo::deviceUniqueIdentifier() { return Info().deviceUniqueIdentifier; }
int32_t SystemInfo::systemMemorySize() { return Info().systemMemorySize; }
int32_t SystemInfo::processorCount() { return Info().processorCount; }
std::string SystemInfo::processorType() { return Info().processorType; }
std::string SystemInfo::graphicsDeviceName() { return Info().graphicsDeviceName; }
int32_t SystemInfo::graphicsMemorySize() { return Info().graphicsMemorySize; }
bool SystemInfo::supportsImageEffects() { return Info().supportsImageEffects; }
bool SystemInfo::supportsRenderTextures() { return Info().supportsRenderTextures; }
bool SystemInfo::SupportsRenderTextureFormat(int32_t format) {
    if (format < 0 || format > 31) return false;
    return Info().supportsRenderTextures && (Info().unsupportedRenderTextureFormats & (1u << format)) == 0;
}
std::string SystemInfo::operatingSystem() { return Info().operatingSystem; }
int32_t SystemInfo::pointerSize() { return Info().pointerSize; }

}  // namespace engine
