#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, unsigned v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
void put32(Bytes& b, unsigned v) {
    b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
}
void tag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(t[i]));
}

// A WAV file written byte by byte, with an odd-sized chunk before the format to exercise padding.
Bytes wavFile(unsigned format, unsigned channels, unsigned rate, unsigned bits, const Bytes& data,
              int blockAlign = -1) {
    Bytes b;
    tag(b, "RIFF");
    put32(b, 0); // patched below
    tag(b, "WAVE");
    tag(b, "LIST");
    put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0}); // three bytes and a pad byte
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    unsigned align = blockAlign >= 0 ? unsigned(blockAlign) : channels * bits / 8;
    put32(b, rate * align);
    put16(b, align);
    put16(b, bits);
    tag(b, "data");
    put32(b, static_cast<unsigned>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    unsigned riff = static_cast<unsigned>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

std::string outputDir() {
    const char* env = std::getenv("MS_TEST_OUTPUT");
    std::string dir = env ? env : std::string(MS_BINARY_DIR "/test-output");
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

TEST(WavCodec, DecodesEachSampleEncoding) {
    struct Case {
        const char* what;
        unsigned format, bits;
        Bytes data;
        std::vector<float> expected;
    };
    float f = -0.25f;
    Bytes f32(4);
    std::memcpy(f32.data(), &f, 4);
    double d = 0.75;
    Bytes f64(8);
    std::memcpy(f64.data(), &d, 8);
    const Case cases[] = {
        {"8-bit", 1, 8, {0x80, 0xC0, 0x00}, {0.0f, 0.5f, -1.0f}},
        {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x80}, {0.5f, -0.5f, -1.0f}},
        {"24-bit", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xE0}, {0.5f, -0.25f}},
        {"32-bit", 1, 32, {0x00, 0x00, 0x00, 0x40}, {0.5f}},
        {"float", 3, 32, f32, {-0.25f}},
        {"double", 3, 64, f64, {0.75f}},
    };
    for (const auto& c : cases) {
        Ref<AudioClip> clip = decodeWav(wavFile(c.format, 1, 8000, c.bits, c.data), "t");
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->sampleRate(), 8000);
        EXPECT_EQ(clip->data(), c.expected) << c.what;
    }
}

TEST(WavCodec, StereoFramesAndLength) {
    Bytes data;
    for (int i = 0; i < 4000; ++i) {
        put16(data, 0x2000);
        put16(data, 0xE000);
    }
    Ref<AudioClip> clip = decodeWav(wavFile(1, 2, 8000, 16, data), "stereo");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FLOAT_EQ(clip->sample(10, 0), 0.25f);
    EXPECT_FLOAT_EQ(clip->sample(10, 1), -0.25f);
    EXPECT_EQ(clip->name(), "stereo");
}

TEST(WavCodec, EncodedClipsDecodeToTheSameSound) {
    std::vector<float> samples;
    for (int i = 0; i < 300; ++i)
        samples.push_back(std::sin(i * 0.1f) * 0.9f);
    samples.push_back(1.5f); // out of range: PCM clamps it
    samples.push_back(-1.0f);
    for (WavEncoding enc : {WavEncoding::Pcm16, WavEncoding::Float32}) {
        for (int channels : {1, 2}) {
            AudioClip original("wave", samples, channels, 22050);
            Ref<AudioClip> back = decodeWav(encodeWav(original, enc), "wave");
            ASSERT_TRUE(back);
            EXPECT_EQ(back->channels(), channels);
            EXPECT_EQ(back->sampleRate(), 22050);
            ASSERT_EQ(back->data().size(), original.data().size());
            for (std::size_t i = 0; i < original.data().size(); ++i) {
                float want = original.data()[i];
                if (enc == WavEncoding::Pcm16)
                    want = std::clamp(want, -1.0f, 1.0f);
                EXPECT_NEAR(back->data()[i], want, enc == WavEncoding::Pcm16 ? 1.0f / 16384 : 0.0f) << i;
            }
        }
    }
}

TEST(WavCodec, DamagedFilesGiveNullAndOneWarning) {
    Bytes good = wavFile(1, 1, 8000, 16, {0, 0, 0, 0});
    Bytes truncated = good;
    truncated.resize(truncated.size() - 3);
    Bytes noData = good;
    noData.resize(noData.size() - 12); // cut before the data chunk header
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a RIFF WAVE file"},
        {"other file", Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF WAVE file"},
        {"truncated data", truncated, "truncated data chunk"},
        {"no data", noData, "no data chunk"},
        {"12-bit", wavFile(1, 1, 8000, 12, {0, 0}), "unsupported encoding"},
        {"a-law", wavFile(6, 1, 8000, 8, {0, 0}), "unsupported encoding"},
        {"bad alignment", wavFile(1, 2, 8000, 16, {0, 0, 0, 0}, 3), "inconsistent block alignment"},
        {"no channels", wavFile(1, 0, 8000, 16, {0, 0}, 0), "zero channels"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(decodeWav(c.bytes, "bad.wav")) << c.what;
        EXPECT_EQ(log.entries().size(), 1u) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Warning, std::string("WAV: bad.wav: ") + c.reason)) << c.what;
    }
}

TEST(AudioDecoder, PicksTheDecoderByExtensionOrContent) {
    Bytes wav = encodeWav(AudioClip("x", {0.5f, 0.5f}, 1, 8000));
    EXPECT_TRUE(decodeAudio(wav, ".WAV", "x"));
    EXPECT_TRUE(decodeAudio(wav, "wav", "x"));
    EXPECT_TRUE(decodeAudio(wav, "", "x")) << "sniffed from the RIFF header";
    EXPECT_TRUE(hasAudioDecoder(".wav"));

    LogCapture log;
    EXPECT_FALSE(decodeAudio(wav, ".mp3", "x"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no decoder for \".mp3\""));

    // A custom decoder registered for an extension is used for it.
    registerAudioDecoder(".tone", [](std::span<const std::uint8_t> d, const std::string& n) {
        return AudioClip::create(n, std::vector<float>(d.size(), 0.1f), 1, 100);
    });
    Ref<AudioClip> tone = decodeAudio(Bytes(7), "tone", "beep");
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->samples(), 7);
    EXPECT_EQ(tone->name(), "beep");
}

TEST(AudioDecoder, LoadsFilesNamedAfterTheirStem) {
    std::string path = outputDir() + "/6e_SCISSORsnip5.wav";
    Bytes wav = encodeWav(AudioClip("snip", std::vector<float>(441, 0.25f), 1, 44100), WavEncoding::Float32);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    Ref<AudioClip> clip = loadAudioClip(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "6e_SCISSORsnip5");
    EXPECT_FLOAT_EQ(clip->length(), 0.01f);

    LogCapture log;
    EXPECT_FALSE(loadAudioClip(outputDir() + "/missing.wav"));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("missing.wav"));
}
