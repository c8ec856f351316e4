/*
 * Composes vocal and body sounds by laying syllables and shaped noise on a Take. Syllables go in
 * through say and ready-made buffers through sound, and wait then sets the distance to whatever
 * follows; a wait shorter than the sound lets neighbours overlap. Times are in seconds and
 * syllable pitches in semitones from the pony's voice. Random variation comes from the take's own
 * generator, so adding, removing or reordering draws changes what later sounds receive.
 */
#include "tools/synth/recipes/Expressions.h"

#include <cmath>

#include "tools/synth/recipes/Sfx.h"

namespace synth::expr {

namespace {

// Fills in the vowels, length and pitch glide; other fields keep Syllable's defaults until the
// caller sets them. Changing a default therefore alters the expressions that don't override it.
Syllable syl(Vowel from, Vowel to, float length, float p0, float p1) {
    Syllable s;
    s.from = from;
    s.to = to;
    s.length = length;
    s.pitchFrom = p0;
    s.pitchTo = p1;
    return s;
}

} // namespace

void giggle(Take& t, int count, float pitch, float speed) {
    // Speed shortens the step, the syllable and its onset together, while attack and release stay
    // fixed. At speed 2 the step is 0.0675 s and the syllable 0.0375 s. Speed must be above zero.
    const float step = 0.135f / speed;
    for (int i = 0; i < count; ++i) {
        // Each syllable starts 0.7 semitones below the one before, give or take 0.4. From a pitch
        // of 4, the third centres on 2.6.
        const float p = pitch - 0.7f * static_cast<float>(i) + t.rng().range(-0.4f, 0.4f);
        Syllable s = syl(Vowel::I, Vowel::E, 0.075f / speed, p, p + 1.8f);
        s.hOnset = 0.025f / speed;
        s.attack = 0.012f;
        s.release = 0.04f;
        s.breath = 0.12f;
        // Fades by 0.05 a syllable and stays above zero for up to 20 of them.
        s.loud = 1.0f - 0.05f * static_cast<float>(i);
        s.vibrato = 0.0f;
        t.say(s).wait(step);
    }
    t.wait(0.05f);
}

void laugh(Take& t, int count, float pitch, float speed) {
    const float step = 0.17f / speed;
    for (int i = 0; i < count; ++i) {
        const float p = pitch - 0.6f * static_cast<float>(i) + t.rng().range(-0.3f, 0.3f);
        // Falls 1.4 semitones within the syllable, where a giggle flicks upward.
        Syllable s = syl(Vowel::A, Vowel::Uh, 0.1f / speed, p + 0.8f, p - 0.6f);
        s.hOnset = 0.035f / speed;
        s.attack = 0.015f;
        s.release = 0.05f;
        s.breath = 0.1f;
        s.vibrato = 0.0f;
        // Stays above zero for up to 17 syllables.
        s.loud = 1.0f - 0.06f * static_cast<float>(i);
        t.say(s).wait(step);
    }
    t.wait(0.05f);
}

void chuckle(Take& t, int count, float pitch) {
    for (int i = 0; i < count; ++i) {
        // No random draw here, so the arguments alone fix the pitches.
        const float p = pitch - 0.5f * static_cast<float>(i);
        Syllable s = syl(Vowel::O, Vowel::U, 0.11f, p + 0.6f, p - 0.6f);
        s.hOnset = 0.04f;
        s.breath = 0.15f;
        s.vibrato = 0.0f;
        s.release = 0.06f;
        t.say(s).wait(0.19f);
    }
    t.wait(0.04f);
}

void whinny(Take& t, float pitch, float length, float trill) {
    // Bright onset, then a trilling fall: the pony's call in a child-friendly size.
    Syllable a = syl(Vowel::I, Vowel::E, length * 0.4f, pitch + 1.0f, pitch + 2.5f);
    a.trillHz = 9.0f;
    a.trillSemis = trill * 0.6f;
    a.attack = 0.05f;
    a.release = 0.04f;
    a.breath = 0.08f;
    a.vibrato = 0.0f;
    // Starts at pitch + 2.5, where the first syllable ends, so the call doesn't jump at the join.
    Syllable b = syl(Vowel::E, Vowel::A, length * 0.65f, pitch + 2.5f, pitch - 5.0f);
    // The first syllable lasts until 0.4 of the length, so the two overlap briefly. This one ends
    // at 1.03 of the length: for 0.9 s it runs from 0.342 to 0.927 s, inside the 1.0 s wait.
    b.start = length * 0.38f;
    b.pitchCurve = -1.5f;
    b.trillHz = 10.5f;
    b.trillSemis = trill;
    b.attack = 0.03f;
    b.release = 0.12f;
    b.breath = 0.15f;
    b.vibrato = 0.0f;
    b.loud = 0.9f;
    t.say(a).say(b).wait(length + 0.1f);
    // The nose flutter that closes a whinny.
    t.sound(sfx::sniff(t.rng(), t.sampleRate(), 0.16f, 900.0f, false), 0.35f).wait(0.18f);
}

void nicker(Take& t, int count, float pitch) {
    for (int i = 0; i < count; ++i) {
        Syllable s = syl(Vowel::U, Vowel::Uh, 0.055f, pitch + 0.5f, pitch - 0.5f);
        s.attack = 0.012f;
        s.release = 0.03f;
        s.breath = 0.35f;
        s.vibrato = 0.0f;
        // Stays above zero for up to 12 pulses.
        s.loud = 0.9f - 0.08f * static_cast<float>(i);
        t.say(s).wait(0.085f);
    }
    t.wait(0.08f);
}

void sigh(Take& t, float pitch, float length, bool happy) {
    if (happy) {
        Syllable m = syl(Vowel::M, Vowel::M, 0.25f, pitch + 2.0f, pitch + 3.0f);
        m.loud = 0.7f;
        // The wait is 0.03 s shorter than the hum, so the sigh begins before the hum has ended.
        t.say(m).wait(0.22f);
    }
    Syllable s = syl(Vowel::A, Vowel::Uh, length, pitch + 1.0f, pitch - 4.0f);
    s.hOnset = 0.15f;
    s.breath = 0.55f;
    s.attack = 0.08f;
    s.release = 0.2f;
    s.loud = 0.75f;
    s.vibrato = 0.3f;
    t.say(s).wait(length + 0.15f);
}

void yawn(Take& t, float pitch) {
    Syllable a = syl(Vowel::Uh, Vowel::A, 0.45f, pitch, pitch + 4.0f);
    a.attack = 0.1f;
    a.release = 0.05f;
    a.breath = 0.25f;
    a.pitchCurve = 2.0f;
    Syllable b = syl(Vowel::A, Vowel::O, 0.6f, pitch + 4.0f, pitch - 4.0f);
    // Overlaps the last 0.03 s of the rising part and picks up its end pitch. It finishes at 1.02
    // s, within the 1.15 s wait.
    b.start = 0.42f;
    b.attack = 0.04f;
    b.release = 0.2f;
    b.breath = 0.35f;
    b.pitchCurve = -1.0f;
    t.say(a).say(b).wait(1.15f);
}

void hum(Take& t, const std::vector<float>& notes, float noteSeconds) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The last note has no successor and aims at itself, which leaves it level.
        const float next = i + 1 < notes.size() ? notes[i + 1] : notes[i];
        // Leans a tenth of the way to the next note: going from 0 to 5, the first note ends at
        // 0.5. The 0.92 factor ends each note just before the next begins.
        Syllable s = syl(Vowel::M, Vowel::M, noteSeconds * 0.92f, notes[i], notes[i] + (next - notes[i]) * 0.1f);
        s.attack = 0.04f;
        s.release = 0.07f;
        s.breath = 0.02f;
        s.vibrato = 0.8f;
        // Varies loudness between 0.7 and 1.0 from the note's index, without using up a random
        // number.
        s.loud = 0.85f + 0.15f * std::sin(static_cast<float>(i));
        t.say(s).wait(noteSeconds);
    }
    t.wait(0.08f);
}

