/*
 * Decodes a whole Ogg Vorbis stream held in memory into interleaved float samples and hands them
 * to AudioClip::create in one piece. Input refused here goes through stbVorbisFail, which logs the
 * reason and yields null. That helper does not close the decoder, so a path that gives up after
 * opening calls stb_vorbis_close first.
 */
#include "engine/backends/web/WebVorbis.h"

#include <stb/stb_vorbis.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// The longest clip the game accepts: its music loops run about a minute.
constexpr long long kWebMaxClipSeconds = 600;
constexpr int kWebMaxRate = 768000;

Ref<AudioClip> stbVorbisFail(const std::string& name, const std::string& why) {
    logWarning("Vorbis: " + name + ": " + why);
    return nullptr;
}
} // namespace

Ref<AudioClip> decodeOggVorbis(std::span<const std::uint8_t> data, const std::string& name) {
    // stb_vorbis takes the length as an int, so a larger size is refused before the cast.
    if (data.empty() || data.size() > static_cast<std::size_t>(INT32_MAX))
        return stbVorbisFail(name, "not an Ogg Vorbis stream");
    int err = 0;
    stb_vorbis* v = stb_vorbis_open_memory(data.data(), static_cast<int>(data.size()), &err, nullptr);
    if (!v)
        return stbVorbisFail(name, "not an Ogg Vorbis stream");
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    // The channel count sizes the chunk and divides the sample count below, so it must be at least
    // 1.
    if (info.channels < 1 || info.sample_rate < 1 || info.sample_rate > static_cast<unsigned>(kWebMaxRate)) {
        stb_vorbis_close(v);
        return stbVorbisFail(name, "stream without channels or a usable sample rate");
    }
    const int channels = info.channels;
    // Counted in frames, not floats: at 48000 Hz this is 28800000, whatever the channel count.
    const long long limit = kWebMaxClipSeconds * static_cast<long long>(info.sample_rate);
    std::vector<float> samples;
    std::vector<float> chunk(static_cast<std::size_t>(4096) * channels);
    for (;;) {
        // The size goes in as floats but the result is frames per channel: 8192 floats of stereo
        // bring at most 4096 frames.
        const int frames =
            stb_vorbis_get_samples_float_interleaved(v, channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0)
            break;
        if (static_cast<long long>(samples.size() / channels) + frames > limit) {
            stb_vorbis_close(v);
            return stbVorbisFail(name, "more audio than " + std::to_string(kWebMaxClipSeconds) + " seconds");
        }
        for (int i = 0; i < frames * channels; ++i)
            samples.push_back(std::clamp(chunk[static_cast<std::size_t>(i)], -1.0f, 1.0f));
    }
    // Read before the close frees the decoder. A stream that is cut off keeps the audio decoded so
    // far.
    const int error = stb_vorbis_get_error(v);
    stb_vorbis_close(v);
    if (error != VORBIS__no_error && error != VORBIS_unexpected_eof)
        return stbVorbisFail(name, "damaged stream (error " + std::to_string(error) + ")");
    if (samples.empty())
        return stbVorbisFail(name, "no audio in stream");
    return AudioClip::create(name, std::move(samples), channels, static_cast<int>(info.sample_rate));
}

void registerVorbisDecoder() { registerAudioDecoder("ogg", decodeOggVorbis); }

} // namespace eng
