// VideoDecoder on FFmpeg: libavformat demuxes, libavcodec decodes, libswscale converts to RGB.

#include "engine/backends/dynlib/SharedLibrary.h"
#include "engine/core/Log.h"
#include "engine/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {
// FFmpeg's libraries are opened when the first film opens, not when the game starts: with what they
// pull in they are about eighty shared libraries that the dynamic loader would otherwise map and
// relocate at every start. Every FFmpeg function the decoder calls goes through this table.
struct FfmpegApi {
    decltype(&::av_dict_free) av_dict_free = nullptr;
    decltype(&::av_dict_set) av_dict_set = nullptr;
    decltype(&::av_dict_set_int) av_dict_set_int = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_frame_unref) av_frame_unref = nullptr;
    decltype(&::av_guess_frame_rate) av_guess_frame_rate = nullptr;
    decltype(&::av_log_set_level) av_log_set_level = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
    decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
    decltype(&::sws_getCoefficients) sws_getCoefficients = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::sws_setColorspaceDetails) sws_setColorspaceDetails = nullptr;
};

struct FfmpegLibraries {
    SharedLibrary avutil, avcodec, avformat, swscale;
};

std::string ffmpegSoname(const char* stem, int major) {
    return std::string("lib") + stem + ".so." + std::to_string(major);
}

// The table, filled on the first call; null, with the reason in `why`, when a library or a function
// is missing (the same answer on every later call).
const FfmpegApi* loadFfmpeg(std::string& why) {
    static FfmpegLibraries libs;
    static FfmpegApi api;
    static std::string failure;
    static const bool loaded = [] {
        const std::pair<SharedLibrary*, std::string> wanted[] = {
            {&libs.avutil, ffmpegSoname("avutil", LIBAVUTIL_VERSION_MAJOR)},
            {&libs.avcodec, ffmpegSoname("avcodec", LIBAVCODEC_VERSION_MAJOR)},
            {&libs.avformat, ffmpegSoname("avformat", LIBAVFORMAT_VERSION_MAJOR)},
            {&libs.swscale, ffmpegSoname("swscale", LIBSWSCALE_VERSION_MAJOR)},
        };
        for (const auto& [lib, soname] : wanted) {
            *lib = SharedLibrary::open({soname}, failure);
            if (!*lib)
                return false;
            lib->keepLoaded(); // to the end of the run: statics holding a decoder may go after these
        }
        std::string missing;
        auto need = [&missing](const SharedLibrary& lib, auto& fn, const char* symbol) {
            if (!lib.bind(fn, symbol) && missing.empty())
                missing = lib.name() + " has no function " + symbol;
        };
        need(libs.avutil, api.av_dict_free, "av_dict_free");
        need(libs.avutil, api.av_dict_set, "av_dict_set");
        need(libs.avutil, api.av_dict_set_int, "av_dict_set_int");
        need(libs.avformat, api.av_find_best_stream, "av_find_best_stream");
        need(libs.avutil, api.av_frame_alloc, "av_frame_alloc");
        need(libs.avutil, api.av_frame_free, "av_frame_free");
        need(libs.avutil, api.av_frame_unref, "av_frame_unref");
        need(libs.avformat, api.av_guess_frame_rate, "av_guess_frame_rate");
        need(libs.avutil, api.av_log_set_level, "av_log_set_level");
        need(libs.avcodec, api.av_packet_alloc, "av_packet_alloc");
        need(libs.avcodec, api.av_packet_free, "av_packet_free");
        need(libs.avcodec, api.av_packet_unref, "av_packet_unref");
        need(libs.avformat, api.av_read_frame, "av_read_frame");
        need(libs.avutil, api.av_strerror, "av_strerror");
        need(libs.avcodec, api.avcodec_alloc_context3, "avcodec_alloc_context3");
        need(libs.avcodec, api.avcodec_free_context, "avcodec_free_context");
        need(libs.avcodec, api.avcodec_open2, "avcodec_open2");
        need(libs.avcodec, api.avcodec_parameters_to_context, "avcodec_parameters_to_context");
        need(libs.avcodec, api.avcodec_receive_frame, "avcodec_receive_frame");
        need(libs.avcodec, api.avcodec_send_packet, "avcodec_send_packet");
        need(libs.avformat, api.avformat_close_input, "avformat_close_input");
        need(libs.avformat, api.avformat_find_stream_info, "avformat_find_stream_info");
        need(libs.avformat, api.avformat_open_input, "avformat_open_input");
        need(libs.swscale, api.sws_freeContext, "sws_freeContext");
        need(libs.swscale, api.sws_getCachedContext, "sws_getCachedContext");
        need(libs.swscale, api.sws_getCoefficients, "sws_getCoefficients");
        need(libs.swscale, api.sws_scale, "sws_scale");
        need(libs.swscale, api.sws_setColorspaceDetails, "sws_setColorspaceDetails");
        failure = missing;
        return missing.empty();
    }();
    why = failure;
    return loaded ? &api : nullptr;
}

