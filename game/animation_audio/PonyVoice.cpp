/*
 * Looks a voice key up in the caller's map and applies the result to the audio source, keeping no
 * state of its own between calls.
 */
#include "game/animation_audio/PonyVoice.h"

#include "engine/audio/AudioSource.h"

namespace ponyvoice {

void play(eng::AudioSource* source, const ClipMap& map, const std::string& key, bool loopOff) {
    if (!source)
        return;
    auto it = map.find(key);
    if (it == map.end()) {
        source->setClip(nullptr);
        source->stop();
        return;
    }
    source->setClip(it->second);
    source->play();
    if (loopOff)
        source->setLoop(false);
}

} // namespace ponyvoice
