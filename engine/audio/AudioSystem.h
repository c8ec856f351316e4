#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Handle.h"
#include "engine/scene/World.h"

namespace eng {

class AudioSource;

/// Moves every playing source forward and mixes them for the output, once per frame in the EndOfFrame
/// phase. Time is the frame's unscaled delta (sound does not slow down with the time scale), converted
/// to whole output frames with the remainder carried to the next frame. The mix is the sum of every
/// clip and one-shot times its source volume times the global volume, soft-clipped.
/// Sources register themselves when enabled. The output is the null output until a backend sets one.
class AudioSystem : public System {
  public:
    /// A system with the null output at 48 kHz.
    AudioSystem();
    /// Closes the output.
    ~AudioSystem() override;

    /// Replaces the output (null restores the null output).
    void setOutput(std::unique_ptr<AudioOutput> output);
    /// The current output.
    AudioOutput& output() { return *output_; }

    /// Global volume 0..1 applied to everything (what AudioListener::volume reads).
    float volume() const { return volume_; }
    /// Sets the global volume (clamped to 0..1).
    void setVolume(float v);

    /// Registers a source (no-op when already registered).
    void add(AudioSource& source);
    /// Unregisters a source.
    void remove(AudioSource& source);
    /// Sources whose clip is playing now (raw pointers valid within one call).
    std::vector<AudioSource*> playingSources() const;

    /// Advances and mixes `seconds` of sound (what the EndOfFrame phase does with the frame time).
    void advance(float seconds);

    /// Advances and mixes in the EndOfFrame phase.
    void onPhase(FramePhase phase, World& world) override;

  private:
    std::unique_ptr<AudioOutput> output_;
    std::vector<Handle<AudioSource>> sources_;
    float volume_ = 1.0f;
    double frameCarry_ = 0;
    std::vector<float> mix_;
};

} // namespace eng
