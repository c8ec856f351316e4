#pragma once

#include <cstddef>
#include <functional>

#include "tools/synth/Buffer.h"

namespace synth {

/// Linear gain of a level in dB.
float dbToGain(float db);
/// Level in dB of a linear gain (very small gains give -200 dB).
float gainToDb(float gain);

/// Runs a per-sample processor over a buffer. For a loop (circular) the processor first runs
/// over one whole period to settle its state, so the output joins its own start seamlessly.
void processSamples(Buffer& buffer, bool circular, const std::function<float(float)>& processor);

/// Removes DC and rumble below about 25 Hz.
void removeDc(Buffer& buffer, bool circular);
/// Low-pass with a second-order filter.
void lowpass(Buffer& buffer, float cutoff, bool circular, float q = 0.7071f);
/// High-pass with a second-order filter.
void highpass(Buffer& buffer, float cutoff, bool circular, float q = 0.7071f);
/// Band-pass with a second-order filter (peak gain 1).
void bandpass(Buffer& buffer, float centre, float q, bool circular);
/// Boosts or cuts a band with a peaking filter.
void peakEq(Buffer& buffer, float centre, float q, float gainDb, bool circular);
/// Adds a room reverb at the given wet level.
void addReverb(Buffer& buffer, float wet, bool circular, float size = 1.0f, float feedback = 0.78f);
/// Adds a slowly modulated copy for width and warmth.
void addChorus(Buffer& buffer, float mix, float rateHz, float depthMs, bool circular);
/// Adds repeating echoes.
void addEcho(Buffer& buffer, float delaySeconds, float feedback, float mix, bool circular);

/// Look-ahead peak limiter: no sample leaves above threshold; gain returns over releaseSeconds.
void limitPeaks(Buffer& buffer, float threshold, float lookaheadSeconds, float releaseSeconds, bool circular);
/// Scales the buffer so its largest sample equals target (silent buffers stay silent).
void normalizePeak(Buffer& buffer, float target);
/// Raises the start from silence over the given time.
void fadeIn(Buffer& buffer, float seconds);
/// Lowers the end to silence over the given time.
void fadeOut(Buffer& buffer, float seconds);
/// Drops the trailing part that stays below threshold, keeping a short margin.
void trimTail(Buffer& buffer, float threshold, float keepSeconds);
/// Makes a loop of loopFrames from a longer rendering: the part past the loop end is cross-faded
/// (equal power) into the start, so the last sample leads straight into the first.
Buffer crossfadeLoop(const Buffer& longer, std::size_t loopFrames);

} // namespace synth
