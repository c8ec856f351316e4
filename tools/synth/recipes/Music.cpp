// The five background pieces of the photo-booth specials. Each is a whole number of bars
// long and rendered as a loop: note tails and the reverb wrap around onto the start.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/Effects.h"
#include "tools/synth/Song.h"
#include "tools/synth/recipes/Instruments.h"
#include "tools/synth/recipes/RecipeHelpers.h"
#include "tools/synth/recipes/Recipes.h"

namespace synth {

namespace {

namespace ins = instruments;

// Splits on spaces only. A run of spaces counts as one separator and leading or trailing spaces
// give no empty entry, so a blank text returns an empty list.
std::vector<std::string> tokens(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') {
            ++j;
        }
        if (j > i) {
            out.emplace_back(text.substr(i, j - i));
        }
        i = j;
    }
    return out;
}

// Chord tones (MIDI, root in octave 3) of a chord name such as "C", "Am", "G7", "F#m", "Bb".
std::vector<int> chordTones(const std::string& name) {
    // The note letter is the first character, so an accidental can only be at index 1: "F#m"
    // splits into "F#", parsed as "F#3", and the quality "m". The name must hold at least the
    // letter.
    std::size_t pos = 1;
    if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) {
        ++pos;
    }
    const int root = Song::parseNote(name.substr(0, pos) + "3");
    const std::string quality = name.substr(pos);
    if (quality == "m") {
        return {root, root + 3, root + 7};
    }
    if (quality == "7") {
        return {root, root + 4, root + 7, root + 10};
    }
    if (quality == "m7") {
        return {root, root + 3, root + 7, root + 10};
    }
    // Any other quality, not only an empty one, ends up here as a major triad, so a misspelt
    // suffix changes the harmony without an error.
    return {root, root + 4, root + 7};
}

// Puts every chord tone in the octave just below `top`.
std::vector<int> voicing(const std::vector<int>& tones, int top) {
    // Octave shifts bring each tone into the range from top - 12 up to, but not including, top.
    // With top 67 the tones 48, 52, 55 become 60, 64, 55: the order of the input is kept, so the
    // result need not be ascending.
    std::vector<int> out;
    for (int t : tones) {
        int n = t;
        while (n >= top) {
            n -= 12;
        }
        while (n < top - 12) {
            n += 12;
        }
        out.push_back(n);
    }
    return out;
}

// One chord per bar, or two per bar written "Dm/G7"; calls f(beat, beats, chord) for each.
template <typename F> void forChords(const Song& song, int startBar, std::string_view progression, F f) {
    // Tokens are laid out bar by bar from startBar. Their number is not compared with the section
    // they are meant for: a missing token leaves a bar without accompaniment, and an extra one
    // plays into the next section.
    int bar = startBar;
    const double bpb = song.beatsPerBar();
    for (const std::string& token : tokens(progression)) {
        const std::size_t slash = token.find('/');
        if (slash == std::string::npos) {
            f(bar * bpb, bpb, token);
        } else {
            // A split bar gives each chord half of it: in 4/4, "Dm/G7" in bar 6 calls f for Dm at
            // beat 24 and for G7 at beat 26, two beats each.
            f(bar * bpb, bpb / 2, token.substr(0, slash));
            f(bar * bpb + bpb / 2, bpb / 2, token.substr(slash + 1));
        }
        ++bar;
    }
}

// A melody line of whole bars; a wrong number of steps is a recipe bug, caught at once.
void line(Song& song, int instrument, int startBar, double stepBeats, std::string_view pattern, int transpose = 0,
          float velocity = 1.0f) {
    const double start = startBar * static_cast<double>(song.beatsPerBar());
    const double end = song.melody(instrument, start, stepBeats, pattern, transpose, velocity);
    const double bars = (end - start) / song.beatsPerBar();
    // The exact comparison works because steps of 0.5 and 1.0 beats add up without rounding error;
    // a step such as 1/3 could make a correct line fail. Only wholeness is tested, so a line that
    // is a full bar short still passes.
    if (bars != static_cast<double>(static_cast<long>(bars))) {
        std::fprintf(stderr, "ms_synth: melody at bar %d does not fill whole bars (%.3f)\n", startBar, bars);
        std::abort();
    }
}

