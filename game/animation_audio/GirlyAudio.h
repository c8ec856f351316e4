#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// GIRLY's voice: giggles, sighs and little songs keyed by the state codes of her clips ("C03" ... "C22",
// "B01", "C01", "D01", "E01", "E02").
// Plays on the audio source of its object; answers the clip event animBegin(key).
class GirlyAudio : public eng::Component {
    ENG_COMPONENT(GirlyAudio)
  public:
    static void bindMessages(eng::MessageTable<GirlyAudio>& t);

    eng::Ref<eng::AudioClip> m_acBored;
    eng::Ref<eng::AudioClip> m_acGeneric00;
    eng::Ref<eng::AudioClip> m_acGeneric0;
    eng::Ref<eng::AudioClip> m_acGeneric1;
    eng::Ref<eng::AudioClip> m_acGeneric2;
    eng::Ref<eng::AudioClip> m_acGeneric3;
    eng::Ref<eng::AudioClip> m_acGeneric4;
    eng::Ref<eng::AudioClip> m_acGeneric5;
    eng::Ref<eng::AudioClip> m_acGiggle;
    eng::Ref<eng::AudioClip> m_acLongIdle;
    eng::Ref<eng::AudioClip> m_acLookAndListen;
    eng::Ref<eng::AudioClip> m_acSniffTheGround;
    eng::Ref<eng::AudioClip> m_acSpecific1;
    eng::Ref<eng::AudioClip> m_acSpecific2;
    eng::Ref<eng::AudioClip> m_acSpecific3;
    eng::Ref<eng::AudioClip> m_acSpecific4;
    eng::Ref<eng::AudioClip> m_acSpecific5;
    eng::Ref<eng::AudioClip> m_acStretch;
    eng::Ref<eng::AudioClip> m_acTransitionDefaultDryer;
    eng::Ref<eng::AudioClip> m_acTransitionToBored;
    eng::Ref<eng::AudioClip> m_acBackToDefault;
    eng::Ref<eng::AudioClip> m_acKneeOnTheGround;
    eng::Ref<eng::AudioClip> m_acSniffingFlowers;
    eng::Ref<eng::AudioClip> m_actapDance;
    eng::Ref<eng::AudioClip> m_acUpOnBackFeet;
    eng::Ref<eng::AudioClip> m_acTemp; // not mapped

    /// Key to clip, built before the first frame.
    std::map<std::string, eng::Ref<eng::AudioClip>> m_mapAnAu;

    void start() override;

    /// Plays the clip of a voice key, or silences the voice when the key is unknown.
    void animBegin(const std::string& key);
};
