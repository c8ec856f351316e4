/*
 * Checks Ogg Vorbis decoding with streams that the engine's own encoder makes from sine tones.
 * Whole streams must come back with the same format, length, pitch and level, directly or through
 * the decoder registry. Damaged streams, and streams whose last page claims an impossible length,
 * must give null and exactly one warning. To test the length claim by itself, the helpers rewrite
 * that field and recompute the page checksum, so the page still passes as intact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/backends/vorbis/VorbisDecoder.h"
#include "engine/backends/vorbis/VorbisEncoder.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

using namespace eng;

namespace {

// A sine tone; the right channel of a stereo tone is the left one at half amplitude.
AudioClip tone(float hz, float seconds, int rate, int channels, float amplitude) {
    std::vector<float> s;
    int frames = static_cast<int>(seconds * rate);
    for (int i = 0; i < frames; ++i) {
        float v = amplitude * std::sin(2.0f * kPi * hz * static_cast<float>(i) / static_cast<float>(rate));
        // Samples are interleaved, left then right for each frame.
        s.push_back(v);
        if (channels == 2)
            s.push_back(0.5f * v);
    }
    return AudioClip("tone", std::move(s), channels, rate);
}

// Largest absolute sample in the frames [from, to), so negative swings count as well.
float peak(const AudioClip& c, int channel, int from, int to) {
    float p = 0.0f;
    for (int i = from; i < to; ++i)
        p = std::max(p, std::fabs(c.sample(i, channel)));
    return p;
}

// A sine rises through zero once per period, so the count is about frequency times seconds. A tone
// that starts at exactly 0 does not count its first rise, which the caller's tolerance covers.
int upwardZeroCrossings(const AudioClip& c, int channel) {
    int n = 0;
    for (int i = 1; i < c.samples(); ++i)
        if (c.sample(i - 1, channel) < 0.0f && c.sample(i, channel) >= 0.0f)
            ++n;
    return n;
}

// Ogg's page checksum: CRC-32 with polynomial 0x04C11DB7, most significant bit first, no reflection.
std::uint32_t oggCrc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Each byte enters at the top of the register. A single byte 0x01 is shifted up seven
        // times to 0x80000000, and the eighth step leaves 0x04C11DB7.
        crc ^= static_cast<std::uint32_t>(p[i]) << 24;
        for (int b = 0; b < 8; ++b)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Rewrites the granule position (the stream's length so far) of the last page and fixes its checksum,
// so the reader takes the claim at face value.
std::vector<std::uint8_t> withLastGranule(std::vector<std::uint8_t> ogg, std::uint64_t granule) {
    // Starts 4 bytes before the end so the comparison never reads past it, and walks back to the
    // last page mark. The stream was taken by value, so the caller's copy stays as it was.
    std::size_t page = ogg.size() - 4;
    while (page > 0 && std::memcmp(&ogg[page], "OggS", 4) != 0)
        --page;
    // Byte 26 holds the number of segments, followed by one length byte for each. With segments of
    // 255 and 10 bytes the page is 27 + 2 + 265 = 294 bytes long.
    const std::size_t segments = ogg[page + 26];
    std::size_t size = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i)
        size += ogg[page + 27 + i];
    EXPECT_EQ(page + size, ogg.size()) << "the last page runs to the end of the file";
    // The granule position takes 8 bytes from offset 6, lowest byte first.
    for (int i = 0; i < 8; ++i)
        ogg[page + 6 + i] = static_cast<std::uint8_t>(granule >> (8 * i));
    // Ogg computes the checksum with its own field set to zero, so the old value must go before
    // oggCrc() runs.
    for (int i = 0; i < 4; ++i)
        ogg[page + 22 + i] = 0;
    const std::uint32_t crc = oggCrc(&ogg[page], size);
    for (int i = 0; i < 4; ++i)
        ogg[page + 22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    return ogg;
}

} // namespace

TEST(VorbisDecoder, EncodedToneDecodesWithItsFormatPitchAndLevel) {
    for (int channels : {1, 2}) {
        AudioClip original = tone(440.0f, 0.5f, 44100, channels, 0.5f);
        std::vector<std::uint8_t> ogg = encodeOggVorbis(original, 0.5f);
        ASSERT_GT(ogg.size(), 100u);
        Ref<AudioClip> clip = decodeOggVorbis(ogg, "tone");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), channels);
        EXPECT_EQ(clip->sampleRate(), 44100);
        EXPECT_EQ(clip->samples(), original.samples()) << "the granule position keeps the exact length";
        // The window stays clear of both ends of the 22050 frames, where a lossy codec may stray
        // most from the steady tone.
        EXPECT_NEAR(peak(*clip, 0, 2000, 20000), 0.5f, 0.03f);
        EXPECT_NEAR(upwardZeroCrossings(*clip, 0), 220, 2); // 440 Hz for half a second
        if (channels == 2) {
            EXPECT_NEAR(peak(*clip, 1, 2000, 20000), 0.25f, 0.03f);
        }
    }
}

TEST(VorbisDecoder, RegisteredForOggFiles) {
    // Must come before the lookups below, which find the decoder through the registry.
    registerVorbisDecoder();
    EXPECT_TRUE(hasAudioDecoder("ogg"));
    std::vector<std::uint8_t> ogg = encodeOggVorbis(tone(220.0f, 0.2f, 22050, 1, 0.3f));
    Ref<AudioClip> byExtension = decodeAudio(ogg, ".ogg", "a");
    Ref<AudioClip> byContent = decodeAudio(ogg, "", "b");
    ASSERT_TRUE(byExtension);
    ASSERT_TRUE(byContent);
    // 0.2 s * 22050 Hz = 4410 frames.
    EXPECT_EQ(byExtension->samples(), 4410);
    EXPECT_EQ(byContent->data(), byExtension->data());
}

TEST(VorbisDecoder, DamagedDataGivesNullAndOneWarning) {
    std::vector<std::uint8_t> ogg = encodeOggVorbis(tone(440.0f, 0.3f, 44100, 1, 0.5f));
    // 40 bytes end inside the first Vorbis header: the page header takes 28 bytes and the
    // identification packet 30.
    std::vector<std::uint8_t> headerOnly(ogg.begin(), ogg.begin() + 40);
    std::vector<std::uint8_t> garbage(4000, 0x5A);
    std::vector<std::uint8_t> scrambled = ogg;
    // Starting at byte 30 leaves the first page mark intact, so the data still looks like Ogg at
    // the start.
    for (std::size_t i = 30; i < scrambled.size(); i += 7)
        scrambled[i] ^= 0xA5;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {{"empty", {}}, {"garbage", garbage}, {"cut headers", headerOnly}, {"scrambled", scrambled}};
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(decodeOggVorbis(c.bytes, "broken.ogg")) << c.what;
        // Counts entries of all levels, so an extra message of another kind would fail too.
        EXPECT_EQ(log.entries().size(), 1u) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "Vorbis: broken.ogg: ")) << c.what;
    }
}

TEST(VorbisDecoder, LengthClaimBeyondWhatTheBytesHoldGivesNullAndOneWarning) {
    // Long enough for several audio pages: the reader measures the first one from its packets.
    const AudioClip original = tone(440.0f, 2.0f, 44100, 2, 0.5f);
    const std::vector<std::uint8_t> ogg = encodeOggVorbis(original, 0.5f);
    // The unchanged claim decodes, so the rewrite itself is sound.
    Ref<AudioClip> honest = decodeOggVorbis(withLastGranule(ogg, original.samples()), "honest.ogg");
    ASSERT_TRUE(honest);
    EXPECT_EQ(honest->samples(), original.samples());

    struct Case {
        const char* what;
        std::uint64_t granule;
    };
    // The first claim is absurd by itself, the second only against the stream's size: 8192 is the
    // largest Vorbis block, so a 20000-byte stream would claim 163840000 frames.
    const Case cases[] = {
        {"far beyond any size", std::uint64_t{1} << 62},
        {"more than a whole long block per byte", ogg.size() * 8192},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(decodeOggVorbis(withLastGranule(ogg, c.granule), "claims.ogg")) << c.what;
        EXPECT_EQ(log.entries().size(), 1u) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "Vorbis: claims.ogg: header claims")) << c.what;
    }
}