void repeatHits(Song& song, int instrument, int startBar, int bars, double stepBeats, std::string_view pattern,
                float midi = 60.0f, float velocity = 1.0f) {
    // The pattern starts afresh on each bar line, so its steps times stepBeats should make one
    // bar: 16 steps of 0.25 fill four beats. A longer pattern would overlap its own next start.
    for (int b = 0; b < bars; ++b) {
        song.hits(instrument, (startBar + b) * static_cast<double>(song.beatsPerBar()), stepBeats, pattern, midi,
                  velocity);
    }
}

Instrument plucked(float brightness, float decay) {
    // Both settings are captured by value because the returned instrument is called after this
    // function has ended.
    return [brightness, decay](Rng& r, int sr, float f, float s, float v) {
        return ins::pluck(r, sr, f, s, v, brightness, decay);
    };
}

// Last step of a piece, to be called once its notes, hits and swing are all in place. The two true
// arguments select the wrapped form needed for a loop, and the reverb follows the render because
// it works on the finished mix.
Buffer finish(Song& song, Rng& rng, float reverb, float size) {
    Buffer mix = song.render(rng, true);
    addReverb(mix, reverb, true, size, 0.8f);
    return mix;
}

// Circus galop: calliope tune over oom-pah tuba and organ, bass drum and snare.
Buffer circus(Rng& rng, int sr) {
    // The tempo is worked out from the length: 32 bars of 4 beats in 55 s is about 139.6 beats per
    // minute. The 55 has to match the seconds listed for this piece in addBackgroundMusic, or the
    // music and the loop length would disagree.
    Song song(sr, 32.0 * 4.0 * 60.0 / 55.0, 4, 32);
    const int lead = song.addInstrument("calliope", ins::calliope, 0.5f);
    const int glock = song.addInstrument("glockenspiel", ins::glockenspiel, 0.22f);
    const int organ = song.addInstrument("organ", ins::organ, 0.2f);
    const int tuba = song.addInstrument("tuba", ins::tuba, 0.32f);
    const int bd = song.addInstrument("bass drum", ins::bassDrum, 0.5f);
    const int sn = song.addInstrument("snare", ins::snare, 0.6f);
    const int cym = song.addInstrument("cymbal", ins::cymbal, 0.35f);
    const int slide = song.addInstrument("slide whistle", ins::slideWhistle, 0.45f);

    const std::string a1 =
        "G4 C5 E5 G5 - E5 C5 E5 | A5 - G5 E5 A4 C5 E5 - | F5 E5 F5 A5 - G5 F5 C5 | D5 - B4 G4 B4 D5 F5 - | "
        "E5 G5 C6 - G5 E5 C5 E5 | A5 G5 E5 C5 A4 - C5 E5 | D5 F5 A5 F5 G5 F5 D5 B4 | C5 - E5 - C5 - . .";
    const std::string a2 =
        "G4 C5 E5 G5 - E5 C5 E5 | A5 - G5 E5 A4 C5 E5 - | F5 E5 F5 A5 - G5 F5 C5 | D5 - B4 G4 B4 D5 F5 - | "
        "E5 G5 C6 - G5 E5 C5 E5 | A5 G5 E5 C5 A4 - C5 E5 | D5 E5 F5 G5 A5 B5 C6 D6 | E6 - C6 - G5 - . .";
    const std::string b =
        "A5 - - C6 A5 - F5 - | G5 - A5 - G5 F5 E5 F5 | G5 - - Bb5 G5 - E5 - | F5 - G5 - F5 E5 D5 E5 | "
        "A5 - C6 - F6 - C6 A5 | Bb5 - D6 - Bb5 - F5 - | A5 - G5 - C6 - Bb5 G5 | F5 - A5 - G5 - B4 D5";
    line(song, lead, 0, 0.5, a1);
    line(song, lead, 8, 0.5, a2);
    line(song, lead, 16, 0.5, b);
    line(song, glock, 16, 0.5, b, 12, 0.8f);
    line(song, lead, 24, 0.5, a1);
    line(song, glock, 24, 0.5, a1, 12, 0.7f);
    // Beat 62 is the third beat of bar 15, counting bars from zero; 1.8 beats end the slide at
    // 63.8, just before the middle section enters at 64.
    song.note(slide, 15 * 4 + 2, 1.8, 84.0f);

    const std::string progA = "C Am F G7 C Am Dm/G7 C";
    const std::string progA2 = "C Am F G7 C Am Dm/G7 C/G7";
    const std::string progB = "F F C7 C7 F Bb F/C7 F/G7";
    for (const auto& [bar, prog] :
         std::vector<std::pair<int, std::string>>{{0, progA}, {8, progA2}, {16, progB}, {24, progA}}) {
        forChords(song, bar, prog, [&](double beat, double beats, const std::string& chord) {
            const std::vector<int> tones = chordTones(chord);
            // Oom on the strong beats (root, then fifth), pah on the weak ones.
            for (double k = 0; k < beats; k += 2.0) {
                // tones[0] is the root and tones[2] the fifth, both dropped an octave. A full bar
                // runs k = 0 and 2; half a bar stops after k = 0, so each chord of a split bar
                // sounds only its root in the tuba.
                song.note(tuba, beat + k, 0.8, static_cast<float>((k == 0 ? tones[0] : tones[2]) - 12));
                for (int n : voicing(tones, 67)) {
                    song.note(organ, beat + k + 1.0, 0.45, static_cast<float>(n), 0.9f);
                }
            }
        });
    }
    repeatHits(song, bd, 0, 32, 1.0, "x.x.");
    repeatHits(song, sn, 0, 32, 1.0, ".o.o");
    // A four-stroke fill across the last beat of each eight-bar section, from beat 31 to 32 in the
    // first. It comes on top of the stroke that the regular pattern already has on that beat.
    for (int bar : {7, 15, 23, 31}) {
        song.hits(sn, bar * 4 + 3, 0.25, "oxxX");
    }
    for (int bar : {0, 8, 16, 24}) {
        song.note(cym, bar * 4, 1.0, 60.0f);
    }
    return finish(song, rng, 0.22f, 1.3f);
}

