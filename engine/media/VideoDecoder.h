#pragma once
#include "engine/media/Image.h"

#include <memory>
#include <optional>
#include <string>

// Reads a film file picture by picture. The desktop backend uses FFmpeg's libraries; sound
// tracks are ignored here.

namespace eng {

/// One decoded picture of a film.
struct VideoFrame {
    Image image;       ///< the picture in RGB, rows top to bottom, at the film's size
    double time = 0.0; ///< when the picture is due, in seconds from the start of the film
};

/// Decodes the pictures of one film in display order.
class VideoDecoder {
  public:
    /// Opens a film file; null (with one warning line) when it is missing or holds no decodable picture track.
    static std::unique_ptr<VideoDecoder> open(const std::string& path);

    /// Closes the file.
    virtual ~VideoDecoder() = default;

    /// Picture width in pixels.
    virtual int width() const = 0;
    /// Picture height in pixels.
    virtual int height() const = 0;
    /// Pictures per second as the file states it, 0 when unknown.
    virtual double frameRate() const = 0;
    /// Length of the film in seconds, 0 when unknown.
    virtual double duration() const = 0;

    /// The next picture, or nullopt at the end of the film or after a read error.
    virtual std::optional<VideoFrame> nextFrame() = 0;
    /// True once a read or decode error ended the film early (it was logged once).
    virtual bool failed() const = 0;
};

} // namespace eng