void sing(Take& t, const std::vector<float>& notes, float noteSeconds, Vowel vowel) {
    for (float n : notes) {
        // Scoops up from half a semitone below the note, opening from E into the requested vowel.
        Syllable s = syl(Vowel::E, vowel, noteSeconds * 0.8f, n - 0.5f, n);
        s.attack = 0.02f;
        s.release = 0.06f;
        s.pitchCurve = 4.0f;
        t.say(s).wait(noteSeconds);
    }
    t.wait(0.06f);
}

void question(Take& t, Vowel from, Vowel to, float pitchFrom, float pitchTo, float length) {
    Syllable s = syl(from, to, length, pitchFrom, pitchTo);
    s.pitchCurve = -2.0f;
    s.attack = 0.04f;
    s.release = 0.08f;
    // A hummed start is closed-mouthed, so it gets no breath ahead of it.
    s.hOnset = from == Vowel::M ? 0.0f : 0.03f;
    t.say(s).wait(length + 0.1f);
}

void exclaim(Take& t, Vowel from, Vowel to, float pitch, float length, float rise, bool breathy) {
    Syllable s = syl(from, to, length, pitch, pitch + rise);
    s.pitchCurve = 3.0f;
    s.attack = 0.015f;
    s.release = 0.07f;
    s.hOnset = breathy ? 0.03f : 0.0f;
    s.vibrato = 0.5f;
    t.say(s).wait(length + 0.08f);
}