// Steppe gallop in 6/8: plucked lute and fiddle on a pentatonic tune, drone, hooves and mouth harp.
Buffer steppes(Rng& rng, int sr) {
    // A beat here is an eighth note, six to the bar, so the tempo of about 338.8 beats per minute
    // counts eighths and the melody steps are 1.0.
    Song song(sr, 32.0 * 6.0 * 60.0 / 34.0, 6, 32);
    const int lute = song.addInstrument("lute", plucked(0.8f, 1.2f), 0.55f);
    const int fid = song.addInstrument("fiddle", ins::fiddle, 0.33f);
    const int drone = song.addInstrument("drone", plucked(0.4f, 2.0f), 0.26f);
    const int hooves = song.addInstrument("hooves", ins::hoofbeat, 0.3f);
    const int drum = song.addInstrument("frame drum", ins::frameDrum, 0.45f);
    const int harp = song.addInstrument("mouth harp", ins::mouthHarp, 1.2f);

    const std::string a = "G4 A4 B4 D5 - B4 | A4 G4 E4 G4 - - | G4 A4 B4 D5 E5 D5 | B4 - A4 G4 - - | "
                          "D5 E5 G5 E5 D5 B4 | A4 B4 D5 B4 A4 G4 | E4 G4 A4 B4 A4 E4 | G4 - - G4 - -";
    const std::string b = "D5 - E5 G5 - E5 | D5 - B4 A4 - - | B4 D5 E5 D5 B4 A4 | G4 - A4 B4 - - | "
                          "D5 - E5 G5 - A5 | G5 E5 D5 B4 - - | A4 B4 D5 E5 D5 B4 | A4 - - A4 B4 D5";
    // The tune is handed around in eight-bar sections: lute alone, lute with the fiddle an octave
    // below, fiddle on the middle tune with the lute an octave below, then both in unison.
    line(song, lute, 0, 1.0, a);
    line(song, lute, 8, 1.0, a);
    line(song, fid, 8, 1.0, a, -12, 0.8f);
    line(song, fid, 16, 1.0, b);
    line(song, lute, 16, 1.0, b, -12, 0.7f);
    line(song, lute, 24, 1.0, a);
    line(song, fid, 24, 1.0, a, 0, 0.7f);

    for (int bar = 0; bar < 32; ++bar) {
        // In each group of eight bars, the fourth and the last move the drone from 43 and 50 down
        // to 38 and 45. Either pair is a fifth apart. The final bar of the piece is one of them,
        // so the loop resolves to 43 at its start.
        const bool dominant = bar % 8 == 3 || bar % 8 == 7 || bar == 23;
        song.note(drone, bar * 6.0, 2.8, dominant ? 38.0f : 43.0f, 0.9f);
        song.note(drone, bar * 6.0 + 3.0, 2.8, dominant ? 45.0f : 50.0f, 0.7f);
    }
    repeatHits(song, hooves, 0, 32, 0.5, "xoX...xoX...", 440.0f);
    repeatHits(song, drum, 0, 32, 1.0, "X..x..", 110.0f);
    for (int bar = 16; bar < 24; ++bar) {
        song.note(harp, bar * 6.0, 1.4, 43.0f, 0.9f);
        song.note(harp, bar * 6.0 + 4.0, 0.9, 43.0f, 0.6f);
    }
    return finish(song, rng, 0.18f, 1.0f);
}

