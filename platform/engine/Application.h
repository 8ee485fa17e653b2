#pragma once
// The application, screen and device as the client sees them. Every value is settable per
// engine (DeviceInfo), so tests and the runner can act as a given phone or platform.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Numbered as the engine's platform ids.
enum class RuntimePlatform : int32_t {
    OSXEditor = 0, WindowsPlayer = 2, WindowsEditor = 7, IPhonePlayer = 8, Android = 11, LinuxPlayer = 13,
};

// Parses "Android", "iOS"/"IPhonePlayer", "Windows"/"WindowsPlayer", "Editor"/"WindowsEditor",
// "Linux"/"LinuxPlayer". Returns false for other names.
bool ParseRuntimePlatform(const std::string& name, RuntimePlatform& out);
const char* RuntimePlatformName(RuntimePlatform platform);

enum class ScreenOrientation : int32_t {
    Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5,
};

enum class NetworkReachability : int32_t { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

// One network interface as the system lists it: its description and its physical (MAC)
// address as text (empty for interfaces without one, loopback say).
struct NetworkInterfaceInfo {
    std::string description;
    std::string physicalAddress;
};

struct DeviceInfo {
    // Application
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string packageDir;         // the application package folder (streaming assets, packaged resources)
    std::string persistentDataPath;
    std::string temporaryCachePath;
    // The phone's shared storage (its photo folders); empty: a folder under persistentDataPath.
    std::string sharedStorageRoot;
    std::string version = "1.0.0";
    std::string identifier = "com.nox.client";
    std::string productName = "noxclient";
    bool runInBackground = false;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    // Screen
    int32_t screenWidth = 1280;
    int32_t screenHeight = 720;
    float dpi = 320.0f;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int32_t sleepTimeout = -2;  // SystemSetting: the device's own setting
    // Device
    std::string deviceModel = "Headless Device";
    std::string deviceName = "headless";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    int32_t systemMemorySize = 4096;  // MB
    int32_t processorCount = 8;
    std::string processorType = "ARM64";
    std::string graphicsDeviceName = "Headless GPU";
    int32_t graphicsMemorySize = 1024;  // MB
    // Rendering support: image passes, render textures, and the render-texture formats the
    // device cannot make (bit 1 << format number).
    bool supportsImageEffects = true;
    bool supportsRenderTextures = true;
    uint32_t unsupportedRenderTextureFormats = 0;
    // Whether the platform's video decoder lets a player change its skip-on-drop setting.
    bool videoCanSetSkipOnDrop = true;
    std::string operatingSystem = "Android OS 12 / API-31";
    int32_t pointerSize = static_cast<int32_t>(sizeof(void*));  // bytes of a native pointer
    std::string copyBuffer;  // the system copy buffer's text (CopyBuffer)
    std::string systemLanguage = "English";  // the system language's enumeration name
    std::string regionName = "US";           // the current region's name
    std::vector<NetworkInterfaceInfo> networkInterfaces;  // in the system's order
    // The current user's registry values, subkey -> value name -> text. Read only on the
    // Windows player and editor (Registry); tests fill it.
    std::map<std::string, std::map<std::string, std::string>> registryCurrentUser;
    // Quality
    float lodBias = 1.0f;  // level-of-detail distance factor
    // Links the application asked the platform to open, oldest first (nothing opens headless).
    std::vector<std::string> openedURLs;
};

class Application {
public:
    static RuntimePlatform platform();
    static bool isEditor();
    static bool isMobilePlatform();
    // On Android the streaming assets are inside the package: "jar:file://<package>!/assets".
    static std::string streamingAssetsPath();
    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    // The root of the phone's shared storage ("/storage/emulated/0" on a phone). The headless
    // engine has no such storage: it is "storage/emulated/0" under the persistent data folder
    // unless the device info names one, so a run acting as a phone never writes outside its
    // own folders.
    static std::string sharedStorageRoot();
    static std::string dataPath();
    // The real folder of the application package (what platform stand-ins read from).
    static std::string packageFolder();
    static std::string version();
    static std::string identifier();
    static std::string productName();
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t fps);
    static bool runInBackground();
    static void SetRunInBackground(bool value);
    static bool isFocused();
    static bool isPlaying();
    static NetworkReachability internetReachability();
    // Asks the engine to quit at the end of the frame.
    static void Quit();
    // Asks the platform to open the link (headless: recorded in openedURLs).
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
};

class QualitySettings {
public:
    // The level-of-detail bias: distances at which models change detail are multiplied by it.
    static float lodBias();
    static void SetLodBias(float bias);
};

class Screen {
public:
    static int32_t width();
    static int32_t height();
    static float dpi();
    // Non-positive values are ignored.
    static void SetDpi(float dpi);
    static bool fullScreen();
    static void SetResolution(int32_t width, int32_t height, bool fullScreen);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static int32_t sleepTimeout();
    static void SetSleepTimeout(int32_t value);
    static void SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);
};

class SystemInfo {
public:
    static std::string deviceModel();
    static std::string deviceName();
    static std::string deviceUniqueIdentifier();
    static int32_t systemMemorySize();
    static int32_t processorCount();
    static std::string processorType();
    static std::string graphicsDeviceName();
    static int32_t graphicsMemorySize();
    static bool supportsImageEffects();
    static bool supportsRenderTextures();
    // Format numbers (RenderTextureFormat) outside 0..31 are unsupported.
    static bool SupportsRenderTextureFormat(int32_t format);
    static std::string operatingSystem();
    static int32_t pointerSize();
    static std::string systemLanguage();
    static std::string regionName();
    static std::vector<NetworkInterfaceInfo> networkInterfaces();
};

}  // namespace engine
