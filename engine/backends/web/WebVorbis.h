#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Decodes a whole Ogg Vorbis file (stb_vorbis); null and one warning line when the data is not a
/// readable stream.
Ref<AudioClip> decodeOggVorbis(std::span<const std::uint8_t> data, const std::string& name);
/// Registers decodeOggVorbis for the extension "ogg" (call once at start-up).
void registerVorbisDecoder();

} // namespace eng
