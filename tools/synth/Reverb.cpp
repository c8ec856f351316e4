/*
 * Runs each sample through six comb filters side by side, averages them and passes the result
 * through two all-pass stages in series. Delays are fixed in the constructor: 25.3 ms at 48000 Hz
 * and size 1 is 1214.4 samples.
 */
#include "tools/synth/Reverb.h"

namespace synth {

Reverb::Reverb(int sampleRate, float size, float damping, float feedback) : damping_(damping), feedback_(feedback) {
    // Mutually prime delay times (in ms) keep the echoes from piling up into a metallic ring.
    const float scale = static_cast<float>(sampleRate) / 1000.0f * size;
    for (float ms : {25.3f, 26.9f, 28.9f, 30.7f, 32.2f, 33.8f}) {
        const float d = ms * scale;
        combs_.push_back(Comb{DelayLine(static_cast<std::size_t>(d) + 4), d});
    }
    for (float ms : {5.0f, 1.7f}) {
        const float d = ms * scale;
        allPasses_.push_back(AllPass{DelayLine(static_cast<std::size_t>(d) + 4), d});
    }
}

float Reverb::process(float x) {
    float sum = 0.0f;
    for (Comb& c : combs_) {
        const float y = c.line.read(c.delay);
        c.filter = y * (1.0f - damping_) + c.filter * damping_;
        // The low-pass sits inside the loop, so highs lose more on each trip than lows. At
        // feedback 0.78 the lows drop 60 dB in about 28 trips.
        c.line.push(x + c.filter * feedback_);
        sum += y;
    }
    float out = sum / static_cast<float>(combs_.size());
    for (AllPass& a : allPasses_) {
        const float delayed = a.line.read(a.delay);
        const float input = out + delayed * 0.5f;
        a.line.push(input);
        // An impulse leaves this stage as -0.5, then 0.75, then 0.375, spread in time with the
        // balance of frequencies kept.
        out = delayed - input * 0.5f;
    }
    return out;
}

} // namespace synth
