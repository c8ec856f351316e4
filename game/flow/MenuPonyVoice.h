#pragma once
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

// The rule the five menu ponies' sound components share: the clip event "idle" puts the idle voice on
// the pony's audio source, "happy" the happy voice, any other name clears the clip; then the source plays.
namespace menuponyvoice {

/// Applies the rule to the audio source of pony (nothing when it has none or it is switched off).
void animBegin(eng::Object& pony, const eng::Ref<eng::AudioClip>& idle, const eng::Ref<eng::AudioClip>& happy,
               std::string_view nameAnim);

} // namespace menuponyvoice
