#pragma once
#include "engine/scene/Component.h"

// Screen class of the whole run: 0 for an exact 4:3 landscape screen (the "ipad" layouts), 1 for an
// exact 3:2 screen ("iphone4"), 2 for any other shape ("iphone5", the wide screens). Measured when the
// component is constructed and again when it is created; other scenes only read `screenState`.
class J_MENU_ScreenState : public eng::Component {
    ENG_COMPONENT(J_MENU_ScreenState)
  public:
    J_MENU_ScreenState();
    void awake() override;

    /// The class of a screen of width x height pixels (both quotients in single precision, exact).
    static int classify(int width, int height);
    /// Measures the current screen into screenState.
    static void measure();

    static inline int screenState = 0;
};
