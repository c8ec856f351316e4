// The pony menu's music: a gentle meadow waltz in C, flute over plucked guitar, soft bass and a
// glockenspiel sprinkle, rendered as a seamless loop.
#include <array>
#include <string>

#include "tools/synth/Effects.h"
#include "tools/synth/Song.h"
#include "tools/synth/recipes/Instruments.h"
#include "tools/synth/recipes/RecipeHelpers.h"
#include "tools/synth/recipes/Recipes.h"

namespace synth {

namespace {

constexpr const char* kMenuWaltz = "audiobackground/MENU_MeadowWaltz";
constexpr int kWaltzBars = 24;
constexpr float kWaltzSeconds = 36.0f; // 24 bars of 3 beats at 120 beats per minute: A, B and A again

// One chord per bar: the bass note (MIDI) and the three chord tones above it.
struct WaltzChord {
    int bass;
    std::array<int, 3> tones;
};
constexpr WaltzChord kC{36, {60, 64, 67}};
constexpr WaltzChord kAm{45, {60, 64, 69}};
constexpr WaltzChord kF{41, {60, 65, 69}};
constexpr WaltzChord kDm{38, {62, 65, 69}};
constexpr WaltzChord kG7{43, {59, 62, 65}};
constexpr WaltzChord kG{43, {59, 62, 67}};
constexpr std::array<WaltzChord, kWaltzBars> kWaltzChords = {kC, kC, kAm, kC, kF, kDm, kG7, kG, kC, kC,  kF,  kC,
                                                             kF, kG, kC,  kC, kC, kC,  kAm, kC, kF, kDm, kG7, kG};

Buffer meadowWaltz(Rng& rng, int sr) {
    Song song(sr, kWaltzBars * 3 * 60.0 / kWaltzSeconds, 3, kWaltzBars);
    const int flute = song.addInstrument("flute", instruments::flute, 0.42f);
    const int guitar = song.addInstrument(
        "guitar",
        [](Rng& r, int rate, float f, float s, float v) { return instruments::pluck(r, rate, f, s, v, 0.55f, 0.9f); },
        0.3f);
    const int bass = song.addInstrument("bass", instruments::bass, 0.34f);
    const int glock = song.addInstrument("glockenspiel", instruments::glockenspiel, 0.14f);

    const char* a = "E5 - G5 | C6 - G5 | A5 G5 E5 | G5 - - | F5 - A5 | D6 - A5 | B5 A5 F5 | G5 - - ";
    const char* b = "E5 - G5 | C6 - E6 | D6 C6 A5 | G5 - E5 | F5 A5 G5 | E5 - D5 | C5 - - | C5 - . ";
    song.melody(flute, 0, 1.0, a);
    song.melody(flute, 8 * 3.0, 1.0, b);
    song.melody(flute, 16 * 3.0, 1.0, a, 0, 0.85f);
    song.melody(glock, 16 * 3.0, 1.0, a, 12, 0.5f);
    for (int bar = 0; bar < kWaltzBars; ++bar) {
        const WaltzChord& c = kWaltzChords[static_cast<std::size_t>(bar)];
        const double beat = bar * 3.0;
        song.note(bass, beat, 0.9, static_cast<float>(c.bass), 0.9f);
        for (int k = 1; k <= 2; ++k)
            for (int t : c.tones)
                song.note(guitar, beat + k, 0.6, static_cast<float>(t), k == 1 ? 0.7f : 0.55f);
    }
    for (int bar : {3, 7, 11, 15})
        song.melody(glock, bar * 3.0, 0.5, "G6 E6 C6 E6 G6 C7", 0, 0.8f);
    Buffer mix = song.render(rng, true);
    addReverb(mix, 0.2f, true, 1.2f, 0.8f);
    return mix;
}

} // namespace

void addMenuMusic(ClipLibrary& lib) {
    ClipSpec& spec = addLoop(lib, kMenuWaltz, kWaltzSeconds, meadowWaltz, kMusicRate);
    spec.master.limitDb = -2.0f;
    spec.master.maxCrestDb = 12.0f;
    lib.bindResource(kMenuWaltz, kMenuWaltz);
}

} // namespace synth
