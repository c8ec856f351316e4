#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Sample encodings the WAV writer offers.
enum class WavEncoding { Pcm16, Float32 };

/// Decodes a RIFF WAVE file: integer PCM of 8, 16, 24 or 32 bits or IEEE float of 32 or 64 bits,
/// plain or extensible headers. Null and one warning line for anything else or for damaged data.
Ref<AudioClip> decodeWav(std::span<const std::uint8_t> data, const std::string& name);
/// Encodes a clip as a WAV file (samples are clamped to [-1, 1] for 16-bit PCM).
std::vector<std::uint8_t> encodeWav(const AudioClip& clip, WavEncoding encoding = WavEncoding::Pcm16);

} // namespace eng
