#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Decodes a whole sound file into a clip; returns null (after one warning line) when it cannot.
using AudioDecodeFn = std::function<Ref<AudioClip>(std::span<const std::uint8_t> data, const std::string& name)>;

/// Registers the decoder for a file extension ("ogg", case-insensitive, with or without the dot).
/// WAV is built in; backends add theirs at start-up (for example registerVorbisDecoder()).
void registerAudioDecoder(std::string_view extension, AudioDecodeFn decoder);
/// True when a decoder is registered for the extension.
bool hasAudioDecoder(std::string_view extension);
/// Decodes data with the decoder of the extension; an empty extension picks one from the first bytes.
/// Null (and one warning) when no decoder fits or decoding fails.
Ref<AudioClip> decodeAudio(std::span<const std::uint8_t> data, std::string_view extension, const std::string& name);
/// Reads and decodes a file, choosing the decoder by its extension; the clip is named after the file stem.
Ref<AudioClip> loadAudioClip(const std::string& path);

} // namespace eng
