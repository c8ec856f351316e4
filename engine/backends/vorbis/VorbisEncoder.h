#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Encodes a clip as Ogg Vorbis at a quality from -0.1 to 1 (0.4 is about 128 kbit/s stereo).
/// Empty (and one warning line) when the encoder rejects the clip's format.
std::vector<std::uint8_t> encodeOggVorbis(const AudioClip& clip, float quality = 0.4f);

} // namespace eng