void wheee(Take& t, float pitch, float length) {
    Syllable s = syl(Vowel::I, Vowel::I, length, pitch, pitch + 7.0f);
    s.pitchCurve = -1.0f;
    s.attack = 0.06f;
    s.release = 0.15f;
    s.hOnset = 0.05f;
    s.vibrato = 1.5f;
    t.say(s).wait(length + 0.12f);
}

void snort(Take& t, float gain) {
    // No wait follows, so the flutter below lies over this blast instead of coming after it.
    t.sound(sfx::sniff(t.rng(), t.sampleRate(), 0.14f, 700.0f, false), 0.8f * gain);
    // The nostrils flap: a short low flutter over the blast.
    Buffer flap = sfx::noiseBand(t.rng(), t.sampleRate(), 0.14f, 80.0f, 600.0f, Envelope::perc(0.005f, 0.14f));
    for (std::size_t i = 0; i < flap.size(); ++i) {
        // Swings the gain between 0 and 1 at 32 times a second, about four and a half flaps in
        // 0.14 s.
        flap[i] *= 0.5f + 0.5f * std::sin(static_cast<float>(i) / static_cast<float>(t.sampleRate()) * 2.0f * 3.14159f *
                                          32.0f);
    }
    t.sound(flap, 0.7f * gain).wait(0.18f);
}

void sniffs(Take& t, int count) {
    for (int i = 0; i < count; ++i) {
        t.sound(sfx::sniff(t.rng(), t.sampleRate(), 0.1f, 1300.0f + 150.0f * static_cast<float>(i % 2), true), 0.45f)
            .wait(0.16f);
    }
    t.wait(0.05f);
}

void lipTrill(Take& t, float length, float pitch) {
    Syllable s = syl(Vowel::U, Vowel::Uh, length, pitch, pitch - 2.0f);
    s.breath = 0.5f;
    // Must match the 26 in the noise loop below, so that the voice and the lip noise pulse at the
    // same rate.
    s.trillHz = 26.0f;
    s.trillSemis = 0.8f;
    s.attack = 0.02f;
    s.release = 0.06f;
    s.vibrato = 0.0f;
    t.say(s);
    // The envelope peaks at 0.02 s, so length must be greater than that to keep its points in time
    // order.
    Buffer flap = sfx::noiseBand(t.rng(), t.sampleRate(), length, 150.0f, 1800.0f,
                                 Envelope{{0.0f, 0.0f}, {0.02f, 1.0f}, {length, 0.0f, 1.5f}});
    for (std::size_t i = 0; i < flap.size(); ++i) {
        const float ph = static_cast<float>(i) / static_cast<float>(t.sampleRate()) * 26.0f;
        // Squaring narrows the pulses: a half-way gain of 0.5 drops to 0.25.
        flap[i] *= std::pow(0.5f + 0.5f * std::sin(ph * 6.2831853f), 2.0f);
    }
    t.sound(flap, 0.35f).wait(length + 0.08f);
}

void stretchGroan(Take& t, float pitch) {
    Syllable m = syl(Vowel::M, Vowel::M, 0.45f, pitch, pitch + 3.0f);
    m.attack = 0.08f;
    m.release = 0.05f;
    m.breath = 0.1f;
    m.pitchCurve = 1.5f;
    Syllable a = syl(Vowel::Uh, Vowel::A, 0.5f, pitch + 3.0f, pitch - 3.0f);
    // Begins 0.03 s before the hum ends, at the pitch the hum has reached, and finishes at 0.92 s,
    // ahead of the 1.0 s wait.
    a.start = 0.42f;
    a.attack = 0.05f;
    a.release = 0.18f;
    a.breath = 0.35f;
    a.hOnset = 0.05f;
    t.say(m).say(a).wait(1.0f);
}

