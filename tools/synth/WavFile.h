#pragma once

#include <string>

#include "tools/synth/Buffer.h"

namespace synth {

/// 16-bit PCM mono WAV files.
class WavFile {
  public:
    /// Writes the buffer (samples clamped to [-1, 1]); false with a message in error on failure.
    static bool write(const std::string& path, const Buffer& buffer, std::string& error);
    /// Reads a 16-bit PCM WAV (mono, or the first channel of more); false with a message on failure.
    static bool read(const std::string& path, Buffer& out, std::string& error);
};

} // namespace synth
