#pragma once

#include "tools/synth/Buffer.h"
#include "tools/synth/Rng.h"

// Periodic textures: each returns exactly `seconds` of sound whose end runs seamlessly into its start.
namespace synth::loops {

/// Running water from a shower head: hiss with a flutter and many droplets.
Buffer showerWater(Rng& rng, int sr, float seconds);
/// Hair-dryer air stream with its motor whine.
Buffer dryerAir(Rng& rng, int sr, float seconds);
/// Electric shaver buzz; `cutting` lowers the motor under load and adds the crackle of hair.
Buffer shaverBuzz(Rng& rng, int sr, float seconds, bool cutting);
/// Steady aerosol hiss.
Buffer sprayHiss(Rng& rng, int sr, float seconds);
/// Foam being worked: soft squelching with popping bubbles.
Buffer foam(Rng& rng, int sr, float seconds);
/// Number of whole cycles of a frequency that fit a loop; turns freq into the nearest looping one.
float loopFrequency(float freq, float seconds);

} // namespace synth::loops