void pant(Take& t, int count) {
    for (int i = 0; i < count; ++i) {
        Syllable s = syl(Vowel::A, Vowel::Uh, 0.09f, 1.0f, -1.0f);
        s.breath = 0.85f;
        s.attack = 0.015f;
        s.release = 0.05f;
        s.vibrato = 0.0f;
        // Alternates strong and weak breaths, starting with a strong one.
        s.loud = i % 2 == 0 ? 0.75f : 0.55f;
        t.say(s).wait(0.17f);
    }
}

void hoofs(Take& t, int count, float interval, float pitch, float weight) {
    for (int i = 0; i < count; ++i) {
        // Every second step is 12% higher, so the hoofs don't all sound alike.
        t.sound(sfx::hoof(t.rng(), t.sampleRate(), pitch * (i % 2 == 0 ? 1.0f : 1.12f), weight), 0.5f).wait(interval);
    }
}

void gallop(Take& t, int strides, float stride) {
    for (int i = 0; i < strides; ++i) {
        const float base = t.cursor();
        t.sound(sfx::hoof(t.rng(), t.sampleRate(), 1.0f, 0.7f), 0.35f).wait(stride * 0.16f);
        t.sound(sfx::hoof(t.rng(), t.sampleRate(), 1.1f, 0.7f), 0.4f).wait(stride * 0.16f);
        t.sound(sfx::hoof(t.rng(), t.sampleRate(), 0.92f, 1.0f), 0.55f);
        // Fills up the rest of the stride, measured from its start, so changing the beat spacing
        // doesn't change the tempo. With a stride of 0.5 s the beats fall at 0, 0.08 and 0.16 s,
        // and this waits 0.34 s.
        t.wait(base + stride - t.cursor());
    }
}

void thumpDown(Take& t, float weight) {
    t.sound(sfx::thump(t.rng(), t.sampleRate(), 75.0f, 0.22f), 0.55f * weight);
    t.sound(sfx::hoof(t.rng(), t.sampleRate(), 0.85f, 1.0f), 0.3f * weight).wait(0.22f);
}

void tapDance(Take& t, std::string_view pattern, float step) {
    for (char c : pattern) {
        if (c == 'x' || c == 'X') {
            const float f = c == 'X' ? 1900.0f : 2600.0f;
            t.sound(sfx::click(t.rng(), t.sampleRate(), f * t.rng().range(0.95f, 1.05f), 0.03f),
                    c == 'X' ? 0.55f : 0.4f);
            t.sound(sfx::hoof(t.rng(), t.sampleRate(), 1.3f, 0.3f), 0.2f);
        }
        // Runs for rests too, and any character other than x or X is a rest. "x.X" at 0.2 s taps
        // at 0 and 0.4 s and takes 0.6 s.
        t.wait(step);
    }
}

void munch(Take& t, int count) {
    for (int i = 0; i < count; ++i) {
        Buffer crunch = sfx::noiseBand(t.rng(), t.sampleRate(), 0.12f, 700.0f, 4500.0f, Envelope::perc(0.004f, 0.12f));
        // Scatters six small cracks through the crunch before it is played. The latest begins at
        // 0.09 s and lasts 0.008 s, which still fits in the 0.12 s buffer.
        for (int k = 0; k < 6; ++k) {
            sfx::put(crunch, sfx::click(t.rng(), t.sampleRate(), t.rng().range(1200.0f, 3000.0f), 0.008f),
                     t.rng().range(0.0f, 0.09f), t.rng().range(0.2f, 0.5f));
        }
        t.sound(crunch, 0.45f).wait(0.22f);
    }
}

void bubbles(Take& t) {
    Syllable blow = syl(Vowel::U, Vowel::U, 0.45f, -2.0f, -3.0f);
    blow.breath = 0.9f;
    blow.attack = 0.06f;
    blow.release = 0.1f;
    blow.loud = 0.6f;
    // Waits 0.1 s less than the blow lasts, so the first bubble sounds while the breath is still
    // going.
    t.say(blow).wait(0.35f);
    for (int i = 0; i < 6; ++i) {
        t.sound(sfx::bubble(t.rng(), t.sampleRate(), t.rng().range(700.0f, 1500.0f)), 0.45f)
            .wait(t.rng().range(0.07f, 0.15f));
    }
    t.wait(0.08f);
}

