#include "core/config/ScreenConfig.h"

#include "platform/engine/Application.h"

namespace {
bool Within(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }
}  // namespace

void ScreenConfig::initilize() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
    engine::Screen::SetAutorotate(false, false, true, !IsIPhoneX());
    SCREEN_WIDTH = REAL_SCREEN_WIDTH = engine::Screen::width();
    SCREEN_HEIGHT = REAL_SCREEN_HEIGHT = engine::Screen::height();
}

bool ScreenConfig::IsIPhoneX() {
    const int32_t w = engine::Screen::width();
    const int32_t h = engine::Screen::height();
    return (w == 2436 && h == 1125) || (w == 1125 && h == 2436);
}

void ScreenConfig::modifyScreen(int32_t q) {
    if (q == quality) return;
    quality = q;
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    if (q == 1) {
        if (Within(SCREEN_WIDTH, 1801, 1999) && Within(SCREEN_HEIGHT, 1001, 1199)) {
            REAL_SCREEN_WIDTH = 1280;
            REAL_SCREEN_HEIGHT = 720;
        } else if (Within(SCREEN_WIDTH, 1001, 1399) && Within(SCREEN_HEIGHT, 601, 899)) {
            REAL_SCREEN_WIDTH = 960;
            REAL_SCREEN_HEIGHT = 540;
        }
    } else {
        REAL_SCREEN_WIDTH = SCREEN_WIDTH;
        REAL_SCREEN_HEIGHT = SCREEN_HEIGHT;
    }
    engine::Screen::SetResolution(REAL_SCREEN_WIDTH, REAL_SCREEN_HEIGHT, true);
}
