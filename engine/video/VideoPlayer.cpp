#include "engine/video/VideoPlayer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/media/Letterbox.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {

// Picture times are compared with a little slack: they come from the file's time base while the clock
// sums frame steps, and a picture due at 0.3 s must not slip a frame because 3 x 0.1f came to 0.29999.
constexpr double kTimeSlack = 1e-6;
// Used for the last picture when the file states no rate and has only one picture.
constexpr double kFallbackInterval = 1.0 / 25.0;

void setQuad(Mesh& m, float x, float y, float w, float h) {
    m.vertices = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    // Texel rows run bottom to top in texture coordinates, so the bottom edge samples v = 0.
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.triangles = {0, 2, 1, 0, 3, 2};
    m.markChanged();
}

bool usable(const Image& image) {
    return image.isValid() && !image.empty() && (image.channels == 3 || image.channels == 4);
}

bool pointerPressed() {
    if (Input::pointerDown())
        return true;
    // Any finger counts, not only the one that drives the pointer.
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::getTouch(i).phase == TouchPhase::Began)
            return true;
    return false;
}

} // namespace

VideoPlayer::VideoPlayer(DecoderFactory factory)
    : factory_(std::move(factory)), texture_(Ref<Texture>::make(0, 0, TextureFormat::RGB24)) {
    texture_->setName("VideoPlayer picture");
    // Clamped, so bilinear filtering at the picture's edges does not pull in the opposite edge.
    texture_->setWrapMode(TextureWrap::Clamp);
    backgroundMaterial_.setName("VideoPlayer background");
    backgroundMaterial_.setColor(Color::black());
    pictureMaterial_.setName("VideoPlayer picture");
    pictureMaterial_.setMainTexture(texture_);
}

VideoPlayer::~VideoPlayer() = default;

VideoPlayer* VideoPlayer::current() {
    World* w = World::currentOrNull();
    return w ? w->system<VideoPlayer>() : nullptr;
}

void VideoPlayer::play(const std::string& path, FinishedCallback onFinished) {
    cancel();
    path_ = path;
    onFinished_ = std::move(onFinished);
    outcome_ = VideoOutcome::None;
    clock_ = 0.0;
    frameIndex_ = -1;
    framesShown_ = 0;
    clockRunning_ = false;
    const World* world = World::currentOrNull();
    startFrame_ = world ? world->time().frameCount : 0;

    // The factory writes the one log line for a file it cannot open.
    std::unique_ptr<VideoDecoder> decoder = factory_ ? factory_(path) : nullptr;
    if (!decoder) {
        finish(VideoOutcome::Failed);
        return;
    }
    // The first picture is decoded now, so a file without any still finishes inside this call.
    std::optional<VideoFrame> first = decoder->nextFrame();
    if (!first) {
        if (!decoder->failed())
            logWarning("VideoPlayer: " + path + " holds no pictures");
        finish(VideoOutcome::Failed);
        return;
    }
    if (!usable(first->image)) {
        logWarning("VideoPlayer: " + path + " gave an unusable picture");
        finish(VideoOutcome::Failed);
        return;
    }
    decoder_ = std::move(decoder);
    const double rate = decoder_->frameRate();
    interval_ = rate > 0.0 ? 1.0 / rate : kFallbackInterval;
    clock_ = first->time;
    show(*first);
    next_ = decoder_->nextFrame();
    if (!next_)
        endTime_ = shownTime_ + interval_;
}

void VideoPlayer::cancel() {
    if (isPlaying())
        finish(VideoOutcome::Cancelled);
}

void VideoPlayer::onPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::LateUpdate || !isPlaying())
        return;
    advance(world);
    if (isPlaying()) {
        submit();
        // The clock runs from the frame after the first picture was up, also for a film that a
        // finishing one started from its callback just now.
        clockRunning_ = true;
    }
}

