#pragma once
#include "engine/scene/Component.h"

// Loading indicator: the 16-frame flipbook of its children, placed in the lower right corner of the
// main camera's view (inset by a tenth of the screen height) and stepped every `speed` seconds.
// Answers the delayed call PlayLoadingAn.
class LoadingAnimation : public eng::Component {
    ENG_COMPONENT(LoadingAnimation)
  public:
    static void bindMessages(eng::MessageTable<LoadingAnimation>& t);

    void start() override;

    void PlayLoadingAn();

    int flameNumber = 0;
    float speed = 0.125f;
};
