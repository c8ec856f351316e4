/*
 * Converts between a Buffer and 16-bit PCM WAV bytes, holding the whole file in memory either way.
 * Writing puts a fixed 44-byte header in front of the samples; reading walks the chunks, skips
 * ones it doesn't know and needs the format chunk to come before the data chunk. The helpers fix
 * the byte order as low byte first whatever the host uses. The output buffer is assigned only once
 * the data chunk has been accepted, so a failed read leaves it as it was.
 */
#include "tools/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {

namespace {

void put16(std::vector<unsigned char>& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    }
}

// The top byte is widened to unsigned before its shift, because 0x80 or more shifted by 24 as an
// int would reach the sign bit.
std::uint32_t get32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

} // namespace

bool WavFile::write(const std::string& path, const Buffer& buffer, std::string& error) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buffer.size() * 2);
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after this field: 36 more header bytes plus the samples. 100 samples give
    // 200 data bytes, 236 here and a 244-byte file.
    put32(bytes, 36 + dataBytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(bytes, 16);
    put16(bytes, 1);
    put16(bytes, 1);
    put32(bytes, static_cast<std::uint32_t>(buffer.sampleRate()));
    put32(bytes, static_cast<std::uint32_t>(buffer.sampleRate() * 2));
    put16(bytes, 2);
    put16(bytes, 16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put32(bytes, dataBytes);
    for (float s : buffer.samples()) {
        // Clamping first keeps the result within 16 bits: 1.5 becomes 32767 and -1.0 becomes
        // -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WavFile::read(const std::string& path, Buffer& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = path + " is not a WAV file";
        return false;
    }
    int channels = 0, rate = 0, bits = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint32_t size = get32(bytes.data() + pos + 4);
        const unsigned char* body = bytes.data() + pos + 8;
        if (pos + 8 + size > bytes.size()) {
            error = path + " is truncated";
            return false;
        }
        if (std::memcmp(bytes.data() + pos, "fmt ", 4) == 0 && size >= 16) {
            if (get16(body) != 1) {
                error = path + " is not PCM";
                return false;
            }
            channels = get16(body + 2);
            rate = static_cast<int>(get32(body + 4));
            bits = get16(body + 14);
        } else if (std::memcmp(bytes.data() + pos, "data", 4) == 0) {
            // With no format chunk so far, bits is still 0 and the file is rejected here. The
            // channel check also keeps the division below from dividing by zero.
            if (bits != 16 || channels < 1 || rate <= 0) {
                error = path + " is not 16-bit PCM";
                return false;
            }
            // Rounds down, dropping a partial last frame: 10 bytes of stereo give 2 frames.
            const std::size_t frames = size / (2u * static_cast<unsigned>(channels));
            out = Buffer(rate, frames);
            for (std::size_t i = 0; i < frames; ++i) {
                out[i] = static_cast<float>(static_cast<std::int16_t>(get16(body + i * 2 * channels))) / 32768.0f;
            }
            return true;
        }
        // Chunks are padded to an even length and the pad byte isn't counted in size, so a size of
        // 5 advances 14 bytes.
        pos += 8 + size + (size & 1u);
    }
    error = path + " has no sample data";
    return false;
}

} // namespace synth
