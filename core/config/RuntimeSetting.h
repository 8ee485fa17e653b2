#pragma once
#include <string>

// Device flags measured once at start; false until initilize runs. Main thread.
class RuntimeSetting {
public:
    static inline bool isAndroidSim = false;        // running in an emulator (Android)
    static inline bool isSimqualityDevice = false;  // low-quality device
    static inline bool isAndroid64bit = false;      // 64-bit process

    // Measures the three flags from the engine's platform and device values and the
    // processor description the SDK agent reports (given by the caller, which sits above the
    // SDK bridges; "" while no agent is set).
    static void initilize(const std::string& cpuInfo = {});

    static bool IsAndroidSim() { return isAndroidSim; }
    static bool IsSimqualityDevice() { return isSimqualityDevice; }
    static bool IsAndroid64bit() { return isAndroid64bit; }
};