// Saloon: honky-tonk piano with stride left hand, bass, banjo, harmonica and clip-clop blocks.
Buffer desert(Rng& rng, int sr) {
    Song song(sr, 32.0 * 4.0 * 60.0 / 59.0, 4, 32);
    const int piano = song.addInstrument("piano", ins::honkyPiano, 0.5f);
    const int left = song.addInstrument("piano left hand", ins::honkyPiano, 0.3f);
    const int bass = song.addInstrument("bass", ins::bass, 0.4f);
    const int banjo = song.addInstrument("banjo", plucked(1.0f, 0.35f), 0.26f);
    const int harp = song.addInstrument("harmonica", ins::harmonica, 0.2f);
    const int block = song.addInstrument("wood block", ins::woodblock, 0.3f);
    // Semitones added to the whole piece apart from the wood block: tunes and chords are written
    // in G and sound in A. line takes it as its transpose argument, while the chord callback adds
    // it by hand after voicing. A part that leaves it out would clash by a whole tone.
    const int tr = 2;

    const std::string a1 =
        "D5 E5 G5 - E5 G5 - B5 | A5 G5 E5 D5 - B4 D5 - | E5 - G5 E5 C5 - E5 - | G5 A5 G5 E5 D5 C5 D5 - | "
        "B4 D5 G5 - A5 G5 D5 B4 | G#4 B4 E5 - D5 - B4 G#4 | A4 C#5 E5 G5 F#5 A5 C6 A5 | G5 - D5 - G4 - . .";
    const std::string a2 =
        "D5 E5 G5 - E5 G5 - B5 | A5 G5 E5 D5 - B4 D5 - | E5 - G5 E5 C5 - E5 - | G5 A5 G5 E5 D5 C5 D5 - | "
        "B4 D5 G5 - A5 G5 D5 B4 | G#4 B4 E5 - D5 - B4 G#4 | A4 C#5 E5 G5 F#5 A5 C6 A5 | G5 - B5 - D6 - . .";
    const std::string b =
        "E5 - C5 E5 G5 - E5 - | A5 G5 E5 C5 D5 - E5 - | D5 - B4 D5 G5 - D5 - | E5 D5 B4 G4 A4 - B4 - | "
        "A4 - D5 F#5 A5 - F#5 D5 | C6 - A5 F#5 D5 - F#5 A5 | G5 - B5 G5 D5 - B4 G4 | A4 - C5 - D5 E5 F#5 -";
    line(song, piano, 0, 0.5, a1, tr);
    line(song, piano, 8, 0.5, a2, tr);
    line(song, piano, 16, 0.5, b, tr);
    line(song, harp, 16, 0.5, b, tr - 12, 0.9f);
    line(song, piano, 24, 0.5, a1, tr);
    line(song, harp, 24, 0.5, a1, tr - 12, 0.7f);

    const std::string progA = "G G C C G E7 A7/D7 G";
    const std::string progB = "C C G G D7 D7 G D7";
    for (const auto& [bar, prog] :
         std::vector<std::pair<int, std::string>>{{0, progA}, {8, progA}, {16, progB}, {24, progA}}) {
        forChords(song, bar, prog, [&](double beat, double beats, const std::string& chord) {
            const std::vector<int> tones = chordTones(chord);
            for (double k = 0; k < beats; k += 2.0) {
                const int low = (k == 0 ? tones[0] : tones[2]) - 12 + tr;
                song.note(left, beat + k, 0.7, static_cast<float>(low), 0.9f);
                // The bass doubles low an octave down, unless low is under 40, where the two
                // shifts cancel and it stays at the same pitch: 45 gives 33, but 38 stays 38.
                song.note(bass, beat + k, 0.9, static_cast<float>(low - 12 + (low < 40 ? 12 : 0)), 1.0f);
                for (int n : voicing(tones, 65)) {
                    song.note(left, beat + k + 1.0, 0.4, static_cast<float>(n + tr), 0.6f);
                }
            }
            for (double k = 0.5; k < beats; k += 1.0) {
                for (int n : voicing(tones, 74)) {
                    song.note(banjo, beat + k, 0.3, static_cast<float>(n + tr), 0.6f);
                }
            }
        });
    }
    // Piano, harmonica and banjo have notes on the half beats and are swung by the same amount to
    // stay together; the left hand and the bass play on whole beats only.
    song.swing(piano, 0.5, 0.33);
    song.swing(harp, 0.5, 0.33);
    song.swing(banjo, 0.5, 0.33);
    for (int bar = 0; bar < 32; ++bar) {
        song.hits(block, bar * 4.0, 1.0, "xoxo", 83.0f);
    }
    for (int bar : {7, 15, 31}) {
        song.hits(block, bar * 4.0 + 2.0, 0.5, "XxX.", 76.0f);
    }
    return finish(song, rng, 0.14f, 0.9f);
}

