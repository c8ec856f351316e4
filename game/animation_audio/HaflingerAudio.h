#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// HAFLINGER's voice: deep neighs, snorts and chuckles keyed by the names of his clips ("Bored",
// "Generic2", "FastRun" ...).
// Plays on the audio source of its object; answers the clip event animBegin(key).
class HaflingerAudio : public eng::Component {
    ENG_COMPONENT(HaflingerAudio)
  public:
    static void bindMessages(eng::MessageTable<HaflingerAudio>& t);

    eng::Ref<eng::AudioClip> m_acBored;
    eng::Ref<eng::AudioClip> m_acGeneric2;
    eng::Ref<eng::AudioClip> m_acGeneric3;
    eng::Ref<eng::AudioClip> m_acGeneric4;
    eng::Ref<eng::AudioClip> m_acGeneric5;
    eng::Ref<eng::AudioClip> m_acGiggle;
    eng::Ref<eng::AudioClip> m_acLookListen;
    eng::Ref<eng::AudioClip> m_acSniffTheGround;
    eng::Ref<eng::AudioClip> m_acSpecific1;
    eng::Ref<eng::AudioClip> m_acSpecific2;
    eng::Ref<eng::AudioClip> m_acSpecific3;
    eng::Ref<eng::AudioClip> m_acSpecific4;
    eng::Ref<eng::AudioClip> m_acSpecific5;
    eng::Ref<eng::AudioClip> m_acStretch;
    eng::Ref<eng::AudioClip> m_acTransitionToBored;
    eng::Ref<eng::AudioClip> m_acTransitionToDefaultToHairDryer;
    eng::Ref<eng::AudioClip> m_acFastRun;
    eng::Ref<eng::AudioClip> m_acLookingForTheMoth;
    eng::Ref<eng::AudioClip> m_acSingleRearBuck;
    eng::Ref<eng::AudioClip> m_acSit;

    /// Key to clip, built before the first frame.
    std::map<std::string, eng::Ref<eng::AudioClip>> m_mapAnAu;

    void start() override;

    /// Plays the clip of a voice key, or silences the voice when the key is unknown.
    void animBegin(const std::string& key);
};
