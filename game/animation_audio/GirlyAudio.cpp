/*
 * Gives the pony a voice by turning the key of an animation event into a clip. A constant table
 * pairs each key with a member of the class, start copies the clips of this instance into a map,
 * and animBegin hands that map, the key and the object's audio source to ponyvoice::play. start
 * has to run before the first event, or the map is still empty.
 */
#include "game/animation_audio/GirlyAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/animation_audio/PonyVoice.h"

namespace {

struct GirlyKeyClip {
    const char* key;
    // Pointer to member, so one table serves every instance; it is resolved with this->* in start.
    eng::Ref<eng::AudioClip> GirlyAudio::*clip;
};

// clang-format off
const GirlyKeyClip kGirlyKeys[] = {
    {"C03", &GirlyAudio::m_acGeneric0},
    {"C04", &GirlyAudio::m_acGeneric00},
    {"C05", &GirlyAudio::m_acLookAndListen},
    {"C06", &GirlyAudio::m_acSniffTheGround},
    {"C07", &GirlyAudio::m_acTransitionToBored},
    {"C08", &GirlyAudio::m_acBored},
    {"C09", &GirlyAudio::m_acGiggle},
    {"C10", &GirlyAudio::m_acGeneric1},
    {"C11", &GirlyAudio::m_acGeneric2},
    {"C12", &GirlyAudio::m_acGeneric3},
    {"C13", &GirlyAudio::m_acGeneric4},
    {"C14", &GirlyAudio::m_acStretch},
    {"C15", &GirlyAudio::m_acGeneric5},
    {"C16", &GirlyAudio::m_acTransitionDefaultDryer},
    {"C17", &GirlyAudio::m_acSpecific1},
    {"C18", &GirlyAudio::m_acSpecific2},
    {"C19", &GirlyAudio::m_acSpecific3},
    {"C20", &GirlyAudio::m_acSpecific4},
    {"C21", &GirlyAudio::m_acSpecific5},
    {"C22", &GirlyAudio::m_acLongIdle},
    {"B01", &GirlyAudio::m_acKneeOnTheGround},
    {"C01", &GirlyAudio::m_acSniffingFlowers},
    {"D01", &GirlyAudio::m_actapDance},
    {"E01", &GirlyAudio::m_acUpOnBackFeet},
    {"E02", &GirlyAudio::m_acBackToDefault},
};
// clang-format on

} // namespace

void GirlyAudio::bindMessages(eng::MessageTable<GirlyAudio>& t) { t.on(msg::animBegin, &GirlyAudio::animBegin); }

void GirlyAudio::start() {
    // Clearing first lets start run again without leaving old entries behind.
    m_mapAnAu.clear();
    for (const GirlyKeyClip& k : kGirlyKeys)
        m_mapAnAu[k.key] = this->*k.clip;
}

void GirlyAudio::animBegin(const std::string& key) {
    ponyvoice::play(object().getComponent<eng::AudioSource>(), m_mapAnAu, key);
}
