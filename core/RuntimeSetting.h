#pragma once
// Device flags measured once at start; false until initilize runs. Main thread.
class RuntimeSetting {
public:
    static inline bool isAndroidSim = false;        // running in an emulator (Android)
    static inline bool isSimqualityDevice = false;  // low-quality device
    static inline bool isAndroid64bit = false;      // 64-bit process

    // Measures the three flags from the engine's platform and device values and the SDK
    // agent's processor description.
    static void initilize();

    static bool IsAndroidSim() { return isAndroidSim; }
    static bool IsSimqualityDevice() { return isSimqualityDevice; }
    static bool IsAndroid64bit() { return isAndroid64bit; }
};
