#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Full-screen fade object "DarkObj" that may wait: like H_UI_DarkObj, but while a stored look is being
// restored (autoloadname is not "no") the screen stays black for 1 s before it clears, and the fade in
// eases in. Sends FinishFadeToBright and FinishFadeToDark to its target (itself by default).
class H_UI_DarkDelay : public eng::Component {
    ENG_COMPONENT(H_UI_DarkDelay)
  public:
    static void bindMessages(eng::MessageTable<H_UI_DarkDelay>& t);

    void start() override;

    void TurnDark();
    void TurnBright();
    void SetMEssageToTarget();
    void FinishFadeToDark();
    void FinishFadeToBright();

    eng::Handle<eng::Object> target;
};
