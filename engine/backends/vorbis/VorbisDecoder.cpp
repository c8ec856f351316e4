#include "engine/backends/vorbis/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

struct MemoryReader {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
};

std::size_t readMem(void* dst, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    if (size == 0)
        return 0;
    std::size_t n = std::min(count, (r->data.size() - r->pos) / size);
    std::memcpy(dst, r->data.data() + r->pos, n * size);
    r->pos += n * size;
    return n;
}

int seekMem(void* user, ogg_int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(user);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->pos)
                                            : static_cast<ogg_int64_t>(r->data.size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r->data.size()))
        return -1;
    r->pos = static_cast<std::size_t>(to);
    return 0;
}

long tellMem(void* user) { return static_cast<long>(static_cast<MemoryReader*>(user)->pos); }

Ref<AudioClip> fail(const std::string& name, const std::string& why) {
    logWarning("Vorbis: " + name + ": " + why);
    return nullptr;
}

} // namespace

Ref<AudioClip> decodeOggVorbis(std::span<const std::uint8_t> data, const std::string& name) {
    MemoryReader reader{data};
    ov_callbacks callbacks{readMem, seekMem, nullptr, tellMem};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) < 0)
        return fail(name, "not an Ogg Vorbis stream");

    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        ov_clear(&file);
        return fail(name, "stream without channels or sample rate");
    }
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    std::vector<float> samples;
    ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0)
        samples.reserve(static_cast<std::size_t>(total) * channels);

    int section = 0;
    for (;;) {
        float** planes = nullptr;
        long frames = ov_read_float(&file, &planes, 4096, &section);
        if (frames == 0)
            break;
        if (frames < 0) {
            // A hole or bad link means damaged pages; half a sound is worse than the caller's fallback.
            ov_clear(&file);
            return fail(name, "damaged stream (error " + std::to_string(frames) + ")");
        }
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != channels || now->rate != info->rate) {
            ov_clear(&file);
            return fail(name, "chained streams with different formats are not supported");
        }
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c)
                samples.push_back(std::clamp(planes[c][f], -1.0f, 1.0f));
    }
    ov_clear(&file);
    if (samples.empty())
        return fail(name, "no audio in stream");
    return AudioClip::create(name, std::move(samples), channels, rate);
}

void registerVorbisDecoder() { registerAudioDecoder("ogg", decodeOggVorbis); }

} // namespace eng
