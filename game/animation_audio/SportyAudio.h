#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// SPORTY's voice: laughs, snorts and whinnies keyed by the state codes of his clips ("C03" ... "C22",
// "B01", "C01", "D01", "E01"). A voice never loops.
// Plays on the audio source of its object; answers the clip event animBegin(key).
class SportyAudio : public eng::Component {
    ENG_COMPONENT(SportyAudio)
  public:
    static void bindMessages(eng::MessageTable<SportyAudio>& t);

    eng::Ref<eng::AudioClip> m_acBored;
    eng::Ref<eng::AudioClip> m_acGeneric1;
    eng::Ref<eng::AudioClip> m_acGeneric2;
    eng::Ref<eng::AudioClip> m_acGeneric3;
    eng::Ref<eng::AudioClip> m_acGeneric4;
    eng::Ref<eng::AudioClip> m_acGeneric5;
    eng::Ref<eng::AudioClip> m_acLaugh;
    eng::Ref<eng::AudioClip> m_acLongIdle;
    eng::Ref<eng::AudioClip> m_acLookAndListen;
    eng::Ref<eng::AudioClip> m_acSighAndsSmile;
    eng::Ref<eng::AudioClip> m_acSniffTheGround;
    eng::Ref<eng::AudioClip> m_acSpecific1;
    eng::Ref<eng::AudioClip> m_acSpecific2;
    eng::Ref<eng::AudioClip> m_acSpecific3;
    eng::Ref<eng::AudioClip> m_acSpecific4;
    eng::Ref<eng::AudioClip> m_acSpecific5;
    eng::Ref<eng::AudioClip> m_acStretch;
    eng::Ref<eng::AudioClip> m_acTransitionDefauleleToDryer;
    eng::Ref<eng::AudioClip> m_acTransitionToBored;
    eng::Ref<eng::AudioClip> m_acCallingfriends;
    eng::Ref<eng::AudioClip> m_acHighStrechedJump;
    eng::Ref<eng::AudioClip> m_acRodeo;
    eng::Ref<eng::AudioClip> m_acScratching;

    /// Key to clip, built before the first frame.
    std::map<std::string, eng::Ref<eng::AudioClip>> m_mapAnAu;

    void start() override;

    /// Plays the clip of a voice key, or silences the voice when the key is unknown.
    void animBegin(const std::string& key);
};
