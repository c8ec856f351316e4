#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/recipes/Take.h"

// Vocal expressions and body noises a pony makes; each adds itself at the take's cursor and
// moves the cursor past itself. Pitches are semitones from the pony's own voice.
namespace synth::expr {

/// "Hee-hee-hee": quick high syllables, each with a little upward flick.
void giggle(Take& t, int count, float pitch = 4.0f, float speed = 1.0f);
/// "Ha-ha-ha": open, lower syllables.
void laugh(Take& t, int count, float pitch = 2.0f, float speed = 1.0f);
/// "Ho-ho": warm round chuckle.
void chuckle(Take& t, int count, float pitch = -2.0f);
/// Pony whinny: a high call that trills and falls.
void whinny(Take& t, float pitch = 7.0f, float length = 0.9f, float trill = 1.3f);
/// Soft nicker: low, breathy pulses.
void nicker(Take& t, int count, float pitch = -5.0f);
/// Sigh: breath through an open mouth, falling; a happy sigh starts with a hum.
void sigh(Take& t, float pitch = 2.0f, float length = 0.7f, bool happy = false);
/// Yawn: rising "aah" sliding into a falling "oh".
void yawn(Take& t, float pitch = 3.0f);
/// Closed-mouth humming of a tune (semitones per note).
void hum(Take& t, const std::vector<float>& notes, float noteSeconds);
/// Sung syllables on a vowel (semitones per note).
void sing(Take& t, const std::vector<float>& notes, float noteSeconds, Vowel vowel);
/// A questioning sound gliding between two vowels and pitches ("ooh?", "huh?", "hm?").
void question(Take& t, Vowel from, Vowel to, float pitchFrom, float pitchTo, float length);
/// A short exclamation ("oh!", "yay!", "hup!") that jumps up by `rise` semitones.
void exclaim(Take& t, Vowel from, Vowel to, float pitch, float length, float rise, bool breathy = true);
/// "Wheee": a long rising glee.
void wheee(Take& t, float pitch, float length);
/// Snort through the nose.
void snort(Take& t, float gain = 1.0f);
/// Sniffing, `count` short inhales.
void sniffs(Take& t, int count);
/// Lip trill ("brrr") or raspberry when low.
void lipTrill(Take& t, float length, float pitch);
/// Stretching groan: "mmmh-aah".
void stretchGroan(Take& t, float pitch);
/// Panting after running.
void pant(Take& t, int count);
/// Hoof steps at an interval.
void hoofs(Take& t, int count, float interval, float pitch = 1.0f, float weight = 0.8f);
/// Gallop: strides of three quick hoof beats.
void gallop(Take& t, int strides, float stride);
/// The body landing or settling.
void thumpDown(Take& t, float weight);
/// Tap-dance steps: 'x' tap, 'X' stamp, '.' rest, on a step grid.
void tapDance(Take& t, std::string_view pattern, float step);
/// Munching grass.
void munch(Take& t, int count);
/// Blowing soap bubbles that pop.
void bubbles(Take& t);
/// Knocking on wood.
void knocks(Take& t, int count);
/// Shaking the mane.
void shakeMane(Take& t, float length);
/// Scratching with a hoof.
void scratch(Take& t, float length);
/// A moth's tiny wing flutter.
void flutter(Take& t, float length);
/// Air rushing past (a jump or a spin).
void whoosh(Take& t, float length, bool up);
/// Skipping rope: rope swish and a hop, `hops` times.
void rope(Take& t, int hops, float interval);
/// Tongue click.
void tsk(Take& t);

} // namespace synth::expr
