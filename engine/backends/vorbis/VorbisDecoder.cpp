#include "engine/backends/vorbis/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// The longest clip the game accepts: its music loops run about a minute.
constexpr ogg_int64_t kMaxSeconds = 600;
// Every audio packet costs at least one byte of its own and one lacing byte in its page.
constexpr std::size_t kMinBytesPerPacket = 2;
// Well above any rate a sound card plays; it keeps the limits below from overflowing.
constexpr long kMaxRate = 768000;

struct MemoryReader {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
};

std::size_t readMem(void* dst, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    if (size == 0)
        return 0;
    std::size_t n = std::min(count, (r->data.size() - r->pos) / size);
    // An empty span has no storage at all, and memcpy must not be handed a null source even for 0 bytes.
    if (n == 0)
        return 0;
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
    if (!info || info->channels < 1 || info->rate < 1 || info->rate > kMaxRate) {
        ov_clear(&file);
        return fail(name, "stream without channels or a usable sample rate");
    }
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    // The length in the last page's header is only a claim: a packet decodes to at most half the long
    // block, so the bytes bound how many frames the stream can hold.
    const int longBlock = std::max(vorbis_info_blocksize(const_cast<vorbis_info*>(info), 1), 0);
    const ogg_int64_t frameLimit =
        std::min(static_cast<ogg_int64_t>(data.size() / kMinBytesPerPacket) * (longBlock / 2), kMaxSeconds * rate);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > frameLimit) {
        ov_clear(&file);
        return fail(name, "header claims " + std::to_string(total) + " frames, more than the stream can hold");
    }
    std::vector<float> samples;
    if (total > 0)
        samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));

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
        if (static_cast<ogg_int64_t>(samples.size() / static_cast<std::size_t>(channels)) + frames > frameLimit) {
            ov_clear(&file);
            return fail(name, "more audio than " + std::to_string(kMaxSeconds) + " seconds or its size allows");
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
