/*
 * Answers animation events with this pony's sounds. start turns the constant key table into a map
 * of this instance's clips, and animBegin gives the map and the key to ponyvoice::play. The keys
 * are matched as exact strings and differ between ponies: here it is "LookAndListen", while
 * KidAudio and HaflingerAudio use "LookListen".
 */
#include "game/animation_audio/NerdAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/animation_audio/PonyVoice.h"

namespace {

struct NerdKeyClip {
    const char* key;
    // Member pointer, read through this->* so that the shared table stays free of instance data.
    eng::Ref<eng::AudioClip> NerdAudio::*clip;
};

// clang-format off
const NerdKeyClip kNerdKeys[] = {
    {"Bored", &NerdAudio::m_acBored},
    {"Generic2", &NerdAudio::m_acGeneric2},
    {"Generic3", &NerdAudio::m_acGeneric3},
    {"Generic4", &NerdAudio::m_acGeneric4},
    {"Generic5", &NerdAudio::m_acGeneric5},
    {"Giggle", &NerdAudio::m_acGiggle},
    {"LongIdle", &NerdAudio::m_acLongIdle},
    {"Sigh", &NerdAudio::m_acSigh},
    {"SniffTheGround", &NerdAudio::m_acSniffTheGround},
    {"Specific1", &NerdAudio::m_acSpecific1},
    {"Specific2", &NerdAudio::m_acSpecific2},
    {"Specific3", &NerdAudio::m_acSpecific3},
    {"Specific4", &NerdAudio::m_acSpecific4},
    {"Specific5", &NerdAudio::m_acSpecific5},
    {"Stretch", &NerdAudio::m_acStretch},
    {"TransitionToBored", &NerdAudio::m_acTransitionToBored},
    {"BlowingBubbles", &NerdAudio::m_acBlowingBubbles},
    {"Knock", &NerdAudio::m_acKnock},
    {"StretchShake", &NerdAudio::m_acStretchShake},
    {"HummingSmiling", &NerdAudio::m_acHumming},
    {"LookAndListen", &NerdAudio::m_acLookListen},
    {"TransitionDefaultToDryer", &NerdAudio::m_acTransitionDefaultToHairDryer},
    {"C1", &NerdAudio::m_acC1},
};
// clang-format on

} // namespace

void NerdAudio::bindMessages(eng::MessageTable<NerdAudio>& t) { t.on(msg::animBegin, &NerdAudio::animBegin); }

void NerdAudio::start() {
    // The map is filled only here, so clips must be assigned to the fields before start runs.
    m_mapAnAu.clear();
    for (const NerdKeyClip& k : kNerdKeys)
        m_mapAnAu[k.key] = this->*k.clip;
}

void NerdAudio::animBegin(const std::string& key) {
    ponyvoice::play(object().getComponent<eng::AudioSource>(), m_mapAnAu, key);
}
