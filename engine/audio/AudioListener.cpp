/*
 * Forwards the global volume to the current world's AudioSystem; the listener itself stores
 * nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace eng {

float AudioListener::volume() { return World::current().ensureSystem<AudioSystem>().volume(); }

void AudioListener::setVolume(float v) { World::current().ensureSystem<AudioSystem>().setVolume(v); }

} // namespace eng
