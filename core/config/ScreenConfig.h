#pragma once
// The screen set-up: orientation rules at start and the rendering resolution chosen by the
// quality setting. SCREEN_WIDTH/SCREEN_HEIGHT hold the native size, REAL_SCREEN_WIDTH/
// REAL_SCREEN_HEIGHT the resolution in use (pixels). Main thread.
#include <cstdint>

class ScreenConfig {
public:
    static inline int32_t quality = 0;
    static inline int32_t SCREEN_WIDTH = 1280;
    static inline int32_t SCREEN_HEIGHT = 720;
    static inline int32_t REAL_SCREEN_WIDTH = 1280;
    static inline int32_t REAL_SCREEN_HEIGHT = 720;

    // Automatic orientation, landscape only (landscape-right not on a 2436 x 1125 screen);
    // native and real size from the current screen.
    static void initilize();
    // True on a 2436 x 1125 or 1125 x 2436 screen.
    static bool IsIPhoneX();
    static int32_t GetRealWidth() { return REAL_SCREEN_WIDTH; }
    static int32_t GetRealHeight() { return REAL_SCREEN_HEIGHT; }
    // Quality change from the scripts. On Android quality 1 lowers the resolution of
    // 1801-1999 x 1001-1199 screens to 1280 x 720 and of 1001-1399 x 601-899 screens to
    // 960 x 540, other qualities use the native size; the screen is then set to the real size,
    // full screen. Elsewhere only the quality value changes. The same quality again: nothing.
    static void modifyScreen(int32_t q);
};