// The table once it has loaded: a decoder object exists only after open() found it.
const FfmpegApi& ff() {
    std::string unused;
    return *loadFfmpeg(unused);
}

// Films come from the game's own folders: plain files in the containers the game ships. FFmpeg can
// also fetch from the network, read other files named inside a playlist and demux hundreds of
// formats, none of which a film path should reach.
constexpr const char* kProtocols = "file";
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2";
// Pictures larger than this (4K cinema) are refused before anything is allocated for them.
constexpr int kMaxPictureSide = 4096;
constexpr int64_t kMaxPicturePixels = int64_t{4096} * 2160;

bool pictureTooLarge(int width, int height) {
    return width > kMaxPictureSide || height > kMaxPictureSide || int64_t{width} * height > kMaxPicturePixels;
}

std::string pictureSizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string tooLargeText(int width, int height) {
    return "picture of " + pictureSizeText(width, height) + " is larger than " +
           pictureSizeText(kMaxPictureSide, kMaxPictureSide) + " or " + std::to_string(kMaxPicturePixels) + " pixels";
}

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff().av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg reports every damaged packet on standard error; the decoder writes its own single
// line per failure instead, so the libraries are silenced once for the whole process.
void quietFfmpeg() {
    static std::once_flag once;
    std::call_once(once, [] { ff().av_log_set_level(AV_LOG_QUIET); });
}

