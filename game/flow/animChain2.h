#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// A credits page that stays m_StayTime seconds and then fades out with everything under it, once;
// when a fade out ends it starts m_goNotify, or, at the end of the chain, the way back to the menu.
// Tells the CreditsPlay of "Credits_01" that it is staying (onAnimStay), so a tap can skip it.
// Answers startAnimation, ToHideAll and onDarkFinished.
class animChain2 : public eng::Component {
    ENG_COMPONENT(animChain2)
  public:
    static void bindMessages(eng::MessageTable<animChain2>& t);

    void awake() override;
    void remapReferences(const eng::CloneMap& map) override { m_goNotify = map.map(m_goNotify); }

    void startAnimation();
    void ToHideAll();
    void onDarkFinished();
    void ToTriggerNext();

    eng::Handle<eng::Object> m_goNotify;
    float m_tmToDark = 1.0f;
    float m_StayTime = 3.0f;
    bool m_bHide = false;
};
