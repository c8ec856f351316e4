/*
 * Encodes a clip into a complete Ogg Vorbis file in memory. Samples go through libvorbis analysis
 * in chunks, the resulting packets enter an Ogg stream, and finished pages are appended to the
 * output. The three header packets have to precede the audio, and submitting zero samples tells
 * the encoder that the input has ended.
 */
#include "engine/backends/vorbis/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {

namespace {

// The page points into memory that libogg reuses, so its bytes are copied before the next stream
// call.
void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> encodeOggVorbis(const AudioClip& clip, float quality) {
    std::vector<std::uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, clip.channels(), clip.sampleRate(), std::clamp(quality, -0.1f, 1.0f)) != 0) {
        vorbis_info_clear(&info);
        logWarning("Vorbis: " + clip.name() + ": the encoder does not take " + std::to_string(clip.channels()) +
                   " channels at " + std::to_string(clip.sampleRate()) + " Hz");
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4d53); // any serial number will do for a single stream

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out now, so the first audio packet starts on a fresh page as the
    // Vorbis format requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    const int channels = clip.channels();
    const float* data = clip.data().data();
    const int total = clip.samples();
    constexpr int kChunk = 1024;
    int done = 0;
    bool eos = false;
    while (!eos) {
        // A clip of 2500 frames goes in as 1024, 1024 and 452; the next pass gets n = 0 and
        // signals the end.
        int n = std::min(kChunk, total - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            // Splits interleaved samples into one array per channel: in stereo, frame 2 of channel
            // 1 comes from data[5].
            for (int f = 0; f < n; ++f)
                for (int c = 0; c < channels; ++c)
                    buffer[c][f] = data[static_cast<std::size_t>(done + f) * channels + c];
            vorbis_analysis_wrote(&dsp, n);
            done += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0); // end of stream
        }
        // One submission may complete no block or several, so each stage is drained before more
        // input goes in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
        // Ends the loop even if no page carried the end-of-stream mark.
        if (n <= 0 && !eos) {
            // Everything was submitted; flush whatever the stream still holds.
            while (ogg_stream_flush(&stream, &page) != 0)
                appendPage(out, page);
            eos = true;
        }
    }

    // Cleared in reverse order of setup; dsp refers to info, so info goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace eng
