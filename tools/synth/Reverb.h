#pragma once

#include <vector>

#include "tools/synth/DelayLine.h"

namespace synth {

/// Small room reverb: parallel damped comb filters feeding two all-pass diffusers.
class Reverb {
  public:
    /// A reverb for the sample rate; size scales the delay times, damping dulls the tail (0..1),
    /// feedback sets the tail length (below 1).
    Reverb(int sampleRate, float size = 1.0f, float damping = 0.4f, float feedback = 0.78f);
    /// Wet output for one input sample.
    float process(float x);

  private:
    struct Comb {
        DelayLine line;
        float delay;
        float filter = 0.0f;
    };
    struct AllPass {
        DelayLine line;
        float delay;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    float damping_;
    float feedback_;
};

} // namespace synth