// Sport: four-on-the-floor workout tune with a bright lead, brass stabs and a coach's whistle.
Buffer sport(Rng& rng, int sr) {
    Song song(sr, 32.0 * 4.0 * 60.0 / 58.0, 4, 32);
    const int lead = song.addInstrument("lead", ins::synthLead, 0.34f);
    const int stabs = song.addInstrument("brass", ins::brass, 0.3f);
    const int bass = song.addInstrument("bass", ins::synthBass, 0.3f);
    const int kick = song.addInstrument("kick", ins::kick, 0.55f);
    const int clap = song.addInstrument("clap", ins::clap, 0.9f);
    const int hat = song.addInstrument("hat", ins::hat, 0.7f);
    const int tamb = song.addInstrument("tambourine", ins::tambourine, 0.3f);
    const int cym = song.addInstrument("cymbal", ins::cymbal, 0.4f);
    const int whistle = song.addInstrument("whistle", ins::refereeWhistle, 0.3f);

    const std::string a =
        "F#5 - A5 - F#5 E5 D5 - | D5 E5 F#5 - B4 - D5 - | G5 - F#5 - E5 D5 B4 - | A4 B4 C#5 E5 - C#5 A4 - | "
        "F#5 - A5 - D6 - A5 F#5 | B5 A5 F#5 - D5 - F#5 - | G5 F#5 E5 D5 E5 - F#5 G5 | A5 - - - E5 - C#5 -";
    const std::string b =
        "B4 - D5 - G5 - F#5 E5 | C#5 - E5 - A5 - G5 F#5 | F#5 E5 C#5 A4 C#5 - F#5 - | F#5 - E5 D5 - B4 D5 - | "
        "D5 E5 G5 - B5 - A5 G5 | E5 F#5 A5 - C#6 - B5 A5 | F#5 - D5 - A5 - F#5 - | A5 - G5 F#5 E5 - C#5 -";
    line(song, lead, 0, 0.5, a);
    line(song, lead, 8, 0.5, a);
    line(song, lead, 16, 0.5, b);
    line(song, lead, 24, 0.5, a);

    const std::string progA = "D Bm G A D Bm G A";
    const std::string progB = "G A F#m Bm G A D A";
    for (const auto& [bar, prog] :
         std::vector<std::pair<int, std::string>>{{0, progA}, {8, progA}, {16, progB}, {24, progA}}) {
        const bool withStabs = bar >= 8;
        forChords(song, bar, prog, [&](double beat, double beats, const std::string& chord) {
            const std::vector<int> tones = chordTones(chord);
            // An octave below the chord root, except that a root under 50 is kept where it is so
            // the bass does not get too low: 55 gives 43, 48 stays 48.
            const int root = tones[0] - 12 + (tones[0] < 50 ? 12 : 0);
            for (double k = 0; k < beats; k += 0.5) {
                // k runs in halves, so k * 2 counts eighth notes, and the odd ones are the
                // off-beats, played an octave up and softer.
                const bool up = static_cast<int>(k * 2.0) % 2 == 1;
                song.note(bass, beat + k, 0.4, static_cast<float>(root + (up ? 12 : 0)), up ? 0.7f : 1.0f);
            }
            if (withStabs) {
                // These offsets assume a chord that lasts the whole bar, as all chords of this
                // piece do. In a split bar the stab at 3.0 would fall past the chord's own two
                // beats.
                for (double k : {1.5, 3.0}) {
                    for (int n : voicing(tones, 72)) {
                        song.note(stabs, beat + k, 0.35, static_cast<float>(n), 0.9f);
                    }
                }
            }
        });
    }
    // Stops a bar early because bar 31 gets its own broken kick pattern, which leads back to the
    // start of the loop.
    repeatHits(song, kick, 0, 31, 1.0, "xxxx");
    song.hits(kick, 31 * 4.0, 0.5, "x.x.xxx.");
    repeatHits(song, clap, 0, 32, 1.0, ".x.x");
    repeatHits(song, hat, 0, 32, 0.5, ".x.x.x.x");
    repeatHits(song, tamb, 16, 8, 0.25, "o.x.o.x.o.x.o.xx");
    for (int bar : {0, 8, 16, 24}) {
        song.note(cym, bar * 4.0, 1.0, 60.0f);
    }
    for (int bar : {0, 16}) {
        song.note(whistle, bar * 4.0, 0.25, 100.0f, 0.8f);
        song.note(whistle, bar * 4.0 + 0.5, 0.6, 100.0f, 1.0f);
    }
    return finish(song, rng, 0.12f, 1.0f);
}