void VideoPlayer::advance(World& world) {
    const TimeState& time = world.time();
    // Input stays the same for the whole frame, so a press read here is this frame's, wherever the
    // input system sits among the systems.
    if (time.frameCount > startFrame_ && pointerPressed()) {
        finish(VideoOutcome::Cancelled);
        return;
    }
    if (clockRunning_)
        clock_ += static_cast<double>(time.unscaledDeltaTime);

    // Only the latest picture that is due goes to the texture; slow frames skip the ones before it.
    std::optional<VideoFrame> due;
    int skipped = 0;
    double dueTime = shownTime_;
    while (next_ && next_->time <= clock_ + kTimeSlack) {
        // With no rate in the file the last gap between pictures stands in for it.
        if (decoder_->frameRate() <= 0.0 && next_->time > dueTime)
            interval_ = next_->time - dueTime;
        dueTime = next_->time;
        if (due)
            ++skipped;
        due = std::move(next_);
        next_ = decoder_->nextFrame();
    }
    if (due && !next_)
        endTime_ = dueTime + interval_;
    // A last picture whose time is already over is not put up at all.
    if (!next_ && clock_ + kTimeSlack >= endTime_) {
        finish(decoder_->failed() ? VideoOutcome::Failed : VideoOutcome::Ended);
        return;
    }
    if (due) {
        if (!usable(due->image)) {
            logWarning("VideoPlayer: " + path_ + " gave an unusable picture");
            finish(VideoOutcome::Failed);
            return;
        }
        frameIndex_ += skipped;
        show(*due);
    }
}

void VideoPlayer::show(const VideoFrame& frame) {
    const Image& image = frame.image;
    const TextureFormat format = image.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    if (texture_->width() != image.width || texture_->height() != image.height || texture_->format() != format)
        texture_->resize(image.width, image.height, format);
    // Both keep their rows top first, so the bytes go over as they are.
    texture_->setData(image.pixels.data(), image.pixels.size());
    texture_->apply();
    shownTime_ = frame.time;
    ++frameIndex_;
    ++framesShown_;
}

void VideoPlayer::submit() {
    RenderSystem* renderer = RenderSystem::current();
    if (!renderer)
        return;
    const int screenW = Screen::width(), screenH = Screen::height();
    if (screenW != meshScreenW_ || screenH != meshScreenH_ || texture_->width() != meshPictureW_ ||
        texture_->height() != meshPictureH_) {
        meshScreenW_ = screenW;
        meshScreenH_ = screenH;
        meshPictureW_ = texture_->width();
        meshPictureH_ = texture_->height();
        setQuad(backgroundMesh_, 0.0f, 0.0f, static_cast<float>(screenW), static_cast<float>(screenH));
        const LetterboxRect r = letterboxRect(meshPictureW_, meshPictureH_, screenW, screenH);
        // The letterbox counts rows from the top; the overlay's pixels start at the bottom.
        setQuad(pictureMesh_, static_cast<float>(r.x), static_cast<float>(screenH - r.y - r.height),
                static_cast<float>(r.width), static_cast<float>(r.height));
    }
    // Opaque, so the film shows as it is whatever the game drew underneath.
    renderer->submitOverlay({&backgroundMesh_, &backgroundMaterial_, Mat4::identity(), 1.0f, false, BlendMode::Opaque});
    renderer->submitOverlay({&pictureMesh_, &pictureMaterial_, Mat4::identity(), 1.0f, false, BlendMode::Opaque});
}

void VideoPlayer::finish(VideoOutcome outcome) {
    decoder_.reset();
    next_.reset();
    // A full-screen picture is a few megabytes; it is not kept between films.
    texture_->resize(0, 0);
    outcome_ = outcome;
    // The callback may start the next film, so it runs last and on a moved-out copy.
    FinishedCallback done = std::move(onFinished_);
    onFinished_ = nullptr;
    if (done)
        done();
}

} // namespace eng
