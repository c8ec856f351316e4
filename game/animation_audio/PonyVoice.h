#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

// The rule the five pony voice components share: a known key puts its clip on the voice's audio source
// and plays it from the start (a new key replaces the clip that is sounding, the same key restarts it);
// an unknown key silences the voice at once.
namespace ponyvoice {

/// Key to clip, as each voice component builds it before its first frame.
using ClipMap = std::map<std::string, eng::Ref<eng::AudioClip>>;

/// Plays the clip of key on source, or clears and stops source when map has no such key. With
/// loopOff the source stops looping once the clip has started. A null source does nothing.
void play(eng::AudioSource* source, const ClipMap& map, const std::string& key, bool loopOff = false);

} // namespace ponyvoice