// Carousel band organ waltz: pipes and glockenspiel over oom-pah-pah, bass drum and triangle.
Buffer carousel(Rng& rng, int sr) {
    Song song(sr, 48.0 * 3.0 * 60.0 / 55.0, 3, 48);
    const int pipes = song.addInstrument("pipes", ins::organ, 0.42f);
    const int flute = song.addInstrument("flute rank", ins::flute, 0.18f);
    const int glock = song.addInstrument("glockenspiel", ins::glockenspiel, 0.2f);
    const int bassPipe = song.addInstrument("bass pipes", ins::organ, 0.4f);
    const int chords = song.addInstrument("accompaniment", ins::organ, 0.16f);
    const int bd = song.addInstrument("bass drum", ins::bassDrum, 0.35f);
    const int sn = song.addInstrument("snare", ins::snare, 0.3f);
    const int cym = song.addInstrument("cymbal", ins::cymbal, 0.35f);
    const int tri = song.addInstrument("triangle", ins::triangle, 0.25f);

    const std::string a = "A4 - C5 - F5 - | A5 - - - G5 F5 | E5 - G5 - C6 - | Bb5 - - - A5 G5 | "
                          "G5 - Bb5 - E5 - | G5 - - - F5 E5 | F5 - A5 - C6 - | F6 - - - - -";
    const std::string a2 = "A4 - C5 - F5 - | A5 - - - G5 F5 | E5 - G5 - C6 - | Bb5 - - - A5 G5 | "
                           "G5 - Bb5 - E5 - | G5 - - - F5 E5 | E5 - G5 - Bb5 - | A5 - F5 - - -";
    const std::string b = "D5 - F5 - Bb5 - | D6 - C6 - Bb5 - | A5 - C6 - F5 - | A5 - G5 - F5 - | "
                          "E5 - G5 - Bb5 - | C6 - Bb5 - G5 - | A5 - F5 - C5 - | F5 - - - - -";
    const std::string b2 = "D5 - F5 - Bb5 - | D6 - C6 - Bb5 - | A5 - C6 - F5 - | A5 - G5 - F5 - | "
                           "E5 - G5 - Bb5 - | C6 - Bb5 - G5 - | G5 - Bb5 - C6 - | E6 - D6 - C6 -";
    // Pointers to the strings above let six sections share four tunes without copies; form must
    // not outlive them. The chord list in progs has to cover the same start bars in the same
    // order.
    const std::vector<std::pair<int, const std::string*>> form = {{0, &a},   {8, &a2}, {16, &b},
                                                                  {24, &b2}, {32, &a}, {40, &a2}};
    for (const auto& [bar, tune] : form) {
        line(song, pipes, bar, 0.5, *tune);
        line(song, flute, bar, 0.5, *tune, 12, 0.7f);
    }
    line(song, glock, 24, 0.5, b2, 12, 0.8f);
    line(song, glock, 40, 0.5, a2, 12, 0.8f);

    const std::string progA = "F F C7 C7 C7 C7 F F";
    const std::string progA2 = "F F C7 C7 C7 C7 C7 F";
    const std::string progB = "Bb Bb F F C7 C7 F F";
    const std::string progB2 = "Bb Bb F F C7 C7 C7 C7";
    const std::vector<std::pair<int, std::string>> progs = {{0, progA},   {8, progA2}, {16, progB},
                                                            {24, progB2}, {32, progA}, {40, progA2}};
    for (const auto& [bar, prog] : progs) {
        // Starts at zero for each section so that it opens on the root. No bar of this piece is
        // split, so the callback runs once per bar and the bass alternates root and fifth from bar
        // to bar.
        int count = 0;
        forChords(song, bar, prog, [&](double beat, double, const std::string& chord) {
            const std::vector<int> tones = chordTones(chord);
            // Oom-pah-pah: root or fifth on one, the chord on two and three.
            const int low = count++ % 2 == 0 ? tones[0] : tones[2] - 12;
            song.note(bassPipe, beat, 0.9, static_cast<float>(low - 12), 1.0f);
            for (int n : voicing(tones, 70)) {
                song.note(chords, beat + 1.0, 0.45, static_cast<float>(n), 0.9f);
                song.note(chords, beat + 2.0, 0.45, static_cast<float>(n), 0.8f);
            }
        });
    }
    repeatHits(song, bd, 0, 48, 1.0, "x..");
    repeatHits(song, sn, 0, 48, 1.0, ".oo");
    for (int bar = 0; bar < 48; bar += 2) {
        song.note(tri, bar * 3.0, 1.0, 60.0f, 0.8f);
    }
    for (int bar : {0, 16, 32}) {
        song.note(cym, bar * 3.0, 1.0, 60.0f);
    }
    return finish(song, rng, 0.2f, 1.2f);
}

} // namespace

