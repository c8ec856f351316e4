/*
 * Looks up the pony's sounds by clip name when an animation event arrives. The table names a
 * member for each key, start resolves those members on this instance into m_mapAnAu, and animBegin
 * passes the map on to ponyvoice::play. A new sound needs both a member and a table row; with the
 * member alone, no key reaches it.
 */
#include "game/animation_audio/HaflingerAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/animation_audio/PonyVoice.h"

namespace {

struct HaflingerKeyClip {
    const char* key;
    // Names a field, not a clip, so the table can be constant while each instance has its own
    // clips.
    eng::Ref<eng::AudioClip> HaflingerAudio::*clip;
};

// clang-format off
const HaflingerKeyClip kHaflingerKeys[] = {
    {"Bored", &HaflingerAudio::m_acBored},
    {"Generic2", &HaflingerAudio::m_acGeneric2},
    {"Generic3", &HaflingerAudio::m_acGeneric3},
    {"Generic4", &HaflingerAudio::m_acGeneric4},
    {"Generic5", &HaflingerAudio::m_acGeneric5},
    {"Giggle", &HaflingerAudio::m_acGiggle},
    {"LookListen", &HaflingerAudio::m_acLookListen},
    {"SniffTheGround", &HaflingerAudio::m_acSniffTheGround},
    {"Specific1", &HaflingerAudio::m_acSpecific1},
    {"Specific2", &HaflingerAudio::m_acSpecific2},
    {"Specific3", &HaflingerAudio::m_acSpecific3},
    {"Specific4", &HaflingerAudio::m_acSpecific4},
    {"Specific5", &HaflingerAudio::m_acSpecific5},
    {"Stretch", &HaflingerAudio::m_acStretch},
    {"TransitionToBored", &HaflingerAudio::m_acTransitionToBored},
    {"FastRun", &HaflingerAudio::m_acFastRun},
    {"LookingForTheMoth", &HaflingerAudio::m_acLookingForTheMoth},
    {"SingleRearBuck", &HaflingerAudio::m_acSingleRearBuck},
    {"Sit", &HaflingerAudio::m_acSit},
    {"TransitionDefaultToDryer", &HaflingerAudio::m_acTransitionToDefaultToHairDryer},
};
// clang-format on

} // namespace

void HaflingerAudio::bindMessages(eng::MessageTable<HaflingerAudio>& t) {
    t.on(msg::animBegin, &HaflingerAudio::animBegin);
}

void HaflingerAudio::start() {
    // The map holds the references as they are now; a clip assigned to a field later is not picked
    // up until start runs again.
    m_mapAnAu.clear();
    for (const HaflingerKeyClip& k : kHaflingerKeys)
        m_mapAnAu[k.key] = this->*k.clip;
}

void HaflingerAudio::animBegin(const std::string& key) {
    ponyvoice::play(object().getComponent<eng::AudioSource>(), m_mapAnAu, key);
}
