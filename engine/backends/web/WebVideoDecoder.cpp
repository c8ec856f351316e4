// Films in the browser build: a browser has no film decoder that a frame loop can pull pictures from
// one by one, so the packer turns each film "name.mp4" into a folder "name.mp4.frames" of JPEG pictures
// with a "film.txt" that gives their rate and count ("rate 25", "frames 100"). The player reads them with
// the same contract as a decoded film.
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/VideoDecoder.h"
#include "engine/storage/Files.h"

namespace eng {

namespace {

constexpr int kWebFilmMaxFrames = 100000;

class FrameSequenceDecoder : public VideoDecoder {
  public:
    FrameSequenceDecoder(std::filesystem::path folder, double rate, int frames, Image first)
        : folder_(std::move(folder)), rate_(rate), frames_(frames), first_(std::move(first)) {}

    int width() const override { return first_.width; }
    int height() const override { return first_.height; }
    double frameRate() const override { return rate_; }
    double duration() const override { return rate_ > 0 ? frames_ / rate_ : 0.0; }
    bool failed() const override { return failed_; }

    std::optional<VideoFrame> nextFrame() override {
        if (failed_ || next_ >= frames_)
            return std::nullopt;
        VideoFrame f;
        f.time = next_ / rate_;
        if (next_ == 0) {
            f.image = std::move(first_);
            first_ = Image{};
            first_.width = f.image.width;
            first_.height = f.image.height;
        } else {
            auto img = readPicture(folder_, next_);
            if (!img || img->width != first_.width || img->height != first_.height) {
                logWarning("VideoDecoder: picture " + std::to_string(next_ + 1) + " of " + folder_.string() +
                           " is missing or of another size; the film ends here");
                failed_ = true;
                return std::nullopt;
            }
            f.image = std::move(*img);
        }
        ++next_;
        return f;
    }

    static std::optional<Image> readPicture(const std::filesystem::path& folder, int index) {
        char name[16];
        std::snprintf(name, sizeof name, "%04d.jpg", index + 1);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(folder / name, ec))
            return std::nullopt; // the caller says which picture is missing
        auto bytes = Files::readAllBytes(FileLocation::absolute(folder / name));
        if (!bytes)
            return std::nullopt;
        return decodeJpeg(*bytes);
    }

  private:
    std::filesystem::path folder_;
    double rate_;
    int frames_;
    Image first_;
    int next_ = 0;
    bool failed_ = false;
};

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    const std::filesystem::path folder = path + ".frames";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / "film.txt", ec)) {
        logWarning("VideoDecoder: no film at " + path);
        return nullptr;
    }
    auto text = Files::readAllText(FileLocation::absolute(folder / "film.txt"));
    if (!text)
        return nullptr;
    std::istringstream in(*text);
    std::string key;
    double rate = 0;
    int frames = 0;
    while (in >> key) {
        if (key == "rate")
            in >> rate;
        else if (key == "frames")
            in >> frames;
    }
    if (rate <= 0 || frames <= 0 || frames > kWebFilmMaxFrames) {
        logWarning("VideoDecoder: " + path + " has no usable picture rate or count");
        return nullptr;
    }
    auto first = FrameSequenceDecoder::readPicture(folder, 0);
    if (!first) {
        logWarning("VideoDecoder: " + path + " holds no decodable picture");
        return nullptr;
    }
    return std::make_unique<FrameSequenceDecoder>(folder, rate, frames, std::move(*first));
}

} // namespace eng
