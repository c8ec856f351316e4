#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/VideoDecoder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace eng {

/// How the last film played by a VideoPlayer came to an end.
enum class VideoOutcome {
    None,      ///< nothing has finished yet
    Ended,     ///< the last picture had its time on screen
    Cancelled, ///< a touch, a click or cancel() stopped it
    Failed,    ///< the file was missing or broken (logged once); whatever pictures it had were shown
};

/// Plays a film full screen: a black screen with the picture fitted inside it, aspect ratio kept, no
/// controls, and a touch or click anywhere cancels it. The sound track is not played.
///
/// Platforms whose film player blocks the caller until the film is over are modelled without blocking:
/// play() returns at once, the world keeps stepping under the film (it is drawn as the topmost screen
/// overlay), and "the call has returned" is the moment onFinished runs and isPlaying() turns false. A
/// missing or broken file finishes inside play() itself, so whatever waits on the film goes on.
///
/// The film advances with the world's unscaled frame time (the dt passed to World::step, not the wall
/// clock and not slowed by timeScale), so a fixed-step headless run shows the same pictures every time.
/// The first picture is on screen in the first frame drawn after play(); each picture stays until the
/// film's clock reaches the next one's time, and the last one for one picture interval. Only presses
/// that happen in frames after play() cancel, so the tap that started a film does not stop it.
///
/// Pictures come from a VideoDecoder made by the decoder factory; the default factory is the platform's
/// VideoDecoder::open, so a build with another decoder (a browser's) changes nothing here.
class VideoPlayer : public System {
  public:
    /// Opens a film file for decoding; returns null after logging why it cannot.
    using DecoderFactory = std::function<std::unique_ptr<VideoDecoder>(const std::string& path)>;
    /// Called once when a film ends, is cancelled or cannot be played.
    using FinishedCallback = std::function<void()>;

    /// A player decoding with the platform's VideoDecoder::open.
    VideoPlayer();
    /// A player decoding with the given factory (tests, other platforms).
    explicit VideoPlayer(DecoderFactory factory);
    /// Drops a film still playing without calling its callback (the world is going away).
    ~VideoPlayer() override;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    /// The current world's player, created with the platform decoder when missing.
    static VideoPlayer& get();
    /// The current world's player, or null.
    static VideoPlayer* current();

    /// Starts the film at path full screen; onFinished runs once when it is over. A film already playing
    /// is cancelled first (its own callback runs). The callback may run after the caller is gone (scene
    /// changes do not stop the film), so it should hold handles rather than raw pointers.
    void play(const std::string& path, FinishedCallback onFinished = {});
    /// Stops the film as a touch would, running its callback; nothing happens when none plays.
    void cancel();

    /// True from a successful play() until the film ends or is cancelled.
    bool isPlaying() const { return decoder_ != nullptr; }
    /// How the last film finished.
    VideoOutcome lastOutcome() const { return outcome_; }
    /// The file of the film playing (or last played).
    const std::string& path() const { return path_; }
    /// The film's clock in seconds: the time of the film that is on screen now.
    double playbackTime() const { return clock_; }
    /// Index of the picture on screen, counted from 0 in display order; -1 when none is playing.
    int frameIndex() const { return isPlaying() ? frameIndex_ : -1; }
    /// Number of pictures uploaded for display since play() (skipped pictures are not counted).
    int framesShown() const { return framesShown_; }
    /// The picture on screen (RGB, rows as decoded), or null when no film plays.
    const Texture* frameTexture() const { return isPlaying() ? texture_.get() : nullptr; }

    /// Advances the film and submits it to the screen overlay in the LateUpdate phase.
    void onPhase(FramePhase phase, World& world) override;

  private:
    void advance(World& world);
    void show(const VideoFrame& frame);
    void submit();
    void finish(VideoOutcome outcome);

    DecoderFactory factory_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::optional<VideoFrame> next_;
    FinishedCallback onFinished_;
    std::string path_;
    VideoOutcome outcome_ = VideoOutcome::None;

    double clock_ = 0.0;     // film time on screen
    double shownTime_ = 0.0; // time of the picture on screen
    double interval_ = 0.0;  // how long the last picture stays
    double endTime_ = 0.0;   // valid once next_ ran out
    int startFrame_ = 0;     // world frame count when play() was called
    int frameIndex_ = -1;
    int framesShown_ = 0;
    bool clockRunning_ = false;

    Ref<Texture> texture_;
    Mesh backgroundMesh_;
    Mesh pictureMesh_;
    Material backgroundMaterial_;
    Material pictureMaterial_;
    int meshScreenW_ = -1, meshScreenH_ = -1, meshPictureW_ = -1, meshPictureH_ = -1;
};

} // namespace eng
