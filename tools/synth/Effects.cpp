/*
 * Shapes whole buffers: filters, reverb, chorus, echo, limiting, fades and loop making. The filter
 * and delay effects build fresh state on each call and run it through processSamples, so nothing
 * carries over between calls. The circular flag marks a buffer that will repeat, and effects then
 * treat its end as joined to its start. Without it, reverb and echo lengthen the buffer to hold
 * their tails. Edits happen in place, except that crossfadeLoop returns a new buffer.
 */
#include "tools/synth/Effects.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "tools/synth/Biquad.h"
#include "tools/synth/DelayLine.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Reverb.h"

namespace synth {

float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// The floor avoids the logarithm of zero and meets the curve smoothly, since a gain of 1e-10 is
// itself -200 dB.
float gainToDb(float gain) { return gain > 1e-10f ? 20.0f * std::log10(gain) : -200.0f; }

void processSamples(Buffer& buffer, bool circular, const std::function<float(float)>& processor) {
    auto& s = buffer.samples();
    if (circular) {
        // One warm-up period: the filter state at the seam then equals the state a repeating
        // playback would have, so the loop stays seamless after filtering.
        for (float x : s) {
            // The result is dropped and the samples stay untouched, so both passes see the same
            // input. The processor must keep its memory between calls for this to have an effect.
            processor(x);
        }
    }
    for (float& x : s) {
        x = processor(x);
    }
}

void removeDc(Buffer& buffer, bool circular) { highpass(buffer, 25.0f, circular); }

void lowpass(Buffer& buffer, float cutoff, bool circular, float q) {
    Biquad f(buffer.sampleRate());
    f.lowpass(cutoff, q);
    processSamples(buffer, circular, [&](float x) { return f.process(x); });
}

void highpass(Buffer& buffer, float cutoff, bool circular, float q) {
    Biquad f(buffer.sampleRate());
    f.highpass(cutoff, q);
    processSamples(buffer, circular, [&](float x) { return f.process(x); });
}

void bandpass(Buffer& buffer, float centre, float q, bool circular) {
    Biquad f(buffer.sampleRate());
    f.bandpass(centre, q);
    processSamples(buffer, circular, [&](float x) { return f.process(x); });
}

void peakEq(Buffer& buffer, float centre, float q, float gainDb, bool circular) {
    Biquad f(buffer.sampleRate());
    f.peak(centre, q, gainDb);
    processSamples(buffer, circular, [&](float x) { return f.process(x); });
}

void addReverb(Buffer& buffer, float wet, bool circular, float size, float feedback) {
    Reverb reverb(buffer.sampleRate(), size, 0.45f, feedback);
    Biquad tone(buffer.sampleRate());
    // Only the reverb's input loses its lows; the dry signal passes at full level and the wet part
    // is added on top.
    tone.highpass(180.0f);
    if (!circular) {
        // Leave room for the tail of a one-shot.
        buffer.resize(buffer.size() + buffer.frames(0.6 * size));
    }
    processSamples(buffer, circular, [&](float x) { return x + wet * reverb.process(tone.process(x)); });
}

void addChorus(Buffer& buffer, float mix, float rateHz, float depthMs, bool circular) {
    const float rate = static_cast<float>(buffer.sampleRate());
    DelayLine line(static_cast<std::size_t>(rate * (depthMs * 2.0f + 20.0f) / 1000.0f) + 8);
    Oscillator lfo(buffer.sampleRate());
    if (circular && !buffer.empty()) {
        // Whole LFO cycles per loop keep the modulation continuous across the seam.
        const float cycles = std::max(1.0f, std::round(rateHz * static_cast<float>(buffer.duration())));
        rateHz = cycles / static_cast<float>(buffer.duration());
    }
    // For an LFO swing of -1 to 1 the delay runs from 12 ms to 12 + 2 * depthMs. A depth of 3 ms
    // gives 12 to 18 ms, within the 26 ms the line is sized for.
    const float base = rate * (12.0f + depthMs) / 1000.0f;
    const float depth = rate * depthMs / 1000.0f;
    processSamples(buffer, circular, [&](float x) {
        line.push(x);
        const float d = base + depth * lfo.tickSine(rateHz);
        return x * (1.0f - mix * 0.5f) + line.read(d) * mix;
    });
}

void addEcho(Buffer& buffer, float delaySeconds, float feedback, float mix, bool circular) {
    const float d = delaySeconds * static_cast<float>(buffer.sampleRate());
    DelayLine line(static_cast<std::size_t>(d) + 4);
    Biquad tone(buffer.sampleRate());
    tone.lowpass(3500.0f);
    if (!circular) {
        buffer.resize(buffer.size() + buffer.frames(delaySeconds * 4.0));
    }
    processSamples(buffer, circular, [&](float x) {
        // Reading before pushing makes the echo exactly d frames old. The low-pass sits in the
        // feedback path, so the first echo is unfiltered and each later one is duller. Feedback
        // must stay below 1 or the repeats do not die away.
        const float echo = line.read(d);
        line.push(x + tone.process(echo) * feedback);
        return x + echo * mix;
    });
}

// Works out a gain curve in stages: the gain each sample needs, a sliding minimum, a moving
// average, then a slow release. The threshold is a linear amplitude, not dB.
void limitPeaks(Buffer& buffer, float threshold, float lookaheadSeconds, float releaseSeconds, bool circular) {
    const std::size_t n = buffer.size();
    if (n == 0) {
        return;
    }
    const long la = std::max<long>(1, std::lround(lookaheadSeconds * buffer.sampleRate()));
    auto& s = buffer.samples();
    const long total = static_cast<long>(n);
    auto sampleAt = [&](long i) -> float {
        if (circular) {
            return s[static_cast<std::size_t>(((i % total) + total) % total)];
        }
        return (i >= 0 && i < total) ? s[static_cast<std::size_t>(i)] : 0.0f;
    };
    // Gain each sample needs on its own, over an extended range so windows reach past the ends.
    const long first = -2 * la, last = total + 2 * la;
    std::vector<float> need(static_cast<std::size_t>(last - first));
    for (long i = first; i < last; ++i) {
        const float a = std::fabs(sampleAt(i));
        // A sample of 0.8 with a threshold of 0.5 needs a gain of 0.625.
        need[static_cast<std::size_t>(i - first)] = a > threshold ? threshold / a : 1.0f;
    }
    // Sliding minimum over [i - la, i + la]: every sample near a peak already carries its gain.
    std::vector<float> held(need.size(), 1.0f);
    // Holds indices whose needs rise from front to back, so the front is the window's minimum.
    // Each index enters and leaves once, which keeps the search linear in the buffer length.
    std::deque<long> window;
    const long m = static_cast<long>(need.size());
    // The centre lags i by la, so the loop runs la steps further to fill the last centres.
    for (long i = 0; i < m + la; ++i) {
        if (i < m) {
            while (!window.empty() &&
                   need[static_cast<std::size_t>(window.back())] >= need[static_cast<std::size_t>(i)]) {
                window.pop_back();
            }
            window.push_back(i);
        }
        const long centre = i - la;
        while (!window.empty() && window.front() < centre - la) {
            window.pop_front();
        }
        if (centre >= 0 && centre < m && !window.empty()) {
            held[static_cast<std::size_t>(centre)] = need[static_cast<std::size_t>(window.front())];
        }
    }
    // A centred moving average smooths the gain edges; because every value in the average
    // around a peak is at most the peak's own need, the peak still ends below the threshold.
    std::vector<double> prefix(held.size() + 1, 0.0);
    for (std::size_t i = 0; i < held.size(); ++i) {
        prefix[i + 1] = prefix[i] + held[i];
    }
    std::vector<float> gain(n);
    for (long i = 0; i < total; ++i) {
        const long c = i - first;
        // The average reaches la beyond the sample and the minimum another la beyond that, which
        // is why the range was extended by 2 * la at each end.
        const long lo = c - la, hi = c + la + 1;
        gain[static_cast<std::size_t>(i)] =
            static_cast<float>((prefix[static_cast<std::size_t>(hi)] - prefix[static_cast<std::size_t>(lo)]) /
                               static_cast<double>(hi - lo));
    }
    // Slow release: the gain may fall at once but climbs back gradually.
    const float rel = 1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * buffer.sampleRate()));
    float g = 1.0f;
    // For a loop the first pass only carries g to the end, so the second starts with the release
    // still running from the loop's last peaks.
    const int passes = circular ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
        for (std::size_t i = 0; i < n; ++i) {
            g = std::min(gain[i], g + (1.0f - g) * rel);
            if (p == passes - 1) {
                gain[i] = g;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        s[i] *= gain[i];
        // Rounding in the smoothing can leave a hair above the threshold; clamp it softly.
        s[i] = std::clamp(s[i], -threshold, threshold);
    }
}