struct FormatCloser {
    void operator()(AVFormatContext* context) const { ff().avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { ff().avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { ff().av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { ff().av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext* context) const { ff().sws_freeContext(context); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFreer>;

class FfmpegVideoDecoder final : public VideoDecoder {
  public:
    FfmpegVideoDecoder(std::string path, FormatPtr format, CodecPtr codec, int streamIndex)
        : path_(std::move(path)), format_(std::move(format)), codec_(std::move(codec)), streamIndex_(streamIndex),
          frame_(ff().av_frame_alloc()), packet_(ff().av_packet_alloc()) {
        const AVStream* stream = format_->streams[streamIndex_];
        timeBase_ = av_q2d(stream->time_base);
        startPts_ = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        const AVRational rate = ff().av_guess_frame_rate(format_.get(), format_->streams[streamIndex_], nullptr);
        if (rate.num > 0 && rate.den > 0)
            frameRate_ = av_q2d(rate);
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
            duration_ = static_cast<double>(stream->duration) * timeBase_;
        } else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
            duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
        }
    }

    bool allocated() const { return frame_ && packet_; }

    int width() const override { return codec_->width; }
    int height() const override { return codec_->height; }
    double frameRate() const override { return frameRate_; }
    double duration() const override { return duration_; }
    bool failed() const override { return failed_; }

    std::optional<VideoFrame> nextFrame() override {
        if (finished_)
            return std::nullopt;
        // Decoders hold pictures back (B-frames, threads), so packets go in until one comes out;
        // at the end of the file an empty packet drains what is still inside.
        for (;;) {
            const int received = ff().avcodec_receive_frame(codec_.get(), frame_.get());
            if (received == 0) {
                std::optional<VideoFrame> out = convert();
                ff().av_frame_unref(frame_.get());
                if (!out)
                    return finish();
                return out;
            }
            if (received == AVERROR_EOF)
                return finish();
            if (received != AVERROR(EAGAIN))
                return fail("decode failed: " + avError(received));
            if (draining_)
                return finish();

            const int read = ff().av_read_frame(format_.get(), packet_.get());
            if (read < 0) {
                // A cut-off or damaged file ends here: report it, then still hand out the
                // pictures the decoder has already taken in.
                if (read != AVERROR_EOF)
                    noteFailure("read failed: " + avError(read));
                draining_ = true;
                ff().avcodec_send_packet(codec_.get(), nullptr);
                continue;
            }
            if (packet_->stream_index != streamIndex_) {
                ff().av_packet_unref(packet_.get());
                continue;
            }
            const int sent = ff().avcodec_send_packet(codec_.get(), packet_.get());
            ff().av_packet_unref(packet_.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                // A packet the decoder rejects (typically the cut-off last one) ends the film the
                // same way: the pictures decoded before it still come out.
                noteFailure("decode failed: " + avError(sent));
                draining_ = true;
                ff().avcodec_send_packet(codec_.get(), nullptr);
            }
        }
    }

  private:
    std::optional<VideoFrame> convert() {
        const AVFrame& f = *frame_;
        if (f.width <= 0 || f.height <= 0) {
            noteFailure("decoder produced an empty picture");
            return std::nullopt;
        }
        if (pictureTooLarge(f.width, f.height)) {
            noteFailure(tooLargeText(f.width, f.height));
            return std::nullopt;
        }
        scaler_.reset(ff().sws_getCachedContext(scaler_.release(), f.width, f.height,
                                                static_cast<AVPixelFormat>(f.format), f.width, f.height,
                                                AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (!scaler_) {
            noteFailure("no conversion from pixel format " + std::to_string(f.format) + " to RGB");
            return std::nullopt;
        }
        // Follow the film's own colour matrix and range; untagged films are taken as SD video.
        // The tables are rebuilt only when the converter or the film's tagging changes.
        const int matrix = f.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
        const int fullRange = f.color_range == AVCOL_RANGE_JPEG ? 1 : 0;
        if (scaler_.get() != configuredScaler_ || matrix != configuredMatrix_ || fullRange != configuredRange_) {
            ff().sws_setColorspaceDetails(scaler_.get(), ff().sws_getCoefficients(matrix), fullRange,
                                          ff().sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
            configuredScaler_ = scaler_.get();
            configuredMatrix_ = matrix;
            configuredRange_ = fullRange;
        }

        VideoFrame out;
        out.image = Image::filled(f.width, f.height, 3);
        uint8_t* planes[4] = {out.image.pixels.data(), nullptr, nullptr, nullptr};
        int strides[4] = {static_cast<int>(out.image.rowBytes()), 0, 0, 0};
        ff().sws_scale(scaler_.get(), f.data, f.linesize, 0, f.height, planes, strides);

        const int64_t pts = f.best_effort_timestamp;
        if (pts != AV_NOPTS_VALUE) {
            out.time = static_cast<double>(pts - startPts_) * timeBase_;
        } else {
            out.time = lastTime_ + (frameRate_ > 0.0 ? 1.0 / frameRate_ : 0.0);
        }
        lastTime_ = out.time;
        return out;
    }

    void noteFailure(const std::string& reason) {
        if (!failed_)
            logWarning("VideoDecoder: " + path_ + ": " + reason);
        failed_ = true;
    }

    std::nullopt_t fail(const std::string& reason) {
        noteFailure(reason);
        return finish();
    }

    std::nullopt_t finish() {
        finished_ = true;
        return std::nullopt;
    }

    std::string path_;
    FormatPtr format_;
    CodecPtr codec_;
    int streamIndex_ = -1;
    FramePtr frame_;
    PacketPtr packet_;
    ScalerPtr scaler_;
    const SwsContext* configuredScaler_ = nullptr;
    int configuredMatrix_ = -1;
    int configuredRange_ = -1;
    double timeBase_ = 0.0;
    int64_t startPts_ = 0;
    double frameRate_ = 0.0;
    double duration_ = 0.0;
    double lastTime_ = 0.0;
    bool draining_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    auto refuse = [&path](const std::string& reason) -> std::unique_ptr<VideoDecoder> {
        logWarning("VideoDecoder: cannot open " + path + ": " + reason);
        return nullptr;
    };
    std::string missing;
    if (!loadFfmpeg(missing))
        return refuse("the film libraries do not load: " + missing);
    quietFfmpeg();

    AVDictionary* options = nullptr;
    ff().av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
    ff().av_dict_set(&options, "format_whitelist", kContainers, 0);
    AVFormatContext* rawFormat = nullptr;
    const int opened = ff().avformat_open_input(&rawFormat, path.c_str(), nullptr, &options);
    ff().av_dict_free(&options); // what the demuxer did not take
    if (opened < 0) {
        // avformat_open_input frees the context itself on failure. A path naming another protocol and a
        // file in another container both come back as an invalid argument; say what is allowed.
        if (opened == AVERROR(EINVAL))
            return refuse(avError(opened) + " (only local files in the " + kContainers + " container open)");
        return refuse(avError(opened));
    }
    FormatPtr format(rawFormat);
    // The container states the picture size before anything is decoded; looking for the stream details
    // decodes a first picture, so an oversized film is turned away here already, and the decoders used
    // for that look hold the same limit.
    std::vector<AVDictionary*> streamOptions(format->nb_streams, nullptr);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters& p = *format->streams[i]->codecpar;
        if (p.codec_type == AVMEDIA_TYPE_VIDEO && pictureTooLarge(p.width, p.height)) {
            for (AVDictionary*& d : streamOptions)
                ff().av_dict_free(&d);
            return refuse(tooLargeText(p.width, p.height));
        }
        ff().av_dict_set_int(&streamOptions[i], "max_pixels", kMaxPicturePixels, 0);
    }
    const int found = ff().avformat_find_stream_info(format.get(), streamOptions.data());
    for (AVDictionary*& d : streamOptions)
        ff().av_dict_free(&d);
    if (found < 0)
        return refuse(avError(found));

    const AVCodec* decoder = nullptr;
    const int streamIndex = ff().av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex < 0) {
        return refuse(streamIndex == AVERROR_DECODER_NOT_FOUND ? "no decoder for its picture track"
                                                               : "no picture track");
    }

    CodecPtr codec(ff().avcodec_alloc_context3(decoder));
    if (!codec)
        return refuse("out of memory");
    const AVStream* stream = format->streams[streamIndex];
    if (const int err = ff().avcodec_parameters_to_context(codec.get(), stream->codecpar); err < 0)
        return refuse(avError(err));
    codec->pkt_timebase = stream->time_base;
    // The decoder checks every picture against the same limit, should the size change mid-film.
    codec->max_pixels = kMaxPicturePixels;
    if (const int err = ff().avcodec_open2(codec.get(), decoder, nullptr); err < 0)
        return refuse(avError(err));
    if (codec->width <= 0 || codec->height <= 0)
        return refuse("picture track has no size");
    if (pictureTooLarge(codec->width, codec->height))
        return refuse(tooLargeText(codec->width, codec->height));

    auto result = std::make_unique<FfmpegVideoDecoder>(path, std::move(format), std::move(codec), streamIndex);
    if (!result->allocated())
        return refuse("out of memory");
    return result;
}

} // namespace eng
