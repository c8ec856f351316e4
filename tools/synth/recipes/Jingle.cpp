// The jingle of the logo film: two bars of a bright glockenspiel and plucked tune over hoofbeats,
// rising to a final chord with a cymbal, as long as the film (4 s).
#include "tools/synth/Effects.h"
#include "tools/synth/Song.h"
#include "tools/synth/recipes/Instruments.h"
#include "tools/synth/recipes/RecipeHelpers.h"
#include "tools/synth/recipes/Recipes.h"

namespace synth {

namespace {

constexpr float kJingleSeconds = 4.0f;

Buffer logoJingle(Rng& rng, int sr) {
    Song song(sr, 120.0, 4, 2);
    const int glock = song.addInstrument("glockenspiel", instruments::glockenspiel, 0.32f);
    const int lute = song.addInstrument(
        "lute",
        [](Rng& r, int rate, float f, float s, float v) { return instruments::pluck(r, rate, f, s, v, 0.9f, 1.0f); },
        0.4f);
    const int hooves = song.addInstrument("hooves", instruments::hoofbeat, 0.3f);
    const int tri = song.addInstrument("triangle", instruments::triangle, 0.25f);
    const int cym = song.addInstrument("cymbal", instruments::cymbal, 0.3f);

    song.melody(glock, 0.0, 0.5, "C5 E5 G5 C6 - G5 A5 B5 | C6 - - - E6 - - -");
    song.melody(lute, 0.0, 0.5, "C4 - G4 - F4 - G4 - | C4 - - - C5 - - -", 0, 0.8f);
    for (float n : {60.0f, 64.0f, 67.0f, 72.0f})
        song.note(lute, 6.0, 2.0, n, 0.7f);
    song.hits(hooves, 0.0, 0.5, "xoX.xoX.", 440.0f);
    song.note(tri, 4.0, 2.0, 60.0f, 0.8f);
    song.note(cym, 6.0, 2.0, 60.0f, 0.9f);
    Buffer mix = song.render(rng, false);
    addReverb(mix, 0.18f, false, 1.0f, 0.7f);
    return mix;
}

} // namespace

void addLogoJingle(ClipLibrary& lib) {
    ClipSpec& spec = addOneShot(lib, "audiofilm/ManeStreet_logo_jingle", kJingleSeconds - 0.5f, kJingleSeconds + 1.5f,
                                logoJingle, kMusicRate);
    spec.master.limitDb = -2.0f;
    lib.bindResource(spec.id, spec.id);
}

} // namespace synth
