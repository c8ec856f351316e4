#include "game/flow/J_MENU_ScreenState.h"

#include "engine/platform/Screen.h"

namespace {
constexpr float kScreenClassTallRatio = 0.75f; // height / width of 4:3
constexpr float kScreenClassIp4Ratio = 1.5f;   // width / height of 3:2
} // namespace

J_MENU_ScreenState::J_MENU_ScreenState() { measure(); }

void J_MENU_ScreenState::awake() { measure(); }

int J_MENU_ScreenState::classify(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The exact comparisons are intended: only the true 4:3 and 3:2 sizes get their own layouts.
    if (h / w == kScreenClassTallRatio)
        return 0;
    if (w / h == kScreenClassIp4Ratio)
        return 1;
    return 2;
}

void J_MENU_ScreenState::measure() { screenState = classify(eng::Screen::width(), eng::Screen::height()); }
