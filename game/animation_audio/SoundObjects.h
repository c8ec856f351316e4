#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"

namespace eng {
class AudioSource;
}

// Sound objects: short-lived scene objects made from a resource path (a template holding an audio
// source that plays when the copy is created), kept by the players in handles. A handle whose object
// is gone, or is being destroyed, counts as no sound at all.
namespace sounds {

/// Copies the sound template at path into the scene; null (one log line per path) when it is missing.
eng::Object* create(std::string_view path);
/// The live object behind a handle, or null when it was destroyed or is being destroyed.
eng::Object* live(const eng::Handle<eng::Object>& h);
/// The audio source of a live sound object, or null.
eng::AudioSource* source(const eng::Handle<eng::Object>& h);
/// True when the object exists and its clip is playing.
bool playing(const eng::Handle<eng::Object>& h);
/// Stops the object's sound when it exists and plays.
void stop(const eng::Handle<eng::Object>& h);
/// Moves the object's volume linearly to `to` over `seconds`.
void fade(const eng::Handle<eng::Object>& h, float to, float seconds);
/// Destroys the object after `delay` seconds when it exists.
void destroy(const eng::Handle<eng::Object>& h, float delay = 0.0f);
/// Makes a fresh sound object for a handle; a predecessor still around is destroyed first, so copies
/// never pile up or play twice. Returns the new object (null when the template is missing).
eng::Object* replace(eng::Handle<eng::Object>& h, std::string_view path);

} // namespace sounds
