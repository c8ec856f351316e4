#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// A credits element that fades in (with its children) on startAnimation, once, and then starts the
// next element of the chain: when its fade in ends (mode 0), when a fade out reported on it ends
// (mode 1) or m_NotifyTime after it began (mode 2). Answers startAnimation, onBrightFinished,
// onDarkFinished and triggerNext; sends startAnimation to m_goNotify.
class animChain1 : public eng::Component {
    ENG_COMPONENT(animChain1)
  public:
    static void bindMessages(eng::MessageTable<animChain1>& t);

    void awake() override;
    void remapReferences(const eng::CloneMap& map) override { m_goNotify = map.map(m_goNotify); }

    void startAnimation();
    void onBrightFinished();
    void onDarkFinished();
    void triggerNext();

    eng::Handle<eng::Object> m_goNotify;
    float m_tmToBright = 1.0f;
    int m_iNotifyEvent = 0;
    float m_NotifyTime = 0.0f;
    bool m_bStarted = false;
};
