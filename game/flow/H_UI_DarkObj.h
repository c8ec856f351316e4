#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

// Full-screen fade object "DarkObj": starts black and fades to clear before the first frame, then sends
// FinishFadeToBright to its target; on TurnDark it fades to black (with the parent-area button) and sends
// FinishFadeToDark to its target 1.7 s later. The target defaults to the fade object itself.
class H_UI_DarkObj : public eng::Component {
    ENG_COMPONENT(H_UI_DarkObj)
  public:
    static void bindMessages(eng::MessageTable<H_UI_DarkObj>& t);

    void start() override;

    void TurnDark();
    void TurnBright();
    void SetMEssageToTarget();
    void FinishFadeToDark();
    void FinishFadeToBright();

    eng::Handle<eng::Object> target;
    eng::Handle<eng::CanvasGroup> parentAreaButton;
};
