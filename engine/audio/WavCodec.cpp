/*
 * Converts WAV bytes to interleaved float clips and back. Decoding walks the RIFF chunks up to the
 * sample data, checks the format fields against each other, then converts each sample; a failed
 * check logs one warning and returns null. Encoding writes a 44-byte header followed by 32-bit
 * float or 16-bit PCM samples. Numbers are read and written byte by byte, lowest byte first, so
 * the host's byte order does not matter.
 */
#include "engine/audio/WavCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

Ref<AudioClip> fail(const std::string& name, const std::string& why) {
    logWarning("WAV: " + name + ": " + why);
    return nullptr;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

Ref<AudioClip> decodeWav(std::span<const std::uint8_t> d, const std::string& name) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return fail(name, "not a RIFF WAVE file");

    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;

    std::size_t pos = 12;
    // A chunk starts with a 4-byte tag and a 4-byte size, so fewer than 8 remaining bytes end the
    // walk. The condition also keeps the subtraction for available from wrapping.
    while (pos + 8 <= d.size()) {
        const std::uint8_t* chunk = d.data() + pos;
        std::uint32_t size = u32(chunk + 4);
        std::size_t body = pos + 8;
        std::size_t available = d.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16)
                return fail(name, "truncated format chunk");
            format = u16(chunk + 8);
            channels = u16(chunk + 10);
            rate = u32(chunk + 12);
            blockAlign = u16(chunk + 20);
            bits = u16(chunk + 22);
            // The extensible form keeps the real encoding in its sub-format, so format is replaced
            // here and the later checks need only know PCM and float.
            if (format == kFormatExtensible) {
                if (size < 40 || available < 40)
                    return fail(name, "truncated extensible format chunk");
                format = u16(chunk + 8 + 24); // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (size > available)
                return fail(name, "truncated data chunk");
            samples = chunk + 8;
            sampleBytes = size;
            // The walk ends at the sample data, so a format chunk placed after it is not seen and
            // decoding fails.
            break;
        }
        // A chunk that claims more bytes than remain ends the walk, and the checks below report
        // what was not found.
        if (size > available)
            break;
        // A 5-byte chunk at offset 12 has its body at 20, so the next chunk starts at 26.
        pos = body + size + (size & 1u); // chunks are padded to even sizes
    }
    if (!haveFormat)
        return fail(name, "no format chunk");
    if (!samples)
        return fail(name, "no data chunk");
    // Zero channels would also divide by zero in the remainder below.
    if (channels == 0 || rate == 0)
        return fail(name, "zero channels or sample rate");
    bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool flt = format == kFormatFloat && (bits == 32 || bits == 64);
    if (!pcm && !flt)
        return fail(name,
                    "unsupported encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)");
    std::size_t bytesPerSample = bits / 8u;
    // Samples must be tightly packed, since the loop below steps by bytesPerSample alone: 24-bit
    // stereo needs a block of 6 bytes.
    if (blockAlign != bytesPerSample * channels)
        return fail(name, "inconsistent block alignment");

    std::size_t count = sampleBytes / bytesPerSample;
    // Drops a partial last frame: 10 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
    count -= count % channels;
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* s = samples + i * bytesPerSample;
        float v = 0.0f;
        if (flt && bits == 32) {
            std::uint32_t raw = u32(s);
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&v, &raw, 4);
        } else if (flt) {
            std::uint64_t raw = static_cast<std::uint64_t>(u32(s)) | static_cast<std::uint64_t>(u32(s + 4)) << 32;
            double dv;
            std::memcpy(&dv, &raw, 8);
            v = static_cast<float>(dv);
        } else if (bits == 8) {
            // 8-bit PCM is unsigned with silence at 128, so 0 becomes -1 and 255 becomes about
            // 0.992.
            v = (static_cast<int>(s[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<std::int16_t>(u16(s)) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go to the top of the word so that their sign bit becomes bit 31; the
            // shift right by 8 then extends the sign. Bytes FF FF FF give -1 before scaling.
            std::int32_t x = static_cast<std::int32_t>(static_cast<std::uint32_t>(s[0]) << 8 |
                                                       static_cast<std::uint32_t>(s[1]) << 16 |
                                                       static_cast<std::uint32_t>(s[2]) << 24);
            v = static_cast<float>(x >> 8) / 8388608.0f;
        } else {
            v = static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u32(s))) / 2147483648.0);
        }
        // One NaN or infinity would spread into the mix of every voice, so it becomes silence.
        // Finite float samples beyond [-1, 1] are kept as they are.
        out[i] = std::isfinite(v) ? v : 0.0f;
    }
    return AudioClip::create(name, std::move(out), channels, static_cast<int>(rate));
}

std::vector<std::uint8_t> encodeWav(const AudioClip& clip, WavEncoding encoding) {
    const bool flt = encoding == WavEncoding::Float32;
    const std::uint16_t bits = flt ? 32 : 16;
    const std::uint16_t channels = static_cast<std::uint16_t>(clip.channels());
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    const std::uint32_t dataSize = static_cast<std::uint32_t>(clip.data().size() * (bits / 8));

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes of WAVE tag, 24 of format chunk and
    // 8 of data header make 36.
    put32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, flt ? kFormatFloat : kFormatPcm);
    put16(out, channels);
    put32(out, static_cast<std::uint32_t>(clip.sampleRate()));
    // Bytes per second: 48000 Hz in 16-bit stereo gives 48000 * 4 = 192000.
    put32(out, static_cast<std::uint32_t>(clip.sampleRate()) * blockAlign);
    put16(out, blockAlign);
    put16(out, bits);
    putTag(out, "data");
    // Samples take 2 or 4 bytes, so the size is even and no pad byte has to follow the data.
    put32(out, dataSize);
    for (float v : clip.data()) {
        if (flt) {
            std::uint32_t raw;
            std::memcpy(&raw, &v, 4);
            put32(out, raw);
        } else {
            float c = std::clamp(v, -1.0f, 1.0f);
            // Scaling by 32767 keeps 1.0 within 16 bits. The decoder divides by 32768, so 1.0
            // comes back as about 0.99997.
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
        }
    }
    return out;
}

} // namespace eng
