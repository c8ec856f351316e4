#pragma once

#include <cstdint>
#include <string>

#include "tools/synth/Buffer.h"

namespace synth {

/// Mono Ogg Vorbis files, encoded with libvorbisenc and read back with libvorbisfile.
class OggFile {
  public:
    /// Encodes the buffer at a VBR quality (-0.1 .. 1); the stream serial makes output reproducible.
    static bool write(const std::string& path, const Buffer& buffer, float quality, std::uint32_t serial,
                      std::string& error);
    /// Decodes a file (the first channel when there are more); false with a message on failure.
    static bool read(const std::string& path, Buffer& out, std::string& error);
};

} // namespace synth
