/*
 * Encodes a mono float buffer as Vorbis in an Ogg file and decodes such a file back into a buffer.
 * Written samples pass through three nested stages: the analysis state cuts them into blocks, the
 * bitrate layer turns blocks into packets, and the Ogg stream gathers packets into pages for
 * writePage. Each stage is drained before more samples go in.
 */
#include "tools/synth/OggFile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace synth {

namespace {

bool writePage(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f) ==
               static_cast<std::size_t>(page.body_len);
}

} // namespace

bool OggFile::write(const std::string& path, const Buffer& buffer, float quality, std::uint32_t serial,
                    std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, buffer.sampleRate(), quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(f);
        error = "vorbis encoder refused " + std::to_string(buffer.sampleRate()) + " Hz";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "ms_synth");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask keeps the serial within 31 bits, so the conversion to int cannot turn negative.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7FFFFFFF));

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the three headers out now, since Vorbis requires the first audio packet to
    // begin on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0) {
        ok = ok && writePage(f, page);
    }

    const std::size_t chunk = 4096;
    std::size_t pos = 0;
    bool done = false;
    while (!done) {
        const std::size_t n = std::min(chunk, buffer.size() - pos);
        if (n == 0) {
            // Submitting zero samples marks the end of the input and lets the encoder release its
            // last blocks. A buffer of 10000 samples goes in as 4096, 4096, 1808 and then 0; an
            // empty one goes straight to 0.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** in = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                in[0][i] = buffer[pos + i];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    ok = ok && writePage(f, page);
                    if (ogg_page_eos(&page) != 0) {
                        done = true;
                    }
                }
            }
        }
        if (n == 0) {
            // Flush whatever is left after the end-of-stream packet.
            while (ogg_stream_flush(&stream, &page) != 0) {
                ok = ok && writePage(f, page);
            }
            done = true;
        }
    }

    // The info is cleared last because the analysis state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Buffered bytes may reach the disk only here, so a full disk can first show up as a failing
    // close.
    if (std::fclose(f) != 0) {
        ok = false;
    }
    if (!ok) {
        error = "failed writing " + path;
    }
    return ok;
}

bool OggFile::read(const std::string& path, Buffer& out, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        error = "cannot decode " + path;
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    out = Buffer(static_cast<int>(info->rate), 0);
    // The total is negative when the length is unknown, so it is checked before the cast. It only
    // sizes the reservation; the loop finds the real end.
    if (total > 0) {
        out.samples().reserve(static_cast<std::size_t>(total));
    }
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) {
            break;
        }
        // Damaged data ends the read, and out keeps the samples decoded so far.
        if (n < 0) {
            ov_clear(&vf);
            error = "corrupt data in " + path;
            return false;
        }
        // n counts samples per channel, and pcm points to memory owned by the decoder, so the
        // samples are copied before the next call.
        out.samples().insert(out.samples().end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    return true;
}

} // namespace synth
