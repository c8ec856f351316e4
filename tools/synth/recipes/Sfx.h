#pragma once

#include <vector>

#include "tools/synth/Buffer.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Rng.h"

// Building blocks shared by the recipes: every function draws one short sound event.
namespace synth::sfx {

/// One ringing mode of a struck object.
struct Mode {
    float freq;
    float t60;
    float gain = 1.0f;
};

/// Struck object: resonant modes excited by a short noise burst.
Buffer modal(Rng& rng, int sr, float seconds, const std::vector<Mode>& modes, float exciteSeconds = 0.0008f);
/// Noise through a band-pass that glides from f0 to f1, shaped by an envelope over `seconds`.
Buffer noiseSweep(Rng& rng, int sr, float seconds, float f0, float f1, float q, const Envelope& env);
/// Low-passed (f1 <= 0: plain) or band-limited noise: high-pass at lo, low-pass at hi, shaped by an envelope.
Buffer noiseBand(Rng& rng, int sr, float seconds, float lo, float hi, const Envelope& env);
/// Tone gliding exponentially from f0 to f1, shaped by an envelope, with optional vibrato.
Buffer glide(int sr, float seconds, float f0, float f1, Wave wave, const Envelope& env, float vibratoHz = 0.0f,
             float vibratoSemis = 0.0f);
/// Two-operator FM bell: carrier f, modulator at ratio, index falling with the ring.
Buffer fmBell(int sr, float seconds, float freq, float ratio, float index, float t60);
/// Water droplet: a short rising sine blip.
Buffer droplet(Rng& rng, int sr, float freq);
/// Bubble: a sine whose pitch shoots up as it fades.
Buffer bubble(Rng& rng, int sr, float freq);
/// One scissor cut: blades sliding, then the metallic close.
Buffer scissorSnip(Rng& rng, int sr, float pitch);
/// Hoof on ground: a soft thump with a woody clop.
Buffer hoof(Rng& rng, int sr, float pitch, float weight);
/// Small hard click (plastic or wood) at a resonance.
Buffer click(Rng& rng, int sr, float freq, float seconds);
/// Aerosol spray: a hissing burst with a quick attack.
Buffer spray(Rng& rng, int sr, float seconds, float brightness);
/// Spray-can ball rattling, `hits` knocks at about `rate` per second.
Buffer canRattle(Rng& rng, int sr, int hits, float rate, float pitch);
/// Leather creak: irregular stick-slip pulses through a resonance.
Buffer creak(Rng& rng, int sr, float seconds, float pitch);
/// Buckles and rings jingling: `hits` small metal strikes spread over `seconds`.
Buffer jingle(Rng& rng, int sr, float seconds, int hits, float pitch);
/// Comb teeth: clicks whose rate glides from rateStart to rateEnd per second.
Buffer ratchet(Rng& rng, int sr, float seconds, float rateStart, float rateEnd, float pitch);
/// Magic shimmer: `count` soft bell pings between lowHz and highHz, rising when asked.
Buffer shimmer(Rng& rng, int sr, float seconds, float lowHz, float highHz, int count, bool rising);
/// Cloth or bristle swish: band-limited noise with a swell, centre gliding from f0 to f1.
Buffer swish(Rng& rng, int sr, float seconds, float f0, float f1);
/// Rubber band twang: a plucked tone whose pitch drops as it rings.
Buffer twang(Rng& rng, int sr, float freq, float seconds);
/// Wet squelch: bubbly, low-passed noise with random bubble blips.
Buffer squelch(Rng& rng, int sr, float seconds, float pitch);
/// Breath or sniff through the nose: filtered noise puff.
Buffer sniff(Rng& rng, int sr, float seconds, float centre, bool inhale);
/// Soft body thump.
Buffer thump(Rng& rng, int sr, float freq, float seconds);
/// Sine ping with a natural decay.
Buffer ping(int sr, float freq, float seconds, float attack = 0.002f);
/// Adds src into dst at a time with a gain (grows dst as needed).
void put(Buffer& dst, const Buffer& src, float atSeconds, float gain = 1.0f);

} // namespace synth::sfx
