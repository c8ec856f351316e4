/*
 * Connects the animation events of this pony to her sounds. The rows of kKidKeys tie an event key
 * to a clip member, start builds the lookup map from them, and animBegin leaves the choice and the
 * playing to ponyvoice::play. Keys and member names need not agree: "Rope1" leads to
 * m_acSkippingRope1.
 */
#include "game/animation_audio/KidAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/animation_audio/PonyVoice.h"

namespace {

struct KidKeyClip {
    const char* key;
    // Which member to read; the clip itself is fetched from the instance in start.
    eng::Ref<eng::AudioClip> KidAudio::*clip;
};

// clang-format off
const KidKeyClip kKidKeys[] = {
    {"Bored", &KidAudio::m_acBored},
    {"EnthusiasticMove", &KidAudio::m_acEnthusiasticMove},
    {"Generic1", &KidAudio::m_acGeneric1},
    {"Generic2", &KidAudio::m_acGeneric2},
    {"Generic3", &KidAudio::m_acGeneric3},
    {"Generic4", &KidAudio::m_acGeneric4},
    {"Generic5", &KidAudio::m_acGeneric5},
    {"Giggle", &KidAudio::m_acGiggle},
    {"LongIdle", &KidAudio::m_acLongIdle},
    {"LookListen", &KidAudio::m_acLookListen},
    {"SniffTheGround", &KidAudio::m_acSniffTheGround},
    {"Specific1", &KidAudio::m_acSpecific1},
    {"Specific2", &KidAudio::m_acSpecific2},
    {"Specific3", &KidAudio::m_acSpecific3},
    {"Specific4", &KidAudio::m_acSpecific4},
    {"Specific5", &KidAudio::m_acSpecific5},
    {"SpitLaugh", &KidAudio::m_acSpitLaugh},
    {"Stretch", &KidAudio::m_acStretch},
    {"TransitionToBored", &KidAudio::m_acTransitionToBored},
    {"TrotAndBreatheHard", &KidAudio::m_acTrotAndBreatheHard},
    {"Grazing", &KidAudio::m_acGrazing},
    {"TapDance", &KidAudio::m_acTapDance},
    {"TransitionDefaultToDryer", &KidAudio::m_acTransitionDefaultToHairDryer},
    {"Rope1", &KidAudio::m_acSkippingRope1},
    {"Rope2", &KidAudio::m_acSkippingRope2},
};
// clang-format on

} // namespace

void KidAudio::bindMessages(eng::MessageTable<KidAudio>& t) { t.on(msg::animBegin, &KidAudio::animBegin); }

void KidAudio::start() {
    // Rebuilt from the table on every start. A field without a clip still gets its entry, so its
    // key is present in the map with an empty reference.
    m_mapAnAu.clear();
    for (const KidKeyClip& k : kKidKeys)
        m_mapAnAu[k.key] = this->*k.clip;
}

void KidAudio::animBegin(const std::string& key) {
    ponyvoice::play(object().getComponent<eng::AudioSource>(), m_mapAnAu, key);
}