void knocks(Take& t, int count) {
    for (int i = 0; i < count; ++i) {
        t.sound(sfx::modal(t.rng(), t.sampleRate(), 0.15f,
                           {{420.0f, 0.1f, 1.0f}, {980.0f, 0.06f, 0.5f}, {1620.0f, 0.04f, 0.3f}}, 0.0015f),
                0.6f)
            .wait(0.19f);
    }
    t.wait(0.06f);
}

void shakeMane(Take& t, float length) {
    Buffer shake = sfx::noiseBand(t.rng(), t.sampleRate(), length, 600.0f, 5000.0f,
                                  Envelope{{0.0f, 0.0f}, {0.05f, 1.0f}, {length, 0.0f, 1.5f}});
    for (std::size_t i = 0; i < shake.size(); ++i) {
        const float ph = static_cast<float>(i) / static_cast<float>(t.sampleRate()) * 11.0f;
        // The floor of 0.3 keeps some noise between shakes, so the sound pulses without breaking
        // up.
        shake[i] *= 0.3f + 0.7f * std::pow(0.5f + 0.5f * std::sin(ph * 6.2831853f), 2.0f);
    }
    t.sound(shake, 0.5f).wait(length);
}

void scratch(Take& t, float length) {
    // Seven strokes a second, rounded down: 0.5 s gives 3 strokes and moves the cursor about 0.43
    // s. A length under one seventh of a second adds nothing.
    const int strokes = static_cast<int>(length * 7.0f);
    for (int i = 0; i < strokes; ++i) {
        // Even strokes sweep up and odd ones back down, for a to-and-fro motion.
        t.sound(
             sfx::swish(t.rng(), t.sampleRate(), 0.11f, i % 2 == 0 ? 1800.0f : 2600.0f, i % 2 == 0 ? 2600.0f : 1800.0f),
             0.4f)
            .wait(1.0f / 7.0f);
    }
}

void flutter(Take& t, float length) {
    Buffer wings = sfx::noiseBand(t.rng(), t.sampleRate(), length, 2500.0f, 7000.0f,
                                  Envelope{{0.0f, 0.0f}, {0.05f, 1.0f}, {length, 0.0f}});
    for (std::size_t i = 0; i < wings.size(); ++i) {
        const float ph = static_cast<float>(i) / static_cast<float>(t.sampleRate()) * 38.0f;
        // Cubing leaves short beats with near silence between them: a half-way gain of 0.5 becomes
        // 0.125.
        wings[i] *= std::pow(0.5f + 0.5f * std::sin(ph * 6.2831853f), 3.0f);
    }
    t.sound(wings, 0.3f).wait(length);
}

void whoosh(Take& t, float length, bool up) {
    // Moves on after 80% of the length, so whatever comes next overlaps the tail. A 0.5 s whoosh
    // advances 0.4 s.
    t.sound(sfx::swish(t.rng(), t.sampleRate(), length, up ? 500.0f : 1500.0f, up ? 1600.0f : 500.0f), 0.5f)
        .wait(length * 0.8f);
}

void rope(Take& t, int hops, float interval) {
    for (int i = 0; i < hops; ++i) {
        t.sound(sfx::swish(t.rng(), t.sampleRate(), interval * 0.6f, 700.0f, 2200.0f), 0.35f);
        // The two waits add up to one interval. At 0.4 s the landing comes at 0.22 s, just before
        // the 0.24 s swish ends, and the next hop at 0.4 s.
        t.wait(interval * 0.55f);
        t.sound(sfx::click(t.rng(), t.sampleRate(), 1400.0f, 0.02f), 0.35f);
        t.sound(sfx::hoof(t.rng(), t.sampleRate(), 1.2f, 0.5f), 0.35f).wait(interval * 0.45f);
    }
}

void tsk(Take& t) { t.sound(sfx::click(t.rng(), t.sampleRate(), 2200.0f, 0.012f), 0.35f).wait(0.12f); }

} // namespace synth::expr
