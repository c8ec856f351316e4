#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// KID's voice: squeaky laughs, panting and skipping-rope chants keyed by the names of her clips
// ("Bored", "Generic1", "Rope1" ...).
// Plays on the audio source of its object; answers the clip event animBegin(key).
class KidAudio : public eng::Component {
    ENG_COMPONENT(KidAudio)
  public:
    static void bindMessages(eng::MessageTable<KidAudio>& t);

    eng::Ref<eng::AudioClip> m_acBored;
    eng::Ref<eng::AudioClip> m_acEnthusiasticMove;
    eng::Ref<eng::AudioClip> m_acGeneric1;
    eng::Ref<eng::AudioClip> m_acGeneric2;
    eng::Ref<eng::AudioClip> m_acGeneric3;
    eng::Ref<eng::AudioClip> m_acGeneric4;
    eng::Ref<eng::AudioClip> m_acGeneric5;
    eng::Ref<eng::AudioClip> m_acGiggle;
    eng::Ref<eng::AudioClip> m_acLongIdle;
    eng::Ref<eng::AudioClip> m_acLookListen;
    eng::Ref<eng::AudioClip> m_acSniffTheGround;
    eng::Ref<eng::AudioClip> m_acSpecific1;
    eng::Ref<eng::AudioClip> m_acSpecific2;
    eng::Ref<eng::AudioClip> m_acSpecific3;
    eng::Ref<eng::AudioClip> m_acSpecific4;
    eng::Ref<eng::AudioClip> m_acSpecific5;
    eng::Ref<eng::AudioClip> m_acSpitLaugh;
    eng::Ref<eng::AudioClip> m_acStartAnim; // not mapped
    eng::Ref<eng::AudioClip> m_acStretch;
    eng::Ref<eng::AudioClip> m_acTransitionDefaultToHairDryer;
    eng::Ref<eng::AudioClip> m_acTransitionToBored;
    eng::Ref<eng::AudioClip> m_acGrazing;
    eng::Ref<eng::AudioClip> m_acSkippingRope1;
    eng::Ref<eng::AudioClip> m_acSkippingRope2;
    eng::Ref<eng::AudioClip> m_acTapDance;
    eng::Ref<eng::AudioClip> m_acTrotAndBreatheHard;

    /// Key to clip, built before the first frame.
    std::map<std::string, eng::Ref<eng::AudioClip>> m_mapAnAu;

    void start() override;

    /// Plays the clip of a voice key, or silences the voice when the key is unknown.
    void animBegin(const std::string& key);
};