void normalizePeak(Buffer& buffer, float target) {
    const float p = buffer.peak();
    // A practically silent buffer is left alone, because the division would blow up or hit zero.
    if (p > 1e-9f) {
        buffer.scale(target / p);
    }
}

void fadeIn(Buffer& buffer, float seconds) {
    const std::size_t n = std::min(buffer.size(), buffer.frames(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        // This S-curve is flat at both ends, which avoids a kink. Four frames get the factors 0,
        // 0.156, 0.5 and 0.844.
        buffer[i] *= f * f * (3.0f - 2.0f * f);
    }
}

void fadeOut(Buffer& buffer, float seconds) {
    const std::size_t n = std::min(buffer.size(), buffer.frames(seconds));
    const std::size_t size = buffer.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        // Indexing back from the end mirrors the fade-in, so the very last sample becomes zero.
        buffer[size - 1 - i] *= f * f * (3.0f - 2.0f * f);
    }
}

void trimTail(Buffer& buffer, float threshold, float keepSeconds) {
    std::size_t end = buffer.size();
    while (end > 0 && std::fabs(buffer[end - 1]) < threshold) {
        --end;
    }
    // The kept margin never lengthens the buffer. One that is quiet throughout shrinks to
    // keepSeconds at most.
    buffer.resize(std::min(buffer.size(), end + buffer.frames(keepSeconds)));
}

Buffer crossfadeLoop(const Buffer& longer, std::size_t loopFrames) {
    Buffer out(longer.sampleRate(), loopFrames);
    // The fade uses whatever lies beyond the loop: 1200 frames for a loop of 1000 give a fade of
    // 200. The source must hold at least loopFrames frames, since the copy below reads that many.
    const std::size_t fade = std::min(loopFrames, longer.size() - std::min(longer.size(), loopFrames));
    for (std::size_t i = 0; i < loopFrames; ++i) {
        out[i] = longer[i];
    }
    for (std::size_t i = 0; i < fade; ++i) {
        const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
        const float in = std::sin(f * 1.5707963f), outGain = std::cos(f * 1.5707963f);
        // The audio that followed the loop's end fades out over its start, so playback jumping
        // back continues the same sound. The squared sine and cosine sum to 1, which holds the
        // power steady for unrelated material.
        out[i] = longer[i] * in + longer[loopFrames + i] * outGain;
    }
    return out;
}

} // namespace synth