void addBackgroundMusic(ClipLibrary& lib) {
    struct Piece {
        const char* path;
        // Has to equal the length used in the tempo formula of the render function; the number in
        // the path states the same length.
        float seconds;
        Buffer (*render)(Rng&, int);
    };
    // The bindField calls below pick rows by index, in a different order from this table, so
    // adding or moving a row means checking each of them.
    const Piece pieces[] = {
        {"audiobackground/CIRCUS_SniffinCarouselGlue_55seconds", 55.0f, circus},
        {"audiobackground/STEPPES_NaughtySteppe_34seconds", 34.0f, steppes},
        {"audiobackground/DESERT_PonySaloonBrawl_59seconds", 59.0f, desert},
        {"audiobackground/SPORT_PonyLegWaxing_58seconds", 58.0f, sport},
        {"audiobackground/CAROUSEL_CarouselGlueORGAN_55seconds", 55.0f, carousel},
    };
    for (const Piece& p : pieces) {
        ClipSpec& spec = addLoop(lib, p.path, p.seconds, p.render, kMusicRate);
        spec.master.limitDb = -2.0f;
        spec.master.maxCrestDb = 12.0f;
        lib.bindResource(p.path, p.path);
    }
    // The component's fields in their declaration order.
    lib.bindField("Audiobackground", "sportaudio", pieces[3].path);
    lib.bindField("Audiobackground", "circusaudio", pieces[0].path);
    lib.bindField("Audiobackground", "desertaudio", pieces[2].path);
    lib.bindField("Audiobackground", "steppesaudio", pieces[1].path);
    lib.bindField("Audiobackground", "carouselaudio", pieces[4].path);
}

} // namespace synth
