/*
 * Turns the key carried by a clip event into one of this pony's voice clips. A constant table ties
 * each key to a clip field, start copies those fields into the instance's map, and animBegin
 * passes the map to ponyvoice::play. Until start has run the map is empty, so a key would silence
 * the source.
 */
#include "game/animation_audio/SportyAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/animation_audio/PonyVoice.h"

namespace {

// Holds a pointer to member rather than a clip, so one constant table serves every instance.
struct SportyKeyClip {
    const char* key;
    eng::Ref<eng::AudioClip> SportyAudio::*clip;
};

// clang-format off
const SportyKeyClip kSportyKeys[] = {
    {"C08", &SportyAudio::m_acBored},
    {"C03", &SportyAudio::m_acGeneric1},
    {"C11", &SportyAudio::m_acGeneric2},
    {"C12", &SportyAudio::m_acGeneric3},
    {"C13", &SportyAudio::m_acGeneric4},
    {"C15", &SportyAudio::m_acGeneric5},
    {"C09", &SportyAudio::m_acLaugh},
    {"C22", &SportyAudio::m_acLongIdle},
    {"C05", &SportyAudio::m_acLookAndListen},
    {"C04", &SportyAudio::m_acSighAndsSmile},
    {"C06", &SportyAudio::m_acSniffTheGround},
    {"C17", &SportyAudio::m_acSpecific1},
    {"C18", &SportyAudio::m_acSpecific2},
    {"C19", &SportyAudio::m_acSpecific3},
    {"C20", &SportyAudio::m_acSpecific4},
    {"C21", &SportyAudio::m_acSpecific5},
    {"C14", &SportyAudio::m_acStretch},
    {"C16", &SportyAudio::m_acTransitionDefauleleToDryer},
    {"C07", &SportyAudio::m_acTransitionToBored},
    {"C01", &SportyAudio::m_acCallingfriends},
    {"E01", &SportyAudio::m_acHighStrechedJump},
    {"D01", &SportyAudio::m_acRodeo},
    {"B01", &SportyAudio::m_acScratching},
};
// clang-format on

} // namespace

void SportyAudio::bindMessages(eng::MessageTable<SportyAudio>& t) { t.on(msg::animBegin, &SportyAudio::animBegin); }

void SportyAudio::start() {
    m_mapAnAu.clear();
    // A field left unset still gets an entry, so its key counts as known and hands the source an
    // empty clip.
    for (const SportyKeyClip& k : kSportyKeys)
        m_mapAnAu[k.key] = this->*k.clip;
}

void SportyAudio::animBegin(const std::string& key) {
    ponyvoice::play(object().getComponent<eng::AudioSource>(), m_mapAnAu, key, true);
}
