#pragma once
#include <string>

// Device flags measured once at start; false until initilize runs. Main thread.
class RuntimeSetting {
public:
    static inline bool isAndroidSim = false;        // running in an emulator (Android)
    static inline bool isSimqualityDevice = false;  // low-quality device
    static inline bool isAndroid64bit = false;      // 64-bit process

    // Measures the three flags from the engine's platform and device values, the processor
    // description the SDK agent reports (given by the caller, which sits above the SDK bridges;
    // "" while no agent is set) and the device-model text that marks a low-quality device
    // (the core configuration's "lowQualityModel", matched case-sensitively anywhere in the
    // model name; "" marks no model).
    static void initilize(const std::string& cpuInfo = {}, const std::string& lowQualityModel = {});

    static bool IsAndroidSim() { return isAndroidSim; }
    static bool IsSimqualityDevice() { return isSimqualityDevice; }
    static bool IsAndroid64bit() { return isAndroid64bit; }
};
