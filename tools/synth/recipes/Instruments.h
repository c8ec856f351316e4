#pragma once

#include "tools/synth/Buffer.h"
#include "tools/synth/Rng.h"

// Instruments for the background music. Each plays one note of `seconds` at freq Hz with a
// velocity 0..1 and returns it with its release; peaks stay near the velocity.
namespace synth::instruments {

/// Band-organ pipe rank: a few harmonics with a breathy chiff.
Buffer organ(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Steam calliope whistle with a wide vibrato.
Buffer calliope(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Plucked string (Karplus-Strong) with a bright attack; `brightness` 0..1.
Buffer pluck(Rng& rng, int sr, float freq, float seconds, float velocity, float brightness, float decay);
/// Slightly out-of-tune upright piano.
Buffer honkyPiano(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Tuba: round brass bass with a soft attack.
Buffer tuba(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Plucked upright bass.
Buffer bass(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Synth bass with a filter snap.
Buffer synthBass(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Bright synth lead (saw and square with a filter sweep and late vibrato).
Buffer synthLead(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Brass stab section.
Buffer brass(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Glockenspiel bar.
Buffer glockenspiel(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Wooden flute with breath.
Buffer flute(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Bowed horse-head fiddle style string.
Buffer fiddle(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Mouth harp twang with its moving overtone.
Buffer mouthHarp(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Harmonica reed.
Buffer harmonica(Rng& rng, int sr, float freq, float seconds, float velocity);

/// Kick drum.
Buffer kick(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Big orchestral bass drum.
Buffer bassDrum(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Snare drum.
Buffer snare(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Closed hi-hat.
Buffer hat(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Hand clap.
Buffer clap(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Crash cymbal.
Buffer cymbal(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Wood block (pitch from freq).
Buffer woodblock(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Tambourine shake.
Buffer tambourine(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Triangle.
Buffer triangle(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Frame drum.
Buffer frameDrum(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Galloping hoof on turf.
Buffer hoofbeat(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Slide whistle gliding up over the note (freq is the end pitch).
Buffer slideWhistle(Rng& rng, int sr, float freq, float seconds, float velocity);
/// Referee whistle trill.
Buffer refereeWhistle(Rng& rng, int sr, float freq, float seconds, float velocity);

} // namespace synth::instruments
